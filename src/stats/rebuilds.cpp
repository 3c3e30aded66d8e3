/*
 * Maps each kind of account change to the builders of the hero that must run again. Most functions
 * pass their builders to Rebuild, which ends with SetPLSData; a builder that needs an argument
 * does not fit that list and is called beforehand. Where the narrow way does not reach far enough,
 * All_Status_Set builds the whole hero instead.
 */
#include "stats/rebuilds.h"

#include <initializer_list>

#include "account/store.h"
#include "foundation/tables/data_tables.h"
#include "rules/decks.h"
#include "rules/lookup.h"
#include "stats/hero.h"

namespace stats {
namespace {

using Hero = New_Attribute_Script;
using Builder = void (Hero::*)();

// Runs the builders in the order of the list and SetPLSData once after the last, so the finals see
// all the new blocks. A builder called after this would not show in them.
void Rebuild(Hero& hero, std::initializer_list<Builder> builders) {
  for (const Builder builder : builders) (hero.*builder)();
  hero.SetPLSData();
}

}  // namespace

void AfterGoldGrowth(Hero& hero) { Rebuild(hero, {&Hero::GetStatGrowthData}); }
void AfterStatPoints(Hero& hero) { Rebuild(hero, {&Hero::GetCharacterStatusData}); }
void AfterRelics(Hero& hero) { Rebuild(hero, {&Hero::GetRelicData}); }
void AfterAntiquityRelics(Hero& hero) { Rebuild(hero, {&Hero::GetAntiquityRelicData}); }
void AfterTechResearch(Hero& hero) { Rebuild(hero, {&Hero::Get_TechResearchData}); }
// The caller does not say which kind of skill changed, so both are built.
void AfterSkills(Hero& hero) { Rebuild(hero, {&Hero::GetActiveData, &Hero::GetPassiveData}); }
void AfterCompanions(Hero& hero) { Rebuild(hero, {&Hero::GetCompanionData, &Hero::GetCompanionSetting}); }
void AfterPetDeck(Hero& hero) { Rebuild(hero, {&Hero::GetPetDeckSetting, &Hero::Get_PetSet_Data}); }
void AfterCostumes(Hero& hero) { Rebuild(hero, {&Hero::Get_CostumePossession}); }
void AfterUpgradeItem(Hero& hero) { Rebuild(hero, {&Hero::Get_UpgradeItemData, &Hero::Get_OptionPossesionData}); }

void AfterGuildResearch(Hero& hero) { Rebuild(hero, {&Hero::Get_GuildResearchData}); }
void AfterGuildResearchDeck(Hero& hero) { Rebuild(hero, {&Hero::Get_GuildReaserchOptionSlotData}); }

// Get_Crystal_Data takes an argument and so is no Builder; this does by hand what Rebuild does for
// the others.
void AfterCrystal(Hero& hero, eCrystalType crystal) {
  hero.Get_Crystal_Data(crystal);
  hero.SetPLSData();
}

void AfterEquipment(Hero& hero, eEquipmentSlotType slot) {
  hero.Get_SlotData(slot);
  Rebuild(hero, {&Hero::Get_OptionPossesionData, &Hero::Get_EquipmentPossession});
}

void AfterRing(Hero& hero, eEquipmentSlotType slot) {
  hero.Get_SlotData(slot);
  Rebuild(hero, {&Hero::Get_OptionPossesionData, &Hero::Get_RingPossession, &Hero::Get_RingSet_Effect_Data});
}

void AfterEquipmentGrowth(Hero& hero, eItemType item, std::optional<eEquipmentSlotType> worn) {
  const cEquipmentBaseData* row = rules::EquipmentRow(DataTables::instance(), item);
  // An item without a row takes the full rebuild too, as its rarity is unknown. ER_Legend itself
  // still takes the narrow path.
  if (!row || row->EquipmentRarity > eEquipmentRarity::ER_Legend) return hero.All_Status_Set();
  AfterEquipmentSlotLevel(hero, worn);
}

void AfterEquipmentSlotLevel(Hero& hero, std::optional<eEquipmentSlotType> worn) {
  // An empty `worn` means the piece is not mounted: no slot changes, but its possession effect
  // still does.
  if (worn) hero.Get_SlotData(*worn);
  Rebuild(hero, {&Hero::Get_EquipmentPossession});
}

void AfterRingGrowth(Hero& hero) { hero.All_Status_Set(); }

// No slot is rebuilt after a merge, only what comes from owning the pieces.
void AfterEquipmentMerge(Hero& hero) { Rebuild(hero, {&Hero::Get_EquipmentPossession}); }
void AfterRingMerge(Hero& hero) { Rebuild(hero, {&Hero::Get_RingPossession, &Hero::Get_RingSet_Effect_Data}); }

// The switch rebuilds the block that holds the owner's options; the possession block follows for
// each kind, together with the finals.
void AfterRandomOptions(Hero& hero, const rules::OptionOwner& owner) {
  using enum rules::OptionOwnerKind;
  switch (owner.kind) {
    case Equipment:
    case Ring:
      // The owner names an item, not a slot, so the slot is derived from the item's group.
      // Equipment and rings share this path.
      hero.Get_SlotData(rules::SlotOfGroup(Server_Data_Info_Script::ItemGroup_Check(owner.item)));
      break;
    case Costume:
      hero.Add_OptionData();
      hero.Get_CostumePossession();
      break;
    case Companion:
      hero.GetCompanionSetting();
      break;
    case Pet:
      hero.GetPetDeckSetting();
      break;
    case UpgradeDungeonItem:
      hero.Get_UpgradeItemData();
      break;
    case Research:
      hero.Get_GuildReaserchOptionSlotData();
      break;
  }
  Rebuild(hero, {&Hero::Get_OptionPossesionData});
}

}  // namespace stats
