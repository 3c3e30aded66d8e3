// The arena's season and its battles.

#include "rules/arena.h"
#include "rules/request.h"
#include "server/handlers/handlers.h"
#include "server/play/days.h"

namespace server {
namespace {

RspGetArenaInfo Handle(Context& context, const ReqGetArenaInfo&) { return CurrentArena(context); }

RspArenaBattleStart Handle(Context& context, const ReqArenaBattleStart& request) {
  Require(context.tables.Arena_DataTable.BattlePointGet.Find(&cBattlePointGet::ArenaDifficultyLevelType,
                                                             request.DifficultyType));
  Require(rules::StartArenaBattle(context.tables, context.player()), ErrorCode::NotEnoughResource);
  context.account().arena_battle = request.DifficultyType;
  return {};
}

// A result counts once, and only for the battle that was started last.
RspArenaBattleResult Handle(Context& context, const ReqArenaBattleResult& request) {
  Require(std::exchange(context.account().arena_battle, std::nullopt) == request.DifficultyType);
  const int points = rules::ArenaPointsFor(context.tables, request.DifficultyType, request.bWin);
  RspGetArenaInfo& arena = CurrentArena(context);
  arena.BattlePoint += points;
  arena.AccumulateBattlePoint += points;
  arena.bNeedReMatching = true;
  return {};
}

// Only the season just before the present one offers its tier's reward.
int PrevSeasonPoints(const RspGetArenaInfo& arena) {
  return arena.SeasonNum - arena.PrevSeasonNum == 1 ? arena.PrevBattlePoint : 0;
}

RspGetArenaBattlePointReward Handle(Context& context, const ReqGetArenaBattlePointReward& request) {
  RspGetArenaInfo& arena = CurrentArena(context);
  rules::Paid paid;
  Require(rules::ClaimArenaBattlePointReward(context.tables, context.player(),
                                             {arena.BattlePoint, arena.BattlePointReward}, request.Idx, paid));
  return {};
}

RspGetPrevArenaTierReward Handle(Context& context, const ReqGetPrevArenaTierReward&) {
  RspGetArenaInfo& arena = CurrentArena(context);
  const eArenaTierType tier = rules::ArenaTierOf(context.tables, arena.PrevAccumulateBattlePoint);
  rules::Paid paid;
  Require(rules::ClaimPrevArenaTierReward(context.tables, context.player(),
                                          {PrevSeasonPoints(arena), tier, arena.bPrevTierRewardReceived}, paid));
  return {};
}

}  // namespace

void AddArenaHandlers(Router& router) {
  router.Add<ReqGetArenaInfo>(Handle);
  router.Add<ReqArenaBattleStart>(Handle);
  router.Add<ReqArenaBattleResult>(Handle);
  router.Add<ReqGetArenaBattlePointReward>(Handle);
  router.Add<ReqGetPrevArenaTierReward>(Handle);
}

}  // namespace server
