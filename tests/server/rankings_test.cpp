#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "base/files.h"
#include "base/random.h"
#include "foundation/tables/game_const.h"
#include "server/accounts/profiles.h"

namespace server {
namespace {

// Profiles of `count` players with random best stages, ranked as a server from before the index would find them.
void PublishPlayers(Store& store, int count, uint64_t seed) {
  constexpr int kBatch = 500;
  Random random(seed);
  for (int id = 1; id <= count; ++id) {
    Profile& profile = store.EditOrCreate<Profile>(id);
    profile.info.AccId = static_cast<uint64_t>(id);
    profile.info.MaxClearId = random.Range(0, 1000);
    profile.info.PrimePoint = random.Range(0, 3);
    if (id % kBatch == 0) store.Commit();
  }
  store.Commit();
  IndexProfiles(store);
}

std::vector<uint64_t> Ids(const std::vector<const Profile*>& ranking) {
  std::vector<uint64_t> ids;
  for (const Profile* profile : ranking) ids.push_back(profile->info.AccId);
  return ids;
}

TEST(Rankings, TheIndexRanksAsAFullSortOfEveryProfileWould) {
  const TemporaryDirectory directory;
  Store store(directory.path() / "accounts.sqlite");
  PublishPlayers(store, 2000, 3);

  std::vector<const Profile*> everyone;
  for (uint64_t id = 1; id <= 2000; ++id) everyone.push_back(FindProfile(store, id));
  for (uint64_t rival = 4'000'000'000; const Profile* profile = FindProfile(store, rival); ++rival) {
    everyone.push_back(profile);
  }
  const auto ranked = [&](auto score, int least) {
    std::vector<const Profile*> ranking = everyone;
    std::erase_if(ranking, [&](const Profile* profile) { return score(*profile) < least; });
    std::ranges::stable_sort(ranking, std::greater(), [&](const Profile* profile) { return score(*profile); });
    return Ids(ranking);
  };
  const std::vector<uint64_t> stage = ranked([](const Profile& profile) { return profile.info.MaxClearId; },
                                             GameConst::STAGE_RANKING_START_STAGE_NUMBER);
  const std::vector<uint64_t> arena = ranked([](const Profile& profile) { return profile.ArenaPoints(5); }, 1);

  EXPECT_EQ(Ids(StageRanking(store)), std::vector(stage.begin(), stage.begin() + 200));
  EXPECT_EQ(Ids(ArenaRanking(store, 5)), std::vector(arena.begin(), arena.begin() + 200));
  for (const uint64_t id : {1u, 77u, 1999u}) {
    const auto place = [&](const std::vector<uint64_t>& ranking) {
      const auto found = std::ranges::find(ranking, id);
      return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
    };
    EXPECT_EQ(StageRankOf(store, id), place(stage)) << id;
    EXPECT_EQ(ArenaRankOf(store, id, 5), place(arena)) << id;
  }

  ErasePublishedProfile(store, stage.front());
  store.Commit();
  EXPECT_NE(Ids(StageRanking(store)).front(), stage.front());
}

// A ranking reads the top of the index and the places ahead of one player, however many players there are.
TEST(Rankings, AHundredThousandPlayersAreRankedInMilliseconds) {
  const TemporaryDirectory directory;
  Store store(directory.path() / "accounts.sqlite");
  PublishPlayers(store, 100'000, 5);
  FindProfile(store, 4'000'000'000);  // the rivals are made once for the run

  const auto started = std::chrono::steady_clock::now();
  const size_t listed = StageRanking(store).size();
  const int last = StageRankOf(store, 100'000);
  const int own = StageRankOf(store, 1);
  const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
  std::cout << "A stage ranking and two ranks among 100,000 players took " << took.count() << " ms\n";
  EXPECT_EQ(listed, 200u);
  EXPECT_GT(last, 0);
  EXPECT_GT(own, 0);
  EXPECT_LT(took.count(), 300);  // reading and sorting every profile took over 600
}

}  // namespace
}  // namespace server
