/*
 * Turns a change of mode, deck or costume into the slots that the battle and the UI listen to. The
 * values come from the store and the stats hooks at the moment of the call, so the store must hold
 * the new state first. A mode start raises the battle's slot for that mode, then the UI's slots,
 * and refreshes the stats last.
 */
#include "account/battle_events.h"

#include "account/hooks.h"
#include "account/shorthand.h"
#include "account/store.h"
#include "base/run_local.h"

namespace hooks = account::hooks;

namespace {

using enum eKlvModeType;

// The slot of a mode that is started with a stage number, or null for the others: the main stage,
// the arena and the guild boss have slots of another shape, so their callers raise those
// themselves. The pointer leads into `hub`.
const Slot<Mode_Change_Delegate>* DungeonSlot(const DelegateManager_Script& hub, eKlvModeType mode) {
  switch (mode) {
    case KMT_AndroidDungeon:
      return &hub.Mode_Android_GamePlay;
    case KMT_VovMineDungeon:
      return &hub.Mode_VovMine_GamePlay;
    case KMT_MachineDungeon:
      return &hub.Mode_Machine_GamePlay;
    case KMT_PetDungeon:
      return &hub.Mode_Pet_GamePlay;
    case KMT_ResearchCenterDungeon:
      return &hub.Mode_ResearchCenter_GamePlay;
    case KMT_UpgradeDungeon:
      return &hub.Mode_Upgrade_GamePlay;
    case KMT_UnjuHeavyIndustryDungeon:
      return &hub.Mode_UnjuHeavyIndustry_GamePlay;
    default:
      return nullptr;
  }
}

void ShowDecks(const DelegateManager_Script& hub) {
  hub.SkillDeckChange_UI(Store().ReturnCurrentModeSkillSet());
  hub.CompanionChange_UI(Store().ReturnCurrentModeCompanionSet());
}

void MakeStatsFollowDecks() {
  hooks::stats::GetCompanionSetting();
  hooks::stats::SetPLSData();
}

}  // namespace

DelegateManager_Script& DelegateManager_Script::instance() { return RunLocal<DelegateManager_Script>(); }

void DelegateManager_Script::On_Change_Mode_MainStage() const {
  auto& store = Store();
  hooks::popups::ClosePopup("Notice_Popup_UI");
  // Only a return from another mode closes the scene popups and goes back to the stage played
  // last. When the main mode is already set, `NowDungeonID` stands as it is, which
  // `On_Move_MainStage` relies on.
  if (store.NowDungeonModeType != KMT_MainMode) {
    hooks::scene_popups::CloseAllWithResults();
    store.NowDungeonModeType = KMT_MainMode;
    store.NowDungeonID = store.MainStageData->LastPlayId;
  }
  // This slot carries no stage number, so `NowDungeonID` has to be settled in the store before it
  // is raised.
  Mode_MainStage_GamePlay(store.ReturnCurrentModeSkillSet(), store.ReturnCurrentModeCompanionSet(),
                          store.Return_Petdeck());
  OnChange_PetDeck();
  ShowDecks(*this);
  GameModeChange_UI(store.NowDungeonModeType);
  MakeStatsFollowDecks();
}

void DelegateManager_Script::On_Move_MainStage(int stage) const {
  Server_Data_Info_Script& store = Store();
  // Setting the mode first makes `On_Change_Mode_MainStage` skip its return to `LastPlayId`. With
  // 11 played last and `stage` 12, the run starts on 12.
  store.NowDungeonModeType = KMT_MainMode;
  store.NowDungeonID = stage;
  On_Change_Mode_MainStage();
}

void DelegateManager_Script::OnChangeGameMode() const {
  const auto& store = Store();
  const eKlvModeType mode = store.NowDungeonModeType;
  const SkillSet skills = store.ReturnCurrentModeSkillSet();
  const CompanionSet companions = store.ReturnCurrentModeCompanionSet();
  const PetDeck pets = store.Return_Petdeck();
  // The Android dungeon is given `Android_SetValue` in place of the stage ID. A mode that matches
  // none of the branches starts no battle, yet the UI, camera and stats below are still updated.
  if (const Slot<Mode_Change_Delegate>* start = DungeonSlot(*this, mode)) {
    (*start)(skills, companions, pets, mode == KMT_AndroidDungeon ? store.Android_SetValue : store.NowDungeonID);
  } else if (mode == KMT_Arena) {
    Mode_PVP_GamePlay(skills, companions, pets);
  } else if (mode == KMT_GuildBossDungeon) {
    Mode_BossRaid_GamePlay(skills, companions, pets);
  }

  GameModeChange_UI(mode);
  const SAVE_DATA& settings = SaveData_Script::Save_Data();
  CameraChange_Gameplay(mode == KMT_Arena ? settings.PVPCameraNum : settings.CameraNum);
  ShowDecks(*this);
  MakeStatsFollowDecks();
}

void DelegateManager_Script::OnResultCheck(bool result, int killcount, int killStreak) const {
  hooks::battle::OnResultCheck(result, killcount, killStreak);
}

void DelegateManager_Script::OnChange_ChangeBodyCostume() const {
  Body_Costume_Change_Gameplay(hooks::stats::CostumeType());
}

void DelegateManager_Script::OnChange_ChangeWeaponCostume() const {
  const eItemType costume = hooks::stats::CostumeWeaponType();
  const eItemType weapon = Store().Equipped(eEquipmentSlotType::EST_Weapon);
  const bool shows_weapon = costume == eItemType::IT_WeaponCostumeBase && weapon != eItemType::IT_None;
  // A real weapon costume hides the weapon. With the base costume the equipped weapon's type is
  // sent, and with the base costume and no weapon the base costume itself.
  Weapon_Costume_Change_Gameplay(shows_weapon ? weapon : costume);
}

void DelegateManager_Script::OnChange_SkillDeck() const {
  const SkillSet skills = Store().ReturnCurrentModeSkillSet();
  SkillDeckChange_Gameplay(skills);
  for (const auto& skill : skills) Skill_Info_Change_Gameplay(skill);
  SkillDeckChange_UI(skills);
}

void DelegateManager_Script::OnChange_CompanionDeck(eKlvModeType mode) const {
  // The set read below is that of the mode being played, so a change to another mode's deck would
  // only send the same companions again.
  if (mode != Store().NowDungeonModeType) return;
  const CompanionSet companions = Store().ReturnCurrentModeCompanionSet();
  CompanionChange_Gameplay(companions);
  for (const auto& companion : companions) Companion_Info_Change_Gameplay(companion);
  CompanionChange_UI(companions);
}

void DelegateManager_Script::OnChange_CompanionData(const std::shared_ptr<CompanionData>& companion) const {
  Companion_Info_Change_Gameplay(companion);
  Main_UI_Combatpower_Delegate();
}

void DelegateManager_Script::OnChange_PetDeck() const { PetChange_Gameplay(Store().Return_Petdeck()); }

void DelegateManager_Script::GuildDungeon_Total_DMG(const BigInteger& num) {
  // The slot is raised before the total is kept: with 500 kept and 800 reported, a subscriber gets
  // 800 but would still read 500 from the field.
  GuildDungeon_Total_Dmg_UI(num);
  Temp_GuildDungeon_Total_Dmg = num;
}
