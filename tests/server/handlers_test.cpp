/*
 * Sends real requests to a running server over test connections and checks the answers, the stored
 * account and, in places, the log and the files on disk. The fixture provides the host with its
 * clock, a game connection and a seeded account whose id and ticket the tests pass on to further
 * game or chat connections. State builds up in the server during a test, so the order of requests
 * matters: a typical test uses up an allowance, sees the refusal, moves the clock by hand and asks
 * again. Where an answer alone would prove too little, the test reads the account back or restarts
 * the server.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "account/chat/chat_line.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/arena.h"
#include "rules/lookup.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "rules/relics.h"
#include "rules/rewards.h"
#include "rules/shop.h"
#include "rules/stage_progress.h"
#include "server/accounts/name_records.h"
#include "server/administration.h"
#include "server/seeded_player.h"

namespace server {
namespace {

using enum ErrorCode;
using enum eItemType;
constexpr eKlvModeType kMain = eKlvModeType::KMT_MainMode;

// GoogleTest builds a new fixture object for each test, so no account, session or clock setting
// held in it carries over from one test to the next. The protected base lets test bodies use
// `host`, `game`, `id`, `ticket` and `tables` as plain names.
class Handlers : public testing::Test, protected SeededPlayer {
 protected:
  // Moves only the host's clock, so no real time passes. Fractions work too: 11.0 / 3600 hours is
  // eleven seconds.
  void Wait(double hours) { host.utc_now = host.utc_now.AddHours(hours); }
};

TEST_F(Handlers, TheLoginIdIsNeverKeptLoggedOrShown) {
  const std::string secret = "secretLoginId";
  std::string log;
  // The sink has to be in place before the first request, or lines written while the login is
  // handled would escape the search at the end.
  const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += line; });
  // Entry is asked for at three points of signing up: without a login, with a login but no name,
  // and with both. Each answer names the step still lacking.
  EXPECT_EQ(game.Ask(ReqEnterGame{}).Error, NeedLogin);
  EXPECT_TRUE(game.Ask(ReqLogin{.Uid = secret}).NickNameRequired);
  EXPECT_EQ(game.Ask(ReqEnterGame{}).Error, NeedNickName);
  // The login id is also sent as the wished-for name. The server answers with a name of its own
  // making, since a name taken over as sent would be stored and shown to other players.
  EXPECT_EQ(game.Ask(ReqMakeNickName{secret}).SuffixedNickName, "Hero1001_0");
  EXPECT_EQ(game.Ask(ReqEnterGame{}).Error, Success);

  // The server is destroyed before its files are read, so the search covers what it leaves behind
  // when it closes, not just what was on disk while it ran.
  host.server.reset();
  for (const auto& file : std::filesystem::directory_iterator(host.directory.path() / "server")) {
    EXPECT_FALSE(Contains(ReadFile(file.path()).value(), secret)) << file.path();
  }
  EXPECT_FALSE(Contains(log, secret));
  host.Restart();
}

TEST_F(Handlers, NothingButTheChecksAndTheLoginIsServedBeforeTheLogin) {
  const ScopedLogSink quiet([](LogLevel, std::string_view) {});
  // These are the requests that may be answered without a login. A newly added request is not in
  // the set, so the loop below demands a refusal for it until someone lists it here.
  const std::set<int> open = {ToInt(PacketId::CheckMaintenance), ToInt(PacketId::VersionCheck), ToInt(PacketId::Ping),
                              ToInt(PacketId::Login)};
  for (const PacketId request : EnumValues<PacketId>()) {
    if (open.contains(ToInt(request))) continue;
    // The same body goes out under each remaining packet id and need not fit the request that id
    // stands for. That is why InvalidRequest is accepted beside NeedLogin; a Success fails the
    // test.
    game.SendBytes(Packet::MakePacket({ToInt(request), 0}, ReqEnterGame{}));
    const ErrorCode answer = game.Take<RspError>().value().Error;
    EXPECT_TRUE(answer == NeedLogin || answer == InvalidRequest) << EnumName(request) << ": " << EnumName(answer);
  }
  // The chat service numbers its requests in an enum of its own, so it gets a second pass, with
  // its login and ping left out.
  TestConnection chat(host, Service::Chat);
  for (const ChatPacketId request : EnumValues<ChatPacketId>()) {
    if (request == ChatPacketId::ChatLogin || request == ChatPacketId::ChatPing) continue;
    chat.SendBytes(Packet::MakePacket({ToInt(request), 0}, ReqEnterGame{}));
    const ErrorCode answer = chat.Take<RspError>().value().Error;
    EXPECT_TRUE(answer == NeedLogin || answer == InvalidRequest) << EnumName(request) << ": " << EnumName(answer);
  }
}

// The client plays the battles, so a reported win is believed only of a run that started, kept the pace that runs
// can be won at, and had a hero who could win it.
TEST_F(Handlers, AWinIsBelievedOnlyOfARunThatCouldHaveBeenWon) {
  Enter(Progress::Fresh);
  // The answer to the start is dropped, because a refused start shows up anyway as a refused
  // clear. Only the clear's verdict is returned.
  const auto win = [&](int stage) {
    game.Ask(ReqDungeonStart{kMain, stage});
    return game.Ask(ReqDungeonClear{kMain, stage}).Error;
  };
  EXPECT_EQ(game.Ask(ReqDungeonClear{kMain, 1}).Error, InvalidRequest);
  // No time is added while stages are won one after another, so the wins draw on an allowance that
  // runs out. The first refusal ends the loop, and the count must lie from 11 to 29; the bound of
  // 100 merely stops the loop if nothing is ever refused.
  int won = 0;
  while (won < 100 && win(won + 1) == Success) ++won;
  EXPECT_GT(won, 10);
  EXPECT_LT(won, 30);
  // After an hour the very stage that was just refused is won. The hero was strong enough all
  // along, and the pace alone stood in the way.
  Wait(1);
  EXPECT_EQ(win(won + 1), Success);
  // One start pays for one clear, so reporting the same win again without a new start is refused.
  EXPECT_EQ(game.Ask(ReqDungeonClear{kMain, won + 1}).Error, InvalidRequest);

  // A fresh hero set down among late stages wins none of them.
  Edit([](rules::Account& player) { player.MainStageData->MaxClearId = 600; });
  // Stage 601 comes right after the edited record of 600, so the refusal is not for skipping
  // ahead.
  EXPECT_EQ(win(601), InvalidRequest);
}

// An arena result counts once and only for the battle started last, the easiest is settled at once, and the offers
// are other players or none.
TEST_F(Handlers, AnArenaResultCountsOnlyForTheBattleStartedLast) {
  using enum eArenaDifficultyLevelType;
  EnterTheArena();
  // Points are read through a request each time, so the comparison is with what the server would
  // show the player and not with a sum kept in the test.
  const auto points = [&] { return game.Ask(ReqGetArenaInfo{}).AccumulateBattlePoint; };
  const int before = points();
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, true}).Error, InvalidRequest);
  EXPECT_EQ(game.Ask(ReqArenaBattleStart{ADLT_Hard}).Error, Success);
  // A result for another difficulty is refused but does not use up the battle that was started:
  // the right result is still accepted two lines on.
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hell, true}).Error, InvalidRequest);
  // The hard battle is given thirty seconds of play before its win is reported.
  host.utc_now = host.utc_now.AddSeconds(30);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, true}).Error, Success);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, true}).Error, InvalidRequest);
  // Three of the four results sent so far were refused. The points must have grown by exactly one
  // hard win, so none of those three counted.
  EXPECT_EQ(points(), before + rules::ArenaPointsFor(tables, ADLT_Hard, true));

  // No time is added between this start and its result, unlike in the hard battle above.
  EXPECT_EQ(game.Ask(ReqArenaBattleStart{ADLT_Normal}).Error, Success);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Normal, true}).Error, Success)
      << "the easiest opponent is settled without a fight";

  const auto offers = game.Ask(ReqGetArenaMatchingInfo{});
  EXPECT_EQ(offers.Error, Success);
  EXPECT_EQ(offers.ArenaMatchingData.size(), 3u);
  // An offer may be null when no player was found for a difficulty. A player who is offered must
  // not be the one asking.
  for (const auto& [difficulty, player] : offers.ArenaMatchingData) {
    EXPECT_TRUE(!player || player->AccId != id) << EnumName(difficulty);
  }
}

// An android run's kills stop at the kill count that ends the step it reached.
TEST_F(Handlers, AnAndroidRunKillsNoMoreThanItsStepsHold) {
  Enter(Progress::Mid);
  const cAndroidDungeon& first = *rules::AndroidRow(tables, 1);
  constexpr eKlvModeType kAndroid = eKlvModeType::KMT_AndroidDungeon;
  // Sends the same number as total and as streak, which suits a run that is still in its first
  // step.
  const auto record = [&](int kills) {
    return game.Ask(ReqAndroidKillRecord{.DungeonId = 1, .AndroidKillMax = kills, .AndroidKillStreak = kills}).Error;
  };
  EXPECT_EQ(record(first.ClearConditionKill), InvalidRequest);
  game.Ask(ReqDungeonStart{kAndroid, 1});
  // The limit comes from the table row. If the step ended at 100 kills, a claim of 101 would be
  // refused and one of 99 taken.
  EXPECT_EQ(record(first.ClearConditionKill + 1), InvalidRequest);
  // A limit check that first added something to the claim could overflow at this value and let it
  // through.
  EXPECT_EQ(record(std::numeric_limits<int>::max()), InvalidRequest);
  EXPECT_EQ(record(first.ClearConditionKill - 1), Success);
  // The record accepted a moment ago is refused when it is sent a second time.
  EXPECT_EQ(record(first.ClearConditionKill - 1), InvalidRequest);

  // Each step after a cleared one starts under its own number, and the record names the step reached.
  host.server->conditions.refuses_overwhelmed_wins = false;
  const cAndroidDungeon& second = *rules::AndroidRow(tables, 2);
  // Plays from step one each time it is called: clears that step at exactly its final kill count,
  // starts step two, lets an hour pass and then sends the record. The streak is the total less the
  // kills the first step starts with, so with a start of 10 a total of 60 goes with a streak of
  // 50.
  const auto reached_second = [&](int kills) {
    game.Ask(ReqDungeonStart{kAndroid, 1});
    EXPECT_EQ(game.Ask(ReqDungeonClear{.ModeType = kAndroid,
                                       .DungeonId = 1,
                                       .AndroidKillMax = first.ClearConditionKill,
                                       .AndroidKillStreak = first.ClearConditionKill - first.MonsterStartKill})
                  .Error,
              Success);
    game.Ask(ReqDungeonStart{kAndroid, 2});
    Wait(1);
    const int streak = kills - first.MonsterStartKill;
    return game.Ask(ReqAndroidKillRecord{.DungeonId = 2, .AndroidKillMax = kills, .AndroidKillStreak = streak}).Error;
  };
  // Both claims are measured against the second step's row. A server that still held the run to
  // step one would apply the wrong limit.
  EXPECT_EQ(reached_second(second.ClearConditionKill + 1), InvalidRequest);
  EXPECT_EQ(reached_second(second.ClearConditionKill - 1), Success);
}

// Every login with a new id makes an account, which every ranking would then have to carry.
TEST_F(Handlers, OneAddressMakesOnlyAFewAccountsInAWhile) {
  // Forty new ids log in while the clock stands still. Thirty get an account and ten are refused,
  // so `made` counts the accounts that one address may open in a burst.
  int made = 0;
  for (int login = 0; login < 40; ++login) {
    made += game.Ask(ReqLogin{.Uid = "player" + std::to_string(login)}).Error == Success ? 1 : 0;
  }
  EXPECT_EQ(made, 30);
  EXPECT_EQ(game.Ask(ReqLogin{.Uid = "player39"}).Error, Restriction);
  // This id already has its account, so the login makes nothing new and passes although the
  // allowance is spent.
  EXPECT_EQ(game.Ask(ReqLogin{.Uid = "player0"}).Error, Success);
  // Eleven seconds are enough to win back one account, so the id refused above now gets in.
  Wait(11.0 / 3600);
  EXPECT_EQ(game.Ask(ReqLogin{.Uid = "player39"}).Error, Success);
}

// Every list and preset that a screen reads is there from the start, so nothing waits for a first write.
TEST_F(Handlers, ANewAccountHoldsEveryRecordAndPresetItWillRead) {
  const RspLogin login = game.Ask(ReqLogin{.Uid = "newcomer"});
  // ReqGetPlayerInfo names a player by a 32-bit number, as the cast in the ranking test shows, so
  // a wider id could not be asked for.
  EXPECT_LT(login.AccId, uint64_t{1} << 32);
  game.Ask(ReqMakeNickName{"Newcomer"});
  const RspEnterGame snapshot = game.Ask(ReqEnterGame{});
  ASSERT_EQ(snapshot.Error, Success);

  // ASSERT leaves only this lambda, not the test, so a bad record is reported and the others are
  // still checked. The size checks must come first, because the loop then indexes both decks
  // without looking.
  const auto expect_presets = [](const auto& progress, const std::string& name) {
    ASSERT_EQ(progress.SkillDeck.size(), 3u) << name;
    ASSERT_EQ(progress.CompanionDeck.size(), 3u) << name;
    for (size_t preset = 0; preset < 3; ++preset) {
      EXPECT_EQ(progress.SkillDeck[preset].Slot.size(), 5u) << name;
      EXPECT_EQ(progress.CompanionDeck[preset].Slot.size(), 5u) << name;
    }
  };
  expect_presets(*snapshot.MainStageData, "main stage");
  ASSERT_EQ(snapshot.PlayerData->PetDeck.size(), 3u);
  for (const PetDeck& preset : snapshot.PlayerData->PetDeck) EXPECT_EQ(preset.Slot.size(), 5u);
  for (const cDungeon& dungeon : tables.Dungeon_DataTable.Dungeon) {
    // The main stage has a record of its own, checked above, and the arena is not expected in this
    // list. Any other mode in the table must have a progress record.
    if (dungeon.KlvModeType == kMain || dungeon.KlvModeType == eKlvModeType::KMT_Arena) continue;
    const auto progress = std::ranges::find(snapshot.DungeonData, dungeon.KlvModeType,
                                            [](const auto& record) { return record->ModeType; });
    // The iterator is dereferenced on the next line, so a missing record has to end the test here.
    ASSERT_NE(progress, snapshot.DungeonData.end()) << EnumName(dungeon.KlvModeType);
    expect_presets(**progress, EnumName(dungeon.KlvModeType));
  }

  // A key that is absent reads as -1, which tells a missing record apart from one that is present
  // and zero.
  const auto expect_zeros = [](const OrderedMap<eEffectType, int>& levels, const auto& rows, const char* name) {
    for (const auto& row : rows) EXPECT_EQ(levels.ValueOr(row.EffectType, -1), 0) << name;
  };
  expect_zeros(snapshot.GrowthData, tables.GrowthStatus_DataTable.GrowthLv, "growth");
  expect_zeros(snapshot.CharacterData->Status, tables.CharacterEffect_DataTable.CharacterStatsEffect, "status");
  expect_zeros(snapshot.RelicData, tables.Relic_DataTable.RelicDisplay, "relic");
  expect_zeros(snapshot.AntiquityRelicData, tables.Relic_DataTable.AntiquityRelicDisplay, "antiquity relic");
  for (const eCrystalType crystal : EnumValues<eCrystalType>()) {
    if (crystal == eCrystalType{}) continue;
    EXPECT_EQ(snapshot.VurAvuriData->Crystal.ValueOr(crystal, -1), 0) << EnumName(crystal);
  }

  std::vector<int> open_quests;
  for (const auto& quest : snapshot.QuestData->QuestInfo) {
    if (quest->State == eQuestStatusType::QST_ActiveQuest) open_quests.push_back(quest->QuestIdx);
  }
  // Quest 1 must be open and must not be the only one: a list holding just quest 1 fails the size
  // check.
  EXPECT_THAT(open_quests, testing::AllOf(testing::Contains(1), testing::SizeIs(testing::Gt(1))));
  for (const auto* profile : {&snapshot.ProfileTitleData, &snapshot.ProfileFrameData, &snapshot.ProfileImageData}) {
    EXPECT_FALSE(profile->empty());
  }
}

TEST_F(Handlers, ALoginCanBeReplacedBlockedAndDeleted) {
  Enter(Progress::Fresh);
  TestConnection second(host);
  // "guest" is the login id behind the account that Enter opened, so the second connection takes
  // over the same account.
  EXPECT_EQ(second.Ask(ReqLogin{.Uid = "guest"}).AccId, id);
  // The notice reaches the older connection without its asking. From then on its requests are
  // answered with Expired.
  EXPECT_EQ(game.Take<RspNoticeMessage>().value().NotiType, NotiType::Expired);
  EXPECT_EQ(game.Ask(ReqSetBreakThrough{}).Error, Expired);

  BlockAccount(*host.server, id, eUserBlockType::UBT_Refund, host->Now().AddHours(1));
  // The block takes hold of a session that was already logged in, not only of later logins.
  EXPECT_EQ(second.Ask(ReqEnterGame{}).Error, Blocked);
  // The clock has not moved since the one-hour block was set, so exactly 3600 seconds remain.
  EXPECT_EQ(second.Ask(ReqLogin{.Uid = "guest"}).BlockData->RemainTime, 3600);
  // Once the hour is over the block has lapsed, and the same connection is served without another
  // login. Unlinking then frees the login id, so the next login with it gets a different account.
  Wait(1);
  EXPECT_EQ(second.Ask(ReqAccountUnlink{}).Error, Success);
  EXPECT_NE(second.Ask(ReqLogin{.Uid = "guest"}).AccId, id);
}

// A request without fields is served whatever value stands in its place, nil included.
TEST_F(Handlers, ARequestWithoutFieldsTakesAnyBody) {
  Enter(Progress::Mid);
  const PacketId fieldless[] = {PacketId::GetMailList, PacketId::GetMyMainStageRanking, PacketId::UpdatePlayerInfo,
                                PacketId::UpdateArenaPlayerInfo};
  const std::vector<uint8_t> bodies[] = {{0xC0}, {0x90}, {0x2A}};
  for (const PacketId request : fieldless) {
    for (const std::vector<uint8_t>& body : bodies) {
      // Frame sends the body bytes as they are given. Ask would build a proper body from a request
      // object, and the odd ones could not be tried.
      game.SendBytes(Packet::Frame({ToInt(request), 1}, body));
      EXPECT_EQ(game.Take<RspError>().value().Error, Success) << EnumName(request) << " " << int{body[0]};
    }
  }
}

TEST_F(Handlers, WhatIsNotEarnedIsRefusedAndChangesNothing) {
  Enter(Progress::Fresh);
  // The credit comes before the snapshot, so it is part of the state to be kept. With dia on hand,
  // a purchase wrongly let through would have something to spend and would show up.
  EditAccount(*host.server, id, [](rules::Account& player) { rules::AddCurrency(player, IT_Dia, 300); });
  // The whole snapshot is compared as text, so a slip in any field it carries is noticed without
  // naming the field.
  const std::string before = ToJson(*ReadSnapshot(*host.server, id));
  const int free_goods = rules::GoodsRow(tables, eGoodsType::GT_Special_Free_Diamond_Package)->GoodsIDX;
  const int exchange = rules::GoodsRow(tables, eGoodsType::GT_TierGrowthStone02)->GoodsIDX;
  const SkillDeck unowned{std::vector(kDeckSlotCount, eSkillNumberIDX::SN_Focus_Strike)};
  // The requests run while this array is being filled, in the order written, since a braced list
  // is evaluated from left to right. Counts are tried beyond the limit and below zero, because a
  // price times a negative count would pay the buyer. Deck 3 is one past the end: an account has
  // three presets, numbered from 0.
  const std::pair<ErrorCode, ErrorCode> answers[] = {
      {game.Ask(ReqDungeonClear{kMain, 2}).Error, InvalidRequest},
      {game.Ask(ReqDungeonStart{kMain, 0}).Error, InvalidRequest},
      {game.Ask(ReqGetQuestReward{1}).Error, InvalidRequest},
      {game.Ask(ReqGetAchievementReward{{1}}).Error, InvalidRequest},
      {game.Ask(ReqBuyGoods{rules::kAdvertRemovalGoods, 1}).Error, NotEnoughResource},
      {game.Ask(ReqBuyGoods{free_goods, 2}).Error, InvalidRequest},
      {game.Ask(ReqBuyGoods{exchange, 1}).Error, NotEnoughResource},
      {game.Ask(ReqBuyGoods{exchange, -1}).Error, Restriction},
      {game.Ask(ReqUseConsumeItem{IT_FixedRewardBox, 1}).Error, NotEnoughResource},
      {game.Ask(ReqUseConsumeItem{IT_FixedRewardBox, -1}).Error, InvalidRequest},
      {game.Ask(ReqGetRouletteItem{1}).Error, Restriction},
      {game.Ask(ReqGetMailReward{{5}}).Error, NotFound},
      {game.Ask(ReqSetSkillDeck{kMain, {unowned}}).Error, InvalidRequest},
      {game.Ask(ReqSwitchSkillDeck{3}).Error, InvalidRequest},
      {game.Ask(ReqProfileTitleMount{IT_TitleItem_Hero}).Error, InvalidRequest},
      {game.Ask(ReqChangeNickName{"a,b"}).Error, InvalidRequest},
      {game.Ask(ReqChangeNickName{"NIGHTJAR"}).Error, DuplicatedOrFatal},
      {game.Ask(ReqConsumeCoupon{"KALVORAN"}).Error, InvalidRequest},
      {game.Ask(ReqConsumeCoupon{"PIONEER"}).Error, ExpiredCoupon},
  };
  // Names are compared so that a failure can be read, and the pointer difference prints the index
  // of the pair, as many pairs expect the same code.
  for (const auto& answer : answers) EXPECT_EQ(EnumName(answer.first), EnumName(answer.second)) << &answer - answers;
  EXPECT_EQ(ToJson(*ReadSnapshot(*host.server, id)), before);
}

TEST_F(Handlers, SpinsAchievementsAndDecksTakeEffect) {
  const RspEnterGame snapshot = Enter(Progress::Mid);
  EXPECT_FALSE(rules::IsEmpty(game.Ask(ReqGetRouletteItem{1}).Rewards));
  EXPECT_EQ(game.Ask(ReqGetRouletteItem{1}).Error, Restriction);
  EXPECT_EQ(game.Ask(ReqGetAchievementReward{{1, 2}}).Error, Success);
  // Swapping the first and last presets gives a deck list made only of what the hero already has,
  // so it can be accepted without knowing which skills are owned.
  std::vector<SkillDeck> decks = snapshot.MainStageData->SkillDeck;
  std::swap(decks.front(), decks.back());
  EXPECT_EQ(game.Ask(ReqSetSkillDeck{kMain, decks}).Error, Success);

  // Effects are checked on the stored account, not on the answers. A draw count of 1 also shows
  // that the refused second spin was not counted.
  const rules::Account player = Stored();
  EXPECT_EQ(player.sRoulettes.at(0)->DrawCount, 1);
  EXPECT_EQ(rules::AchievementStep(player, 2), 1);
  EXPECT_EQ(player.MainStageData->SkillDeck.back().Slot, decks.back().Slot);
}

TEST_F(Handlers, TheDayTurnsOnceADateAndAnAbsenceIsPaidOnce) {
  Enter(Progress::Mid);
  EXPECT_EQ(game.Ask(ReqMainStageDailyReward{}).Error, Success);
  // Asking for the daily update again on the same date must not reopen the reward that was just
  // taken.
  game.Ask(ReqUpdateDailyInfo{});
  EXPECT_EQ(game.Ask(ReqMainStageDailyReward{}).Error, InvalidRequest);

  // Three dates go by, yet attendance stands at 2: it counts days visited, not days passed. Asking
  // for the daily update and entering once more on the same date leaves it there.
  Wait(72);
  EXPECT_EQ(game.Ask(ReqEnterGame{}).AttendanceCount, 2);
  game.Ask(ReqUpdateDailyInfo{});
  EXPECT_EQ(game.Ask(ReqEnterGame{}).AttendanceCount, 2);
  const int64_t gold = rules::Currency(Stored(), IT_Gold);
  const RspOfflineReward away = game.Ask(ReqOfflineReward{});
  // The absence lasted 72 hours, or 259200 seconds, but only 86400 are paid: one day is the most
  // that counts.
  EXPECT_EQ(away.OfflineSec, 86400);
  EXPECT_EQ(rules::Currency(Stored(), IT_Gold), gold + away.Rewards.FinanceRewards.at(0).Amount);
  // The first claim settled the absence, so a second one right after it pays nothing.
  EXPECT_TRUE(rules::IsEmpty(game.Ask(ReqOfflineReward{}).Rewards));
}

// A new hero who turns break-through off is sent one stage up at entry, and no further at the next entries.
TEST_F(Handlers, EnteringAgainNeverMovesARepeatingHeroOn) {
  Enter(Progress::Fresh);
  // The body of the request exactly as a hostile client once sent it: break-through off.
  game.SendBytes(Packet::Frame({ToInt(PacketId::SetBreakThrough), 100}, std::vector<uint8_t>{0x91, 0xc2}));
  EXPECT_EQ(game.Take<RspSetBreakThrough>().value().Error, Success);
  for (int entry = 0; entry < 3; ++entry) {
    // The answer is turned into a local account, so that the resume step below works on the copy
    // and leaves the server's record alone.
    rules::Account seen(game.Ask(ReqEnterGame{}));
    EXPECT_EQ(seen.MainStageData->LastPlayId, 1);
    EXPECT_EQ(Stored().MainStageData->LastPlayId, 1);
    // Resuming from a last stage of 1 gives stage 2 at each of the three entries. If the server
    // stored the moved stage, the second entry would begin at 2 and end at 3.
    rules::ResumeMainStage(tables, seen);
    EXPECT_EQ(seen.NowDungeonID, 2);
  }
}

TEST_F(Handlers, EveryBoxHoldsSomethingAndAFullAccountFitsOneFrame) {
  Enter(Progress::Late);
  // Builds a very full account. Items are credited first, so that the purchases have means to draw
  // on; the result of a purchase is not looked at, and goods that cannot be bought do not stop the
  // loop.
  EditAccount(*host.server, id, [&](rules::Account& player) {
    RewardData everything;
    for (const cItem& item : tables.Item_DataTable.Item) rules::AppendItem(tables, everything, item.ItemType, 100'000);
    rules::CreditReward(tables, player, everything);
    for (const cQuestBase& quest : tables.Quest_DataTable.QuestBase) {
      if (quest.QuestSystemType != eQuestSystemType::QST_MainQuest) rules::OpenQuest(player, quest.QuestIDX);
    }
    for (const cShopGoods& goods : tables.Shop_DataTable.ShopGoods)
      rules::Purchase(tables, player, goods, 1, host->Now());
    for (const auto* owned :
         {&player.sRingData, &player.sPetData, &player.sCostumeData, &player.sUpgradeDungeonItemData}) {
      // Five option effects on each owned item make the records long, which is what puts the size
      // of the entry answer to the test.
      for (const auto& item : *owned) item->OptionEffect.assign(5, {1000, 5, eEffectType::ET_GoldDropIncrease, 0.5f});
    }
  });
  // Saved text may hold 16384 characters. One more is refused, and the size check below shows that
  // the refused save did not replace the accepted one.
  EXPECT_EQ(game.Ask(ReqSaveData{{.ConfigData = std::string(16 * 1024, '~')}}).Error, Success);
  EXPECT_EQ(game.Ask(ReqSaveData{{.ConfigData = std::string(16 * 1024 + 1, '~')}}).Error, InvalidRequest);
  const RspEnterGame snapshot = game.Ask(ReqEnterGame{});
  ASSERT_EQ(snapshot.Error, Success);
  EXPECT_EQ(snapshot.SaveData->ConfigData.size(), 16u * 1024);
  // The loop runs over the snapshot taken before, so opening boxes does not change the list while
  // it is being walked.
  for (const auto& box : snapshot.ConsumeItemData) {
    EXPECT_FALSE(rules::IsEmpty(game.Ask(ReqUseConsumeItem{box->ItemType, 1}).Rewards)) << EnumName(box->ItemType);
  }
}

TEST_F(Handlers, ALateHeroIsReadyToFightAndRanksAmongTheRivals) {
  const RspEnterGame snapshot = Enter(Progress::Late);
  for (const eCompanionType slot : snapshot.MainStageData->CompanionDeck.at(0).Slot)
    EXPECT_NE(slot, eCompanionType::CT_None);
  for (const eSkillNumberIDX slot : snapshot.MainStageData->SkillDeck.at(0).Slot)
    EXPECT_NE(slot, eSkillNumberIDX::SN_None);
  // At counts from 0, so the number of the highest cleared stage is the index of the stage after
  // it: with 600 cleared, At(600) is the row of stage 601.
  const auto& next_stage = *tables.MainStage_DataTable.MainStageRecommendedPower.At(snapshot.MainStageData->MaxClearId);
  EXPECT_GE(BigNumberOf(snapshot.MainstageRankingData->CombatPower), next_stage.RecommendedPower_BigInteger());
  const RspGetMainStageRanking ranking = game.Ask(ReqGetMainStageRanking{1, 200});
  EXPECT_TRUE(std::ranges::is_sorted(ranking.RankingData, std::greater(), &RankingData::PrimePoint));
  // Ranks count from 1 and the list from 0. `at` throws if the player's rank lies beyond the 200
  // entries asked for.
  EXPECT_EQ(ranking.RankingData.at(ranking.MyRankingData->Rank - 1)->AccId, id);
  const RankingData& best = *ranking.RankingData.at(0);
  EXPECT_EQ(game.Ask(ReqGetPlayerInfo{static_cast<uint32_t>(best.AccId)}).PlayerInfoData->NickName, best.NickName);

  const RspGetArenaInfo arena = game.Ask(ReqGetArenaInfo{});
  EXPECT_EQ(arena.EndTime, DateTime(2030, 3, 6));
  // Two days carry the clock past the end checked above, so the season that was running has become
  // the previous one.
  Wait(48);
  EXPECT_EQ(game.Ask(ReqGetArenaInfo{}).PrevSeasonNum, arena.SeasonNum);
}

TEST_F(Handlers, AChatLineReachesOnlyItsRoomAndOnlyFromAPlayer) {
  constexpr eChatServerType kGlobal = eChatServerType::CST_Global;
  TestConnection speaker(host, Service::Chat);
  TestConnection elsewhere(host, Service::Chat);
  // The account exists but nobody is logged in to it, and no ticket is sent. Knowing an id is not
  // enough to chat as its player.
  EXPECT_EQ(speaker.Ask(ReqChatLogin{kGlobal, SeedAccount(*host.server, "absent", Progress::Fresh)}).Error, NeedLogin);
  Enter(Progress::Fresh);
  EXPECT_EQ(speaker.Ask(ReqChatLogin{eChatServerType::CST_Guild, id, 0, 4, ticket}).Error, FailedEnterChannel);
  // Both connections speak for the same player, so the channel is all that sets them apart when
  // the line is delivered.
  speaker.Ask(ReqChatLogin{kGlobal, id, 0, 0, ticket});
  elsewhere.Ask(ReqChatLogin{kGlobal, id, 0, 0, ticket});
  elsewhere.Ask(ReqMoveChannel{2});

  const std::string hello = ChatPlayerData{.nickName = "Someone", .message = "hello"}.Serialize();
  // A message has to parse as a serialized ChatPlayerData; bare text is refused.
  EXPECT_EQ(speaker.Ask(ReqChatSend{kGlobal, "a text that is not a line"}).Error, FailedSendChat);
  EXPECT_EQ(speaker.Ask(ReqChatSend{kGlobal, hello}).Error, Success);
  // The speaker gets the line back as well, while the connection in channel 2 receives nothing.
  EXPECT_EQ(speaker.Take<RspChatRecv>().value().AccId, id);
  EXPECT_FALSE(elsewhere.Take<RspChatRecv>());
  // Whoever joins the room afterwards can still read the line from its recent messages.
  elsewhere.Ask(ReqMoveChannel{1});
  EXPECT_EQ(ChatPlayerData::DeSerialize(elsewhere.Ask(ReqGetRecentChat{kGlobal}).Recent.at(0).Message)->message,
            "hello");
}

// A chat login speaks for a player only with the ticket of the player's live game session. A new game login replaces
// it, a restart forgets it, and it is never logged or stored.
TEST_F(Handlers, AChatLoginNeedsTheTicketOfTheLiveGameSession) {
  constexpr eChatServerType kGlobal = eChatServerType::CST_Global;
  std::string log;
  const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += line; });
  Enter(Progress::Fresh);
  const std::string first = ticket;
  ASSERT_EQ(first.size(), 32u);
  // Changes the last character to one that is certain to differ while the length stays the same.
  std::string near_miss = first;
  near_miss.back() = near_miss.back() == '0' ? '1' : '0';

  TestConnection chat(host, Service::Chat);
  // An empty ticket, one wrong character, one character too few and one too many. The last two
  // would slip past a comparison that looks only at the shorter length.
  for (const std::string& shown : {std::string(), near_miss, first.substr(0, 31), first + "0"}) {
    EXPECT_EQ(chat.Ask(ReqChatLogin{kGlobal, id, 0, 0, shown}).Error, NeedLogin) << shown;
  }
  const std::string hello = ChatPlayerData{.message = "hello"}.Serialize();
  // The failed logins must leave the connection with no player at all.
  EXPECT_EQ(chat.Ask(ReqChatSend{kGlobal, hello}).Error, NeedLogin);
  ASSERT_EQ(chat.Ask(ReqChatLogin{kGlobal, id, 0, 0, first}).Error, Success);

  // A second game login of the same player issues a new ticket. A fresh chat connection shows that
  // the old one is refused and the new one works.
  TestConnection other_device(host);
  const std::string renewed = other_device.Ask(ReqLogin{.Uid = "guest"}).ChatTicket;
  EXPECT_NE(renewed, first);
  TestConnection late(host, Service::Chat);
  EXPECT_EQ(late.Ask(ReqChatLogin{kGlobal, id, 0, 0, first}).Error, NeedLogin);
  EXPECT_EQ(late.Ask(ReqChatLogin{kGlobal, id, 0, 0, renewed}).Error, Success);

  host.server.reset();
  for (const auto& file : std::filesystem::directory_iterator(host.directory.path() / "server")) {
    const std::string stored = ReadFile(file.path()).value();
    EXPECT_FALSE(Contains(stored, first) || Contains(stored, renewed)) << file.path();
  }
  EXPECT_FALSE(Contains(log, first) || Contains(log, renewed));
  host.Restart();
  TestConnection after_restart(host, Service::Chat);
  // Even the newest ticket is unknown after the restart, because it belonged to a session that
  // ended with the old server.
  EXPECT_EQ(after_restart.Ask(ReqChatLogin{kGlobal, id, 0, 0, renewed}).Error, NeedLogin);
}

// The text of a line names its speaker, so everything in it but the words comes from the server's records.
TEST_F(Handlers, AChatLineShowsItsSpeakerAsTheServerKnowsThem) {
  constexpr eChatServerType kGlobal = eChatServerType::CST_Global;
  Enter(Progress::Mid);
  TestConnection chat(host, Service::Chat);
  chat.Ask(ReqChatLogin{kGlobal, id, 0, 0, ticket});
  const ChatPlayerData forged{.profileIdx = "Crown",
                              .profileRarity = "Legend",
                              .frameIdx = "Gold",
                              .title = 7,
                              .mainRanking = 1,
                              .pvpRanking = 1,
                              .nickName = "Nightjar",
                              .guildName = "Rulers",
                              .guildIdx = "Mark",
                              .message = "I am, truly, the best"};
  ASSERT_EQ(chat.Ask(ReqChatSend{kGlobal, forged.Serialize()}).Error, Success);
  const ChatPlayerData shown = ChatPlayerData::DeSerialize(chat.Take<RspChatRecv>().value().Message).value();

  const RspGetMyMainStageRanking own = game.Ask(ReqGetMyMainStageRanking{});
  EXPECT_EQ(shown.message, forged.message);
  // The ranking shows the name with its suffix and the chat line without it: "Hero_0" there is
  // "Hero" here.
  EXPECT_EQ(shown.nickName + "_0", own.MyRankingData->NickName);
  EXPECT_EQ(shown.mainRanking, own.MyRankingData->Rank);
  // The forged rank is also 1, so the comparison above proves something only if the player's true
  // rank is another.
  EXPECT_NE(shown.mainRanking, 1);
  EXPECT_EQ(shown.guildName, "none");
  EXPECT_NE(shown.profileIdx, forged.profileIdx);
  EXPECT_NE(shown.title, forged.title);
}

// Whatever could make a name read as another's, or turn, break or sound the text around it, is refused in a name and
// taken out of a chat line before it is relayed.
TEST_F(Handlers, NamesAndChatLinesCannotHideOrTurnText) {
  using namespace std::string_literals;
  constexpr eChatServerType kGlobal = eChatServerType::CST_Global;
  // The `s` suffix keeps the text whole past the zero character, where a plain literal would end
  // at "Ro". The last entries are refused for other reasons: the underscore also sets off the
  // suffix the server adds, and the final name is thirteen letters long.
  const std::string deceiving[] = {
      "Ro\0wan"s,
      "Ro\awan",
      "Ro\x1Bwan",
      "Ro\rwan",
      "Ro\nwan",
      "Ro\u0085wan",  // controls
      "Ro\u202Ewan",
      "Ro\u202Awan",  // embedding, override
      "Ro\u2066wan\u2069",
      "Ro\u2068wan",  // isolates
      "Ro\u200Ewan",
      "Ro\u200Fwan",
      "Ro\u061Cwan",  // direction marks
      "Ro\u200Bwan",
      "Ro\u200Dwan",
      "Ro\u2060wan",
      "Ro\uFEFFwan",
      "Ro\u00ADwan",  // zero-width, soft hyphen
      "Ro\u2028wan",
      "Ro\u2029wan",  // separators
      "Ro wan",
      "Ro_wan",
      "Rowan#1",
      "abcdefghijklm",
  };
  TestConnection newcomer(host);
  newcomer.Ask(ReqLogin{.Uid = "newcomer"});
  // A refused name leaves the newcomer nameless, so the same connection can go on trying and still
  // take a proper name afterwards.
  for (const std::string& name : deceiving) {
    EXPECT_EQ(newcomer.Ask(ReqMakeNickName{name}).Error, InvalidRequest) << testing::PrintToString(name);
  }
  EXPECT_EQ(newcomer.Ask(ReqMakeNickName{"Zoë가7"}).SuffixedNickName, "Zoë가7_0");

  Enter(Progress::Fresh);
  TestConnection chat(host, Service::Chat);
  chat.Ask(ReqChatLogin{kGlobal, id, 0, 0, ticket});
  // Returns nothing if the line is refused. A second is added after each relayed line, so the
  // limit on lines per second is not what refuses the next one.
  const auto relayed = [&](const std::string& message) -> std::optional<std::string> {
    if (chat.Ask(ReqChatSend{kGlobal, ChatPlayerData{.message = message}.Serialize()}).Error != Success) return {};
    host.utc_now = host.utc_now.AddSeconds(1);
    return ChatPlayerData::DeSerialize(chat.Take<RspChatRecv>().value().Message).value().message;
  };
  // Only the control character of the escape sequence goes; its "[2J" stays as ordinary text. The
  // joiner between the two emoji and the accent over the e are kept, since they shape what is
  // seen, although that same joiner is refused in a name.
  const std::pair<std::string, std::string> lines[] = {
      {"a\0b\a c\x1B[2Jd\r\ne"s, "ab c[2Jde"},
      {"\u202Eevil\u202C \u2066x\u2069\u200F\u2028y\u2029", "evil xy"},
      {"kept: 👨\u200D👩 e\u0301", "kept: 👨\u200D👩 e\u0301"},
      {"z\u200Be\u200Cr\u2060o\uFEFF\u00AD\u3164", "zero"},  // what shows nothing
  };
  for (const auto& [sent, shown] : lines) EXPECT_EQ(relayed(sent), shown) << testing::PrintToString(sent);
  // Nothing is left of this message once it is cleaned, so it is refused and not relayed as an
  // empty line.
  EXPECT_EQ(chat.Ask(ReqChatSend{kGlobal, ChatPlayerData{.message = "\u202E\n\a"}.Serialize()}).Error, FailedSendChat);
}

// A name that reads as one already taken is taken, however it is spelt: in conjoining jamo, in fullwidth or
// mathematical letters, in another case or in another script's lookalike letters. Mixing scripts to look like
// another name is refused outright.
TEST_F(Handlers, NamesThatReadAsAnothersAreTaken) {
  int logins = 0;
  // A new connection and a new login id for every name, since an account that has been given a
  // name could not stand for a newcomer. The twelve accounts made here stay well under the thirty
  // that may be opened at once.
  const auto named = [&](const std::string& name) {
    TestConnection player(host);
    player.Ask(ReqLogin{.Uid = "player" + std::to_string(++logins)});
    return player.Ask(ReqMakeNickName{name}).Error;
  };
  ASSERT_EQ(named("가나다"), Success);
  ASSERT_EQ(named("Cocoa"), Success);
  // A name wholly in one script is compared by its looks and found taken, while one that mixes
  // lookalike scripts or digit systems is invalid whether or not anyone holds it. The last two
  // collide with rivals, whose names no player here has registered.
  const std::pair<const char*, ErrorCode> tries[] = {
      {"\u1100\u1161\u1102\u1161\u1103\u1161", DuplicatedOrFatal},  // 가나다 in conjoining jamo
      {"COCOA", DuplicatedOrFatal},
      {"Ｃｏｃｏａ", DuplicatedOrFatal},                                          // fullwidth
      {"\U0001D402\U0001D428\U0001D41C\U0001D428\U0001D41A", DuplicatedOrFatal},  // mathematical bold
      {"Сосоа", DuplicatedOrFatal},                                               // wholly Cyrillic
      {"Cоcoa", InvalidRequest},                                                  // a Cyrillic o among Latin letters
      {"Cocoa1٣", InvalidRequest},                                                // digits of two systems
      {"Cocoa가", Success},               // Korean and Latin together are a name
      {"ＬＵＭＥＮ", DuplicatedOrFatal},  // a rival's name, in fullwidth capitals
      {"\u1100\u1161\u11b7\u110c\u1161\u110b\u116d\u11bc\u1109\u1161", DuplicatedOrFatal},  // 감자용사 in jamo
  };
  for (const auto& [name, answer] : tries) EXPECT_EQ(named(name), answer) << name;
}

// The names that an older server kept by letter case only keep their holders and are compared by their looks.
TEST_F(Handlers, NamesKeptByAnOlderServerAreComparedByTheirLooks) {
  TestConnection older(host);
  older.Ask(ReqLogin{.Uid = "older"});
  ASSERT_EQ(older.Ask(ReqMakeNickName{"Cocoa"}).Error, Success);
  // This reference belongs to the server that is running now, so after the restart the store has
  // to be reached through `host.server` again.
  Store& store = host.server->store;
  ASSERT_TRUE(store.Read<NameLook>("cocoa"));
  // The id is copied out before the erase, because the record it comes from is gone afterwards.
  const uint64_t holder = store.Read<NameLook>("cocoa")->account_id;
  store.Erase<NameLook>("cocoa");
  // Puts the name back in the form an older server kept, under its lower-case spelling. The commit
  // has to come before the restart, or the next server would not find it.
  store.EditOrCreate<Nickname>("cocoa").account_id = holder;
  store.Commit();

  host.Restart();
  // Starting up has moved the old record to the new kind with the same holder, and the old record
  // is gone.
  const NameLook* kept = host.server->store.Read<NameLook>("cocoa");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->account_id, holder);
  EXPECT_FALSE(host.server->store.Read<Nickname>("cocoa"));
  TestConnection newer(host);
  newer.Ask(ReqLogin{.Uid = "newer"});
  // These letters are Cyrillic, so a comparison by case alone would let the name through.
  EXPECT_EQ(newer.Ask(ReqMakeNickName{"Сосоа"}).Error, DuplicatedOrFatal);
}

// One player's flood of lines reaches nobody beyond a few a second.
TEST_F(Handlers, ChatTakesOnlyAFewLinesASecondFromOnePlayer) {
  constexpr eChatServerType kGlobal = eChatServerType::CST_Global;
  Enter(Progress::Fresh);
  TestConnection chat(host, Service::Chat);
  chat.Ask(ReqChatLogin{kGlobal, id, 0, 0, ticket});
  // Sends `count` lines at a single moment and returns how many were relayed. One line is taken
  // after each success, so a line still waiting after the loop would mean that a refused one was
  // relayed too.
  const auto send = [&](int count) {
    int relayed = 0;
    for (int line = 0; line < count; ++line) {
      const std::string text = ChatPlayerData{.message = "line " + std::to_string(line)}.Serialize();
      const ErrorCode answer = chat.Ask(ReqChatSend{kGlobal, text}).Error;
      EXPECT_TRUE(answer == Success || answer == Restriction) << EnumName(answer);
      if (answer != Success) continue;
      ++relayed;
      EXPECT_TRUE(chat.Take<RspChatRecv>());
    }
    EXPECT_FALSE(chat.Take<RspChatRecv>());
    return relayed;
  };
  EXPECT_EQ(send(50), 5);
  // Five lines pass in a burst, and a second later two more, not five: the allowance refills at
  // two lines a second.
  host.utc_now = host.utc_now.AddSeconds(1);
  EXPECT_EQ(send(50), 2);
}

}  // namespace
// A relic's attempts succeed about as often as the chances of the levels they start from, out of ten million.
TEST_F(Handlers, RelicAttemptsSucceedAsOftenAsTheirChances) {
  Enter(Progress::Late);
  const cRelicDisplay& relic = *tables.Relic_DataTable.RelicDisplay.begin();
  // The relic is set to level 0, and a stock record is added so that the loop finds at least one
  // to fill. Should the stock run out, the check on each reply stops the test before the count can
  // be skewed.
  EditAccount(*host.server, id, [&](rules::Account& account) {
    account.sRelicData[relic.EffectType] = 0;
    account.CommonItemData.push_back(
        std::make_shared<CommonItemData>(CommonItemData{.ItemType = relic.ItemType, .Amount = 0}));
    for (const auto& held : account.CommonItemData) {
      if (held->ItemType == relic.ItemType) held->Amount = 1'000;
    }
  });
  double expected = 0;
  int successes = 0;
  int attempts = 0;
  // Ends at the relic's top level or after 400 attempts. The level is followed here from the
  // replies, because the chance of the next attempt depends on it.
  for (int level = 0; level < relic.MaxLv && attempts < 400; ++attempts) {
    const cRelicLevelup* row = tables.Relic_DataTable.RelicLevelup.Find(&cRelicLevelup::EffectType, relic.EffectType,
                                                                        &cRelicLevelup::RelicLv, level);
    ASSERT_NE(row, nullptr);
    // A chance of zero would leave the relic stuck at its level, and one above the scale would add
    // more than a whole success to the expected count.
    ASSERT_GT(row->LevelUpProb, 0);
    ASSERT_LE(row->LevelUpProb, rules::kRelicChanceScale);
    // Adds the chance of this attempt as a fraction: 7,000,000 out of ten million adds 0.7. The
    // sum is the number of successes to expect.
    expected += static_cast<double>(row->LevelUpProb) / rules::kRelicChanceScale;
    const RspRelicLvUp reply = game.Ask(ReqRelicLvUp{relic.EffectType});
    ASSERT_EQ(reply.Error, Success);
    if (reply.IsPromoted) {
      ++successes;
      ++level;
    }
  }
  // If every attempt succeeded, their number would equal the top level, so a larger number proves
  // that some failed.
  EXPECT_GT(attempts, relic.MaxLv) << "some attempts fail";
  // The spread of such a count is at most the square root of its expected value, so four times
  // that root leaves room for chance. With 100 expected, anything from 60 to 140 passes.
  EXPECT_NEAR(successes, expected, 4 * std::sqrt(expected));
}

}  // namespace server
