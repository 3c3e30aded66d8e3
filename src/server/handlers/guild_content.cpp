// What a guild member does beside the guild itself: the research, the boss's step rewards and the diamond draw.

#include "rules/guild_content.h"
#include "protocol/messages/growth.h"
#include "protocol/messages/guild.h"
#include "rules/research.h"
#include "server/handlers/guild_members.h"
#include "server/handlers/handlers.h"
#include "server/play/guild_content.h"

namespace server {
namespace {

// Pays the guild boss's step rewards and runs the daily diamond draw, and passes medals and
// diamonds on to the guild. The research requests need no code here, as the generic Handle settles
// them. Both handlers start from MembersGuild, so a player without a guild is refused. The credit
// functions at the end are the ones ApplyRule calls after a paying rule.
RspGetGuildBossDungeonReward Handle(Context& context, const ReqGetGuildBossDungeonReward& request) {
  MembersGuild(context);
  GuildBossDungeon boss = BossRecord(context.store, context.tables, context.account());
  rules::Paid paid;
  Require(rules::ClaimGuildBossSteps(context.tables, context.player(), boss, request.RewardStep, paid));
  // The rule worked on a local copy of the boss record, so the claimed step has to be written
  // back.
  SetBossClaimed(context.store, context.account(), boss.ReceivedRewardStep);
  CreditGuildMedals(context, paid.guild_medals);
  return {};
}

// A member listed in the diamond ranking draws once a day, while the payback holds enough.
RspGetGuildMemberDiaReward Handle(Context& context, const ReqGetGuildMemberDiaReward& request) {
  StoredGuild& guild = MembersGuild(context);
  GuildDraws& draws = TodaysDraws(context.store, context.tables, guild, context.now);
  // Not checked for null, since MembersGuild has just found this player among the members.
  const auto me = rules::FindBy(guild.members, &GuildMember::AccId, context.account().id);
  Require(guild.detail.DiaPayback >= GameConst::GUILD_DRAW_ACTIVATION_DIA_COST, ErrorCode::Restriction);
  // A row with the player's id means that today's draw is already taken.
  Require(rules::FindBy(draws.draws, &GuildMemberDiaRankData::AccId, me->AccId) == nullptr, ErrorCode::Restriction);
  return ApplyDecided(context, request, [&](RspGetGuildMemberDiaReward& reply) {
    GuildMemberDiaRankData row = MemberRankRow<GuildMemberDiaRankData>(*me, &GuildMember::Dia);
    // Runs after the rule's checks, so a request they refuse uses up no draw. When nothing can be
    // drawn, the request is refused before the rule pays.
    Require(Draw(context.tables, guild, draws, context.random, row), ErrorCode::Restriction);
    reply.Rewards.FinanceRewards.push_back({eItemType::IT_Dia, row.RewardDia});
    reply.DiaRank = std::make_shared<GuildMemberDiaRankData>(row);
  });
}

}  // namespace

void CreditGuildMedals(Context& context, int medals) { CreditGuildMedals(context.store, context.account(), medals); }

void CreditGuildDiamonds(Context& context, int64_t diamonds) {
  CreditGuildDiamonds(context.store, context.account(), diamonds);
}

void AddGuildContentHandlers(Router& router) {
  router.Add<ReqGetResearch>(Handle);
  router.Add<ReqResearchLvUp>(Handle);
  router.Add<ReqSwitchResearchOptionDeck>(Handle);
  router.Add<ReqGetGuildBossDungeonReward>(Handle);
  router.Add<ReqGetGuildMemberDiaReward>(Handle);
}

}  // namespace server
