// The guild season: the rankings of the guilds, this season's and the last, and the rewards that the last season's
// settlement decided.

#include <algorithm>

#include "protocol/messages/guild.h"
#include "rules/guild_season.h"
#include "rules/record_search.h"
#include "rules/request.h"
#include "server/guild/season.h"
#include "server/handlers/guild_members.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

constexpr size_t kListed = 100;

// The top of the ranking, and the player's guild's row of it where there is one.
void List(Context& context, const std::vector<GuildMedalRankingData>& ranking, Records<GuildMedalRankingData>& top,
          std::shared_ptr<GuildMedalRankingData>& own) {
  const StoredGuild* guild = OwnGuild(context);
  for (const GuildMedalRankingData& row : ranking) {
    if (top.size() < kListed) top.push_back(std::make_shared<GuildMedalRankingData>(row));
    if (guild && row.GuildId == guild->info.GuildId) own = std::make_shared<GuildMedalRankingData>(row);
  }
}

RspGetGuildRanking Handle(Context& context, const ReqGetGuildRanking&) {
  SeedGuildWorld(context.store, context.now);
  RspGetGuildRanking reply;
  List(context, CurrentGuildRanking(context.store), reply.GuildRankingData, reply.MyGuildRankingData);
  return reply;
}

RspGetPrevGuildRanking Handle(Context& context, const ReqGetPrevGuildRanking&) {
  SeedGuildWorld(context.store, context.now);
  RspGetPrevGuildRanking reply;
  List(context, PreviousGuildRanking(context.store), reply.PrevGuildRankingData, reply.PrevMyGuildRankingData);
  return reply;
}

// The player's row of the last season's standing of the player's guild, which may claim its rewards.
struct Claim {
  GuildStanding& standing;
  GuildMemberMedalRankData& row;
  int place;  // from 1
};

Claim Claimant(Context& context) {
  StoredGuild& guild = MembersGuild(context);
  GuildStanding* standing = LastStanding(context.store, guild.info.GuildId);
  Require(standing != nullptr);
  const auto found =
      std::ranges::find_if(standing->members, [&](const auto& row) { return row->AccId == context.account().id; });
  Require(found != standing->members.end());
  const auto me = rules::FindBy(guild.members, &GuildMember::AccId, context.account().id);
  Require(rules::MayClaimGuildSeason(me->JoinTime, context.now));
  return {*standing, **found, static_cast<int>(found - standing->members.begin()) + 1};
}

RspGetGuildMedalReward Handle(Context& context, const ReqGetGuildMedalReward&) {
  const Claim claim = Claimant(context);
  rules::Paid paid;
  Require(rules::ClaimGuildRankingReward(context.tables, context.player(), claim.row, claim.standing.rank, paid));
  return {};
}

RspGetGuildMemberMedalReward Handle(Context& context, const ReqGetGuildMemberMedalReward&) {
  const Claim claim = Claimant(context);
  rules::Paid paid;
  Require(rules::ClaimGuildMemberReward(context.tables, context.player(), claim.row,
                                        static_cast<int>(claim.standing.members.size()), claim.place, paid));
  return {};
}

}  // namespace

void AddGuildSeasonHandlers(Router& router) {
  router.Add<ReqGetGuildRanking>(Handle);
  router.Add<ReqGetPrevGuildRanking>(Handle);
  router.Add<ReqGetGuildMedalReward>(Handle);
  router.Add<ReqGetGuildMemberMedalReward>(Handle);
}

}  // namespace server
