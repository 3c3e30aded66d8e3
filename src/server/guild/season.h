// The guilds' weekly season on the server: the rankings of the season under way and of the last one, the
// settlement that closes a season, and the made-up members' play between requests.
#pragma once

#include <functional>

#include "server/play/guilds.h"

struct DataTables;

namespace server {

// What the last settlement kept of one guild: its rank and its members' final medals, with what each has claimed.
struct GuildStanding {
  static constexpr char kKind[] = "guild_standing";

  DateTime season_end;                        // of the season that it closed
  int rank = 0;                               // among the guilds, from 1
  Records<GuildMemberMedalRankData> members;  // the most medals first

  FIELDS(season_end, rank, members)
};

// Settles the season once its end has passed, a guild at a time, each with its own commit, so that a server that
// dies in the middle settles only the rest when it starts again. `settled` hears of each guild once it is committed.
// True when there was something to do.
bool SettleGuildSeason(Store& store, DateTime now, const std::function<void(int guild_id)>& settled = {});

// The season under way, the most medals first, and the last one as its settlement ranked it.
std::vector<GuildMedalRankingData> CurrentGuildRanking(Store& store);
std::vector<GuildMedalRankingData> PreviousGuildRanking(Store& store);
// The guild's place in the season under way, as its information shows it.
int CurrentGuildRank(Store& store, int guild_id);
// The guild's standing of the last season; null when it was not settled in it.
GuildStanding* LastStanding(Store& store, int guild_id);

// The made-up members earn medals and attend at a steady pace, as a player would, up to `now`, and the season is
// settled on the way once it has ended. The server runs it between requests.
void AdvanceGuildWorld(Store& store, const DataTables& tables, DateTime now);

}  // namespace server
