// The main stages' ranking, and the daily reward of the band of stages that the player has reached.
#pragma once

#include <vector>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/tables/rows/stages.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"
#include "screens/widgets/player_portrait.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

// One of the three podium places, with the ranker's model standing on it.
class RankerModelUI : public Component {
 public:
  using Action = std::function<void(const RankingData&, int)>;

  void Initialize(const RankingData& entry, int index);
  void SetAction(Action value) { action = std::move(value); }
  void OnClickAction();

 private:
  WIDGET(Text, titleText);
  WIDGET(Text, stageText);
  WIDGET(Text, levelText);
  WIDGET(Text, powerText);
  WIDGET(Text, nameText);

  Action action;
  RankingData data;
  int rank = 0;
};

class RankerSlotUI : public ScrollButtonSlot<RankingData> {
 public:
  void InitUI() override;
  void UpdateUI() override;

 private:
  WIDGET(Text, rankText);
  WIDGET(PlayerPortrait, portrait);
  WIDGET(Text, titleText);
  WIDGET(Text, levelText);
  WIDGET(Text, nameText);
  WIDGET(Text, powerText);
  WIDGET(Image, guildImage);
  WIDGET(Text, guildText);
  WIDGET(Text, stageText);

  std::string stage;  // the furthest stage's label
  int title = 0;
};

// A band of stages and what its daily reward pays; marked while the player's best stage lies in it.
class MainStageRewardSlotUI : public ScrollButtonSlot<cStageReward> {
 public:
  void InitUI() override;
  void UpdateUI() override;

 private:
  WIDGET(Text, minText);
  WIDGET(Text, maxText);
  WIDGET(Text, rewardText);
};

class RankScroll : public mirel::InfiniteScroll<RankingData> {};
class StageRewardScroll : public mirel::InfiniteScroll<cStageReward> {};

// "RANK_UI_Panel": the top three on the podium and the rest in a list, the player's own line, and the reward page.
class RankerUIManager : public PopupUIBase, public IEvent, public IRankUI {
 public:
  static RankerUIManager* Open();

  void OpenUI() override;
  void CloseUI() override;
  void ChangePopup();
  void GetRankReward();
  // Asks the main stage's daily reward, which the reply pays; `view` hears of it while it is there.
  static ErrorCode AskRankReward(Ref<RankerUIManager> view);
  void OpenPlayerInfo(const RankingData& entry, int index);

  void OnEvent() override;
  void OnRankUpdate() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLanguage() override;
  void InitRankData();
  void InitPlayerData();
  void UpdateRewardData();
  void ShowPage();

  WIDGET(Text, rankText);
  WIDGET(Text, powerText);
  WIDGET(Text, stageText);
  WIDGET(Text, levelText);
  WIDGET_LIST(RankerModelUI, rankUI);
  WIDGET_LIST(Node, rankImage);
  WIDGET(Node, firstObj);
  WIDGET(RankScroll, rankScroll);
  WIDGET(StageRewardScroll, stageScroll);
  WIDGET(Node, voidRank);
  WIDGET(Node, rankPanel);
  WIDGET(Node, rewardPanel);
  WIDGET(Button, rewardButton);
  WIDGET(Text, infoButtonText);

  int curRewardIdx = 0;
  int curReward = 0;
  bool rankPage = true;
  bool isRankVoid = false;
};
