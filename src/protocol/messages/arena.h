// The arena.
#pragma once

#include "protocol/messages/message.h"

// Describes the arena traffic as request and reply pairs: season state, opponents on offer,
// battles, rewards and rankings. `GAME_REQUEST` ties a request to the `PacketId` member of that
// name, and the reply that shares the name builds on `RspError`, so the result is read before any
// payload. A battle is known by its difficulty alone: the matching reply keys opponents by it, and
// the start and result requests both send it. Several replies add no fields, so they report
// success or failure and nothing more.
inline namespace ServerCore {

struct RspGetArenaInfo : RspError {
  int AccumulateBattlePoint{};
  bool bNeedReMatching{};
  // The type is qualified because the member has the same name and would otherwise hide it inside
  // the struct.
  std::vector<ServerCore::CompanionDeck> CompanionDeck{};
  std::vector<ServerCore::SkillDeck> SkillDeck{};
  int SeasonNum{};
  int BattlePoint{};
  Records<ArenaBattlePointRewardData> BattlePointReward{};
  int PrevSeasonNum{};
  int PrevAccumulateBattlePoint{};
  int PrevBattlePoint{};
  bool bPrevTierRewardReceived{};
  DateTime EndTime{};
  FIELDS_AFTER(RspError, AccumulateBattlePoint, bNeedReMatching, CompanionDeck, SkillDeck, SeasonNum, BattlePoint,
               BattlePointReward, PrevSeasonNum, PrevAccumulateBattlePoint, PrevBattlePoint, bPrevTierRewardReceived,
               EndTime)
};

struct ReqGetArenaInfo {
  GAME_REQUEST(GetArenaInfo)
  FIELDS()
};

struct RspGetArenaMatchingInfo : RspError {
  // Finding a difficulty in the map is not enough: its pointer can still be null, so test it
  // before reading.
  OrderedMap<eArenaDifficultyLevelType, std::shared_ptr<ArenaPlayerInfoData>>
      ArenaMatchingData{};  // null where no player is offered
  FIELDS_AFTER(RspError, ArenaMatchingData)
};

struct ReqGetArenaMatchingInfo {
  GAME_REQUEST(GetArenaMatchingInfo)
  FIELDS()
};

struct RspArenaBattleStart : RspError {};

struct ReqArenaBattleStart {
  GAME_REQUEST(ArenaBattleStart)
  eArenaDifficultyLevelType DifficultyType{};
  FIELDS(DifficultyType)
};

struct RspArenaBattleResult : RspError {};

// The difficulty is sent again because nothing else in this message says which battle is ending.
struct ReqArenaBattleResult {
  GAME_REQUEST(ArenaBattleResult)
  eArenaDifficultyLevelType DifficultyType{};
  bool bWin{};
  FIELDS(DifficultyType, bWin)
};

struct RspGetPrevArenaTierReward : RspError {};

struct ReqGetPrevArenaTierReward {
  GAME_REQUEST(GetPrevArenaTierReward)
  FIELDS()
};

struct RspGetArenaBattlePointReward : RspError {};

struct ReqGetArenaBattlePointReward {
  GAME_REQUEST(GetArenaBattlePointReward)
  int Idx{};
  FIELDS(Idx)
};

struct RspGetArenaRanking : RspError {
  Records<ArenaRankingData> RankingData{};
  // Starts null and stays so unless the reply fills it, so test it even when `RankingData` has
  // rows.
  std::shared_ptr<ArenaRankingData> MyRankingData{};
  FIELDS_AFTER(RspError, RankingData, MyRankingData)
};

struct ReqGetArenaRanking {
  GAME_REQUEST(GetArenaRanking)
  int Top{};
  int Bottom{};
  // Both bounds are plain ints, so swapping them here would still compile while changing the order
  // of the list.
  FIELDS(Top, Bottom)
};

struct RspGetMyArenaRanking : RspError {
  std::shared_ptr<ArenaRankingData> MyRankingData{};
  FIELDS_AFTER(RspError, MyRankingData)
};

struct ReqGetMyArenaRanking {
  GAME_REQUEST(GetMyArenaRanking)
  FIELDS()
};

}  // namespace ServerCore
