// The guild's payback page: the diamond pool, the prizes of its daily draw, the members' diamond ranking and the
// day's winners.
#pragma once

#include <string>
#include <vector>

#include "foundation/tables/data_tables.h"
#include "screens/guild/guild_popup.h"
#include "screens/widgets/player_portrait.h"
#include "screens/widgets/widget_pool.h"
#include "ui/lists/infinite_scroll.h"

// A row of the diamond ranking, or of the winners.
struct GuildDiaRankData {
  uint64_t data = 0;  // the account
  bool isPrize = false;
  int rank = 0;  // from 1
  eItemType profile = eItemType::IT_None;
  eItemType frame = eItemType::IT_None;
  std::string nickName;
  int level = 0;
  int paybackDia = 0;  // the diamonds spent, or those won
  int rewardIdx = 0;
  eGuildMemberRankType grade{};
  bool operator==(const GuildDiaRankData&) const = default;
};

class GuildDiaRankSlot : public ScrollButtonSlot<GuildDiaRankData> {
 private:
  void InitUI() override;

  // The plain place, then the first three: one text on each of their marks.
  WIDGET_LIST(Text, rank);
  WIDGET_LIST(Node, rankPanel);
  WIDGET(PlayerPortrait, portrait);
  WIDGET(Text, nickName);
  WIDGET(Text, level);
  WIDGET(Text, diaAmount);
  WIDGET(Node, guildMaster);
  WIDGET(Node, subMaster);
};

class GuildDiaRankScroll : public mirel::InfiniteScroll<GuildDiaRankData> {};

// One prize of the draw: its share of the pool, its winners and whether the player is one.
class GuildLotterySlot : public Component {
 public:
  void Initialize(const cGuild_DiaDrawReward& row);
  void UpdateUI();

 private:
  WIDGET_LIST(Node, rankObj);  // the plain tier, then the first three
  WIDGET(Text, maxPersons);
  WIDGET(Text, ratio);
  WIDGET(Text, diaAmount);
  WIDGET(Node, lottery);
  WIDGET(Node, cover);  // every place is taken

  const cGuild_DiaDrawReward* prize = nullptr;
};

class GuildPaybackPage : public GuildPage {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void UpdatePage() override;

  void OnClickTab(bool left);
  void OnClickDiaReward();
  void OnClickHelp();
  void CalcRank();
  void CalcLottery();
  void CheckButton();

 private:
  void OpenUserInfo(uint64_t accId);
  GuildDiaRankData RowOf(const GuildMemberDiaRankData& entry, int position) const;

  WIDGET(Text, diaAmount);
  WIDGET(Text, lockText);
  WIDGET(Node, lockObj);
  WIDGET(Node, lottoTab);
  WIDGET(Node, rankTab);
  WIDGET(Node, lottoList);
  WidgetPool<GuildLotterySlot> lotteryList{lottoList, "GuildLotterySlot"};  // one a prize, more made as the table asks
  WIDGET(GuildDiaRankScroll, rankScroll);
  WIDGET(Node, lottoButton);
  WIDGET(Node, voidResult);
  WIDGET(Node, voidList);

  std::vector<GuildDiaRankData> rankData;
  std::vector<GuildDiaRankData> lottoData;
  bool isLottoTab = true;
};
