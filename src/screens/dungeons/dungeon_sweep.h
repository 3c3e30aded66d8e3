// The sweep: a cleared dungeon stage's rewards for tickets, without a fight.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/ids.h"
#include "screens/widgets/reward_sort.h"
#include "ui/popups/popup_base.h"

// "DungeonSweap_Popup_UI": what one run of the best cleared stage pays, with the hero's sweep bonus, the tickets
// owned, and a single run or a combined run of up to ten tickets. Each kind has its own layout.
class DungeonSweapUI : public PopupUIBase {
 public:
  // Opens the popup for a kind at its best stage. Null when it cannot be opened.
  static DungeonSweapUI* Open(eKlvModeType type, int stageNum);

  void Initialize(eKlvModeType type, int stageNum);
  void OpenUI() override;
  // After a sweep the pieces it paid may have readied a pet, which its badge tells.
  void CloseUI() override;
  void OnClickSweap(bool combo);
  // Asks `runs` sweeps of a dungeon, which the reply pays; `view` hears of it while it is there.
  static ErrorCode AskSweep(eKlvModeType mode, int runs, Ref<DungeonSweapUI> view);

 private:
  enum Layout { kLines, kList, kListAndStones, kItems, kLayoutCount };

  void InitLayout(int stageNum, float multiplier);
  void InitTypeOne(int stageNum, float multiplier);
  void InitTypeTwo(int stageNum, float multiplier);
  void InitTypeThree(int stageNum, float multiplier);
  void InitTypeFour(int stageNum);
  void InitData(int stageNum);
  void ShowCombo(int64_t tickets);
  void ResultSweap(bool result);
  void OnLanguage() override;

  WIDGET(Text, nameText);
  WIDGET(Text, ticketText);
  WIDGET_LIST(Image, ticketImage);
  WIDGET_LIST(Node, contentTypeObj);
  WIDGET_LIST(Image, rewardImage);
  WIDGET_LIST(Image, rewardBack);
  WIDGET_LIST(Text, rewardNameText);
  WIDGET_LIST(Text, rewardCountText);
  WIDGET_LIST(Text, rewardPercentText);
  WIDGET_LIST(Text, rewardFigureText);
  WIDGET(RewardSort, sort);
  WIDGET(Text, buffNameText);
  WIDGET(Text, rewardText);
  WIDGET(RewardSort, sort2);
  WIDGET(Text, buffNameText2);
  WIDGET(Text, rewardText2);
  WIDGET(Text, stoneText);
  WIDGET(Image, stoneImage);
  WIDGET_LIST(Node, itemSlot3);
  WIDGET_LIST(Image, itemImage3);
  WIDGET_LIST(Text, itemName3);
  WIDGET_LIST(Text, itemAmount3);
  WIDGET(Button, comboButton);
  WIDGET(Button, leftButton);
  WIDGET(Text, comboTicketText);
  WIDGET(Text, comboCountText);
  WIDGET(ScrollView, scroll);

  int consume = 0;
  eKlvModeType curType{};
  int curStage = 0;
  int count = 0;
  bool isSweep = false;
};
