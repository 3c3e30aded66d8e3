#pragma once

#include <map>
#include <string>

#include "account/listeners.h"
#include "account/quest_reference.h"
#include "base/ref.h"
#include "base/run_local.h"
#include "protocol/messages/records.h"

// What is kept for each dungeon mode apart from its requests: its record, name, intro and automatic play.
class DungeonDataModel {
 public:
  static constexpr size_t kPresetCount = 3;

  static DungeonDataModel& instance() { return RunLocal<DungeonDataModel>(); }

  void Init();
  void InitScene();

  void SetUI(Ref<IDataModel> itr) { ui = itr; }
  void UpdateUI() const;

  // The mode's record, with its presets made up to `kPresetCount`. Where the account has none, a blank one that it
  // does not keep: reading adds nothing.
  static std::shared_ptr<const DungeonData> GetDungeonData(eKlvModeType type);
  // Empty for the main mode.
  static std::string DungeonName(eKlvModeType type);
  // Makes the kill quests that are reached claimable, and sets `isVovDot`.
  void ClearAndroid();

  // Whether the mode's intro has been shown today, and is to be skipped. A mode that the save lacks is added to it as
  // never shown, to be written with the save's next writing.
  bool GetDungeonIntro(eKlvModeType mode);
  void UpdateDungeonIntroTime(eKlvModeType mode);

  void SetDungeonAuto(eKlvModeType mode, bool value) { dungeonAuto[mode] = value; }
  bool GetDungeonAuto(eKlvModeType mode) { return dungeonAuto[mode]; }

  std::vector<mirel::QuestData> androidKillQuest;
  std::vector<int> repeatMainStage;  // the main stages that are made for repeating
  bool isVovDot = false;             // a kill quest can be claimed
  bool isMainBreak = false;          // the main-stage run in progress is a break-through

 private:
  void LoadDungeonIntro();

  Ref<IDataModel> ui;
  std::map<eKlvModeType, bool> dungeonAuto;
  std::map<eKlvModeType, bool> dungeonIntro;
};
