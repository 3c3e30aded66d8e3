/*
 * Plays client against scripted server: a test calls the hub, a static Send_ function or a battle
 * event, then takes the server's part with Answer or Refuse for the request type it expects.
 * Answer hands back the request that was sent, so its fields can be checked, and IsIdle shows that
 * nothing more was asked. What Enter loads is the snapshot member, so tests edit it beforehand to
 * shape the account. The suite names declared here are aliases of the one ScriptedGame fixture and
 * only group the tests. The replies are given in the order in which the client is expected to ask,
 * so that order is part of what is checked.
 */
#include "account/battle_events.h"
#include "account/hooks.h"
#include "account/requests.h"
#include "account/server_clock.h"
#include "account/store.h"
#include "account/ui_state.h"
#include "battle/hub/run_results.h"
#include "foundation/tables/game_const.h"
#include "openers/companions.h"
#include "openers/hud.h"
#include "openers/social.h"
#include "platform/services.h"
#include "scripted_game.h"

namespace {

using enum eItemType;
using enum eKlvModeType;
using testing::ElementsAre;
using testing::IsEmpty;
namespace hooks = account::hooks;
using Login = ScriptedGame;
using RunReports = ScriptedGame;
using ServerClock = ScriptedGame;
using BattleEvents = ScriptedGame;
using OwnRequests = ScriptedGame;
using StageUnlocks = ScriptedGame;

// Gives the flag that holds the next battle back while the report of a run is awaited. It is a
// reference into the shared UI state, so each call reads the current value.
bool& DelayStage() { return SharedUiState::instance().Delay_Stage; }

TEST_F(Login, IsSentOnceAndAnsweredAtOnceAfterwards) {
  std::vector<int> answered;
  const auto attempt = [&](int number) {
    // The number is captured by value because the callback can run after attempt has returned; the
    // vector outlives every attempt and is captured by reference.
    hub.SendLogin("guest", {this, [&answered, number](ErrorCode) { answered.push_back(number); }});
  };
  attempt(1);
  // The first login is still awaiting its reply, so this attempt is dropped together with its
  // callback: 2 never appears in the list.
  attempt(2);
  EXPECT_EQ(Answer<ReqLogin>().Uid, "guest");
  // The login is already accepted, so the callback runs within the call and no second request goes
  // out, which IsIdle confirms.
  attempt(3);
  EXPECT_THAT(answered, ElementsAre(1, 3));
  EXPECT_TRUE(IsIdle());
}

TEST_F(Login, ABanIsShownAndFreezesTheGame) {
  bool shown = false;
  openers::Social.BlockUser.Bind(this, [&](const AccountBlockData&) { shown = true; });
  hub.SendLogin("guest");
  Refuse<ReqLogin>(ErrorCode::Blocked);
  EXPECT_TRUE(shown);
  // A scale of 0 stops game time, so play stands still behind the notice.
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_EQ(Server_Data_Info_Script::instance().isLoginState, ServerLoginState::Disconnected);
}

TEST_F(Login, EnteringReplacesTheAccountWhateverTheSavedSettingsHold) {
  Add(snapshot.FinanceData, {IT_Gold, 5});
  // Two rows for the same currency: the later one wins, so gold ends at 8 and not at 5 + 8 = 13.
  Add(snapshot.FinanceData, {IT_Gold, 8});
  for (const char* settings :
       {R"({"AD_Tutorial": true})", R"({"AD_Tutorial": true, "addQuestList": 3})", "null", "", "{"}) {
    // These diamonds belong to the state before entering and must be gone afterwards. If they
    // survived a pass, the sum checked below would be 108 and not 8.
    store.Add_Currency(IT_Dia, 100);
    SharedUiState::instance().Entered = false;
    snapshot.SaveData->ConfigData = settings;
    Enter();
    // The second text sets the same flag but ends in "3}", so false is expected: a quest list of
    // the wrong type discards the settings as a whole, not just that field.
    EXPECT_EQ(SaveData_Script::Get_AD_Tutorial(), std::string_view(settings).ends_with("true}")) << settings;
    EXPECT_TRUE(SharedUiState::instance().Entered);
    EXPECT_EQ(store.Get_Currency(IT_Gold) + store.Get_Currency(IT_Dia), 8);
    EXPECT_EQ(store.NowDungeonID, 21);
  }
}

TEST_F(RunReports, AClearIsPaidForTheRunReportedEvenIfPlayHasMovedOn) {
  LogIn();
  Enter();
  int boss_popups = 0;
  openers::Hud.BOSS_Reward_Open_Popup_Init.Bind(this, [&](const RewardData&) { ++boss_popups; });
  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  // Changes the mode while the report is still unanswered. The reply has to be credited to the
  // main stage that was reported, not to the mode now being played.
  store.NowDungeonModeType = KMT_AndroidDungeon;
  EXPECT_TRUE(DelayStage());

  RspDungeonClear reply;
  reply.Rewards.FinanceRewards = {{IT_Gold, 40}};
  // The request still names stage 21, the one being played when the report was sent.
  EXPECT_EQ(Answer<ReqDungeonClear>(reply).DungeonId, 21);
  Answer<ReqUpdatePlayerInfo>();  // after the clear, so that the summary has its stage
  EXPECT_EQ(store.Get_Currency(IT_Gold), 40);
  // The boss popup belongs to the reported stage, so it opens once although the current mode is
  // another.
  EXPECT_EQ(boss_popups, 1);
  EXPECT_FALSE(DelayStage());
}

// What others see of the player is refreshed after the report of a clear beyond the best, and not for a stage cleared
// before.
TEST_F(RunReports, OnlyANewBestRefreshesThePlayersSummaryAndOnlyOnceTheClearIsReported) {
  LogIn();
  Enter();
  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  EXPECT_EQ(Answer<ReqDungeonClear>().DungeonId, 21);
  Answer<ReqUpdatePlayerInfo>();
  // Stage 5 lies below the 21 just cleared, so this report travels alone. A summary request after
  // it would make the IsIdle check fail.
  store.NowDungeonID = 5;
  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  EXPECT_EQ(Answer<ReqDungeonClear>().DungeonId, 5);
  EXPECT_TRUE(IsIdle());
}

TEST_F(RunReports, AClearMadeOfflineHoldsTheBattleUntilTheGameIsEnteredAgain) {
  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  // Without a login nothing can be sent, yet the flag is raised, so the battle waits for an answer
  // that only entering the game can replace.
  EXPECT_TRUE(DelayStage());
  EXPECT_TRUE(IsIdle());

  LogIn();
  Enter();
  EXPECT_FALSE(DelayStage());
}

TEST_F(RunReports, NoBattleWaitsForAReportThatIsRefusedOrLost) {
  LogIn();
  Enter();
  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  Refuse<ReqDungeonClear>();
  // The summary is still asked for after a refusal, because the clear was counted locally before
  // the verdict came. It has to be answered before the reload that follows.
  Answer<ReqUpdatePlayerInfo>();
  EXPECT_FALSE(DelayStage());
  // The refused clear had been counted here, so the account is loaded again.
  Answer<ReqEnterGame>(snapshot);

  // A result is reported only for the battle that the server started.
  Network_Example_Script::Send_ArenaResult(true);
  // No arena battle has been started, so the result is ignored and must not raise the flag; no
  // reply would ever lower it.
  EXPECT_FALSE(DelayStage());
  // The arena is open, it has the difficulty, and a ticket is held.
  ChangeTables([](DataTables& tables) {
    tables.Arena_DataTable.BattlePointGet.Assign(
        {{.ArenaDifficultyLevelType = eArenaDifficultyLevelType::ADLT_Normal}});
  });
  store.MainStageData->MaxClearId = GameConst::ARENA_MODE_OPEN_STAGE_NUMBER;
  store.CommonItemData.push_back(
      std::make_shared<CommonItemData>(CommonItemData{.ItemType = IT_ArenaEntryTicket, .Amount = 1}));
  // Success here means only that the request went out. The battle counts as started once the reply
  // below arrives.
  ASSERT_EQ(Network_Example_Script::Send_ArenaStart(eArenaDifficultyLevelType::ADLT_Normal,
                                                    {this, [](const RspArenaBattleStart&) {}}),
            ErrorCode::Success);
  Answer<ReqArenaBattleStart>();
  Network_Example_Script::Send_ArenaResult(true);
  // The same call as before now raises the flag, since the server has answered the start of a
  // battle.
  EXPECT_TRUE(DelayStage());
  Refuse<ReqArenaBattleResult>();
  EXPECT_FALSE(DelayStage());

  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  // The new connection leaves the report without a reply. Entering again has to lower the flag in
  // its place, or the next battle would wait for ever.
  Connect();
  Enter();
  EXPECT_FALSE(DelayStage());
}

TEST_F(RunReports, AReloadThatTheServerRefusesIsAskedForAgain) {
  LogIn();
  Enter();
  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  Refuse<ReqDungeonClear>();
  Answer<ReqUpdatePlayerInfo>();
  Refuse<ReqEnterGame>();
  // A refused reload is not repeated at once; the next request comes only after some time has
  // passed, here within 2.5 seconds.
  EXPECT_TRUE(IsIdle());
  Run(2.5);
  Answer<ReqEnterGame>(snapshot);
  Run(2.5);
  EXPECT_TRUE(IsIdle()) << "an accepted reload is not asked for again";

  // A lost login ends the asking: the connection's supervisor logs in again first.
  Network_Example_Script::Send_DungeonClear(0, 0, "1", false);
  Refuse<ReqDungeonClear>();
  Answer<ReqUpdatePlayerInfo>();
  Refuse<ReqEnterGame>(ErrorCode::NeedLogin);
  // The same wait that brought a new request above brings none after NeedLogin.
  Run(2.5);
  EXPECT_TRUE(IsIdle());
}

TEST_F(RunReports, ALossEndsTheBreakThroughOnlyWhenTheServerAgrees) {
  Enter();
  // The first argument says whether the battle was won, so this is a loss on the main stage while
  // breaking through.
  battle::OnResultCheck(false, 0, 0);
  Answer<ReqSaveData>();  // the advert buff's pointer, past its stage
  Refuse<ReqSetBreakThrough>();
  // The mode is switched by the reply and not by the request, so a refusal leaves it on. Unlike
  // the client's own routine requests, this refusal does reach the notice.
  EXPECT_TRUE(store.MainStageData->IsBreakThrough);
  EXPECT_THAT(refusals, ElementsAre(ErrorCode::InvalidRequest));

  battle::OnResultCheck(false, 0, 0);
  // The second loss asks straight for the switch: the save answered above is not needed again.
  EXPECT_FALSE(Answer<ReqSetBreakThrough>().IsBreakThrough);
  EXPECT_FALSE(store.MainStageData->IsBreakThrough);
}

TEST_F(ServerClock, TheDayTurnsAtTheAccountsBoundaryAndOnlyWhenAccepted) {
  const auto checked_days = [] {
    return DataModelManager::GetAttendanceData(eAttendanceType::ADT_14Attendance)->CheckCount;
  };
  LogIn();
  Enter();
  EXPECT_EQ(checked_days(), 1);
  // This account's day turns at 00:03:00. Two seconds from here make 00:02:59, still the old day;
  // two more make 00:03:01, and the requests go out.
  UpdateInfo::SetServerTime(DateTime(2030, 5, 16, 0, 2, 57));
  Run(2);
  EXPECT_TRUE(IsIdle());
  Run(2);
  Refuse<ReqUpdateDailyInfo>();
  Answer<ReqJoinGameEvent>();
  Answer<ReqGetEventPackageSchedule>();
  // The next try comes about a minute after the refusal: nothing within 59 seconds, and the
  // request is there 2 seconds later.
  Run(59);
  EXPECT_TRUE(IsIdle());
  // The refused day has not been counted. Both counters move only with the accepted reply below.
  EXPECT_EQ(store.sAttendanceCount, 0);
  EXPECT_THAT(refusals, IsEmpty()) << "the clock asks again, and opens no notice";

  Run(2);
  Answer<ReqUpdateDailyInfo>();
  EXPECT_EQ(store.sAttendanceCount, 1);
  EXPECT_EQ(checked_days(), 2);
}

// Goods whose period has ended are sold again once the day is due, whether or not the server took the day change.
TEST_F(ServerClock, ARefusedDayStillRenewsTheGoodsWhosePeriodEnded) {
  ChangeTables([](DataTables& tables) {
    tables.Shop_DataTable.ShopGoods.Assign({{.GoodsIDX = 5, .GoodsResetType = eGoodsResetType::GRT_Day}});
  });
  // The purchase used up its period, which ended as 16 May began.
  Add(snapshot.BuyGoodsHistories, {.GoodsIdx = 5, .BuyCount = 1, .ResetTime = DateTime(2030, 5, 16)});
  LogIn();
  Enter();
  UpdateInfo::SetServerTime(DateTime(2030, 5, 16, 0, 2, 57));
  // Carries the clock from 00:02:57 to 00:03:01, across the account's day boundary.
  Run(4);
  Refuse<ReqUpdateDailyInfo>();
  EXPECT_EQ(store.FindPurchase(5)->BuyCount, 0);
}

// What the game asks for by itself is asked again later; its refusal is no news to the player.
TEST_F(OwnRequests, ARefusalOpensNoNotice) {
  Enter();
  hub.SendOfflineReward();
  Refuse<ReqOfflineReward>();
  // An accepted offline reward leads on to joining the events; a refused one must not start that
  // chain.
  EXPECT_TRUE(IsIdle()) << "a refused offline reward sends no event requests";
  hub.SendJoinEvent();
  Refuse<ReqJoinGameEvent>();
  ChangeTables([](DataTables& tables) {
    tables.ResearchSystemTable.ResearchAttribute.Assign(
        {{.ResearchSystemType = eResearchSystemType::RST_GuildResearch}});
  });
  store.isGuild = true;
  hub.SendResearch(eResearchSystemType::RST_GuildResearch);
  Refuse<ReqGetResearch>();
  EXPECT_THAT(refusals, IsEmpty());
}

// The ping carries the device's wall clock in its own time zone, as the server hands it back.
TEST_F(OwnRequests, APingCarriesTheDevicesLocalTime) {
  Enter();
  platform::Services::Current().device.utc_offset = TimeSpan::FromHours(9);
  Network_Example_Script::Send_Ping();
  const ReqPing ping = Answer<ReqPing>();
  // The tick is read back as a date and time. It should lie nine hours ahead of UTC, give or take
  // 0.1 hours, or six minutes.
  EXPECT_NEAR((DateTime(ping.tick) - Clock::UtcNow()).TotalHours(), 9, 0.1);
}

TEST_F(ServerClock, ALostDayRequestDoesNotHoldUpTheNextDay) {
  Enter();
  UpdateInfo::SetServerTime(DateTime(2030, 5, 16, 1));
  Run(1);
  // The day request sent a moment ago loses its reply with the old connection. If it still counted
  // as pending, the request for 17 May would never go out.
  Connect();
  // The snapshot already stands on 16 May, so entering settles that day and leaves only the next
  // one to be asked for.
  snapshot.ServerTime = DateTime(2030, 5, 16, 1);
  Enter();

  UpdateInfo::SetServerTime(DateTime(2030, 5, 17, 1));
  Run(1);
  Answer<ReqUpdateDailyInfo>();
  EXPECT_EQ(store.sAttendanceCount, 1);
}

TEST_F(ServerClock, ADayThatEnteringHasTurnedIsNotTurnedAgain) {
  Enter();
  hub.SendEnterGame({}, false);
  // The day passes while the re-entry is unanswered, and the same moment goes into the snapshot,
  // so the reply to the re-entry already contains the new day.
  UpdateInfo::SetServerTime(snapshot.ServerTime = DateTime(2030, 5, 16, 1));
  snapshot.AttendanceCount = 2;
  Answer<ReqEnterGame>(snapshot);
  Answer<ReqUpdateDailyInfo>();
  // The snapshot brought 2. The day reply that arrives after it is for a day already counted, so
  // the total must not become 3.
  EXPECT_EQ(store.sAttendanceCount, 2);
}

TEST_F(ServerClock, TimedActionsRunOnceInOrderWhileTheirOwnersLive) {
  std::string ran;
  const auto note = [&](char letter) { return [&ran, letter] { ran += letter; }; };
  const DateTime past = snapshot.ServerTime.AddSeconds(-1);
  // Added first but due last, five seconds after the server's time, so that running in order of
  // addition would show.
  UpdateInfo::AddTimeEvent(past.AddSeconds(6), this, note('d'));
  UpdateInfo::AddTimeEvent(past, this, [&] {
    ran += 'a';
    // An action added while the actions run is due at the same moment as 'b' but was added later,
    // so it runs after it: "abc".
    UpdateInfo::AddTimeEvent(past, this, note('c'));
  });
  UpdateInfo::AddTimeEvent(past, this, note('b'));
  // The temporary Tracked dies at the end of this statement. Its action has no living owner and
  // 'x' must never appear.
  UpdateInfo::AddTimeEvent(past, Tracked().lifetime(), note('x'));
  Run(2);
  // All but 'd' are overdue here, yet timed actions wait until the game has been entered.
  EXPECT_THAT(ran, IsEmpty());

  Enter();
  Run(2);
  EXPECT_EQ(ran, "abc");
  Run(6);
  EXPECT_EQ(ran, "abcd");
}

TEST_F(BattleEvents, AModeStartsWithItsOwnDeckAndTheMainStageResumesWhereItWas) {
  const auto skill = static_cast<eSkillNumberIDX>(1);
  const auto unowned = static_cast<eSkillNumberIDX>(2);
  Add(snapshot.SkillData, {skill, 4});
  // Deck 0 is empty and deck 1 is the selected one. Its three slots hold a skill the player lacks,
  // the owned skill of grade 4, and nothing.
  Add(snapshot.DungeonData, {.ModeType = KMT_PetDungeon, .SkillDeckIdx = 1, .SkillDeck = {{}, {{unowned, skill, {}}}}});
  Enter();

  auto& events = DelegateManager_Script::instance();
  std::vector<int> stage_and_grades;
  events.Mode_Pet_GamePlay.Bind(this, [&](const SkillSet& skills, const CompanionSet&, const PetDeck&, int stage) {
    stage_and_grades = {stage};
    for (const auto& entry : skills) stage_and_grades.push_back(entry->Grade);
  });
  store.NowDungeonModeType = KMT_PetDungeon;
  store.NowDungeonID = 9;
  events.OnChangeGameMode();
  // Stage 9 comes first, then a grade for each slot. The unowned skill and the empty slot still
  // deliver entries, of grade 0, so positions are kept: 0, 4, 0.
  EXPECT_THAT(stage_and_grades, ElementsAre(9, 0, 4, 0));

  events.On_Change_Mode_MainStage();
  EXPECT_EQ(store.NowDungeonModeType, KMT_MainMode);
  // Back to 21, the main stage's own place, and not 9, the stage of the mode just left.
  EXPECT_EQ(store.NowDungeonID, 21);
}

// A won main stage that is a first clear announces the ally of the condition row for its stage and for the way it
// was played (level 0 while breaking through, 1 while farming), and the dungeon it opens, unless power saving is on.
// A replay announces nothing.
TEST_F(StageUnlocks, AFirstClearAnnouncesWhatItOpensForTheWayItWasPlayed) {
  using enum eCompanionType;
  ChangeTables([](DataTables& tables) {
    tables.Companion_DataTable.CompanionAcquisitionConditions.Assign(
        {{.CompanionType = CT_Maria, .CharacterLv = 1, .StageNumber = 21},
         {.CompanionType = CT_Neo, .CharacterLv = 0, .StageNumber = 21}});
    tables.Dungeon_DataTable.Dungeon.Assign({{.KlvModeType = KMT_PetDungeon, .StageOpenNumber = 21}});
  });
  Enter();
  std::vector<eCompanionType> companions;
  std::vector<eKlvModeType> dungeons;
  bool power_save = false;
  openers::Companions.Companion_Open_Popup_Init.Bind(this, [&](eCompanionType ally) { companions.push_back(ally); });
  openers::Hud.Dungeon_Open_Popup_Init.Bind(this, [&](eKlvModeType mode) { dungeons.push_back(mode); });
  hooks::ui_hub::Powersavemode.Bind(this, [&] { return power_save; });

  // With a best of 20, clearing stage 21 is a first clear; with 30 it is a replay. The second case
  // shows that power saving silences only the dungeon popup: the ally is still announced.
  const struct {
    bool break_through;
    int best;
    bool power_save;
    std::vector<eCompanionType> companions;
    std::vector<eKlvModeType> dungeons;
  } cases[] = {
      {true, 20, false, {CT_Neo}, {KMT_PetDungeon}},
      {false, 20, true, {CT_Maria}, {}},
      {true, 30, false, {}, {}},
  };
  for (const auto& c : cases) {
    *store.MainStageData = {.IsBreakThrough = c.break_through, .LastPlayId = 21, .MaxClearId = c.best};
    // Set anew for each case, so that no case depends on where the previous result left play.
    store.NowDungeonModeType = KMT_MainMode;
    store.NowDungeonID = 21;
    power_save = c.power_save;
    companions.clear();
    dungeons.clear();
    battle::OnResultCheck(true, 0, 0);
    EXPECT_EQ(companions, c.companions) << "breaking through " << c.break_through << ", best " << c.best;
    EXPECT_EQ(dungeons, c.dungeons) << "breaking through " << c.break_through << ", best " << c.best;
  }
}

// A factor counts to two decimals cut toward zero, in single precision; a factor of 0 leaves the value as it is
// unless `equation` is set.
TEST(StoreAmounts, AFactorCountsToTwoDecimals) {
  // 0.999 is cut to 0.99 and gives 990. -1001 x 0.5 is -500.5 and becomes -500, toward zero. 0.29f
  // x 100 rounds to exactly 29 in single precision; in double precision it would stay just below
  // 29 and give 280.
  const struct {
    int64_t value;
    float factor;
    bool equation;
    int64_t product;
  } cases[] = {{1000, 0.999f, false, 990}, {1000, 0.755f, false, 750}, {77, 0.0f, false, 77},
               {77, 0.0f, true, 0},        {-1001, 0.5f, false, -500}, {1000, 0.29f, false, 290}};
  for (const auto& c : cases) {
    EXPECT_EQ(Server_Data_Info_Script::Multiply_Solution(BigInteger(c.value), c.factor, c.equation).ToString(),
              std::to_string(c.product))
        << c.value << " x " << c.factor;
  }
}

}  // namespace
