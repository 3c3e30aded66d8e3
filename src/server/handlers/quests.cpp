// Claiming quests and achievements, and opening the passes.

#include "protocol/messages/quests.h"

#include "rules/quest_state.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// A paid track counts before it is bought; only its claims wait for the purchase.
RspGetNewQuest Handle(Context& context, const ReqGetNewQuest& request) {
  return ApplyDecided(context, request, [&](RspGetNewQuest& reply) {
    for (const int quest : rules::TrackQuests(context.tables, request)) {
      rules::OpenQuest(context.player(), quest);
      reply.QuestInfo.push_back(context.player().FindQuest(quest));
    }
  });
}

}  // namespace

void AddQuestHandlers(Router& router) {
  router.Add<ReqGetQuestReward>(Handle);
  router.Add<ReqGetAllQuestReward>(Handle);
  router.Add<ReqGetAchievementReward>(Handle);
  router.Add<ReqGetNewQuest>(Handle);
}

}  // namespace server
