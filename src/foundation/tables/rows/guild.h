#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// The picture of a guild mark.
struct cGuild_Mark {
  eGuildMarkName GuildMarkName{};
  std::string GuildMarkimage;
  bool DefaultMark{};

  FIELDS(GuildMarkName, GuildMarkimage, DefaultMark)
};

// A character level that a guild may require of applicants.
struct cGuild_PlayerLevelSetting {
  int32_t PlayerLevelIDX{};
  int32_t PlayerLevel{};
  bool DefaultLevel{};

  FIELDS(PlayerLevelIDX, PlayerLevel, DefaultLevel)
};

// A prize of the diamond draw, as a share of the guild's payback.
struct cGuild_DiaDrawReward {
  int32_t RewardIDX{};
  float DiaProvideRatio{};
  int32_t RewardCount{};

  FIELDS(RewardIDX, DiaProvideRatio, RewardCount)
};

// The experience and member limit of a guild level.
struct cGuild_Level {
  int32_t GuildLevel{};
  int32_t GuildExp{};
  int32_t GuildMemberMax{};

  FIELDS(GuildLevel, GuildExp, GuildMemberMax)
};

// What a member's attendance gives at one guild level.
struct cGuild_AttendanceReward {
  int32_t GuildLevel{};
  int32_t GuildExpReward{};
  int32_t FixRewardIDX{};

  FIELDS(GuildLevel, GuildExpReward, FixRewardIDX)
};

// What every member gets at one guild level.
struct cGuild_LevelEffect {
  int32_t GuildLevel{};
  std::array<EffectValue, 8> Owned_BasicAbility{};

  FIELDS(GuildLevel, Owned_BasicAbility)
};

// The reward of a range of guild ranks.
struct cGuild_RankingReward {
  int32_t UniqueIDX{};
  int32_t RankMin{};
  int32_t RankMax{};
  int32_t FixRewardIDX{};

  FIELDS(UniqueIDX, RankMin, RankMax, FixRewardIDX)
};

// The member rewards that apply to a range of guild sizes.
struct cGuild_MenberRankingGroup {
  int32_t RewardGroupIDX{};
  int32_t GuildMemberMin{};
  int32_t GuildMemberMax{};

  FIELDS(RewardGroupIDX, GuildMemberMin, GuildMemberMax)
};

// The reward of a range of member ranks.
struct cGuild_MenberRankingReward {
  int32_t UniqueIDX{};
  int32_t RewardGroupIDX{};
  int32_t RankMin{};
  int32_t RankMax{};
  int32_t FixRewardIDX{};

  FIELDS(UniqueIDX, RewardGroupIDX, RankMin, RankMax, FixRewardIDX)
};

struct cGuildSystemTable {
  Table<cGuild_Mark> Guild_Mark;
  Table<cGuild_PlayerLevelSetting> Guild_PlayerLevelSetting;
  Table<cGuild_DiaDrawReward> Guild_DiaDrawReward;
  Table<cGuild_Level> Guild_Level;
  Table<cGuild_AttendanceReward> Guild_AttendanceReward;
  Table<cGuild_LevelEffect> Guild_LevelEffect;
  Table<cGuild_RankingReward> Guild_RankingReward;
  Table<cGuild_MenberRankingGroup> Guild_MenberRankingGroup;
  Table<cGuild_MenberRankingReward> Guild_MenberRankingReward;

  FIELDS(Guild_Mark, Guild_PlayerLevelSetting, Guild_DiaDrawReward, Guild_Level, Guild_AttendanceReward,
         Guild_LevelEffect, Guild_RankingReward, Guild_MenberRankingGroup, Guild_MenberRankingReward)
};

}  // namespace nDataTables
