/*
 * Ties a request to its account: the session is checked against the stored record on each call of
 * account(), the rules work on a snapshot that player() loads once, and Finish writes that
 * snapshot back.
 */
#include "server/context.h"

#include "rules/quest_counting.h"
#include "server/accounts/player.h"
#include "server/accounts/profiles.h"

namespace server {

Account& Context::account() {
  Require(session.account_id != 0, ErrorCode::NeedLogin);
  Account* found = store.Edit<Account>(session.account_id);
  Require(found != nullptr, ErrorCode::Deleted);
  // A session whose login number differs from the record's is turned away, even if the account is
  // otherwise in order.
  Require(found->login_number == session.login_number, ErrorCode::Expired);
  Require(found->blocked_until <= now, ErrorCode::Blocked);
  return *found;
}

rules::Account& Context::player() {
  if (!loaded_player) loaded_player = PlayerOf(account());
  return *loaded_player;
}

rules::Asking Context::asking() {
  // The hero's totals are summed once, on the first rule that reads them.
  auto hero = std::make_shared<std::optional<stats::Finals>>();
  return {.tables = tables,
          .now = now,
          .lenience = conditions.clock_tolerance,
          .in_guild = account().guild_id != 0,
          .hero_total = [this, hero](eEffectType effect) {
            if (!*hero) *hero = StatsOf(tables, player(), now);
            return (*hero)->Return_PLS_Attribute(effect);
          }};
}

void Context::Finish() {
  // Without a loaded snapshot there is nothing to put back, and last_seen stays as it was too.
  if (!loaded_player) return;
  rules::RecheckQuests(tables, *loaded_player);
  // Must follow the quest recheck, or its results would be missing from the record.
  Keep(*loaded_player, account());
  RepublishPower(store, account(), *loaded_player, now);
  if (session.entered) account().last_seen = now;
}

}  // namespace server
