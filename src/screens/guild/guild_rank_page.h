// The guild season: the guilds' rankings of this season and the last, the guild's reward for its rank, the table of
// those rewards, and the members' medal ranking with its rewards.
#pragma once

#include "account/listeners.h"
#include "screens/guild/guild_member_popups.h"
#include "screens/guild/guild_popup.h"
#include "screens/widgets/reward_sort.h"
#include "ui/lists/infinite_scroll.h"

using GuildRankEntry = std::shared_ptr<GuildMedalRankingData>;

// "UI" 685 of a guild's rank: "+1000" outside the ranked range, and 0 for a guild without a rank.
std::string GuildRankText(const GuildMedalRankingData* row);

// One guild of a ranking.
class GuildRankSlot : public ScrollButtonSlot<GuildRankEntry> {
 private:
  void InitUI() override;

  WIDGET_LIST(Node, rankPanel);  // the first three, then the others
  WIDGET(Text, rank);
  WIDGET(Image, guildMark);
  WIDGET(Text, guildName);
  WIDGET(Text, guildLevel);
  WIDGET(Text, guildMember);
  WIDGET(Text, medal);
};

class GuildRankScroll : public mirel::InfiniteScroll<GuildRankEntry> {};

class GuildRankPage : public GuildPage, public IRankUI {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void UpdatePage() override;
  void OnRankUpdate() override;
  void OnClickTab(int isCur);
  void OnClickGetReward();
  void OpenReward();

 private:
  void OnUpdate() override;
  void CurPageUpdate();
  void PrevPageUpdate();
  void OpenGuildInfo(const GuildRankEntry& data);

  WIDGET_LIST(Node, rankTab);
  WIDGET(Button, rankRewardBtn);
  WIDGET(Node, rewardVovDot);
  WIDGET(Node, rewardInfoBtn);
  WIDGET(Node, curRankPanel);
  WIDGET(Text, curRank);
  WIDGET(Text, curMedal);
  WIDGET(Text, seasonText);
  WIDGET(Node, prevRankPanel);
  WIDGET(Text, prevRank);
  WIDGET(Text, prevMedal);
  WIDGET(GuildRankScroll, scroll);
  WIDGET(Node, voidPanel);
  WIDGET(Text, voidText);
  bool isCurPage = true;
  float time = 0;
};

// One band of ranks and its reward.
class GuildRankRewardSlot : public ScrollSlot<int> {
 private:
  void InitUI() override;

  WIDGET_LIST(Node, rankPanel);
  WIDGET(Text, rankText);
  WIDGET(RewardSort, sort);
};

class GuildRankRewardScroll : public mirel::InfiniteVerticalScroll<int> {};

// "SeasonRewardInfo_Popup_UI": the guilds' rewards by rank.
class GuildRankRewardVC : public PopupUIBase {
 public:
  void OpenUI() override;

 private:
  void OnCreate() override;

  WIDGET(GuildRankRewardScroll, scroll);
};

// A member of the last season's medal ranking.
class GuildMedalRankSlot : public GuildMemberSlot {
 private:
  void InitUI() override;

  WIDGET_LIST(Node, rankObj);
  WIDGET(Text, rankText);
};

class GuildMedalRankScroll : public mirel::InfiniteScroll<GuildMemberEntry> {};

// One band of places of a member reward group.
class GuildMemberRankRewardSlot : public ScrollSlot<int> {
 private:
  void InitUI() override;

  WIDGET_LIST(Node, rankPanel);
  WIDGET(Text, rankText);
  WIDGET(RewardSort, sort);
};

class GuildMemberRewardScroll : public mirel::InfiniteVerticalScroll<int> {};

// "GuildMemberRank_Popup_UI": the members' last season by medals, and the rewards of each size of guild.
class GuildMemberRankRewardVC : public PopupUIBase {
 public:
  void OpenUI() override;
  void OnClickTab(int left);
  void OnClickGroup(int left);
  void SendGuildMemberMedalReward();

 private:
  struct Data {
    int min = 0;
    int max = 0;
    std::vector<int> list;  // the ids of the group's reward rows
  };

  void OnCreate() override;
  void BuildRanking();
  void ShowGroup();
  void ClaimState();

  WIDGET_LIST(Node, tab);
  WIDGET_LIST(Node, panel);
  WIDGET(Node, vovDot);
  WIDGET(GuildMemberRewardScroll, rewardScroll);
  WIDGET(GuildMedalRankScroll, rankScroll);
  WIDGET(Node, voidPanel);
  WIDGET(Text, myRank);
  WIDGET(Node, buttonObj);
  WIDGET(Text, curGroupText);
  int memberCount = 0;
  int curIdx = 0;
  std::vector<Data> rewardList;
};
