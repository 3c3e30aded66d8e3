/*
 * Sends one level attempt for a relic, picking the request type by family, then credits any guild
 * medals and reports the outcome once answered.
 */
#include "account/relics.h"

#include "account/guild/guild_model.h"

namespace account {
namespace {

template <class Request>
ErrorCode AskAttempt(const Request& request, RelicSettled settled) {
  return AskThenApply(request,
                      [settled](ErrorCode verdict, const rules::Paid& paid, const typename Request::Reply& reply) {
                        if (verdict == ErrorCode::Success && paid.guild_medals > 0)
                          GuildDataModel::instance().AddMedal(paid.guild_medals);
                        // A failed verdict reports no promotion, whatever the reply holds.
                        if (settled) settled(verdict, verdict == ErrorCode::Success && reply.IsPromoted);
                      });
}

}  // namespace

ErrorCode AskRelicLvUp(const rules::RelicFamily& family, eEffectType relic, RelicSettled settled) {
  // Families are told apart by address, so a copy of the antiquity family would be sent as an
  // ordinary relic.
  if (&family == &rules::AntiquityRelics()) return AskAttempt(ReqAntiquityRelicLvUp{relic}, std::move(settled));
  return AskAttempt(ReqRelicLvUp{relic}, std::move(settled));
}

}  // namespace account
