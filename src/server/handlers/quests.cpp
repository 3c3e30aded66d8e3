// Claiming quests and achievements, and opening the passes.

#include "protocol/messages/quests.h"

#include "rules/quest_state.h"
#include "rules/rewards.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

void Pay(Context& context, const std::optional<rules::QuestClaim>& claim) {
  Require(claim.has_value());
  rules::CreditReward(context.tables, context.player(), claim->reward);
}

RspGetQuestReward Handle(Context& context, const ReqGetQuestReward& request) {
  Pay(context, rules::ClaimQuest(context.tables, context.player(), request.QuestIdx));
  return {};
}

RspGetAllQuestReward Handle(Context& context, const ReqGetAllQuestReward& request) {
  Pay(context, rules::ClaimQuests(context.tables, context.player(), request.QuestIdx, context.now));
  return {};
}

RspGetAchievementReward Handle(Context& context, const ReqGetAchievementReward& request) {
  const auto reward = rules::ClaimAchievements(context.tables, context.player(), request.GroupIdx);
  Require(reward.has_value());
  rules::CreditReward(context.tables, context.player(), *reward);
  return {};
}

// A paid track counts before it is bought; only its claims wait for the purchase.
RspGetNewQuest Handle(Context& context, const ReqGetNewQuest& request) {
  const auto rows = context.tables.Quest_DataTable.QuestBase.FindAll(&cQuestBase::QuestSystemType, request.SystemType,
                                                                     &cQuestBase::QuestGroupType, request.GroupType);
  Require(request.SystemType == eQuestSystemType::QST_PassQuest && !rows.empty());
  RspGetNewQuest reply;
  for (const cQuestBase* row : rows) {
    rules::OpenQuest(context.player(), row->QuestIDX);
    reply.QuestInfo.push_back(context.player().FindQuest(row->QuestIDX));
  }
  return reply;
}

}  // namespace

void AddQuestHandlers(Router& router) {
  router.Add<ReqGetQuestReward>(Handle);
  router.Add<ReqGetAllQuestReward>(Handle);
  router.Add<ReqGetAchievementReward>(Handle);
  router.Add<ReqGetNewQuest>(Handle);
}

}  // namespace server
