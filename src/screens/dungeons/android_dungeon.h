// The android dungeon's part of the lobby: the best kill count, the kills a step asks for, the daily reward with its
// timer and reminder, and the kill rewards.
#pragma once

#include <vector>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/localizer.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/ids.h"
#include "ui/popups/popup_base.h"

class DungeonKillReward_Popup_UI;
class RewardSort;

namespace rules {
struct Paid;
}  // namespace rules

// Inside the lobby's stage panel while the android dungeon is chosen.
class DungeonAndroidInfoUI : public Component {
 public:
  // Draws the step `stage`, and the reminder of a daily reward that is due, once a server day. True when the
  // reminder shows.
  bool ShowInfo(int stage);
  void HideInfo();
  void OnClickDungeonInfo();
  void OnClickKillReward();

 private:
  void OnUpdate() override;
  void ShowTimer();

  WIDGET(Text, historyText);
  WIDGET(Text, stageCondiText);
  WIDGET(Text, rewardDelayText);
  WIDGET(Node, timerImage);
  WIDGET(Node, popupObj);
  WIDGET(Node, rewardParticle);

  float rewardTime = 0;
  float bubbleTime = 0;
};

// "DungeonDailyReward_Popup_UI": the daily reward of the best step cleared, and its claim.
class DungeonDailyRewardUI : public PopupUIBase {
 public:
  static DungeonDailyRewardUI* Open();

  void Initialize(eKlvModeType type);
  void OnClickReward();
  // Asks the daily reward, which the reply pays; `view` shows it while it is there.
  static ErrorCode AskReward(Ref<DungeonDailyRewardUI> view);

 private:
  void OnUpdate() override;
  void Claimed(ErrorCode verdict, const rules::Paid& paid);
  bool Due() const;

  WIDGET(Localizer, dungeonNameText);
  WIDGET(Text, curStepText);
  WIDGET(Text, curStageText);
  WIDGET(Button, rewardButton);
  WIDGET(RewardSort, sort);

  eKlvModeType type_ = eKlvModeType::KMT_AndroidDungeon;
  float time = 0;
};

// A kill quest of the android dungeon: the kills it asks for, its reward, and its claim.
class KillRewardSlotUI : public Component {
 public:
  void Initialize(int quest, DungeonKillReward_Popup_UI& owner);
  void UpdateUI();
  // The language has changed.
  void Redraw() {
    if (owner_) Initialize(quest_, *owner_);
  }
  void OnClickClaim();

 private:
  WIDGET(Image, iconImage);
  WIDGET(Text, explainText);
  WIDGET(Text, countText);
  WIDGET(Text, buttonText);
  WIDGET(Node, inProgressPanel);
  WIDGET(Node, isDonePanel);
  WIDGET(Button, isReadyPanel);

  int quest_ = 0;
  Ref<DungeonKillReward_Popup_UI> owner_;
};

// "DungeonKillReward_Popup_UI": every kill quest, claimed one by one or all at once.
class DungeonKillReward_Popup_UI : public PopupUIBase, public IQuestable {
 public:
  static DungeonKillReward_Popup_UI* Open();

  void OpenUI() override;
  void ClearQuest(int idx);
  void ClearAllQuest();
  void OnLock(bool locked) override { serverDelay = locked; }
  void OnEvent() override;

 private:
  void OnCreate() override;
  void OnLanguage() override {
    for (const auto& slot : slots_) {
      if (slot) slot->Redraw();
    }
  }
  void CalcQuest();

  WIDGET(Node, rows);
  WIDGET(ScrollView, scroll);
  WIDGET(Button, allClearButton);
  WIDGET(Node, vovDot);

  std::vector<Ref<KillRewardSlotUI>> slots_;
  std::vector<int> questClear;
  int curQuest = -1;
};
