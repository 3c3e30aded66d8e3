// The guild's missions, which pay items and medals, and the guild shop.
#pragma once

#include <string>
#include <vector>

#include "account/listeners.h"
#include "account/shop/shop_model.h"
#include "screens/guild/guild_popup.h"
#include "screens/widgets/item_scrolls.h"
#include "screens/widgets/shop_goods.h"
#include "ui/lists/infinite_scroll.h"

// A guild quest as its row shows it.
struct GuildMissionData {
  int data = 0;  // the quest
  int step = 0;  // from 1
  // Key into the QUEST texts, formatted together with targetValue.
  int strIdx = 0;
  // How many times the quest's action is needed; 0 or less draws a full gauge.
  int targetValue = 0;
  // Medals first when the quest pays them, then the fixed rewards in table order.
  std::vector<RewardSlot::ItemData> reward;
};

// The row holds only table data. State and count are looked up by the quest's id on every draw, so
// redrawing the scroll is enough to show new progress.
class GuildMissionSlot : public ScrollButtonSlot<GuildMissionData> {
 public:
  void UpdateUI() override { InitUI(); }

 private:
  void InitUI() override;

  WIDGET(Text, step);
  WIDGET(Text, condition);
  WIDGET(Text, progress);
  WIDGET(Image, progressBar);
  WIDGET(Image, stepImage);
  WIDGET(RewardScroll, scroll);
  WIDGET(Node, confirm);
  WIDGET(Node, complete);
};

class GuildMissionScroll : public mirel::InfiniteScroll<GuildMissionData> {};

class GuildMissionPage : public GuildPage, public IQuestable {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void UpdatePage() override;

  void SendQuest(int idx);
  void OnClickClearAll();
  void CalcClearQuest();
  void OnEvent() override;
  void OnLock(bool locked) override { Delay(locked); }

  // The countdown to the next reset: the bare hours, minutes and seconds under a day.
  static std::string Countdown(TimeSpan left);

 private:
  void OnUpdate() override;

  WIDGET(Text, seasonTime);
  WIDGET(Button, allButton);
  WIDGET(Node, buttonVovDot);
  WIDGET(GuildMissionScroll, scroll);

  // Real seconds since the countdown text was last written.
  float time = 0;
  // Quests claimable at the last CalcClearQuest, not live.
  std::vector<int> clearList;
  DateTime endTime;
  // Seconds since the last periodic refresh; past 60 it starts over.
  float updateTime = 0;
};

class GuildShopPage : public GuildPage, public IBuyable {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void UpdatePage() override;

  void SelectGoods(ShopGoodsSale data);
  void OnLock(bool value) override { Delay(value); }
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;

 private:
  // A free or ad product, with what the dot's test needs.
  struct Data {
    int goodsIdx = 0;
    // The best main stage must be at least this.
    int stage = 0;
    int maxCount = 0;
  };

  WIDGET(ShopGoodsScroll, scroll);
  // Filled in InitPage and only read afterwards.
  std::vector<Data> freeList;
};
