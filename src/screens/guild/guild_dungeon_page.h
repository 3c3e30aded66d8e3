// The guild boss page: the player's best damage, the members' damage ranking, entering the boss, its decks and its
// sweep; and the popup of the boss's step rewards.
#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "screens/guild/guild_popup.h"
#include "screens/widgets/item_scrolls.h"
#include "screens/widgets/player_portrait.h"
#include "ui/lists/infinite_scroll.h"

// A member's row of the boss ranking.
struct GuildBossRankData {
  uint64_t accID = 0;
  int rank = 0;  // from 1
  eItemType profile = eItemType::IT_None;
  eItemType frame = eItemType::IT_None;
  std::string nickName;
  int level = 0;
  eGuildMemberRankType grade{};
  int maxStep = 0;
  std::string totalDamage;
  bool operator==(const GuildBossRankData&) const = default;
};

class GuildBossRankSlot : public KeyScrollSlot<GuildBossRankData, uint64_t> {
 private:
  void InitUI() override;

  WIDGET_LIST(Node, mark);     // master, deputy
  WIDGET_LIST(Node, rankObj);  // the plain rank, then the first three
  WIDGET(Text, rank);
  WIDGET(PlayerPortrait, portrait);
  WIDGET(Text, nickName);
  WIDGET(Text, level);
  WIDGET(Text, step);
  WIDGET(Text, totalDamage);
};

class GuildBossRankScroll : public mirel::KeyedVerticalScroll<GuildBossRankData, GuildBossRankSlot> {};

class GuildDungeonPage : public GuildPage {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void UpdatePage() override;

  void OnClickHelp();
  void OnClickDeck();
  void OpenReward();
  void OnClickSweep();
  void OnClickEnter();
  void OpenCompDeck();
  void OpenSkillDeck();

 private:
  void OnUpdate() override;
  void OpenUserInfo(uint64_t accID);
  void BuildRanking();

  WIDGET(Text, highestScore);
  WIDGET(Text, seasonTime);
  WIDGET(GuildBossRankScroll, rankScroll);
  WIDGET(Node, voidPanel);
  WIDGET(Button, sweepButton);
  WIDGET(Node, rewardVovDot);
  WIDGET(Node, sweepVovDot);

  float time = 0;
  eItemType ticket{};
};

// One step of the boss: its damage target, the player's progress towards it and its reward.
struct GuildDungeonRewardData {
  int data = 0;  // the step
  std::string damage;
  double targetDamage = 0;
  float percent = 0;
  std::vector<RewardSlot::ItemData> rewardData;
};

class GuildDungeonRewardSlot : public KeyScrollSlot<GuildDungeonRewardData, int> {
 private:
  void InitUI() override;

  WIDGET(Text, step);
  WIDGET(Text, damage);
  WIDGET(Image, damageGauge);
  WIDGET(RewardScroll, scroll);
  WIDGET(Node, recvedButton);
  WIDGET(Node, completeButton);
  WIDGET(Node, progressObj);
};

class GuildDungeonRewardScroll : public mirel::KeyedVerticalScroll<GuildDungeonRewardData, GuildDungeonRewardSlot> {};

// "Guild_Dungeon_Reward_Popup_UI".
class GuildDungeonStepRewardVC : public PopupUIBase {
 public:
  void OpenUI() override;
  void OnClickAll();
  void DungeonReward(int step);

  // The gauge of one step: full once reached, else the share of its target, in hundredths; a share of 1% or less
  // shows nothing.
  static float Percent(double damage, double target);

 private:
  void OnCreate() override;
  void OnLanguage() override { scroll->InitView(); }
  void Recompute();
  void SetAllState();

  WIDGET(GuildDungeonRewardScroll, scroll);
  WIDGET(Button, allButton);
  WIDGET(Node, vovDot);

  int recvStep = 0;
  BigInteger lastDamage;
};
