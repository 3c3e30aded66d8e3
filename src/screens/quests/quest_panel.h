// The quest panel: daily quests, repeat quests and achievements on three tabs, each claimed singly or all at once.
#pragma once

#include "account/listeners.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/quest_row.h"
#include "screens/widgets/widget_pool.h"
#include "ui/hub/ui_manager.h"

class Quest_UI_Panel_Script : public ScenePopup, public IQuestable {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void On_Update() override;
  void InitUI() override { Init_List(QuestType_Now); }
  void OnLanguage() override { Init_List(QuestType_Now); }

  void OnClick_QuestType(int num);
  void OnClick_AllReward();
  void OnClick_ReceiveReward(int quest);
  void OnClick_ADReward(int quest);
  void OnClick_Receive_Free_Reward(int quest);

  // A claim has been paid, or an advert has given the screen back.
  void OnEvent() override;
  // A claim has been sent, or answered however it went.
  void OnLock(bool locked) override;

  QUEST_TYPE shown() const { return QuestType_Now; }

  // Asks the rewards of the groups' next steps, which the reply pays; `panel` hears of it while it is there.
  static ErrorCode AskAchievements(std::vector<int> groups, Ref<Quest_UI_Panel_Script> panel, bool all = false);

 private:
  void OnCreate() override;
  void Init_List(QUEST_TYPE type);
  int FillQuests(eQuestGroupType group);
  void RefreshQuests();
  void ShowWhenQuestsCome(eQuestGroupType group);
  int FillAchievements();
  void Init_Img_OJ(int num);
  void Dot_Check();
  void OnClick_Move(eNaviPositionType naviType);
  void ClaimAchievements(std::vector<int> groups, bool all);
  void Settled(const std::vector<int>& groups, bool all);
  void ReportAdvertReward();
  void Block(bool on);
  void HoldClaimAll();
  void EnableAdvertButtons(bool on);

  WIDGET_LIST(Node, Menu_Tap_Select_Img_OJ);
  WIDGET_LIST(Node, Menu_Dot_OJ);
  WIDGET(Button, All_Receive_Button);
  WIDGET(Node, Accept_Dot);
  WIDGET(Node, List_Transform);
  WIDGET(Text, Empty_Text);
  WidgetPool<Quest_list_Script> Quest_List{List_Transform, "QuestRow"};

  QUEST_TYPE QuestType_Now = QUEST_TYPE::DAILY;
  std::vector<int> QuestIdx_List;  // what the claim-all button of the tab shown would claim
  int listedRows = 0;              // the rows the last build filled
  bool claiming = false;
  std::vector<int> askedGroups;  // the achievement groups whose own claim is out
  int advertQuest = 0;           // the quest whose advert reward is being claimed
  bool claimLeadsBar = false;    // a claim of the quests' own rewards sets the main screen's quest bar once paid
};
