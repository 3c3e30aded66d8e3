/*
 * Gives the request rules what they need to judge a request, and counts the requests sent, per
 * packet and per run.
 */
#include "account/ask.h"

#include <map>

#include "account/hooks.h"
#include "account/server_clock.h"
#include "base/run_local.h"
#include "foundation/tables/data_tables.h"

namespace account {
namespace {

struct Asked {
  std::map<PacketId, int> counts;
};

}  // namespace

rules::Asking Asking() {
  // Built afresh for each call, so `now` is current, while `hero_total` is worked out only when a
  // rule calls it.
  return {.tables = DataTables::instance(),
          .now = UpdateInfo::ServerTime(),
          .in_guild = Server_Data_Info_Script::instance().isGuild,
          .hero_total = [](eEffectType effect) { return hooks::stats::Return_PLS_Attribute(effect); }};
}

int AskedCount(PacketId packet) {
  const auto& counts = RunLocal<Asked>().counts;
  const auto found = counts.find(packet);
  return found == counts.end() ? 0 : found->second;
}

void detail::CountAsked(PacketId packet) { ++RunLocal<Asked>().counts[packet]; }

}  // namespace account
