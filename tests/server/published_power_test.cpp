// What one player sees of another's combat power is the server's own figure, worked out from the account, whatever a
// report of a run says; and what a guild boss run could deal is fixed as the hero enters the fight.

#include <gmock/gmock.h>

#include "base/log.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/all.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "rules/stage_progress.h"
#include "server/accounts/profiles.h"
#include "server/administration.h"
#include "server/play/run_checks.h"
#include "server/seeded_player.h"
#include "stats/core/combat_power.h"

namespace server {
namespace {

using enum ErrorCode;
constexpr eKlvModeType kMain = eKlvModeType::KMT_MainMode;
constexpr eKlvModeType kAndroid = eKlvModeType::KMT_AndroidDungeon;
constexpr eKlvModeType kBoss = eKlvModeType::KMT_GuildBossDungeon;
constexpr double kFightSeconds = GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT;

class PublishedPower : public testing::Test, protected SeededPlayer {
 protected:
  void Wait(double seconds) { host.utc_now = host.utc_now.AddSeconds(seconds); }
  std::string Power() { return stats::CombatPowerOf({tables, Stored(), host->Now()}).ToString(); }
  int BossGuildLevel() { return host.server->store.Read<StoredGuild>(1)->info.Level; }
  BigInteger MostBossDamage() { return MostGuildBossDamage(tables, Stored(), BossGuildLevel(), host->Now()); }

  // Fills the main stage ranking with others as far on as the player.
  void PublishOthers(int count) {
    const rules::Account player = Stored();
    for (int number = 1; number <= count; ++number) {
      const Account other{.id = 10'000u + number, .nickname = "Other" + std::to_string(number)};
      PublishProfile(host->store, other, player, host->Now());
    }
    host->store.Commit();
  }

  ErrorCode Clear(const std::string& power) {
    host.server->conditions.refuses_overwhelmed_wins = false;
    const int stage = Stored().MainStageData->MaxClearId + 1;
    Wait(60);
    game.Ask(ReqDungeonStart{kMain, stage});
    return game.Ask(ReqDungeonClear{.ModeType = kMain, .DungeonId = stage, .CombatPower = power}).Error;
  }
  ErrorCode KillRecord(const std::string& power) {
    const int kills = rules::AndroidRow(tables, 1)->ClearConditionKill - 1;
    game.Ask(ReqDungeonStart{kAndroid, 1});
    return game
        .Ask(ReqAndroidKillRecord{
            .DungeonId = 1, .AndroidKillMax = kills, .AndroidKillStreak = kills, .CombatPower = power})
        .Error;
  }
  ErrorCode BossRecord(const std::string& power) {
    game.Ask(ReqDungeonStart{kBoss, 1});
    Wait(kFightSeconds);
    return game.Ask(ReqGuildDamageRecord{.DungeonId = 0, .TotalDamage = "1000", .CombatPower = power}).Error;
  }
  ErrorCode BossRecord(const BigInteger& total) {
    const int steps = rules::GuildBossStepsPassed(tables, total);
    return game.Ask(ReqGuildDamageRecord{.DungeonId = steps, .TotalDamage = total.ToString()}).Error;
  }
};

// A clear, a kill record and a guild boss record that report a power a thousand digits long, or one off the server's,
// change nothing of what others see: the rankings, the player's info and its own entry show the server's figure, and
// the ranking still fits its frame.
TEST_F(PublishedPower, OthersSeeTheServersFigureWhateverARunReports) {
  Enter(Progress::Mid);
  SetGuild(*host.server, id, 1);
  PublishOthers(200);
  SeedAccount(*host.server, "other", Progress::Mid);
  TestConnection other(host);
  ASSERT_EQ(other.Ask(ReqLogin{.Uid = "other"}).Error, Success);
  ASSERT_EQ(other.Ask(ReqEnterGame{}).Error, Success);

  const std::string thousand_nines(1000, '9');
  const auto one_more = [&] { return (BigNumberOf(Power()) + BigInteger(1)).ToString(); };
  const struct {
    const char* report;
    std::function<ErrorCode(const std::string&)> send;
  } reports[] = {{"clear", [&](const std::string& power) { return Clear(power); }},
                 {"kill record", [&](const std::string& power) { return KillRecord(power); }},
                 {"guild boss record", [&](const std::string& power) { return BossRecord(power); }}};
  for (const auto& [report, send] : reports) {
    for (const bool huge : {true, false}) {
      SCOPED_TRACE(std::string(report) + (huge ? " of a thousand nines" : " of one more than the server's"));
      ASSERT_EQ(send(huge ? thousand_nines : one_more()), Success);
      const std::string power = Power();

      const RspGetMainStageRanking ranking = other.Ask(ReqGetMainStageRanking{.Top = 1, .Bottom = 200});
      ASSERT_EQ(ranking.Error, Success);
      EXPECT_EQ(ranking.RankingData.size(), 200u);
      const auto row = rules::FindBy(ranking.RankingData, &RankingData::AccId, id);
      ASSERT_TRUE(row);
      EXPECT_EQ(row->CombatPower, power);
      EXPECT_EQ(other.Ask(ReqGetPlayerInfo{static_cast<uint32_t>(id)}).PlayerInfoData->CombatPower, power);
      const RspEnterGame entry = game.Ask(ReqEnterGame{});
      ASSERT_EQ(entry.Error, Success);
      EXPECT_EQ(entry.MainstageRankingData->CombatPower, power);
    }
  }
}

// A profile kept from before, which shows what a client once reported, shows the account's own power once recounted,
// and the ranking that holds it fits its frame again.
TEST_F(PublishedPower, AProfileThatShowsAReportedPowerIsRecounted) {
  Enter(Progress::Mid);
  PublishOthers(200);
  Profile& kept = *host->store.Edit<Profile>(id);
  kept.unused_reported_power = kept.info.CombatPower = std::string(65'400, '9');
  host->store.Commit();
  const auto ranking = [&] { return game.Ask(ReqGetMainStageRanking{.Top = 1, .Bottom = 200}).Error; };
  {
    const ScopedLogSink quiet([](LogLevel, std::string_view) {});
    ASSERT_EQ(ranking(), FatalError) << "the reply outgrows its frame";
  }

  RecountReportedPowers(host->store, host->Now());
  EXPECT_EQ(ranking(), Success);
  EXPECT_EQ(FindProfile(host->store, id)->info.CombatPower, Power());
  EXPECT_EQ(FindProfile(host->store, id)->unused_reported_power, "");
}

// What moves the power moves the published figure at once, without a run or a new entry.
TEST_F(PublishedPower, FollowsTheAccountAtEveryChange) {
  Enter(Progress::Mid);
  Hold(eItemType::IT_Gold, 4'000'000'000'000);
  const std::string before = Power();
  ASSERT_EQ(game.Ask(ReqGrowthStatusUp{.EffectType = eEffectType::ET_AttackPower, .Count = 100}).Error, Success);
  ASSERT_NE(Power(), before);
  EXPECT_EQ(game.Ask(ReqGetPlayerInfo{static_cast<uint32_t>(id)}).PlayerInfoData->CombatPower, Power());
}

// Levels bought during the fight do not raise what the run could deal.
TEST_F(PublishedPower, TheGuildBossBoundIsTheHerosAsItEnteredTheFight) {
  Enter(Progress::Mid);
  SetGuild(*host.server, id, 1);
  Hold(eItemType::IT_Gold, 4'000'000'000'000);
  game.Ask(ReqDungeonStart{kBoss, 1});
  const BigInteger at_start = MostBossDamage();
  ASSERT_EQ(game.Ask(ReqGrowthStatusUp{.EffectType = eEffectType::ET_AttackPower, .Count = 200}).Error, Success);
  ASSERT_GT(MostBossDamage(), at_start + BigInteger(1)) << "the levels bought raise what a new run could deal";
  Wait(kFightSeconds);
  EXPECT_EQ(BossRecord(at_start + BigInteger(1)), InvalidRequest);

  Wait(kFightSeconds);
  game.Ask(ReqDungeonStart{kBoss, 1});
  const BigInteger second_start = MostBossDamage();
  Wait(kFightSeconds);
  EXPECT_EQ(BossRecord(second_start), Success) << "the next run is bound by the hero that entered it";
}

// The damage of a record is plain digits: no sign, no blanks.
TEST_F(PublishedPower, ARecordsDamageIsPlainDigits) {
  Enter(Progress::Mid);
  SetGuild(*host.server, id, 1);
  for (const char* damage : {"-1", "-0", "+1000", " 1000", "1000 ", "1e3", ""}) {
    SCOPED_TRACE(damage);
    game.Ask(ReqDungeonStart{kBoss, 1});
    Wait(kFightSeconds);
    const int steps = rules::GuildBossStepsPassed(tables, BigNumberOf(damage));
    EXPECT_EQ(game.Ask(ReqGuildDamageRecord{.DungeonId = steps, .TotalDamage = damage}).Error, InvalidRequest);
  }
  game.Ask(ReqDungeonStart{kBoss, 1});
  Wait(kFightSeconds);
  EXPECT_EQ(game.Ask(ReqGuildDamageRecord{.DungeonId = 0, .TotalDamage = "1000"}).Error, Success);
}

}  // namespace
}  // namespace server
