// The skill, companion and pet presets.

#include "rules/decks.h"
#include "protocol/messages/companions.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// The arena's presets are the server's own.
RspSetSkillDeck Handle(Context& context, const ReqSetSkillDeck& request) {
  // Presets of every other mode go through the shared rule, which changes the player's data.
  if (request.ModeType != eKlvModeType::KMT_Arena) {
    ApplyRule(context, request);
  } else {
    // Arena presets lie in the account's arena record and are replaced there directly; a false
    // result refuses the request.
    Require(rules::ReplaceDecks(context.tables, context.player(), context.account().arena.SkillDeck, request.Deck));
  }
  return {};
}

RspSetCompanionDeck Handle(Context& context, const ReqSetCompanionDeck& request) {
  if (request.ModeType != eKlvModeType::KMT_Arena) {
    ApplyRule(context, request);
  } else {
    // Writes the arena's companion presets, which are held apart from its skill presets, so
    // setting one leaves the other as it was.
    Require(rules::ReplaceDecks(context.tables, context.player(), context.account().arena.CompanionDeck, request.Deck));
  }
  return {};
}

}  // namespace

void AddDeckHandlers(Router& router) {
  router.Add<ReqSetSkillDeck>(Handle);
  router.Add<ReqSetCompanionDeck>(Handle);
  router.Add<ReqSetPetDeck>(Handle);
  router.Add<ReqSwitchSkillDeck>(Handle);
  router.Add<ReqSwitchCompanionDeck>(Handle);
  router.Add<ReqSwitchPetDeck>(Handle);
}

}  // namespace server
