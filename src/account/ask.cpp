#include "account/ask.h"

#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "account/server_clock.h"
#include "foundation/tables/data_tables.h"

namespace account {

rules::Asking Asking() {
  return {.tables = DataTables::instance(),
          .now = UpdateInfo::ServerTime(),
          .in_guild = GuildDataModel::instance().isGuild,
          .hero_total = [](eEffectType effect) { return hooks::stats::Return_PLS_Attribute(effect); }};
}

}  // namespace account
