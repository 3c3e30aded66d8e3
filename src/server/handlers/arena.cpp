// The arena's season and its battles.

#include <algorithm>
#include <cstdlib>

#include "rules/arena.h"
#include "rules/request.h"
#include "server/accounts/profiles.h"
#include "server/handlers/handlers.h"
#include "server/play/days.h"
#include "server/play/run_checks.h"
#include "stats/core/arena_opponents.h"
#include "stats/core/combat_power.h"
#include "stats/core/opponent_finals.h"

namespace server {
namespace {

RspGetArenaInfo Handle(Context& context, const ReqGetArenaInfo&) { return CurrentArena(context); }

// Each difficulty offers a player of its range of power for the asker, among those ranked by their stages; of them,
// those whose points lie nearest the difficulty's lead on the asker's. Where nobody fits, the client puts the
// computer opponent in place that cuts the ranges, so that each difficulty is harder than the one before. The offers
// move on as the asker's points do.
RspGetArenaMatchingInfo Offers(Context& context, const BigInteger& power) {
  const RspGetArenaInfo& arena = CurrentArena(context);
  const int season = ArenaSeason(context.now);
  const int own = arena.AccumulateBattlePoint;
  const std::vector<const Profile*> players = StageRanking(context.store);
  RspGetArenaMatchingInfo reply;
  for (const cMatching& lead : context.tables.Arena_DataTable.Matching) {
    const stats::ArenaPowerRange range = stats::ArenaOfferRange(context.tables, lead.ArenaDifficultyLevelType, power);
    std::vector<const Profile*> fitting;
    for (const Profile* player : players) {
      if (player->info.AccId != context.account().id && range.Holds(BigNumberOf(player->info.CombatPower))) {
        fitting.push_back(player);
      }
    }
    if (fitting.empty()) {
      reply.ArenaMatchingData[lead.ArenaDifficultyLevelType] = nullptr;
      continue;
    }
    const int middle = own + (lead.LowRangeValue + lead.HighRangeValue) / 2;
    std::ranges::stable_sort(fitting, {},
                             [&](const Profile* player) { return std::abs(player->ArenaPoints(season) - middle); });
    const Profile& chosen = *fitting[static_cast<size_t>(own) % std::min<size_t>(fitting.size(), 3)];
    auto offer = std::make_shared<ArenaPlayerInfoData>(chosen.info);
    offer->PrimePoint = chosen.ArenaPoints(season);
    reply.ArenaMatchingData[lead.ArenaDifficultyLevelType] = std::move(offer);
  }
  return reply;
}

BigInteger HeroPower(Context& context) { return stats::CombatPowerOf({context.tables, context.player(), context.now}); }

RspGetArenaMatchingInfo Handle(Context& context, const ReqGetArenaMatchingInfo&) {
  return Offers(context, HeroPower(context));
}

// The opponent on offer, as the opponent selection shows it: a player, or the computer opponent that the client puts
// in place of nobody. Its power, and the soonest that the hero could beat it.
struct OfferedFoe {
  BigInteger power;
  double shortest_win = 0;
};

OfferedFoe FoeOf(Context& context, eArenaDifficultyLevelType difficulty) {
  const BigInteger power = HeroPower(context);
  const RspGetArenaMatchingInfo offers = Offers(context, power);
  const stats::Baseline baseline(context.tables);
  const auto shortest = [&](const stats::Finals& foe, bool corrected) {
    return ShortestArenaWin(context.tables, context.player(), CurrentArena(context), context.now, foe, corrected);
  };
  if (const auto player = offers.ArenaMatchingData.ValueOr(difficulty)) {
    return {BigNumberOf(player->CombatPower),
            shortest(stats::ArenaPlayerFinals(context.tables, baseline, *player), true)};
  }
  const cAIPlayer* computer = stats::ArenaComputerOpponent(context.tables, difficulty, power);
  if (!computer) return {};
  const cEquipment& loadout =
      context.tables.AIPlayer_DataTable.Equipment.FindOrDefault(&cEquipment::AIPlayerIDX, computer->AIPlayerIDX);
  return {BigNumberOf(computer->BST_Power),
          shortest(stats::ArenaComputerFinals(context.tables, baseline, *computer, loadout), false)};
}

RspArenaBattleStart Handle(Context& context, const ReqArenaBattleStart& request) {
  CheckArenaStart(context);
  ApplyRule(context, request);
  const OfferedFoe foe = FoeOf(context, request.DifficultyType);
  NoteArenaStart(context, request.DifficultyType, foe.power, foe.shortest_win);
  return {};
}

// A result counts once, and only for the battle that was started last.
RspArenaBattleResult Handle(Context& context, const ReqArenaBattleResult& request) {
  CheckArenaResult(context, request);
  RspGetArenaInfo& arena = CurrentArena(context);
  Require(rules::Apply(context.asking(), context.player(), {arena.BattlePoint, arena.AccumulateBattlePoint}, request));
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
  router.Add<ReqGetArenaMatchingInfo>(Handle);
  router.Add<ReqArenaBattleStart>(Handle);
  router.Add<ReqArenaBattleResult>(Handle);
  router.Add<ReqGetArenaBattlePointReward>(Handle);
  router.Add<ReqGetPrevArenaTierReward>(Handle);
}

}  // namespace server
