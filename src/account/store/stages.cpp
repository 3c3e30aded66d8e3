// The store's side of stages, dungeons and the decks they are played with.
#include "account/hooks.h"
#include "account/store.h"
#include "foundation/debug.h"
#include "openers/companions.h"
#include "openers/hud.h"
#include "rules/decks.h"
#include "rules/lookup.h"
#include "rules/stage_progress.h"

namespace hooks = account::hooks;

namespace {

// Announces the companion, dungeon and research that clearing `stage` opens.
void AnnounceUnlocks(int stage, bool break_through) {
  const DataTables& tables = DataTables::instance();
  // The CharacterLv column tells the two cases of a stage apart: clearing stage 100 with
  // `break_through` set looks for the row with 100 and 0, otherwise for the one with 100 and 1.
  const auto* companion = tables.Companion_DataTable.CompanionAcquisitionConditions.Find(
      &cCompanionAcquisitionConditions::StageNumber, stage, &cCompanionAcquisitionConditions::CharacterLv,
      break_through ? 0 : 1);
  if (companion) openers::Companions.Companion_Open_Popup_Init(companion->CompanionType);

  if (const cDungeon* dungeon = tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::StageOpenNumber, stage)) {
    // Power saving holds back only the popup. The research dungeon's screen is still set up below,
    // since it must open either way.
    if (!hooks::ui_hub::Powersavemode()) openers::Hud.Dungeon_Open_Popup_Init(dungeon->KlvModeType);
    if (dungeon->KlvModeType == eKlvModeType::KMT_ResearchCenterDungeon) hooks::screens::VurAvuri_Init_Block();
  }
  if (stage == GameConst::RESEARCH_OPEN_STAGE) hooks::screens::Tech_Init_Block();
}

// The arena always plays its first preset.
template <class Deck>
Deck ArenaDeck(const Server_Data_Info_Script& store, std::vector<Deck> MVCData::ArenaInfo::*presets) {
  const auto& arena = store.arenaInfo;
  // A record that has not arrived, or one without presets, gives a blank deck, so the callers need
  // no test of their own.
  return arena && !((*arena).*presets).empty() ? ((*arena).*presets).front() : Deck{};
}

}  // namespace

void Server_Data_Info_Script::StageInitialize() {
  const DataTables& tables = DataTables::instance();
  lastmode = MainStageData->IsBreakThrough;
  // True means that a stage to resume was found. The errors below are logged only when the tables
  // offer none for this account.
  if (rules::ResumeMainStage(tables, *this)) return;
  Debug::LogErrorFormat("테이블 오류, 테이블 최대 스테이지 : {0}", CountOf(tables.MainStage_DataTable.MainStage));
  Debug::LogErrorFormat("현재 계정 마지막 플레이 스테이지 : {0}",
                        MainStageData->IsBreakThrough ? MainStageData->MaxClearId : NowDungeonID);
}

std::optional<bool> Server_Data_Info_Script::MainStageLost() {
  lastResult = false;
  // The last argument reports the loss. The switch is handed to the caller, who has to ask the
  // server for it.
  return rules::FinishMainStage(DataTables::instance(), *this, false).break_through;
}

void Server_Data_Info_Script::MainStageCleared(const rules::MainStageOutcome& outcome) {
  lastResult = true;
  lastmode = outcome.first_clear;
  // Reads MaxClearId as the stage just cleared, which holds only after the account has moved on. A
  // repeated clear announces nothing.
  if (outcome.first_clear) AnnounceUnlocks(MainStageData->MaxClearId, MainStageData->IsBreakThrough);
}

// The main stage is saved before NowDungeonID is overwritten. Leaving main stage 120 for a dungeon
// stores 120, and going on from there into another dungeon keeps it.
void Server_Data_Info_Script::ChooseDungeon(eKlvModeType mode, int stage) {
  // From one dungeon into the next, the current stage is no main stage to come back to.
  if (NowDungeonModeType == eKlvModeType::KMT_MainMode) MainStageData->LastPlayId = NowDungeonID;
  NowDungeonModeType = mode;
  NowDungeonID = stage;
  // Replaces the `stage` just assigned, so it has to come last; for the android dungeon the
  // argument has no effect on where the run starts.
  if (mode == eKlvModeType::KMT_AndroidDungeon) Set_Android_Stage();
}

// Both fields get the same value, and RunReachedStep keeps them equal as the run climbs.
void Server_Data_Info_Script::Set_Android_Stage() {
  Android_SetValue = rules::AndroidStartStage(DataTables::instance(), *this);
  NowDungeonID = Android_SetValue;
}

void Server_Data_Info_Script::RunReachedStep(int step) {
  NowDungeonID = step;
  // Other ladders, such as the guild boss's, must not move the android dungeon's own value.
  if (NowDungeonModeType == eKlvModeType::KMT_AndroidDungeon) Android_SetValue = step;
}

Records<SkillData> Server_Data_Info_Script::ReturnCurrentModeSkillSet() const {
  const bool arena = NowDungeonModeType == eKlvModeType::KMT_Arena;
  // The arena deck comes from the player's arena record, and other modes use the deck selected for
  // them. SkillsOf then turns the chosen deck into skill records.
  return rules::SkillsOf(*this, arena ? ArenaDeck(*this, &MVCData::ArenaInfo::SkillDeck)
                                      : rules::SelectedSkillDeck(*this, NowDungeonModeType));
}

Records<CompanionData> Server_Data_Info_Script::ReturnCurrentModeCompanionSet() const {
  const bool arena = NowDungeonModeType == eKlvModeType::KMT_Arena;
  // Chosen the same way as the skills, so both decks of a run follow the same mode.
  return rules::CompanionsOf(*this, arena ? ArenaDeck(*this, &MVCData::ArenaInfo::CompanionDeck)
                                          : rules::SelectedCompanionDeck(*this, NowDungeonModeType));
}

PetDeck Server_Data_Info_Script::Return_Petdeck() const { return rules::SelectedPetDeck(*this); }

eItemType Server_Data_Info_Script::Return_EquipedItem(eItemGroupType group) const {
  const eEquipmentSlotType slot = rules::SlotOfGroup(group);
  // A group that has no equipment slot is answered here, so Equipped is never asked about
  // EST_None.
  return slot == eEquipmentSlotType::EST_None ? eItemType::IT_None : Equipped(slot);
}
