#pragma once

#include <string>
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

  int ArenaPoints(int season) const { return arena_season == 0 || arena_season == season ? info.PrimePoint : 0; }
  RankingData StageRow(int rank) const;
  ArenaRankingData ArenaRow(int rank, int season) const;

  FIELDS(info, arena_season)
};

void PublishProfile(Store& store, const Account& account, const rules::Account& player, DateTime now);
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
