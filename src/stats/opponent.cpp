/*
 * Builds the stats of the single current opponent and answers questions about them afterwards.
 * Get_PVP_AI starts from a player's snapshot and Get_AI_IDX from table rows, but both call Reset
 * first, then fill in gear and decks and hand the computed figures to SetFinals. The getters read
 * that stored state. PVP_Type, set by Reset, decides at each call whether hit points and defence
 * take the arena correction and whether movement speed follows the curve.
 */
#include "stats/opponent.h"

#include "base/run_local.h"
#include "foundation/debug.h"
#include "rules/lookup.h"
#include "stats/core/fixed_point.h"
#include "stats/core/opponent_finals.h"
#include "stats/hero.h"

namespace {

using enum eItemType;

// The correction that the player's own hit points chose.
const cPVP_correction& ArenaCorrection() {
  const Table<cPVP_correction>& corrections = DataTables::instance().Arena_DataTable.PVP_correction;
  return corrections.FindOrDefault(&cPVP_correction::correctionIDX, New_Attribute_Script::instance().CorrectionIDX);
}

}  // namespace

AI_Attribute_Script& AI_Attribute_Script::instance() { return RunLocal<AI_Attribute_Script>(); }

void AI_Attribute_Script::Reset(bool pvp_type) {
  *this = {};
  PVP_Type = pvp_type;
  baseline_ = stats::Baseline(DataTables::instance());
}

void AI_Attribute_Script::Get_PVP_AI(const ArenaPlayerInfoData& player) {
  Reset(true);
  SetFinals(stats::ArenaPlayerFinals(DataTables::instance(), baseline_, player));
  sSkillData = player.SkillDeck;
  sPassiveData = player.PassiveSkill;
  sCompanionData = player.CompanionDeck;
  // Pets beyond the deck's size are ignored, and a shorter list leaves the remaining slots as
  // Reset left them.
  for (size_t slot = 0; slot < std::min(player.PetDeck.size(), kDeckSlotCount); ++slot)
    sPetDeck.Slot[slot] = player.PetDeck[slot]->ItemType;

  for (const auto& slot : player.EquipSlotData) {
    if (slot->SlotType == eEquipmentSlotType::EST_Weapon) WeaponType = slot->ItemType;
    if (slot->SlotType == eEquipmentSlotType::EST_Costume) BodyCostume = slot->ItemType;
    if (slot->SlotType == eEquipmentSlotType::EST_WeaponCostume) WeaponCostume = slot->ItemType;
  }
  // A player without this crystal has no level, so the row stays null and the effect keeps its
  // default. A row found for level 0 sets the effect type but leaves it unavailable.
  const int* level = player.VurAvuri.Find(eCrystalType::PCT_VovCrystal);
  if (const cVovCrystalData* row = level ? rules::VovCrystalRow(DataTables::instance(), *level) : nullptr) {
    Vuravuri = row->VurAvuriEffectType;
    VurAvuriAble = *level >= 1;
  }
}

void AI_Attribute_Script::Get_AI_IDX(bool upgrade_dungeon, int idx) {
  Reset(false);
  const DataTables& tables = DataTables::instance();
  const cAIPlayer* row = tables.AIPlayer_DataTable.AIPlayer.Find(&cAIPlayer::AIPlayerIDX, idx);
  const cEquipment& loadout = tables.AIPlayer_DataTable.Equipment.FindOrDefault(&cEquipment::AIPlayerIDX, idx);
  // Reset has already run, so an unknown index leaves an opponent without finals, not the previous
  // one.
  if (!row) return Debug::LogErrorFormat("There is no computer opponent {0}", idx);

  BodyCostume = loadout.CostumeItemType;
  WeaponCostume = loadout.WeaponCostumeItemType;
  WeaponType = loadout.WeaponItemType;
  Vuravuri = loadout.VurAvuriEffectType;
  for (const OpponentSkill& slot : loadout.SkillSlot)
    sSkillData.push_back(std::make_shared<SkillData>(SkillData{slot.Skill, slot.Level}));
  sPassiveData = stats::PassivesOf(tables, loadout);
  // Leaves before Current_Idx is set, so that stays 0 here.
  if (upgrade_dungeon) return SetFinals(stats::UpgradeDungeonFinals(tables, baseline_, *row, loadout));

  Current_Idx = idx;
  for (const OpponentCompanion& slot : loadout.CompanionSlot) {
    sCompanionData.push_back(
        std::make_shared<CompanionData>(CompanionData{.Type = slot.Type, .SkillLv = slot.SkillLevel}));
  }
  // Copies each entry of PetSlot, so the deck must have at least as many slots.
  std::ranges::transform(loadout.PetSlot, sPetDeck.Slot.begin(), &OpponentPet::Pet);
  SetFinals(stats::ArenaComputerFinals(tables, baseline_, *row, loadout));
}

eItemType AI_Attribute_Script::Return_BodyCostume() const {
  return BodyCostume == IT_None ? IT_CostumeBase : BodyCostume;
}

eItemType AI_Attribute_Script::Return_WeaponCostume() const {
  if (WeaponCostume != IT_WeaponCostumeBase) return WeaponCostume;
  return WeaponType == IT_None ? IT_Weapon_Normal_8 : WeaponType;
}

BigInteger AI_Attribute_Script::Return_Final_HP() {
  // The stored figure stays uncorrected; the correction is applied to the result at each call, so
  // a caller must not apply it again.
  return PVP_Type ? stats::Multiply_Solution(PLS_FinalHitPoint, ArenaCorrection().HP_value_BigInteger())
                  : PLS_FinalHitPoint;
}

BigInteger AI_Attribute_Script::Return_Final_DEF() const {
  return PVP_Type ? stats::Multiply_Solution(PLS_FinalDefense, ArenaCorrection().DF_value_BigInteger())
                  : PLS_FinalDefense;
}

// Unlike the hero's curve, a snapshot's has its correction inside the logarithm; a table opponent takes no buff.
float AI_Attribute_Script::Return_MoveSpeed(float buff_Num) const {
  const float base = PLS_StatusData[eEffectType::ET_MoveSpeed];
  if (!PVP_Type) return base;
  // The cap holds for stat and buff together, so a buff past it adds nothing.
  const float increase =
      std::min(PLS_StatusData[eEffectType::ET_MoveSpeedIncrease] + buff_Num, GameConst::MOVE_SPEED_MAX_PER);
  // The logarithm needs a sum above 0. A sum of 1 gives log 0 and leaves the base speed unchanged.
  return base * (std::log(increase + GameConst::MOVE_SPEED_CORRECTION_VALUE) + 1);
}
