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
  int arena_season = 0;  // the one that `info.PrimePoint` was won in; 0 for every season
  // Once the power that the client reported with a run. Only the recount of older profiles reads it, and it stays
  // empty; it holds its place in the stored layout.
  std::string unused_reported_power;

  int ArenaPoints(int season) const { return arena_season == 0 || arena_season == season ? info.PrimePoint : 0; }
  RankingData StageRow(int rank) const;
  ArenaRankingData ArenaRow(int rank, int season) const;

  FIELDS(info, arena_season, unused_reported_power)
};

// The most digits of a published combat power, which bounds the rows of the rankings. No hero the tables can make
// comes near it.
inline constexpr int kMostPowerDigits = 40;

// The hero's combat power as the server works it out from the account, at most `kMostPowerDigits` digits long.
std::string PublishedPower(const rules::Account& player, DateTime now);

void PublishProfile(Store& store, const Account& account, const rules::Account& player, DateTime now);
// Brings the published power of an account that has a profile up to its present figure.
void RepublishPower(Store& store, const Account& account, const rules::Account& player, DateTime now);
// What others see is the server's own figure, whatever a report of a run says; a figure that differs is logged.
void NoteReportedPower(const Account& account, const rules::Account& player, DateTime now, std::string_view reported);
void ErasePublishedProfile(Store& store, uint64_t account_id);
// Ranks the profiles of a database from before the rankings had their index.
void IndexProfiles(Store& store);
// Gives the profiles of a database from before the server worked the power out itself, which show what a client
// reported of any length, the power that their accounts have.
void RecountReportedPowers(Store& store, DateTime now);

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
