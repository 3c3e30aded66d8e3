#pragma once

#include "rules/request.h"
#include "server/context.h"
#include "server/router.h"

namespace server {

// Medals that a request has earned the player count for the player's guild, if any.
void CreditGuildMedals(Context& context, int medals);
// So do the diamonds that it has spent, for the guild's diamond ranking and its payback.
void CreditGuildDiamonds(Context& context, int64_t diamonds);

// A request whose outcome the server decides: the rule's checks, then `decide` fills in the reply (a draw, the
// mails that can be paid), then the rule makes the change with that reply. The rule is found beside its request.
template <class Request, class Decide>
typename Request::Reply ApplyDecided(Context& context, const Request& request, Decide decide) {
  Require(Check(context.asking(), context.player(), request));
  typename Request::Reply reply;
  decide(reply);
  if constexpr (requires(rules::Paid paid) { Apply(context.asking(), context.player(), request, reply, paid); }) {
    rules::Paid paid;
    Require(Apply(context.asking(), context.player(), request, reply, paid));
    CreditGuildMedals(context, paid.guild_medals);
    CreditGuildDiamonds(context, paid.guild_diamonds);
  } else {
    Require(Apply(context.asking(), context.player(), request, reply));
  }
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
void AddSocialHandlers(Router& router);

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
  AddSocialHandlers(router);
}

}  // namespace server
