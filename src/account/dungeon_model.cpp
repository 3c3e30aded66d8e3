/*
 * Keeps what the dungeon screens show: preset decks, names, the stages that repeat, and whether a
 * dungeon's intro has been marked for today. Deck records come from the account store and are
 * filled out on a copy when too short. Intro marks live in the saved settings as an end time for
 * each mode, with a map in memory that answers the queries. That map is rebuilt from the settings
 * by Init and on each InitScene, and marking an intro updates both.
 */
#include "account/dungeon_model.h"

#include "account/model_support.h"
#include "rules/stage_progress.h"

using namespace account;

namespace {

using enum eKlvModeType;

// Keys into the NAME text sheet. A mode without an entry here gets an empty name.
constexpr std::pair<eKlvModeType, int> kNameKeys[] = {
    {KMT_AndroidDungeon, 50},
    {KMT_VovMineDungeon, 51},
    {KMT_MachineDungeon, 52},
    {KMT_PetDungeon, 53},
    {KMT_ResearchCenterDungeon, 54},
    {KMT_UpgradeDungeon, 55},
    {KMT_UnjuHeavyIndustryDungeon, 56},
    {KMT_GuildBossDungeon, 57},
    {KMT_Arena, 58},
    {KMT_DanditCaveDungeon, 59},
};

}  // namespace

void DungeonDataModel::Init() {
  androidKillQuest = mirel::QuestData::OfGroup(eQuestGroupType::QGT_AndroidDungeonKillQuest);
  // Cleared first, so a repeated Init does not list the stages twice.
  repeatMainStage.clear();
  for (const cMainStage& stage : Tables().MainStage_DataTable.MainStage) {
    if (stage.MainStageType == eMainStageType::MST_NomalRepeatStage) repeatMainStage.push_back(stage.StageNumber);
  }
  LoadDungeonIntro();
}

// Reloading the intro marks here is what lets an expired one lapse, since the map does not look at
// the clock between loads.
void DungeonDataModel::InitScene() {
  LoadDungeonIntro();
  ui = nullptr;
  dungeonAuto.clear();
  isVovDot = false;
}

void DungeonDataModel::UpdateUI() const {
  if (ui) ui->OnDataUpdate();
}

// Callers can index both decks up to kPresetCount, whether or not the store has a record.
std::shared_ptr<const DungeonData> DungeonDataModel::GetDungeonData(eKlvModeType type) {
  const auto kept = Store().FindDungeon(type);
  if (kept && kept->SkillDeck.size() >= kPresetCount && kept->CompanionDeck.size() >= kPresetCount) return kept;
  // Works on a copy, so the padding never reaches the store. Only a short deck is resized; a
  // longer one keeps its extra entries.
  auto shown = std::make_shared<DungeonData>(kept ? *kept : DungeonData{.ModeType = type});
  if (shown->SkillDeck.size() < kPresetCount) shown->SkillDeck.resize(kPresetCount);
  if (shown->CompanionDeck.size() < kPresetCount) shown->CompanionDeck.resize(kPresetCount);
  return shown;
}

std::string DungeonDataModel::DungeonName(eKlvModeType type) {
  for (const auto& [mode, key] : kNameKeys) {
    if (mode == type) return Localize::Format("NAME", key);
  }
  return "";
}

void DungeonDataModel::ClearAndroid() { isVovDot = rules::PromoteAndroidKillQuests(Tables(), Store()); }

void DungeonDataModel::LoadDungeonIntro() {
  dungeonIntro.clear();
  for (const auto& [time, mode] : SaveData_Script::Save_Data().Dungeon_Intro) {
    // A mark holds while its saved time lies ahead. If a mode is saved twice, the first entry
    // wins.
    dungeonIntro.try_emplace(mode, DeviceNow() < time);
  }
}

bool DungeonDataModel::GetDungeonIntro(eKlvModeType mode) {
  const auto [intro, added] = dungeonIntro.try_emplace(mode, false);
  // A mode asked about for the first time gets a settings entry too, but nothing is written out
  // until a later save.
  if (added) SaveData_Script::Save_Data().Dungeon_Intro.push_back({DateTime(), mode});
  return intro->second;
}

void DungeonDataModel::UpdateDungeonIntroTime(eKlvModeType mode) {
  // The old value tells whether the mode was already marked; if so, the settings are not saved
  // again.
  if (std::exchange(dungeonIntro[mode], true)) return;
  auto& saved = SaveData_Script::Save_Data().Dungeon_Intro;
  auto entry = std::ranges::find(saved, mode, &DungeonIntroData::mode);
  // The iterator returned for the new entry lets the assignment below serve both cases. The end
  // time is the next midnight by the device's clock: a mark set at 15:30 lasts until 00:00.
  if (entry == saved.end()) entry = saved.emplace(entry);
  *entry = {DeviceNow().Date().AddDays(1), mode};
  SaveData_Script::Save(true);
}
