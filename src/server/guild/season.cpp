/*
 * Keeps two records in the store: the season with its guilds still to settle, and the hour up to
 * which the made-up members have played. AdvanceGuildWorld drives both: it plays up to the end of
 * a season that is over, lets SettleGuildSeason close it, then plays on to the present. A
 * settlement first freezes the ranking and the list of guilds, then works through that list with a
 * commit for each. The current ranking is computed from the guilds on every call, while the
 * previous one is read from the frozen copy.
 */
#include "server/guild/season.h"

#include <algorithm>

#include "foundation/tables/data_tables.h"
#include "rules/calendar.h"
#include "rules/guild_management.h"
#include "server/play/guild_content.h"

namespace server {
namespace {

constexpr int kRankedGuilds = 1000;  // beyond them a guild's rank reads 0
constexpr int kMostHoursAtOnce = 24 * 8;

// The season under way, and the settlement of the one before it.
struct GuildSeasonState {
  static constexpr char kKind[] = "guild_season";

  DateTime current_end;                    // unset until the first use
  DateTime settling_end;                   // of the season that the last settlement closed, or is closing
  Records<GuildMedalRankingData> ranking;  // of that season
  std::vector<int> waiting;                // its guilds still to settle

  FIELDS(current_end, settling_end, ranking, waiting)
};

// How far the made-up members have played.
struct GuildWorldClock {
  static constexpr char kKind[] = "guild_world_clock";
  DateTime advanced;
  FIELDS(advanced)
};

// Called again after each commit, so that no reference to the record is held across one.
GuildSeasonState& State(Store& store) { return store.EditOrCreate<GuildSeasonState>("season"); }

std::vector<GuildMedalRankingData> Rank(std::vector<const StoredGuild*> guilds) {
  std::ranges::stable_sort(guilds, [](const StoredGuild* a, const StoredGuild* b) {
    // Equal medals go to the lower id, so the order is always the same and places are not shared:
    // 50, 50 and 30 medals give ranks 1, 2 and 3.
    return a->info.Medal != b->info.Medal ? a->info.Medal > b->info.Medal : a->info.GuildId < b->info.GuildId;
  });
  std::vector<GuildMedalRankingData> ranking;
  for (const StoredGuild* guild : guilds) {
    const int place = static_cast<int>(ranking.size()) + 1;
    // The guild in place 1001 reads 0 but keeps its row, and so is still settled with the others.
    ranking.push_back({.Rank = place <= kRankedGuilds ? place : 0,
                       .GuildId = guild->info.GuildId,
                       .GuildName = guild->info.GuildName,
                       .PrimePoint = guild->info.Medal,
                       .Mark = guild->info.Mark,
                       .Level = guild->info.Level,
                       .MemberCount = guild->info.MemberCount});
  }
  return ranking;
}

Records<GuildMemberMedalRankData> RankMembers(const StoredGuild& guild) {
  // Sorting this copy leaves the guild's own order of members alone.
  Records<GuildMember> members = guild.members;
  std::ranges::stable_sort(members, [](const auto& a, const auto& b) {
    return a->Medal != b->Medal ? a->Medal > b->Medal : a->AccId < b->AccId;
  });
  Records<GuildMemberMedalRankData> ranked;
  for (const auto& member : members) {
    ranked.push_back(std::make_shared<GuildMemberMedalRankData>(
        MemberRankRow<GuildMemberMedalRankData>(*member, &GuildMember::Medal)));
  }
  return ranked;
}

// Closes the season for one guild: its standing is kept, and the medals and the diamonds spent, which fill the
// payback, start from nothing in the next season.
void SettleGuild(Store& store, const GuildSeasonState& season, int guild_id) {
  StoredGuild* guild = EditGuild(store, guild_id);
  // A guild that is gone since the ranking was frozen is passed over.
  if (!guild) return;
  GuildStanding& standing = store.EditOrCreate<GuildStanding>(guild_id);
  // Settling twice would wipe medals already earned in the new season.
  if (standing.season_end == season.settling_end) return;
  // The frozen ranking is used because a live one shifts as guilds are settled: with 50 and 30
  // medals, the second guild would come first once the other is back at 0.
  const auto row = std::ranges::find_if(season.ranking, [guild_id](const auto& r) { return r->GuildId == guild_id; });
  // Must come before the medals are cleared below, since the members' final medals are copied
  // here.
  standing = {.season_end = season.settling_end,
              .rank = row != season.ranking.end() ? (*row)->Rank : 0,
              .members = RankMembers(*guild)};
  guild->info.PrevRank = standing.rank;
  guild->info.Medal = 0;
  for (const auto& member : guild->members) member->Medal = member->Dia = 0;
  guild->detail.DiaPayback = 0;
}

// An hour of the made-up members' play, and at the day's start their attendance.
void PlayHour(Store& store, const DataTables& tables, DateTime hour) {
  for (const StoredGuild* seen : AllGuilds(store)) {
    StoredGuild& guild = *EditGuild(store, seen->info.GuildId);
    for (const auto& member : guild.members) {
      // Lower ids belong to real players, whose medals come from their own play.
      if (member->AccId < kMadeUpPlayers) continue;
      const auto hour_of_day = static_cast<uint64_t>(hour.Hour());
      // Depends only on the id and the hour. For an id divisible by 4, hour 5 gives 5 % 4 = 1
      // medal; over a full day each member earns 6 * (0 + 1 + 2 + 3) = 36.
      const int medals = static_cast<int>((member->AccId * 7 + hour_of_day) % 4);
      member->Medal += medals;
      // The guild's total is kept beside its members' medals and is what the ranking sorts by, so
      // both must grow by the same amount.
      guild.info.Medal += medals;
      SpendGuildDiamonds(guild, *member, static_cast<int64_t>((member->AccId * 13 + hour_of_day) % 5 * 10));
      if (hour.Hour() == 0) {
        guild.detail.Exp += tables.GuildSystemTable.Guild_AttendanceReward
                                .FindOrDefault(&cGuild_AttendanceReward::GuildLevel, guild.info.Level)
                                .GuildExpReward;
      }
    }
    FightMadeUpBossAttempts(store, tables, guild, hour);
    const auto master = std::ranges::find_if(
        guild.members, [](const auto& m) { return m->MemberGrade == eGuildMemberRankType::GMRT_R1; });
    // A guild led by a real player is left for that player to level up.
    if (master != guild.members.end() && (*master)->AccId >= kMadeUpPlayers) {
      // The experience may suffice for several levels, so this goes on until the rule refuses.
      while (rules::LevelUpGuild(tables, {guild.info, guild.detail, guild.members}, (*master)->AccId) ==
             ErrorCode::Success) {
      }
    }
  }
}

void AdvanceTo(Store& store, const DataTables& tables, DateTime until) {
  // Most calls come within the hour, and touch nothing.
  const auto* seen = store.Read<GuildWorldClock>("world");
  if (seen && seen->advanced != DateTime{} && until < seen->advanced.AddHours(1)) return;
  GuildWorldClock& clock = store.EditOrCreate<GuildWorldClock>("world");
  // On first use the clock starts at the present full hour, and no earlier play is made up.
  if (clock.advanced == DateTime{}) clock.advanced = until.Date().AddHours(until.Hour());
  int hours = 0;
  DateTime next = clock.advanced.AddHours(1);
  // From 10:00 to 12:30 this plays 11:00 and 12:00 and stops with next at 13:00, so the clock is
  // then set to 12:00.
  for (; next <= until && hours < kMostHoursAtOnce; next = next.AddHours(1), ++hours) PlayHour(store, tables, next);
  clock.advanced = next.AddHours(-1);
  if (next <= until) clock.advanced = until.Date().AddHours(until.Hour());  // a long pause is not played in full
  if (hours == 0) return;
  // Ranks are renewed only after all guilds have played, since each one's place depends on the
  // others' medals.
  for (const GuildMedalRankingData& row : CurrentGuildRanking(store)) {
    EditGuild(store, row.GuildId)->info.Rank = row.Rank;
  }
}

}  // namespace

bool SettleGuildSeason(Store& store, DateTime now, const std::function<void(int)>& settled) {
  const auto* seen = store.Read<GuildSeasonState>("season");
  if (seen && seen->current_end != DateTime{} && now < seen->current_end && seen->waiting.empty()) return false;
  // The first use only sets when the season ends; nothing before it is settled.
  if (State(store).current_end == DateTime{}) {
    State(store).current_end = rules::GuildSeasonEnd(now);
    store.Commit();
  }
  if (now < State(store).current_end && State(store).waiting.empty()) return false;
  // Equal ends mean that an earlier run froze this season and was cut short. Ranking again would
  // then count guilds whose medals are already cleared, so only the remaining ones are settled.
  if (State(store).settling_end != State(store).current_end) {
    GuildSeasonState& season = State(store);
    season.settling_end = season.current_end;
    season.ranking.clear();
    season.waiting.clear();
    for (const GuildMedalRankingData& row : Rank(AllGuilds(store))) {
      season.ranking.push_back(std::make_shared<GuildMedalRankingData>(row));
      season.waiting.push_back(row.GuildId);
    }
    // The made-up members' play of the closed season that was not counted in time is not counted in the next.
    GuildWorldClock& clock = store.EditOrCreate<GuildWorldClock>("world");
    if (clock.advanced < season.settling_end) clock.advanced = season.settling_end;
    store.Commit();
  }
  while (!State(store).waiting.empty()) {
    const int guild_id = State(store).waiting.front();
    SettleGuild(store, State(store), guild_id);
    // Leaves the list in the same commit that keeps the guild's settlement, so neither is stored
    // without the other.
    State(store).waiting.erase(State(store).waiting.begin());
    store.Commit();
    if (settled) settled(guild_id);
  }
  // Moved only once the list is empty. It is reckoned from now, not from the old end, so a pause
  // of several seasons leads to a single settlement.
  State(store).current_end = rules::GuildSeasonEnd(now);
  store.Commit();
  return true;
}

std::vector<GuildMedalRankingData> CurrentGuildRanking(Store& store) { return Rank(AllGuilds(store)); }

int CurrentGuildRank(Store& store, int guild_id) {
  for (const GuildMedalRankingData& row : CurrentGuildRanking(store)) {
    if (row.GuildId == guild_id) return row.Rank;
  }
  // An unknown guild reads 0, as do those beyond the ranked places.
  return 0;
}

std::vector<GuildMedalRankingData> PreviousGuildRanking(Store& store) {
  std::vector<GuildMedalRankingData> ranking;
  if (const auto* season = store.Read<GuildSeasonState>("season")) {
    for (const auto& row : season->ranking) ranking.push_back(*row);
  }
  return ranking;
}

GuildStanding* LastStanding(Store& store, int guild_id) {
  const auto* season = store.Read<GuildSeasonState>("season");
  GuildStanding* standing = season ? store.Edit<GuildStanding>(guild_id) : nullptr;
  // A standing from an earlier season stays stored, so its end must match the last settlement's.
  // While that is still under way, guilds yet to be settled give null.
  return standing && standing->season_end == season->settling_end && season->settling_end != DateTime{} ? standing
                                                                                                        : nullptr;
}

void AdvanceGuildWorld(Store& store, const DataTables& tables, DateTime now) {
  const auto* season = store.Read<GuildSeasonState>("season");
  // The closed season's last hours are played before it is settled, so that their medals count in
  // it. Once its ranking is frozen this is skipped, as the medals would go to guilds already
  // cleared.
  if (season && season->current_end != DateTime{} && season->current_end < now &&
      season->settling_end != season->current_end) {
    AdvanceTo(store, tables, season->current_end);
  }
  SettleGuildSeason(store, now);
  AdvanceTo(store, tables, now);
  store.Commit();
}

}  // namespace server
