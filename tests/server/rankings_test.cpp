#include <gmock/gmock.h>

#include <algorithm>

#include "base/files.h"
#include "base/random.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/players.h"
#include "protocol/packet.h"
#include "rules/names.h"
#include "server/accounts/names.h"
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

// What a rival wears is among the items that its info lists, as it is for a player.
TEST(Rankings, TheRivalsOwnTheCostumesThatTheyWear) {
  const TemporaryDirectory directory;
  Store store(directory.path() / "accounts.sqlite");
  int rivals = 0;
  for (uint64_t rival = 4'000'000'000; const Profile* profile = FindProfile(store, rival); ++rival, ++rivals) {
    for (const auto& slot : profile->info.EquipSlotData) {
      if (slot->SlotType != eEquipmentSlotType::EST_Costume && slot->SlotType != eEquipmentSlotType::EST_WeaponCostume)
        continue;
      const auto& owned = profile->info.EquipItem;
      EXPECT_TRUE(std::ranges::any_of(owned, [&](const auto& item) { return item->ItemType == slot->ItemType; }))
          << profile->info.NickName << " wears " << EnumName(slot->ItemType);
    }
  }
  EXPECT_GT(rivals, 3);
}

// A ranking reads the top of the index and the places ahead of one player, however many players there are.
TEST(Rankings, AHundredThousandPlayersAreRankedByReadingOnlyTheTop) {
  const TemporaryDirectory directory;
  Store store(directory.path() / "accounts.sqlite");
  PublishPlayers(store, 100'000, 5);
  FindProfile(store, 4'000'000'000);  // the rivals are made once for the run

  const uint64_t before = store.uses();
  const size_t listed = StageRanking(store).size();
  const int last = StageRankOf(store, 100'000);
  const int own = StageRankOf(store, 1);
  EXPECT_EQ(listed, 200u);
  EXPECT_GT(last, 0);
  EXPECT_GT(own, 0);
  // The page of 200 and the two players themselves; reading and sorting every profile would look up 100,000.
  EXPECT_LE(store.uses() - before, 210u);
}

// A ranking's rows hold what players chose themselves, each bounded where it is kept: names by the name rule and the
// power by its digits. With every field at its bound, the longest page with the player's own row still fits a frame.
TEST(Rankings, TheLargestRankingReplyFitsAFrame) {
  const DataTables& tables = DataTables::BuiltIn();
  // Three bytes to a UTF-16 unit is the most that a name can take.
  std::string longest_name;
  for (int letter = 0; letter < 12; ++letter) longest_name += "가";
  ASSERT_EQ(rules::CheckName(tables, longest_name), rules::NameFault::None);
  ASSERT_EQ(rules::CheckName(tables, longest_name + "가"), rules::NameFault::Length);
  // The power that the strongest hero that the tables make could have is well within its digits.
  BigInteger last_stage;
  for (const auto& row : tables.MainStage_DataTable.MainStageRecommendedPower) {
    last_stage = std::max(last_stage, row.RecommendedPower_BigInteger());
  }
  ASSERT_LT(CountOf(last_stage.ToString()) + 6, kMostPowerDigits) << last_stage.ToString();

  const TemporaryDirectory directory;
  Store store(directory.path() / "accounts.sqlite");
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr auto kLastItem = static_cast<eItemType>(kMost);
  // The last ids before the rivals', the widest that a player can have.
  constexpr uint64_t kFirstId = 4'000'000'000 - 201;
  for (uint64_t id = kFirstId; id <= kFirstId + 200; ++id) {
    Profile& profile = store.EditOrCreate<Profile>(id);
    profile.info.AccId = id;
    profile.info.NickName = Suffixed(longest_name);
    profile.info.CombatPower = std::string(kMostPowerDigits, '9');
    profile.info.MaxClearId = profile.info.CharacterLevel = profile.info.PrimePoint = kMost;
    for (const eEquipmentSlotType slot : EnumValues<eEquipmentSlotType>()) {
      profile.info.EquipSlotData.push_back(std::make_shared<EquipSlotData>(EquipSlotData{slot, kLastItem}));
    }
    profile.info.GuildName = longest_name;
    profile.info.GuildMark = static_cast<eGuildMarkName>(kMost);
  }
  store.Commit();
  IndexProfiles(store);

  RspGetMainStageRanking stage;
  RspGetArenaRanking arena;
  for (int rank = 1; const Profile* profile : StageRanking(store)) {
    stage.RankingData.push_back(std::make_shared<RankingData>(profile->StageRow(kMost - rank++)));
  }
  for (int rank = 1; const Profile* profile : ArenaRanking(store, 0)) {
    arena.RankingData.push_back(std::make_shared<ArenaRankingData>(profile->ArenaRow(kMost - rank++, 0)));
  }
  ASSERT_EQ(stage.RankingData.size(), 200u);
  ASSERT_EQ(arena.RankingData.size(), 200u);
  stage.MyRankingData = std::make_shared<RankingData>(FindProfile(store, kFirstId + 200)->StageRow(kMost));
  arena.MyRankingData = std::make_shared<ArenaRankingData>(FindProfile(store, kFirstId + 200)->ArenaRow(kMost, 0));
  const size_t stage_frame = Packet::MakePacket({static_cast<int>(PacketId::GetMainStageRanking), kMost}, stage).size();
  const size_t arena_frame = Packet::MakePacket({static_cast<int>(PacketId::GetArenaRanking), kMost}, arena).size();
  EXPECT_LE(stage_frame, size_t{PacketDefine::MaxFrameSize});
  EXPECT_LE(arena_frame, size_t{PacketDefine::MaxFrameSize});
  RecordProperty("stage_ranking_bytes", std::to_string(stage_frame));
  RecordProperty("arena_ranking_bytes", std::to_string(arena_frame));
}

}  // namespace
}  // namespace server
