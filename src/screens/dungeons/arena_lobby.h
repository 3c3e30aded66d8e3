// The arena's lobby: the season and its countdown, the player's rank, tier and points, the ranking, the tier items
// that the season's points unlock, and the rewards of the season's points and of the last season's tier.
#pragma once

#include <vector>

#include "account/listeners.h"
#include "account/rewards/reward_getter.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/records.h"
#include "screens/widgets/item_slots.h"
#include "screens/widgets/player_portrait.h"
#include "screens/widgets/shop_goods.h"
#include "screens/widgets/sort_item.h"
#include "screens/widgets/widget_pool.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

class ArenaRankingSlot : public ScrollButtonSlot<ArenaRankingData> {
 public:
  void InitUI() override;

 private:
  WIDGET(PlayerPortrait, portrait);
  WIDGET(Text, nameText);
  WIDGET(Text, levelText);
  WIDGET(Node, guildRow);  // the second line, left out for a player without a guild
  WIDGET(Image, guildImage);
  WIDGET(Text, guildText);
  WIDGET(Image, rankingImage);
  WIDGET(Text, rankingText);
  WIDGET(Image, tierImage);
  WIDGET(Text, battleText);
};

// A tier item, locked until its quest of the season's points is achieved.
class ArenaTierSlot : public IconButton<eItemType> {
 public:
  void SetQuest(int quest, int purpose);
  void InitUI() override;
  void UpdateUI() override;

  int questIdx = -1;
  eQuestStatusType state{};
  int point = 0;

 private:
  WIDGET(Node, achiveObj);
  WIDGET(Image, lockImage);
};

// A reward of the season's points, claimable once they reach its threshold.
class ArenaBattleRewardSlot : public ButtonSlotUI<int> {
 public:
  void InitUI() override;
  void UpdateUI() override;

  int targetPoint = 0;

 private:
  WIDGET(Text, pointText);
  WIDGET(Image, rewardImage);
  WIDGET(Text, rewardText);
  WIDGET(Node, claimedObj);
};

// A tier and what its season reward pays.
class ArenaTierRewardSlot : public ScrollSlot<eArenaTierType> {
 public:
  void InitUI() override;

 private:
  WIDGET(Image, iconImage);
  WIDGET(Text, iconName);
  WIDGET(SortItem, sort);
};

class ArenaScroll : public mirel::InfiniteScroll<ArenaRankingData> {};
class ArenaTierScroll : public mirel::InfiniteVerticalScroll<eArenaTierType> {};

// "ARENA_POPUP_UI_Panel".
class ArenaController : public PopupUIBase, public IQuestable, public IArenaUI {
 public:
  static ArenaController* Open();

  void OpenUI() override;
  void OnClickTab(int idx);
  void OnClickRewardTab(int idx);
  void SelectItem(eItemType item, int idx);
  void OpenUserInfo(const ArenaRankingData& data, int idx);
  void GetBattleReward(int rewardIdx, int idx);
  void OpenDeck(bool companion);
  void OpenAllDeck();
  void OpenFinance();
  void OnClickHelp();
  void OnClickEnter();
  void OnClickInfo();
  void OnClickItemReward();
  void OnClickTierReward();

  void OnRankUpdate() override;
  void OnPointUpdate() override;
  void OnEvent() override;
  void OnLock(bool value) override { serverDelay = value; }

  // The tier items' quests, in table order.
  struct QuestData {
    int questIdx = 0;
    int targetPoint = 0;
  };

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLanguage() override;
  void OnUpdate() override;
  void RefreshFinance();
  void InitHeader();
  void ShowCountdown();
  void InitRanking();
  void InitTierItems();
  void UpdateTierItems();
  void ShowItemInfo(eItemType item, int idx);
  void ScrollToItem(int idx);
  void InitBattleRewards();
  void UpdateBattleRewards();
  void ShowTierRewards();
  void CalcQuestPosition();
  void UpdateVovDot();
  void ShowPage(int idx);

  WIDGET_LIST(Node, tab);
  WIDGET_LIST(Node, tabVovDot);
  WIDGET_LIST(Node, panel);
  WIDGET(ArenaScroll, rankScroll);
  WIDGET(Node, rankVoidObj);
  WIDGET(Image, itemImage);
  WIDGET(Text, itemTierText);
  WIDGET_LIST(Text, itemEffectText);
  WIDGET(Button, itemButton);
  WIDGET(Node, battlePointPanel);
  WIDGET(Text, battlePointText);
  WIDGET(Node, itemVovDot);
  WIDGET(Node, itemAchiveObj);
  WIDGET(ScrollView, itemScroll);
  WIDGET(Node, itemContent);
  WIDGET_LIST(Node, rewardTab);
  WIDGET_LIST(Node, rewardVovDots);
  WIDGET_LIST(Node, rewardPanel);
  WIDGET(Text, seasonPointText);
  WIDGET(ScrollView, batterScroll);
  WIDGET(Node, batterContent);
  WIDGET(Image, curTierImage);
  WIDGET(Text, curTierText);
  WIDGET(ArenaTierScroll, tierScroll);
  WIDGET(Button, rewardButton);
  WIDGET(Node, rewardVovDot);
  WIDGET(Text, seasonText);
  WIDGET(Text, remainText);
  WIDGET(Text, rankingText);
  WIDGET(Image, tierImage);
  WIDGET(Text, tierText);
  WIDGET(Text, battleText);
  WIDGET_LIST(ResourceSlot, finance);

  WidgetPool<ArenaTierSlot> itemList{itemContent, "ArenaTierSlot"};
  WidgetPool<ArenaBattleRewardSlot> battleRewardList{batterContent, "ArenaBattleRewardSlot"};
  RewardUpdates rewardUpdates{[this] { RefreshFinance(); }};
  std::vector<QuestData> questData;
  int tierIdx = 0;
  int curBaseTierItem = 0;
  int prevTab = 0;
  int battleMax = 0;
  bool isUpdate = false;
  DateTime endTime;
  float updateTime = 0;
};

// "ARENA_HELP_UI_Panel": how the arena is played, and what its tiers bring.
class ArenaHelpUI : public PopupUIBase {
 public:
  void OpenUI() override;
  void OnClickTab(bool play);

 private:
  WIDGET_LIST(Node, playTab);
  WIDGET_LIST(Node, statTab);
};
