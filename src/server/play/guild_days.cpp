#include "server/play/guild_days.h"

namespace server {
namespace {

// The day that a guild's daily counts belong to, kept beside the guild.
struct GuildDay {
  static constexpr char kKind[] = "guild_day";
  DateTime date;
  FIELDS(date)
};

}  // namespace

void CountGuildDay(Store& store, StoredGuild& guild, DateTime now) {
  GuildDay& day = store.EditOrCreate<GuildDay>(guild.info.GuildId);
  if (day.date == now.Date()) return;
  day.date = now.Date();
  guild.detail.BanishCount = 0;
}

}  // namespace server
