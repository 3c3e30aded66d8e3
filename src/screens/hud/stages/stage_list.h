#pragma once

#include <vector>

#include "foundation/tables/rows/stages.h"
#include "protocol/messages/ids.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/reward_row.h"
#include "screens/widgets/widget_pool.h"

// One stage of the chapter strip.
class Stage_List_Script : public Component {
 public:
  void Show(const cMainStage& stage);

  int Current_Stage = 0;
  WIDGET(Node, Select_OJ);
  WIDGET(Node, Progress_OJ);  // the hero is here
  WIDGET(Button, Stage_Button);

 private:
  WIDGET(Text, Stage_Number_Text);
  WIDGET(Image, Normal_OJ);
  WIDGET(Image, Bonus_OJ);
  WIDGET(Image, Repeat_OJ);
};

// The main stages, a chapter at a time: what each asks and gives, and the move to one of them. A move either breaks
// through from the next uncleared stage or repeats a cleared one.
class Stage_UI_Panel_Script : public ScenePopup {
 public:
  void Open(const PopupRequest&, bool) override { UI_Init(); }
  void UI_Init();
  // Follows a hero who is breaking through.
  void On_Update() override;

  void OnClick_StageList(int stage);
  void OnClick_Decrease() { TurnToChapter(CurrentChapter - 1); }
  void OnClick_Increase() { TurnToChapter(CurrentChapter + 1); }
  void OnClick_Info() const;
  void OnClick_RepeatInfo() const;
  // Asks before it moves.
  void OnClick_StageMove(int stage, bool breakthrough);
  // Asks to go on to the next stage after a clear, or not, at once.
  static ErrorCode AskBreakThrough(bool breakthrough);

 private:
  void Init_Shortcuts();
  void Offer(Button& button, int stage, bool breakthrough);
  void TurnToChapter(int chapter);
  // Builds the strip of the stage's chapter, and selects the stage.
  void GoToStage(int stage);
  void Init_StageList();
  void ScrollMove();
  void Init_Basics();
  void Init_RewardList();
  void OnClick_Move(int stage, bool breakthrough);

  WIDGET(ScrollView, Stage_Scroll);
  WIDGET(Node, Stages);
  WIDGET(Node, Rewards);
  WIDGET(Text, Reward_Title);
  WIDGET(Text, Chapter_Text);
  WIDGET(Image, Chapter_Img);
  WIDGET(Text, Chapter_Name);
  WIDGET(Node, Previous_Arrow);
  WIDGET(Node, Next_Arrow);
  WIDGET(Node, Clear_OJ);
  WIDGET(Button, Move_Button);
  WIDGET(Text, Chapter_Idx);
  WIDGET(Text, RecommendPower_Text);
  WIDGET(Button, breakthrough_Button);
  WIDGET_LIST(Button, repeat_Button);
  WIDGET_LIST(Node, Difficulty_InfoButton);  // easy, normal, hard
  WidgetPool<Stage_List_Script> Stage_List{Stages, "StageEntry"};
  WidgetPool<REWARD_LIST_Script> Reward_List{Rewards, "RewardTile"};

  int CurrentStage = 0;
  int CurrentChapter = 0;
  int progress_stage_ = 0;          // where the hero was when the list last looked
  std::vector<int> Repeat_list;     // the stages that may be repeated
  bool asks_breakthrough_ = false;  // the open confirmation is about breaking through
};
