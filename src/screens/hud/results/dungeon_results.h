// The popups that end a dungeon run.
#pragma once

#include "foundation/step_order.h"
#include "protocol/messages/records/items.h"
#include "screens/widgets/reward_row.h"
#include "screens/widgets/widget_pool.h"

// Counts down to the return to the main stage, which its button and the back key bring on at once.
class DungeonResultPopup : public Component {
 public:
  void OnClick_Exit();

 protected:
  void StartCountdown();
  virtual int CountdownKey() const;
  virtual void OnTimeUp() { OnClick_Exit(); }

 private:
  void OnCreate() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kResults); }
  void OnUpdate() override;
  void ShowCountdown();

  WIDGET(Text, Auto_Text);
  WIDGET(Node, Effect_OJ);
  float timer = 0;
};

// The rewards of a cleared dungeon stage. With automatic play its countdown leads to the next stage.
class Dungeon_Clear_Popup_UI_Script : public DungeonResultPopup {
 public:
  void UI_Init(const RewardData& reward);
  void OnClick_Next();

 private:
  int CountdownKey() const override;
  void OnTimeUp() override;
  void ShowRewards(const RewardData& reward);
  void ShowUpgradeItems(const RewardData& reward);

  WIDGET(Text, Clear_Text);
  WIDGET(Node, NextButton);
  WIDGET(Node, Rewards);
  WidgetPool<REWARD_LIST_Script> Reward_List{Rewards, "RewardCard"};
  bool continuous = false;  // there is a next stage, and it follows by itself
};

// One figure of a run, marked as above or below the record.
class RecordLine : public Component {
 public:
  void Show(std::string text, bool above, bool below);

 private:
  WIDGET(Text, Value);
  WIDGET(Node, Above);
  WIDGET(Node, Below);
};

class Android_Dungeon_result_Popup_UI_Script : public DungeonResultPopup {
 public:
  // `Step` and `tempKill` are the records from before the run.
  void UI_Init(int Step, int KillCount, int tempKill);

 private:
  WIDGET(RecordLine, Step_Text);
  WIDGET(RecordLine, Kill_Text);
};

class Guild_Dungeon_result_Popup_UI_Script : public DungeonResultPopup {
 public:
  // The record's damage, and the run's.
  void UI_Init(const BigInteger& Value_Before, const BigInteger& Value_After);

 private:
  WIDGET(RecordLine, Step_Text);
  WIDGET(RecordLine, Damage_Text);
};
