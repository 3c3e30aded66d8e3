// The guide quest board: seven days of beginner quests, and the steps that count how many of them are claimed.
#pragma once

#include "account/listeners.h"
#include "engine/widgets/scroll_view.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/quest_row.h"
#include "screens/widgets/reward_row.h"
#include "screens/widgets/widget_pool.h"

inline namespace nDataTables {
struct cQuestBase;
}

class GUIDEQUEST_UI_Panel_Script : public ScenePopup, public IQuestable {
 public:
  void Open(const PopupRequest& request, bool first) override;
  // A refresh follows the progress of an open day; a locked day shown stays as it was built.
  void On_Update() override;
  void InitUI() override { Open({}, false); }
  void OnLanguage() override { Open({}, false); }

  void OnClick_QuestDay(int num);
  void OnClick_Decrease_Total_Receive_Count();
  void OnClick_Increase_Total_Receive_Count();
  void OnClick_ReceiveTotalReward();
  void OnClick_AllReward();

  // A claim has been answered, or its lock is to be raised or lowered.
  void OnEvent() override;
  // A claim holds the screen under the blocker until its reply has been handled.
  void OnLock(bool locked) override;

 private:
  void OnCreate() override;
  // Builds a day from the top of its list; a refresh keeps the list where it is.
  void Init_List(int day);
  void Fill(int day);
  void Init_Total_Reward();
  void Dot_Check();
  int OpenDays() const;
  int FirstClaimableStep() const;
  void Claim(int quest_idx);
  void OnClick_Move(eNaviPositionType naviType);

  WIDGET_LIST(Node, Menu_Tap_Select_Img_OJ);
  WIDGET_LIST(Node, Menu_Dot_OJ);
  WIDGET_LIST(Text, Days_Shade);
  WIDGET_LIST(Text, Days_Selected);
  WIDGET(ScrollView, List_ScrollRect);
  WIDGET(Node, List_Transform);
  WIDGET(Button, All_Receive_Button);
  WIDGET(Node, Accept_Dot);
  WIDGET(REWARD_LIST_Script, Total_Reward);
  WIDGET(Text, Total_Text);
  WIDGET(Text, Total_Now_Text);
  WIDGET(Image, Total_Slider);
  WIDGET(Node, Total_Dot);
  WIDGET(Node, Total_Effect);
  WIDGET(Button, Total_Button);
  WidgetPool<Quest_list_Script> Quest_List{List_Transform, "QuestRow"};

  int QuestDay_Now = 1;
  int TotalDay_Now = 1;
  int claimedQuest = 0;  // the quest of the single claim awaiting its reply
  std::vector<int> QuestIdx_List;
  std::vector<const cQuestBase*> TotalDayList;
  bool claiming = false;
};
