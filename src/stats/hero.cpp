/*
 * Keeps the hero's stat blocks, finals and combat power in step with the account store. Rebuild
 * refills chosen blocks, SetPLSData sums the blocks into the finals, and SetCombatData rates those
 * and shows a change; All_Status_Set runs the whole chain. The constructor binds many of these
 * steps to the account layer's hooks, which can then start them. The remaining methods answer
 * questions from the store, the blocks and the finals, with a correction for hit points and
 * defence in the arena.
 */
#include "stats/hero.h"

#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "account/shorthand.h"
#include "account/ui_state.h"
#include "openers/hud.h"
#include "rules/lookup.h"
#include "stats/core/combat_power.h"
#include "stats/core/fixed_point.h"

namespace {

using enum eEffectType;

bool InArena() { return Store().NowDungeonModeType == eKlvModeType::KMT_Arena; }

}  // namespace

New_Attribute_Script& New_Attribute_Script::instance() { return RunLocal<New_Attribute_Script>(); }

New_Attribute_Script::New_Attribute_Script() {
  namespace hooks = account::hooks::stats;
  using Self = New_Attribute_Script;
  hooks::All_Status_Set.Bind(this, &Self::All_Status_Set);
  hooks::SetReady.Bind(this, [this] { Ready = true; });
  hooks::Devel_Dataset.Bind(this, &Self::Devel_Dataset);
  hooks::SetPLSData.Bind(this, &Self::SetPLSData);
  hooks::GetCompanionSetting.Bind(this, &Self::GetCompanionSetting);
  hooks::GetPetDeckSetting.Bind(this, &Self::GetPetDeckSetting);
  hooks::Get_PetSet_Data.Bind(this, &Self::Get_PetSet_Data);
  hooks::GetBuffData.Bind(this, &Self::GetBuffData);
  hooks::Get_CostumePossession.Bind(this, &Self::Get_CostumePossession);
  hooks::Get_GuildEffectData.Bind(this, &Self::Get_GuildEffectData);
  hooks::Get_GuildResearchData.Bind(this, &Self::Get_GuildResearchData);
  hooks::Get_GuildReaserchOptionSlotData.Bind(this, &Self::Get_GuildReaserchOptionSlotData);
  hooks::Get_ArenaData.Bind(this, &Self::Get_ArenaData);
  hooks::Check_Hottime.Bind(this, &Self::Check_Hottime);
  hooks::Return_PLS_Attribute.Bind(this, &Self::Return_PLS_Attribute);
  hooks::CostumeType.Bind(this, [this] { return Equipped(eEquipmentSlotType::EST_Costume); });
  hooks::CostumeWeaponType.Bind(this, [this] { return Equipped(eEquipmentSlotType::EST_WeaponCostume); });
}

// Made anew on each call, so the clock, mode and decks are the present ones. The guild level is
// filled in only for a member whose guild info is there, and the arena decks only in the arena and
// when not empty; otherwise those fields keep their defaults.
stats::Situation New_Attribute_Script::situation() const {
  stats::Situation now{DataTables::instance(), Store(), SharedUiState::instance().Online_Status_Timer,
                       Store().NowDungeonModeType};
  if (const GuildDataModel& guild = GuildDataModel::instance();
      Server_Data_Info_Script::instance().isGuild && guild.info)
    now.guild_level = guild.info->Level;
  if (const auto& arena = Server_Data_Info_Script::instance().arenaInfo; arena && InArena()) {
    if (!arena->SkillDeck.empty()) now.arena_skills = arena->SkillDeck.front();
    if (!arena->CompanionDeck.empty()) now.arena_companions = arena->CompanionDeck.front();
  }
  return now;
}

void New_Attribute_Script::All_Status_Set() {
  // A previous power of zero makes SetCombatData take the first result without showing it as a
  // change.
  if (!Ready) PLS_PreviousCombatPower = 0;
  baseline_ = stats::Baseline(DataTables::instance());
  blocks_ = builder().BuildAll();
  // The next two calls also refresh state that lies outside the blocks, namely the option flags
  // and the hot-time flags. They have to come before SetPLSData, which sums whatever the blocks
  // hold at that moment.
  option_flags_ = {};
  Get_OptionPossesionData();
  GetHotTimeBuffData();
  SetPLSData();
  if (Ready) DelegateManager_Script::instance().Change_Combatpower();
}

// One builder serves all the listed sources, so they are built from the same situation. The finals
// stay as they were until SetPLSData runs, which lets several rebuilds share one summing.
void New_Attribute_Script::Rebuild(std::initializer_list<Source> sources) {
  const stats::SourceBuilder source_builder = builder();
  for (const Source source : sources) blocks_[source] = source_builder.Build(source);
}

// SetFinals replaces only the Finals part of the object, so the critical buff that the battle
// keeps in FighterStats survives a new sum.
void New_Attribute_Script::SetPLSData() {
  SetFinals(stats::HeroFinals(situation(), baseline_, blocks_));
  SetCombatData();
}

void New_Attribute_Script::SetCombatData() {
  PLS_CombatPower = stats::CombatPower(situation(), baseline_, *this, stats::Rating::Shown);
  if (PLS_CombatPower == PLS_PreviousCombatPower) return;
  // Outside the game scene a change waits until the main screen can show it.
  const auto& show = openers::Hud.CombatPower_Popup_Init;
  // Returning here leaves the previous power alone, so no change gets lost. With 500 shown last, a
  // rise to 650 while nothing is bound and then to 700 once it is bound appears as 500 to 700.
  // From zero, the new value is just stored.
  if (!PLS_PreviousCombatPower.IsZero() && !show.bound()) return;
  if (!PLS_PreviousCombatPower.IsZero()) show(PLS_PreviousCombatPower, PLS_CombatPower);
  PLS_PreviousCombatPower = PLS_CombatPower;
}

// This lowers the levels in the store itself, so blocks built earlier have to be rebuilt
// afterwards. A level is never raised, and a table without a last row leaves it alone: level 120
// with a last row of 100 becomes 100. The last row must therefore hold the highest level.
void New_Attribute_Script::Devel_Dataset() {
  const DataTables& tables = DataTables::instance();
  const auto lower = [](int& level, const auto* last_row, auto column) {
    if (last_row) level = std::min(level, last_row->*column);
  };
  lower(Store().sCharacterData->Level, tables.CharacterLevel_DataTable.CharacterLevel.Last(),
        &cCharacterLevel::PlayerLv);
  for (const auto& companion : Store().sCompanionData) {
    lower(companion->Level, tables.Companion_DataTable.CompanionPromotion.Last(), &cCompanionPromotion::MaxLv);
  }
  for (auto& [crystal, level] : Store().sVurAvuriData->Crystal)
    lower(level, tables.VurAvuri_DataTable.VovCrystalData.Last(), &cVovCrystalData::Level);
}

void New_Attribute_Script::Get_OptionPossesionData() {
  blocks_[Source::OptionBonuses] = builder().BuildOptionBonuses(option_flags_);
}

void New_Attribute_Script::GetHotTimeBuffData() {
  Rebuild({Source::HotTime});
  const DateTime now = SharedUiState::instance().Online_Status_Timer;
  Hottime_Over = std::ranges::none_of(Store().sHotTimeScheduleData,
                                      [now](const auto& schedule) { return stats::IsHotTime(*schedule, now); });
  // The flag is only raised here. Check_Hottime lowers it before calling, so that afterwards it
  // tells whether a hot time applies.
  if (!Hottime_Over) Hottime_Buffed = true;
}

// Compares each schedule whose dates cover today with the flag, and rebuilds when its window has
// opened or closed. When a window closes and no other hot time applies, the rebuild sets
// Hottime_Over, and later calls return at once until GetHotTimeBuffData finds a hot time again.
void New_Attribute_Script::Check_Hottime() {
  if (Hottime_Over) return;
  const DateTime now = SharedUiState::instance().Online_Status_Timer;
  // The loop walks a copy of the list, so it stays valid even if something set off by SetPLSData
  // changes the store's list.
  for (const auto& schedule : Records<HotTimeScheduleData>(Store().sHotTimeScheduleData)) {
    if (!stats::CoversDate(*schedule, now)) continue;
    const bool open = stats::CoversTimeOfDay(*schedule, now);
    if (open != Hottime_Buffed) {
      Hottime_Buffed = false;
      GetHotTimeBuffData();
      SetPLSData();
    }
    // One open window settles the matter. Going on, a closed one further down the list would
    // differ from the raised flag and cause another rebuild.
    if (open) return;
  }
}

// An effect type outside the listed ranges gives 0 even where the block holds a value, so the
// result suits a screen and not a sum of power.
float New_Attribute_Script::Possession(Source source, eEffectType effect) const {
  static const stats::StatSet listed{{ET_AssaultDamage, ET_DefenseAmplifyx15},
                                     {ET_CompanionAttackPowerIncrease, ET_LeaderCompanionAttackSppedIncrease},
                                     {ET_AllStatesResistance, ET_SwiftResistance},
                                     {ET_VurAvuriDuration, ET_VurAvuriHpRecovery}};
  return listed.Contains(effect) ? blocks_[source][effect] : 0;
}

// The companions' critical stats are left out for equipment only; the ring and companion lookups
// go straight to Possession.
float New_Attribute_Script::Return_EquipPossesion_Attribute(eEffectType effect) const {
  const bool companion_critical =
      effect >= ET_CompanionCriticalChance && effect <= ET_CompanionSuperCriticalDamageIncrease;
  return companion_critical ? 0 : Possession(Source::EquipmentPossession, effect);
}

eItemType New_Attribute_Script::Equipped(eEquipmentSlotType slot) const { return Store().Equipped(slot); }

eItemType New_Attribute_Script::Return_EquipedItem(eItemGroupType group) const {
  if (group == eItemGroupType::IGT_Costume) return Equipped(eEquipmentSlotType::EST_Costume);
  if (group == eItemGroupType::IGT_WeaponCostume) return Equipped(eEquipmentSlotType::EST_WeaponCostume);
  return Store().Return_EquipedItem(group);
}

// Adds a record if the slot has none yet. Only the store changes here: the slot's block and the
// finals follow after Get_SlotData and SetPLSData.
void New_Attribute_Script::Set_Current_EquipSlotData(eEquipmentSlotType slot, eItemType item) {
  rules::FindOrAdd(Store().sEquipSlotData, &EquipSlotData::SlotType, slot)->ItemType = item;
}

bool New_Attribute_Script::Check_Petdeck(eItemType pet) const {
  return std::ranges::count(Store().Return_Petdeck().Slot, pet) > 0;
}

BigInteger New_Attribute_Script::Return_Final_HP() {
  const Table<cPVP_correction>& corrections = DataTables::instance().Arena_DataTable.PVP_correction;
  if (!InArena() || corrections.empty()) return PLS_FinalHitPoint;
  // Takes the first band whose base unit reaches the final damage, so the rows must be in rising
  // order. With bands of 1000, 5000 and 20000, a damage of 3000 takes the second, and one of 30000
  // reaches none and falls back to the last.
  const cPVP_correction* row =
      corrections.FindIf([this](const cPVP_correction& band) { return band.BaseUnit_BigInteger() >= PLS_FinalDamage; });
  if (!row) row = corrections.Last();
  CorrectionIDX = row->correctionIDX;
  return stats::Multiply_Solution(PLS_FinalHitPoint, row->HP_value_BigInteger());
}

// Finds the row by the stored index and not by the damage, so that defence uses the same band as
// the hit points. Without an earlier choice that is index 1. If no row has the index, the defence
// stays uncorrected.
BigInteger New_Attribute_Script::Return_Final_DEF() const {
  const cPVP_correction* row =
      DataTables::instance().Arena_DataTable.PVP_correction.Find(&cPVP_correction::correctionIDX, CorrectionIDX);
  return InArena() && row ? stats::Multiply_Solution(PLS_FinalDefense, row->DF_value_BigInteger()) : PLS_FinalDefense;
}

eVurAvuriEffectType New_Attribute_Script::Return_VurAvuriEffect() const {
  const int level = Store().sVurAvuriData->Crystal.ValueOr(eCrystalType::PCT_VovCrystal);
  const cVovCrystalData* row = rules::VovCrystalRow(DataTables::instance(), level);
  return row ? row->VurAvuriEffectType : eVurAvuriEffectType::VAET_None;
}

// Filters a copy, so the store's own skill list keeps the skills that have no passive row.
Records<SkillData> New_Attribute_Script::ReturnPassiveSkills() const {
  Records<SkillData> passives = Store().sSkillData;
  std::erase_if(passives, [](const auto& skill) { return !stats::PassiveRow(DataTables::instance(), *skill); });
  return passives;
}
