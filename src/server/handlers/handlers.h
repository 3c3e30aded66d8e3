#pragma once

#include "rules/request.h"
#include "server/context.h"
#include "server/router.h"

namespace server {

// Medals that a request has earned the player count for the player's guild, if any.
void CreditGuildMedals(Context& context, int medals);
// So do the diamonds that it has spent, for the guild's diamond ranking and its payback.
void CreditGuildDiamonds(Context& context, int64_t diamonds);

// The rule's change, given what the server has decided of the reply where it decides anything. Where the rule pays
// out, the medals that it earned and the diamonds that it spent count for the player's guild.
template <class Request, class... Reply>
void ApplyRule(Context& context, const Request& request, const Reply&... reply) {
  if constexpr (requires(rules::Paid paid) { Apply(context.asking(), context.player(), request, reply..., paid); }) {
    rules::Paid paid;
    Require(Apply(context.asking(), context.player(), request, reply..., paid));
    CreditGuildMedals(context, paid.guild_medals);
    CreditGuildDiamonds(context, paid.guild_diamonds);
  } else {
    Require(Apply(context.asking(), context.player(), request, reply...));
  }
}

// A request that its rule settles alone, found beside the request; the reply tells no more than the outcome.
template <class Request>
typename Request::Reply Handle(Context& context, const Request& request) {
  ApplyRule(context, request);
  return {};
}

// A request whose outcome the server decides: the rule's checks, then `decide` fills in the reply (a draw, the
// mails that can be paid), then the rule makes the change with that reply.
template <class Request, class Decide>
typename Request::Reply ApplyDecided(Context& context, const Request& request, Decide decide) {
  Require(Check(context.asking(), context.player(), request));
  typename Request::Reply reply;
  decide(reply);
  ApplyRule(context, request, reply);
  return reply;
}

// One function a topic, each in its own file of this folder. Each screen family has its entry, in which it adds the
// requests that it brings.
void AddCheckHandlers(Router& router);
void AddLoginHandlers(Router& router);
void AddPresenceHandlers(Router& router);
void AddEventHandlers(Router& router);
void AddBattleHandlers(Router& router);
void AddDeckHandlers(Router& router);
void AddPlayerHandlers(Router& router);
void AddMailHandlers(Router& router);
void AddArenaHandlers(Router& router);
void AddChatHandlers(Router& router);

// The families.
void AddGrowthHandlers(Router& router);
void AddEquipmentHandlers(Router& router);
void AddCompanionHandlers(Router& router);
void AddCollectionHandlers(Router& router);
void AddQuestHandlers(Router& router);
void AddDungeonHandlers(Router& router);
void AddGuildHandlers(Router& router);
void AddGuildManagementHandlers(Router& router);
void AddGuildSeasonHandlers(Router& router);
void AddGuildContentHandlers(Router& router);
void AddShopHandlers(Router& router);

inline void AddAllHandlers(Router& router) {
  AddCheckHandlers(router);
  AddLoginHandlers(router);
  AddPresenceHandlers(router);
  AddEventHandlers(router);
  AddBattleHandlers(router);
  AddDeckHandlers(router);
  AddPlayerHandlers(router);
  AddMailHandlers(router);
  AddArenaHandlers(router);
  AddChatHandlers(router);

  AddGrowthHandlers(router);
  AddEquipmentHandlers(router);
  AddCompanionHandlers(router);
  AddCollectionHandlers(router);
  AddQuestHandlers(router);
  AddDungeonHandlers(router);
  AddGuildHandlers(router);
  AddGuildManagementHandlers(router);
  AddGuildSeasonHandlers(router);
  AddGuildContentHandlers(router);
  AddShopHandlers(router);
}

}  // namespace server
