// The requests of pets, skills, relics, summons and the stone exchange.
#include "protocol/messages/shop.h"

#include "rules/relics.h"
#include "rules/summons.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// Summons: the server draws, and the shared rule settles the price, the reward and the summon level.
template <class Request>
typename Request::Reply HandleSummon(Context& context, const Request& request) {
  Require(rules::Check(context.asking(), context.player(), request));
  typename Request::Reply reply;
  reply.Rewards =
      rules::DrawSummon(context.tables, context.player(), request.SummonType, request.Count, context.random);
  rules::Paid paid;
  Require(rules::Apply(context.asking(), context.player(), request, reply, paid));
  return reply;
}

RspGetSummonLvReward HandleLevelReward(Context& context, const ReqGetSummonLvReward& request) {
  rules::Paid paid;
  Require(rules::Apply(context.asking(), context.player(), request, paid));
  RspGetSummonLvReward reply;
  reply.Rewards = paid.reward;
  return reply;
}

// Relics and antiquity relics: the server rolls each attempt against its level's chance, in percent.
template <class Request>
typename Request::Reply HandleRelicAttempt(Context& context, const Request& request, const rules::RelicFamily& family) {
  Require(rules::Check(context.asking(), context.player(), request));
  const cRelicLevelup& attempt = *rules::NextRelicAttempt(context.tables, context.player(), family, request.EffectType);
  typename Request::Reply reply;
  reply.IsPromoted = context.random.Range(0, 100) < attempt.LevelUpProb;
  rules::Paid paid;
  Require(rules::Apply(context.asking(), context.player(), request, reply, paid));
  return reply;
}

}  // namespace

void AddCollectionHandlers(Router& router) {
  // Summons.
  router.Add<ReqSummonItem>(HandleSummon<ReqSummonItem>);
  router.Add<ReqSummonRelic>(HandleSummon<ReqSummonRelic>);
  router.Add<ReqGetSummonLvReward>(HandleLevelReward);

  // Relics.
  router.Add<ReqRelicLvUp>([](Context& context, const ReqRelicLvUp& request) {
    return HandleRelicAttempt(context, request, rules::Relics());
  });
  router.Add<ReqAntiquityRelicLvUp>([](Context& context, const ReqAntiquityRelicLvUp& request) {
    return HandleRelicAttempt(context, request, rules::AntiquityRelics());
  });
}

}  // namespace server
