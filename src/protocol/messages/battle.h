// Stage and dungeon runs.
#pragma once

#include "protocol/messages/message.h"

inline namespace ServerCore {

struct RspDungeonStart : RspError {
  int PlayTimeQuestCount{};
  FIELDS_AFTER(RspError, PlayTimeQuestCount)
};

struct ReqDungeonStart {
  GAME_REQUEST(DungeonStart)
  eKlvModeType ModeType{};
  int DungeonId{};
  FIELDS(ModeType, DungeonId)
};

struct RspDungeonClear : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqDungeonClear {
  GAME_REQUEST(DungeonClear)
  eKlvModeType ModeType{};
  int DungeonId{};
  int AndroidKillMax{};
  int AndroidKillStreak{};
  std::optional<std::string> TotalDamage{};  // guild boss only, decimal digits
  std::string CombatPower{};                 // decimal digits
  bool IsOverwhelming{};
  FIELDS(ModeType, DungeonId, AndroidKillMax, AndroidKillStreak, TotalDamage, CombatPower, IsOverwhelming)
};

struct RspDungeonSweep : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqDungeonSweep {
  GAME_REQUEST(DungeonSweep)
  eKlvModeType ModeType{};
  int Count{};
  FIELDS(ModeType, Count)
};

struct RspMainStageDailyReward : RspError {};

struct ReqMainStageDailyReward {
  GAME_REQUEST(MainStageDailyReward)
  FIELDS()
};

struct RspAndroidKillRecord : RspError {};

// Ends a run of the android dungeon.
struct ReqAndroidKillRecord {
  GAME_REQUEST(AndroidKillRecord)
  int DungeonId{};
  int AndroidKillMax{};
  FieldHole Unused{};
  int AndroidKillStreak{};
  std::string CombatPower{};  // decimal digits
  bool IsOverwhelming{};
  FIELDS(DungeonId, AndroidKillMax, Unused, AndroidKillStreak, CombatPower, IsOverwhelming)
};

struct RspAndroidDailyReward : RspError {};

struct ReqAndroidDailyReward {
  GAME_REQUEST(AndroidDailyReward)
  FIELDS()
};

struct RspSetBreakThrough : RspError {};

// Chooses between moving on after each clear and repeating a stage.
struct ReqSetBreakThrough {
  GAME_REQUEST(SetBreakThrough)
  bool IsBreakThrough{};
  FIELDS(IsBreakThrough)
};

struct RspGuildDamageRecord : RspError {};

// Ends a guild boss run that beat the account's best damage without a clear.
struct ReqGuildDamageRecord {
  GAME_REQUEST(GuildDamageRecord)
  int DungeonId{};            // boss steps passed
  std::string TotalDamage{};  // decimal digits
  std::string CombatPower{};  // decimal digits
  bool IsOverwhelming{};
  FIELDS(DungeonId, TotalDamage, CombatPower, IsOverwhelming)
};

}  // namespace ServerCore
