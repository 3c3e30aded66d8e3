#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/account.h"
#include "server/account.h"
#include "server/storage/store.h"

// What players see of one another, and the rankings made of it.
namespace server {

// A hero as it was last published, stored under its account id.
struct Profile {
  static constexpr char kKind[] = "profile";

  ArenaPlayerInfoData info;
  int arena_season = 0;        // the one that `info.PrimePoint` was won in; 0 for every season
  std::string reported_power;  // the hero's power as its client last reported it with a run; empty before that

  int ArenaPoints(int season) const { return arena_season == 0 || arena_season == season ? info.PrimePoint : 0; }
  RankingData StageRow(int rank) const;
  ArenaRankingData ArenaRow(int rank, int season) const;

  FIELDS(info, arena_season, reported_power)
};

void PublishProfile(Store& store, const Account& account, const rules::Account& player, DateTime now);
// The power that a report of a run carries, as the hero has it with all that the server's own sum leaves out (the
// buffs of the moment among it), is the one that others see from now on. Text that is no whole number is ignored.
void KeepReportedPower(Store& store, const Account& account, const rules::Account& player, DateTime now,
                       std::string_view power);
void ErasePublishedProfile(Store& store, uint64_t account_id);
// Ranks the profiles of a database from before the rankings had their index.
void IndexProfiles(Store& store);

// A fresh server has nobody to compete with, so a fixed field of rivals stands among the players.
bool IsRivalName(const std::string& name);

// One who has played as far as that main stage, as the rivals have.
Profile GrownProfile(uint64_t account_id, const std::string& name, int stage);

// Null when there is no such player or rival.
const Profile* FindProfile(Store& store, uint64_t account_id);

// The listed top of a ranking, best first, without those who have not qualified.
std::vector<const Profile*> StageRanking(Store& store);
std::vector<const Profile*> ArenaRanking(Store& store, int season);
// From 1; 0 when the account is not ranked.
int StageRankOf(Store& store, uint64_t account_id);
int ArenaRankOf(Store& store, uint64_t account_id, int season);

}  // namespace server
