/*
 * Checks the account models for claims, mail, pets, events, arena, players and guilds against
 * scripted replies. A test prepares tables and snapshot, enters the game, calls a model as a
 * screen would, and then answers or refuses the request it expects. It compares the store, what
 * the screen was told, and whether any request is left. Rows for the snapshot are added before
 * Enter, which loads them. Small view types stand in for screens and record locks and results,
 * while the hooks and openers bound in a test catch popups and toasts. Guild extends the shared
 * fixture with the steps of entering and joining; the other fixture suites are aliases of
 * ScriptedGame.
 */
#include "account/ask.h"
#include "account/dungeon_model.h"
#include "account/guild/guild_content.h"
#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "account/server_clock.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "foundation/localize.h"
#include "openers/rewards.h"
#include "openers/social.h"
#include "rules/arena.h"
#include "rules/record_search.h"
#include "screens/collection/pet_screen.h"
#include "scripted_game.h"

namespace {

using enum eItemType;
using enum eQuestStatusType;
namespace hooks = account::hooks;
using Claims = ScriptedGame;
using Arena = ScriptedGame;
using Events = ScriptedGame;
using Players = ScriptedGame;
using Pets = ScriptedGame;
using Dungeons = ScriptedGame;

// Counts the events and keeps the last lock state, so a test can tell a screen left locked from
// one let go. It also serves as the guild popup.
struct QuestView : IQuestable, Tracked {
  void OnEvent() override { ++events; }
  void OnLock(bool value) override { locked = value; }
  int events = 0;
  bool locked = false;
};

struct Mailbox : IMailData, Tracked {
  void OnLock(bool value) override { locked = value; }
  void OnMail(const Records<MVCData::MailInfoData>& more) override {
    // Appends and never replaces, so a mail delivered twice would show as an extra entry.
    mails.insert(mails.end(), more.begin(), more.end());
  }
  void OnReward(const std::vector<uint64_t>& ids, const RewardData&) override { claimed = ids; }
  Records<MVCData::MailInfoData> mails;
  std::vector<uint64_t> claimed;
  bool locked = false;
};

// Tests that join call EnterWithGuildResearch first and JoinAGuild second: joining answers a
// research request, which the row added on entering gives rise to.
class Guild : public ScriptedGame {
 protected:
  // Logs in and enters the game on tables that hold the guild research, which a guild read then asks for.
  void EnterWithGuildResearch() {
    ChangeTables([](DataTables& tables) {
      AddRow(tables.ResearchSystemTable.ResearchAttribute,
             {.ResearchSystemType = eResearchSystemType::RST_GuildResearch});
    });
    LogIn();
    Enter();
  }

  // Joins the player, account 7, to a guild with the members `others`, who stand above it in the diamond ranking, and
  // answers every read that the joining asks for.
  void JoinAGuild(const std::vector<uint64_t>& others) {
    GuildDataModel::instance().SendMyGuildData(false);
    RspGetMyGuildInfo mine;
    mine.GuildData = std::make_shared<GuildInfoData>();
    mine.GuildDetail = std::make_shared<GuildDetail>();
    RspGetGuildMemberRanking ranking;
    for (const uint64_t member : others) {
      Add(mine.GuildMember, {.AccId = member});
      // Nine points against the player's one put every other member above account 7. With no
      // others the player stands alone.
      Add(ranking.DiaRanking, {.AccId = member, .PrimePoint = 9});
    }
    Add(mine.GuildMember, {.AccId = 7});
    Add(ranking.MedalRanking, {.AccId = 7, .PrimePoint = 1});
    Add(ranking.DiaRanking, {.AccId = 7, .PrimePoint = 1});
    // One guild read sets off a chain of four requests, answered here in order so that the test
    // goes on with nothing pending.
    Answer<ReqGetMyGuildInfo>(mine);
    Answer<ReqGetGuildMemberRanking>(ranking);
    Answer<ReqGetResearch>();
    Answer<ReqUpdatePlayerInfo>();
  }
};

TEST_F(Claims, ARefusedBatchDoesNotMakeTheNextReplyPayTheWrongQuest) {
  ChangeTables([](DataTables& tables) {
    // Quest 1 pays reward row 1, which is 10 gold, and quest 2 pays row 2, which is 3 diamonds.
    // The currency that arrives therefore tells which quest was paid.
    tables.Quest_DataTable.QuestBase.Assign({{.QuestIDX = 1, .RewardIDX = 1}, {.QuestIDX = 2, .RewardIDX = 2}});
  });
  for (const int idx : {1, 2}) Add(snapshot.QuestData->QuestInfo, {idx, 1, QST_ActiveQuestAchieve});
  Enter();
  QuestView view;
  // Quest 99 is in no table. The refusal has to clear the whole batch, or quest 1 would still be
  // waiting when the next reply comes.
  hub.SendQuestReward({1, 99}, &view);
  Refuse<ReqGetAllQuestReward>();
  EXPECT_FALSE(view.locked);
  hub.SendQuestReward(2, &view);
  Answer<ReqGetQuestReward>();
  EXPECT_EQ(store.Get_Currency(IT_Dia), 3);
  // Gold here would mean that the reply for quest 2 had paid quest 1 from the refused batch.
  EXPECT_EQ(store.Get_Currency(IT_Gold), 0);
  EXPECT_EQ(view.events, 1);

  hub.SendQuestReward({1, 2}, &view);
  // Quest 2 was claimed above, so the batch is sent with quest 1 alone.
  EXPECT_THAT(Answer<ReqGetAllQuestReward>().QuestIdx, testing::ElementsAre(1));
  EXPECT_EQ(store.Get_Currency(IT_Gold), 10);
}

// A result code that the client does not know is a refusal like any other: its notice opens with that code, and
// nothing is paid.
TEST_F(Claims, AnUnknownResultCodeIsARefusal) {
  ChangeTables([](DataTables& tables) { tables.Quest_DataTable.QuestBase.Assign({{.QuestIDX = 1, .RewardIDX = 1}}); });
  Add(snapshot.QuestData->QuestInfo, {1, 1, QST_ActiveQuestAchieve});
  Enter();
  QuestView view;
  hub.SendQuestReward(1, &view);
  Refuse<ReqGetQuestReward>(ErrorCode{18});
  EXPECT_THAT(refusals, testing::ElementsAre(ErrorCode{18}));
  EXPECT_FALSE(view.locked);
  EXPECT_EQ(view.events, 0);
  // The quest is still claimable, so the player loses nothing by the refusal.
  EXPECT_EQ(store.FindQuest(1)->State, QST_ActiveQuestAchieve);
}

// A level-up opens every free pass group whose first quest asks for that level, each once, and keeps the groups
// opened in the settings that the server keeps.
TEST_F(Claims, PassGroupsOpenOnceTheirLevelIsReached) {
  using enum eQuestGroupType;
  ChangeTables([](DataTables& tables) {
    // Adds a group together with its first quest; the quest's purpose count is the level that
    // opens the group.
    const auto pass = [&](eQuestGroupType group, int quest, int level) {
      AddRow(tables.Quest_DataTable.PassSystemAttribute, {.FreeQuestGroupType = group});
      AddRow(tables.Quest_DataTable.QuestBase, {.QuestIDX = quest,
                                                .QuestSystemType = eQuestSystemType::QST_PassQuest,
                                                .QuestGroupType = group,
                                                .UserActionType = eUserActionType::UAT_CharacterLevelAchieve,
                                                .PurposeCount = level});
    };
    pass(QGT_Free_LevelUpPassQuest1, 901, 5);
    pass(QGT_Free_LevelUpPassQuest2, 902, 5);
    pass(QGT_Free_LevelUpPassQuest3, 903, 9);
  });
  Enter();
  hub.InitPassQuest();
  // Level 5 reaches quests 901 and 902 but not 903, which needs 9, so two groups are asked for.
  store.sCharacterData->Level = 5;
  hub.LevelUP();
  RspGetNewQuest opened;
  Add(opened.QuestInfo, {901, 0, QST_ActiveQuest});
  EXPECT_EQ(Answer<ReqGetNewQuest>(opened).GroupType, QGT_Free_LevelUpPassQuest1);
  // This reply brings no quests, yet the group counts as opened: it is in the saved list below,
  // and the next level-up does not ask for it.
  EXPECT_EQ(Answer<ReqGetNewQuest>().GroupType, QGT_Free_LevelUpPassQuest2);
  // One save for each of the two groups opened.
  Answer<ReqSaveData>();
  Answer<ReqSaveData>();
  EXPECT_TRUE(IsIdle());
  EXPECT_TRUE(store.FindQuest(901));
  EXPECT_THAT(SaveData_Script::Send_Data().addQuestList,
              testing::ElementsAre(QGT_Free_LevelUpPassQuest1, QGT_Free_LevelUpPassQuest2));
  // The level has not changed and both groups are on record, so nothing is asked.
  hub.LevelUP();
  EXPECT_TRUE(IsIdle());

  // Starts as true, so finding false proves that the callback ran within the call, without a
  // request.
  bool answered = true;
  hub.GetNewQuest(eQuestSystemType::QST_PassQuest, QGT_Free_LevelUpPassQuest1, {this, [&](bool ok) { answered = ok; }});
  EXPECT_FALSE(answered);
  EXPECT_TRUE(IsIdle());
}

TEST_F(Claims, AttendancePaysEveryDayDueAndOnlyWhenAccepted) {
  constexpr auto kBoard = eAttendanceType::ADT_14Attendance;
  ChangeTables([](DataTables& tables) {
    AddRow(tables.Attendance_DataTable.AttendanceData, {.AttendanceType = kBoard, .MaxAttendanceDay = 4});
    for (int day = 1; day <= 4; ++day) AddRow(tables.Attendance_DataTable.AttendanceReward, {kBoard, day, 2});
  });
  // Three days checked in and one paid leaves days 2 and 3 due. Each pays reward row 2, so one
  // claim brings 2 x 3 = 6 diamonds.
  Add(snapshot.AttendanceEventData, {kBoard, 3, 1});
  Enter();
  hub.SendAttendance(kBoard);
  // The first claim is still unanswered, so this one is dropped: a single refusal leaves nothing
  // pending.
  hub.SendAttendance(kBoard);
  Refuse<ReqGetAttendanceEventReward>();
  EXPECT_TRUE(IsIdle());
  // The refusal freed the board; had it still counted as asked, no request would go out here.
  hub.SendAttendance(kBoard);
  Answer<ReqGetAttendanceEventReward>();
  EXPECT_EQ(store.Get_Currency(IT_Dia), 6);
  // Day 4 has a reward but has not been checked in, so nothing is claimable.
  EXPECT_FALSE(hub.CanAttendacneData(kBoard));
}

TEST_F(Claims, BoxesAreUsedUpByTheReplyEvenIfTheirPopupHasGone) {
  Add(snapshot.ConsumeItemData, {IT_1c15sRepeatBox, 6});
  Enter();
  // Seven boxes of six held: nothing is sent, which is why the request answered below carries 5.
  hub.ConsumeBox(IT_1c15sRepeatBox, 7, nullptr);
  hub.ConsumeBox(IT_1c15sRepeatBox, 5, nullptr);
  RspUseConsumeItem reply;
  reply.Rewards.FinanceRewards = {{IT_Gold, 8}};
  EXPECT_EQ(Answer<ReqUseConsumeItem>(reply).UseAmount, 5);
  // 6 - 5 = 1. The reply itself takes the boxes away, with no popup there to do it.
  EXPECT_EQ(store.sCounsumeItemData.at(0)->Amount, 1);
  EXPECT_EQ(store.Get_Currency(IT_Gold), 8);
}

// A costume that arrives from any attendance board or box gives its possession effect at once; one owned already
// does not ask for the stats again.
TEST_F(Claims, ACostumeFromAnAttendanceBoardOrABoxCountsAtOnce) {
  constexpr auto kBoard = eAttendanceType::ADT_14Attendance;
  ChangeTables([](DataTables& tables) {
    AddRow(tables.Item_DataTable.Item,
           {.ItemType = IT_WeaponCostume_HoneyDipper, .ItemGroupType = eItemGroupType::IGT_WeaponCostume});
    AddRow(tables.Attendance_DataTable.AttendanceData, {.AttendanceType = kBoard, .MaxAttendanceDay = 2});
    AddRow(tables.Attendance_DataTable.AttendanceReward, {kBoard, 1, 3});
    AddRow(tables.Reward_DataTable.FixReward, {.RewardIDX = 3, .RewardItem = {{{IT_Costume_BearPajamas, 1}}}});
  });
  std::string asked;
  // The letters record the order: first the possession effect of the costumes, then the stats
  // built from it.
  hooks::stats::Get_CostumePossession.Bind(this, [&asked] { asked += 'c'; });
  hooks::stats::SetPLSData.Bind(this, [&asked] { asked += 's'; });
  Add(snapshot.AttendanceEventData, {kBoard, 1, 0});
  Add(snapshot.ConsumeItemData, {IT_1c15sRepeatBox, 3});
  Enter();
  // Entering may ask for the stats by itself, so the record starts afresh here.
  asked.clear();

  hub.SendAttendance(kBoard);
  Answer<ReqGetAttendanceEventReward>();
  EXPECT_EQ(asked, "cs");

  // The string keeps growing through the loop. The first new costume adds "cs"; the same one
  // again, and the pajamas already won on the board, add nothing.
  for (const auto& [costume, after] :
       {std::pair{IT_WeaponCostume_HoneyDipper, "cscs"}, std::pair{IT_WeaponCostume_HoneyDipper, "cscs"},
        std::pair{IT_Costume_BearPajamas, "cscs"}}) {
    RspUseConsumeItem reply;
    reply.Rewards.ItemRewards = {{costume, 1}};
    hub.ConsumeBox(IT_1c15sRepeatBox, 1, nullptr);
    Answer<ReqUseConsumeItem>(reply);
    EXPECT_EQ(asked, after) << ToInt(costume);
  }
}

TEST_F(Claims, TheMailboxShowsLiveMailOnceAndAdvertMailFromItsStage) {
  ChangeTables([](DataTables& tables) {
    tables.Shop_DataTable.ShopGoods.Assign({{.GoodsType = eGoodsType::GT_Mail_Dia01, .StageOpenNumber = 21}});
    // Mail 901 has no matching row among the goods, so only mail 900 can turn up, once stage 21 is
    // reached.
    tables.MailSystem_DataTable.MailShop.Assign({{900, eGoodsType::GT_Mail_Dia01}, {901, eGoodsType::GT_Mail_Dia02}});
  });
  Add(snapshot.MailData, {.MailId = 5, .IsGetReward = true, .FixRewardIdx = 2});
  Enter();
  UserDataModel& user = UserDataModel::instance();
  Mailbox box;
  user.InitMailData();
  // The box registers before the list is asked for, so what the reply and the later stage clear
  // deliver both land in it.
  user.GetMailData(&box);
  user.SendGetMail();
  RspGetMailList list;
  Add(list.MailList, {.MailId = 5});
  Add(list.MailList, {.MailId = 6, .FixRewardIdx = 2});
  // This mail ended a day ago and must not be shown.
  Add(list.MailList, {.MailId = 7, .EndTime = snapshot.ServerTime.AddDays(-1)});
  Answer<ReqGetMailList>(list);
  // Reaching stage 21 brings the advert mail through StageClear, without any request.
  store.MainStageData->MaxClearId = 21;
  hub.StageClear();
  // Mail 5 was in the snapshot and in the list but counts once, mail 6 is new, mail 7 is over, and
  // the advert mail comes last: three in all.
  ASSERT_EQ(box.mails.size(), 3u);
  EXPECT_TRUE(box.mails[2]->isAdMail);
  EXPECT_FALSE(box.mails[2]->IsGetReward);

  user.SendMailReward({5, 6});
  RspGetMailReward paid;
  paid.MailIdList = {6};
  // Mail 5 has been claimed already, so the request carries 6 alone.
  EXPECT_EQ(Answer<ReqGetMailReward>(paid).MailIdList, paid.MailIdList);
  EXPECT_EQ(store.Get_Currency(IT_Dia), 3);
  EXPECT_EQ(box.claimed, paid.MailIdList);
  EXPECT_FALSE(box.locked);
}

// A reply that names a mail which was not asked for pays only what was asked.
TEST_F(Claims, AMailRewardPaysOnlyTheMailsAskedFor) {
  Add(snapshot.MailData, {.MailId = 6, .FixRewardIdx = 2});
  Add(snapshot.MailData, {.MailId = 8, .FixRewardIdx = 2});
  Enter();
  Mailbox box;
  UserDataModel::instance().GetMailData(&box);
  UserDataModel::instance().SendMailReward({6});
  RspGetMailReward paid;
  // Both mails would pay 3 diamonds, so 6 in the balance would mean that the mail not asked for
  // had been paid too.
  paid.MailIdList = {6, 8};
  Answer<ReqGetMailReward>(paid);
  EXPECT_EQ(store.Get_Currency(IT_Dia), 3);
  // Mail 8 stays unclaimed and can still be asked for later.
  EXPECT_FALSE(rules::FindBy(store.sMailData, &MailData::MailId, uint64_t{8})->IsGetReward);
  EXPECT_EQ(box.claimed, std::vector<uint64_t>{6});
}

// What a refused claim or mount would have changed is still unchanged, so the refusal only lets the screen go on.
TEST_F(Players, ARefusedMailClaimOrProfileMountOpensNoNotice) {
  Add(snapshot.MailData, {.MailId = 6, .FixRewardIdx = 2});
  // The picture, frame and title are owned, so each mount reaches the server and the refusal is
  // the server's own.
  Add(snapshot.ProfileImageData, {{.ItemType = IT_ProfileItem_Andy, .Amount = 1}});
  Add(snapshot.ProfileFrameData, {{.ItemType = IT_ProfileFrame_Silver, .Amount = 1}});
  Add(snapshot.ProfileTitleData, {{.ItemType = IT_TitleItem_Adventure, .Amount = 1}});
  Enter();
  UserDataModel& user = UserDataModel::instance();
  Mailbox box;
  user.GetMailData(&box);
  user.SendMailReward({6});
  Refuse<ReqGetMailReward>(ErrorCode::Restriction);
  // The refusal has to release the mailbox as a reply would, or the player could claim nothing
  // more.
  EXPECT_FALSE(box.locked);
  EXPECT_FALSE(rules::FindBy(store.sMailData, &MailData::MailId, uint64_t{6})->IsGetReward);
  user.SendMountProfile(IT_ProfileItem_Andy);
  Refuse<ReqProfileImageMount>(ErrorCode::Restriction);
  user.SendMountFrame(IT_ProfileFrame_Silver);
  Refuse<ReqProfileFrameMount>(ErrorCode::Restriction);
  user.SendMountTitle(IT_TitleItem_Adventure);
  Refuse<ReqProfileTitleMount>(ErrorCode::Restriction);
  EXPECT_THAT(refusals, testing::IsEmpty());
  // Each mount left the queue with its refusal, so it can be asked again.
  user.SendMountProfile(IT_ProfileItem_Andy);
  EXPECT_EQ(Answer<ReqProfileImageMount>().ItemType, IT_ProfileItem_Andy);
  // The picture is worn only after the accepted reply.
  EXPECT_EQ(store.Equipped(eEquipmentSlotType::EST_ProfileItem), IT_ProfileItem_Andy);
}

// A merge's pieces leave as it is asked for and come back if it is refused; the drawn pieces come with the reply.
TEST_F(Pets, APieceMergeTakesItsPiecesAtOnceAndGivesThemBackOnARefusal) {
  ChangeTables([](DataTables& tables) {
    tables.Pet_DataTable.PetBase.Assign({{.ItemType = IT_Pet_Normal_6, .ConsumItemType = IT_PetPiece_Normal_6}});
    AddRow(tables.Item_DataTable.Item, {.ItemType = IT_PetPiece_Normal_5, .ItemGroupType = eItemGroupType::IGT_Item});
  });
  Add(snapshot.CommonItemData, {IT_PetPiece_Normal_6, 10});
  Add(snapshot.CommonItemData, {IT_PetPiece_Normal_5, 1});
  Enter();
  const auto pieces = [this](eItemType piece) { return store.Get_CommonItemData(piece); };

  ASSERT_EQ(PetInfoUI::AskMerge(IT_PetPiece_Normal_6, 2, nullptr), ErrorCode::Success);
  // Two merges take 8 of the 10 pieces, four each, before the server has answered.
  EXPECT_EQ(pieces(IT_PetPiece_Normal_6), 2);
  Refuse<ReqPetPieceMerge>();
  // The refusal brings the full 8 back, so asking again below starts from 10.
  EXPECT_EQ(pieces(IT_PetPiece_Normal_6), 10);

  ASSERT_EQ(PetInfoUI::AskMerge(IT_PetPiece_Normal_6, 2, nullptr), ErrorCode::Success);
  RspPetPieceMerge drawn;
  // The same piece drawn twice comes as two rows, and each has to count: 1 + 1 + 1 = 3.
  drawn.Rewards.ItemRewards = {{IT_PetPiece_Normal_5, 1}, {IT_PetPiece_Normal_5, 1}};
  EXPECT_EQ(Answer<ReqPetPieceMerge>(drawn).Count, 2);
  // The pieces left when the merge was asked for, so the reply must not take them a second time.
  EXPECT_EQ(pieces(IT_PetPiece_Normal_6), 2);
  EXPECT_EQ(pieces(IT_PetPiece_Normal_5), 3);
}

TEST_F(Events, TheOfflineRewardIsShownBeforeEventsAreJoinedAndTheLastWindowCounts) {
  Enter();
  int popups = 0;
  openers::Rewards.ShowOfflineReward.Bind(this, [&](const RewardData&, int, int, bool) { ++popups; });
  hub.SendOfflineReward();
  RspOfflineReward offline;
  offline.Rewards.ExpReward = 4;
  Answer<ReqOfflineReward>(offline);
  EXPECT_EQ(store.sCharacterData->Exp, 4);
  // The experience is paid with the reply, but the popup and the joining of events wait: two
  // seconds later the popup has opened and the join request is there to be answered.
  EXPECT_TRUE(IsIdle());
  Run(2);
  EXPECT_EQ(popups, 1);

  Answer<ReqJoinGameEvent>();
  RspGetEventPackageSchedule schedule;
  const DateTime now = snapshot.ServerTime;
  // The windows end in one day, in two days, and a day ago. The running one that ends latest is
  // chosen, not the first or last in the list.
  for (const int days : {1, 2, -1}) Add(schedule.EventPackageScheduleData, {{}, now.AddDays(-3), now.AddDays(days)});
  Answer<ReqGetEventPackageSchedule>(schedule);
  EXPECT_EQ(hub.eventPackage.value().EndTime, now.AddDays(2));
  EXPECT_TRUE(hub.EventShopEnable());
}

// A schedule that still lists windows, all of them over, closes the event shop and puts out both of its badges.
TEST_F(Events, AScheduleWhoseWindowsHaveAllEndedPutsOutTheEventShopBadges) {
  Enter();
  engine.scene_root()->SetName("1_GamePlay_Scene");  // the badges are set in the game scene only
  // An optional tells "never set" from "set to false", so the checks at the end prove that the
  // badges were really put out.
  std::optional<bool> shown;
  std::optional<bool> dot;
  hooks::badges::EventShop.Bind(this, [&](bool on) { shown = on; });
  hooks::badges::EventShopVovDot.Bind(this, [&](bool on) { dot = on; });
  const DateTime now = snapshot.ServerTime;

  RspGetEventPackageSchedule running;
  Add(running.EventPackageScheduleData, {{}, now.AddDays(-1), now.AddDays(1)});
  hub.SendEventPackage();
  Answer<ReqGetEventPackageSchedule>(running);
  // The badges have to be lit first; putting out what was never on would prove nothing.
  ASSERT_EQ(shown, true);
  ASSERT_EQ(dot, true);

  RspGetEventPackageSchedule ended;
  // The list is not empty, but its windows ended two days and one day ago.
  for (const int days : {-2, -1}) Add(ended.EventPackageScheduleData, {{}, now.AddDays(-9), now.AddDays(days)});
  hub.SendEventPackage();
  Answer<ReqGetEventPackageSchedule>(ended);
  EXPECT_FALSE(hub.EventShopEnable());
  EXPECT_EQ(shown, false);
  EXPECT_EQ(dot, false);
}

// An event that has run its course gives way to its next run: it is not kept beside it, where it would make the
// events read as over while the new one runs.
TEST_F(Events, ANewRunOfAnEndedEventTakesTheEndedOnesPlace) {
  const DateTime now = snapshot.ServerTime;
  // The end lies a day back, so the account enters with its only event already over.
  Add(snapshot.GameEventData, {1, now.AddDays(-1), {}});
  Enter();
  EXPECT_FALSE(hub.EventEnable());

  hub.SendJoinEvent();
  RspJoinGameEvent joined;
  Add(joined.GameEventData, {1, now.AddDays(30), {}});
  Answer<ReqJoinGameEvent>(joined);
  // The new run has the same event number, so it replaces the ended row. A size of 2 would mean
  // that both were kept.
  ASSERT_EQ(store.eventData.size(), 1u);
  EXPECT_EQ(store.eventData[0]->EndTime, now.AddDays(30));
  EXPECT_TRUE(hub.EventEnable());
}

TEST_F(Dungeons, AnIntroAskedForAModeTheSaveLacksIsSavedAsNeverShown) {
  // A reference into the live save, so the checks below see the rows that the model writes.
  auto& saved = SaveData_Script::Save_Data().Dungeon_Intro;
  saved.clear();
  DungeonDataModel& dungeons = DungeonDataModel::instance();
  dungeons.InitScene();
  EXPECT_FALSE(dungeons.GetDungeonIntro(eKlvModeType::KMT_PetDungeon));
  // The first call adds a row for the mode; this one has to find it, since the save must still
  // hold one row and not two.
  EXPECT_FALSE(dungeons.GetDungeonIntro(eKlvModeType::KMT_PetDungeon));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].mode, eKlvModeType::KMT_PetDungeon);
  // A default date stands for "never shown", which is why both calls above return false.
  EXPECT_EQ(saved[0].time, DateTime());

  dungeons.UpdateDungeonIntroTime(eKlvModeType::KMT_PetDungeon);
  EXPECT_TRUE(dungeons.GetDungeonIntro(eKlvModeType::KMT_PetDungeon));
  // Marking the intro as shown stamps the existing row and adds no second one.
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_GT(saved[0].time, DateTime());
}

TEST_F(Arena, ASettlingServerLocksItUntilTheRetrySucceeds) {
  ChangeTables([](DataTables& tables) {
    // Two adjoining tiers: totals from 0 to 99 and from 100 to 199.
    tables.Arena_DataTable.Tier.Assign({{eArenaTierType{1}, 0, 99}, {eArenaTierType{2}, 100, 199}});
  });
  snapshot.MainStageData->MaxClearId = GameConst::ARENA_MODE_OPEN_STAGE_NUMBER;
  Enter();
  hub.UpdateArenaInfo();
  // NotFound is taken as a server still settling the arena: the arena is locked, and the player
  // gets no notice.
  Refuse<ReqGetArenaInfo>(ErrorCode::NotFound);
  EXPECT_FALSE(hub.CanUseArena());
  EXPECT_TRUE(refusals.empty());

  // One second past the waiting time, so that the model's own retry is due.
  UpdateInfo::SetServerTime(snapshot.ServerTime.AddSeconds(GameConst::ARENA_REPORTWAIT_TIME_SEC + 1));
  Run(2);
  Answer<ReqGetArenaInfo>();
  EXPECT_TRUE(hub.CanUseArena());
  // A win pays its points on both totals, and names the tier of the new total.
  const MVCData::ArenaInfo before = *Server_Data_Info_Script::instance().arenaInfo;
  const int after = before.AccumulateBattlePoint +
                    rules::ArenaPointsFor(DataTables::instance(), eArenaDifficultyLevelType::ADLT_Hell, true);
  const eArenaTierType tier = rules::ArenaTierOf(DataTables::instance(), after);
  // The return value tells whether the tier changed, so it is compared with the tier worked out
  // from the new total.
  EXPECT_EQ(hub.AddBattlePoint(eArenaDifficultyLevelType::ADLT_Hell, true), tier != before.curArenaTier);
  EXPECT_EQ(Server_Data_Info_Script::instance().arenaInfo->AccumulateBattlePoint, after);
  EXPECT_EQ(Server_Data_Info_Script::instance().arenaInfo->BattlePoint - before.BattlePoint,
            after - before.AccumulateBattlePoint);
  EXPECT_EQ(Server_Data_Info_Script::instance().arenaInfo->curArenaTier, tier);
}

// A reply matched to nothing since the game was entered again is not shown; asked again, the details come.
TEST_F(Arena, PlayerDetailsAskedBehindAReentryAreDropped) {
  // The details are shown only while the arena popup is open, so it reads as open throughout this
  // test.
  hooks::popups::Contains.Bind(this, [](const std::string& name) { return name == "ARENA_POPUP_UI_Panel"; });
  std::vector<int> shown;
  openers::Social.ShowArenaUserInfo.Bind(this, [&](const ArenaPlayerInfoData&, int rank) { shown.push_back(rank); });
  RspGetArenaPlayerInfo details;
  details.ArenaPlayerInfoData = std::make_shared<ArenaPlayerInfoData>();

  hub.ArenaUserInfo(8, 3);
  Answer<ReqGetArenaPlayerInfo>(details);
  hub.SendEnterGame({}, false);
  // Asked while the re-entry is unanswered. The entry reply comes first and clears what was
  // pending, so the details that follow belong to no request.
  hub.ArenaUserInfo(9, 4);
  Answer<ReqEnterGame>(snapshot);
  Answer<ReqGetArenaPlayerInfo>(details);
  // The unmatched reply makes the client load the account once more, and that request needs its
  // answer too.
  Answer<ReqEnterGame>(snapshot);
  // Rank 4 is missing: the late details were dropped and not shown under a request that is no
  // longer known.
  EXPECT_THAT(shown, testing::ElementsAre(3));

  hub.ArenaUserInfo(9, 4);
  Answer<ReqGetArenaPlayerInfo>(details);
  EXPECT_THAT(shown, testing::ElementsAre(3, 4));
  EXPECT_TRUE(IsIdle());
}

// An opponent's details that come back after the arena popup has closed are not shown, and that opponent can be
// looked at again.
TEST_F(Arena, AnOpponentAnsweredAfterThePopupClosedCanBeAskedForAgain) {
  bool arena_open = false;
  std::vector<uint64_t> shown;
  hooks::popups::Contains.Bind(this,
                               [&](const std::string& name) { return arena_open && name == "ARENA_POPUP_UI_Panel"; });
  openers::Social.ShowArenaUserInfo.Bind(this,
                                         [&](const ArenaPlayerInfoData& info, int) { shown.push_back(info.AccId); });
  Enter();
  RspGetArenaPlayerInfo opponent;
  opponent.ArenaPlayerInfoData = std::make_shared<ArenaPlayerInfoData>();
  opponent.ArenaPlayerInfoData->AccId = 12;

  hub.ArenaUserInfo(12, 3);
  // The same opponent is still being asked for, so the second tap is dropped, as the IsIdle check
  // below shows.
  hub.ArenaUserInfo(12, 3);
  EXPECT_EQ(Answer<ReqGetArenaPlayerInfo>(opponent).AccId, 12u);
  EXPECT_TRUE(IsIdle());
  // The reply came with the popup closed. It is discarded, but it must also end the wait for
  // account 12.
  EXPECT_THAT(shown, testing::IsEmpty());

  arena_open = true;
  // If the opponent still counted as asked for, this call would send nothing and the Answer below
  // would fail.
  hub.ArenaUserInfo(12, 3);
  Answer<ReqGetArenaPlayerInfo>(opponent);
  EXPECT_THAT(shown, testing::ElementsAre(12u));
}

// The top ranking is asked for once in its cycle and kept in rank order.
TEST_F(Arena, TheRankingIsAskedForOnceACycleAndKeptInRankOrder) {
  Enter();
  RspGetArenaRanking ranking;
  // Account numbers are the rank plus 20 and come as 23, 21, 22, so the sorting can be read off
  // the accounts.
  for (const int rank : {3, 1, 2}) Add(ranking.RankingData, {.Rank = rank, .AccId = static_cast<uint64_t>(rank) + 20});
  hub.UpdateArenaRank(200);
  // The cycle began with the first request, so this call sends nothing.
  hub.UpdateArenaRank(200);
  const ReqGetArenaRanking asked = Answer<ReqGetArenaRanking>(ranking);
  EXPECT_EQ(asked.Top, 1);
  EXPECT_EQ(asked.Bottom, 200);
  EXPECT_TRUE(IsIdle());
  std::vector<uint64_t> order;
  for (const auto& row : store.arenaRankingData) order.push_back(row->AccId);
  EXPECT_THAT(order, testing::ElementsAre(21u, 22u, 23u));
}

// One level's reward is claimed at a time; a refusal opens its notice, and the summon screen hears of either answer.
TEST_F(Pets, ASummonLevelRewardIsClaimedOneLevelAtATime) {
  using enum eSummonSystemType;
  // Hears of a refusal as well as of a success, so its count goes up with each answer.
  struct SummonView : IEvent, Tracked {
    void OnEvent() override { ++events; }
    int events = 0;
  } view;
  ChangeTables([](DataTables& tables) {
    for (const int level : {1, 2, 3}) AddRow(tables.Summon_DataTable.SummonLevel, {SST_Weapon, level, 10});
  });
  // Level 3 reached and level 1 rewarded leaves two rewards to claim, for levels 2 and 3.
  Add(snapshot.SummonSystemData, {.SummonType = SST_Weapon, .Level = 3, .LevelRewarded = 1});
  Enter();

  hub.SummonReward(SST_Weapon, &view);
  // The first claim is unanswered, so this press is dropped. One reply moves the count to 2, not
  // to 3.
  hub.SummonReward(SST_Weapon, &view);
  EXPECT_EQ(Answer<ReqGetSummonLvReward>().SummonType, SST_Weapon);
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(hub.GetSummonData(SST_Weapon)->LevelRewarded, 2);
  EXPECT_EQ(view.events, 1);

  hub.SummonReward(SST_Weapon, &view);
  Refuse<ReqGetSummonLvReward>(ErrorCode::InvalidRequest);
  EXPECT_THAT(refusals, testing::ElementsAre(ErrorCode::InvalidRequest));
  // The refusal leaves level 3 unclaimed, yet the screen is told, so that it does not go on
  // waiting.
  EXPECT_EQ(hub.GetSummonData(SST_Weapon)->LevelRewarded, 2);
  EXPECT_EQ(view.events, 2);
}

// The weapon summons stop at level 5; each level has one button at 30 diamonds.
TEST_F(Pets, ASummonNeedsAButtonOfItsLevelAndTheButtonsPrice) {
  using enum eSummonSystemType;
  ChangeTables([](DataTables& tables) {
    for (const int level : {1, 2, 3, 4, 5}) {
      AddRow(tables.Summon_DataTable.SummonBase, {SST_Weapon, level, IT_Dia, 30, 1, 394});
    }
  });
  std::vector<std::string> notices;
  hooks::popups::Notice.Bind(this, [&](const std::string& text) { notices.push_back(text); });
  Enter();
  const std::string short_of_currency = Localize::Format("UI", 399);
  const std::string no_button = Localize::Format("ERROR", 4);
  const struct {
    int level;
    int button;
    int64_t diamonds;
    bool allowed;
    std::string notice;
  } cases[] = {{5, 0, 30, true, ""},
               {1, 0, 30, true, ""},
               {5, 0, 29, false, short_of_currency},
               {5, 1, 30, false, no_button},
               {6, 0, 30, false, no_button}};
  for (const auto& test : cases) {
    hub.GetSummonData(SST_Weapon)->Level = test.level;
    // Brings the balance to exactly the wanted amount by adding the difference: going from 30 to
    // 29 adds -1.
    store.Add_Currency(IT_Dia, test.diamonds - store.Get_Currency(IT_Dia));
    notices.clear();
    EXPECT_EQ(hub.CanSummon(SST_Weapon, test.button), test.allowed) << test.level << " " << test.diamonds;
    // An empty expected text means that no notice at all may appear, which is why an allowed
    // summon is compared with an empty list.
    EXPECT_EQ(notices, test.notice.empty() ? std::vector<std::string>{} : std::vector{test.notice}) << test.level;
  }
}

TEST_F(Players, NamesLoseTheirSuffixMark) {
  // An underscore goes together with the character after it, so ab_c1 becomes ab1, unless it opens
  // the name. Of two # parts the first is dropped, and a single one stays. The last pair shows
  // that a Korean character is removed whole, not byte by byte.
  const std::pair<const char*, const char*> names[] = {
      {"ab_c1#x#y", "ab1#y"}, {"_abc", "_abc"}, {"abc#1", "abc#1"}, {"abc_", "abc"}, {"가_나다", "가다"}};
  for (const auto& [sent, shown] : names) EXPECT_EQ(UserDataModel::ConvertName(sent), shown);
}

// The rarity frame is rebuilt with the image: after a log-out it is not the last account's.
TEST_F(Players, AProfileRebuiltAfterALogOutTakesTheRarityOfTheImageWorn) {
  ChangeTables([](DataTables& tables) {
    // This is the picture an account shows when it wears none, and its colour code is the rarity
    // expected below.
    AddRow(tables.Item_DataTable.Item,
           {.ItemType = IT_ProfileItemBase, .ItemImg = "profile_base", .ItemBackGroundColorCode = "common"});
  });
  Enter();
  // Leftovers of the previous account. Both have to be replaced, or the new picture would keep the
  // old frame.
  store.User_Img = "profile_dragon";
  store.User_Rarity = "legendary";
  UserDataModel::InitProfileData();
  UserDataModel::UpdateProfileData();
  EXPECT_EQ(store.User_Img, "profile_base");
  EXPECT_EQ(store.User_Rarity, "common");
}

TEST_F(Players, ALostReplyDoesNotBlockLaterRequestsAndReportsWaitTheirTurn) {
  UserDataModel& user = UserDataModel::instance();
  std::string toast;
  hooks::popups::Notice.Bind(this, [&](const std::string& text) { toast = text; });
  user.GetUserInfo(8, 1);
  // The request for user 8 loses its reply with the old connection. Later requests must not wait
  // behind it.
  Connect();
  Enter();
  user.ReportCheatUser(8);
  Answer<ReqCheatReport>();
  // Another player, but the same cooldown: it starts with the accepted report and covers reports
  // on anyone.
  user.ReportCheatUser(9);
  EXPECT_TRUE(IsIdle());
  // The wait is half an hour. Either number is accepted, since a moment may already have passed
  // since the report.
  EXPECT_THAT(toast, testing::ContainsRegex("29|30"));
}

// A refused report says only that the request failed, in a toast, and starts no cooldown.
TEST_F(Players, ARefusedReportToastsThatTheRequestFailed) {
  UserDataModel& user = UserDataModel::instance();
  std::vector<std::string> toasts;
  hooks::popups::Notice.Bind(this, [&](const std::string& text) { toasts.push_back(text); });
  Connect();
  Enter();
  user.ReportCheatUser(8);
  Refuse<ReqCheatReport>(ErrorCode::IsMaintenance);
  EXPECT_THAT(refusals, testing::IsEmpty());
  EXPECT_THAT(toasts, testing::ElementsAre(Localize::Format("ERROR", 3)));
  // No cooldown started with the refusal, so the same report goes out at once.
  user.ReportCheatUser(8);
  EXPECT_EQ(Answer<ReqCheatReport>().AccId, 8u);
}

// After a report the next one waits its cooldown, told in minutes and, in its last minute, in seconds.
TEST_F(Players, AReportsWaitIsToldInMinutesThenInSeconds) {
  UserDataModel& user = UserDataModel::instance();
  std::vector<std::string> toasts;
  hooks::popups::Notice.Bind(this, [&](const std::string& text) { toasts.push_back(text); });
  Enter();
  user.ReportCheatUser(8);
  Answer<ReqCheatReport>();
  // Of 1800 seconds about 1200.5 remain, told as 20 minutes. After 1160 more about 40.5 remain,
  // told as 40 seconds. The half second keeps both readings off the edge of a unit.
  Run(599.5);
  user.ReportCheatUser(9);
  Run(1160);
  user.ReportCheatUser(9);
  // Only the first report reached the server; the two later calls ended in toasts.
  EXPECT_EQ(account::AskedCount(PacketId::CheatReport), 1);
  EXPECT_THAT(toasts, testing::ElementsAre(Localize::Format("UI", 830), "You can report again in 20m.",
                                           "You can report again in 40s."));
}

// The ranking is asked for at most once in its cycle of the device's clock; a refused read leaves the next one free.
TEST_F(Players, TheRankingIsAskedAgainOnlyOnceItsCycleHasPassed) {
  struct View : IRankUI, Tracked {
    void OnRankUpdate() override { ++updates; }
    int updates = 0;
  } view;
  UserDataModel& user = UserDataModel::instance();
  Enter();
  user.UpdateRank(&view, 10);
  Refuse<ReqGetMainStageRanking>();
  // The refused read did not start the cycle, so asking again at once does send a request.
  user.UpdateRank(&view, 10);
  EXPECT_EQ(Answer<ReqGetMainStageRanking>().Bottom, 10);
  EXPECT_EQ(view.updates, 1);

  // The cycle is 900 seconds: after 899 nothing is sent, and after 2 more the ranking is asked for
  // again.
  Run(899);
  user.UpdateRank(&view, 10);
  EXPECT_TRUE(IsIdle()) << "asked again within the cycle";
  EXPECT_EQ(view.updates, 1);

  Run(2);
  Answer<ReqGetMyMainStageRanking>();  // the clock's own read of the player's place, once a cycle
  user.UpdateRank(&view, 10);
  Answer<ReqGetMainStageRanking>();
  EXPECT_EQ(view.updates, 2);
}

TEST_F(Guild, IsReadWithItsPopupLockedAndLeftWhenTheServerKnowsNone) {
  EnterWithGuildResearch();
  GuildDataModel& guild = GuildDataModel::instance();
  QuestView popup;
  guild.SetItr(&popup);
  guild.SendMyGuildData(false);
  RspGetMyGuildInfo mine;
  mine.GuildData = std::make_shared<GuildInfoData>();
  Add(mine.GuildMember, {.AccId = 7, .Medal = 1});
  Add(mine.GuildMember, {.AccId = 3, .Medal = 1});
  Answer<ReqGetMyGuildInfo>(mine);
  // The popup stays locked until the last of the four replies, because the guild's data is
  // complete only then.
  EXPECT_TRUE(popup.locked);
  RspGetGuildMemberRanking ranking;
  Add(ranking.MedalRanking, {.AccId = 7, .PrimePoint = 1});
  Add(ranking.MedalRanking, {.AccId = 3, .PrimePoint = 1});
  Answer<ReqGetGuildMemberRanking>(ranking);
  Answer<ReqGetResearch>();
  Answer<ReqUpdatePlayerInfo>();
  EXPECT_FALSE(popup.locked);
  // Both members hold one medal. Account 7 is listed first in the ranking but still stands second,
  // behind account 3.
  EXPECT_EQ(guild.prevMyRank, 2);
  // Giving 25 diamonds adds two medals, 1 to 3, and puts the player first. The comparison of
  // pointers shows that the list holds the very object the model calls its own.
  guild.AddDiaMedal(25);
  EXPECT_EQ(guild.memberList.front(), guild.member);
  EXPECT_EQ(guild.member->Medal, 3);

  guild.SendMyGuildData(true);
  // An accepted reply that names no guild means that the player belongs to none: the membership is
  // dropped, and the popup is released here without the further reads.
  Answer<ReqGetMyGuildInfo>();
  EXPECT_FALSE(Server_Data_Info_Script::instance().isGuild);
  EXPECT_FALSE(popup.locked);
  // Leaving in this way also sets a time before which no other guild can be joined.
  EXPECT_GT(store.sPlayerData->GuildJoinableTime, snapshot.ServerTime);
}

// A founding costs its diamonds once the server agrees, and only where the reply names the guild; the model words
// every refusal itself, so none opens the notice.
TEST_F(Guild, AFoundingCostsItsDiamondsOnlyWhenTheReplyNamesTheGuild) {
  ChangeTables([](DataTables& tables) { AddRow(tables.GuildSystemTable.Guild_Mark, {eGuildMarkName::GMN_01}); });
  snapshot.MainStageData->MaxClearId = GameConst::GUILD_CREATE_STAGE_NUMBER;
  // Five diamonds above the price, so the balance after the founding is 5 and neither 0 nor the
  // full sum.
  Add(snapshot.FinanceData, {IT_Dia, GameConst::GUILD_CREATE_DIA_COST + 5});
  Enter();
  GuildDataModel& guild = GuildDataModel::instance();
  const GuildInfoData band{.GuildName = "Band",
                           .Mark = eGuildMarkName::GMN_01,
                           .JoinType = eGuildJoinType::GJT_JoinFreedom,
                           .LangType = eGuildUserLanguagetype::GULT_Global};
  std::vector<ErrorCode> heard;
  const auto hear = [&](ErrorCode verdict) { heard.push_back(verdict); };

  ASSERT_EQ(guild.SendCreateGuild(band, hear), ErrorCode::Success);
  Refuse<ReqCreateGuild>(ErrorCode::DuplicatedOrFatal);
  ASSERT_EQ(guild.SendCreateGuild(band, hear), ErrorCode::Success);
  // An accepted reply without a guild counts as unreadable: nothing is charged and no membership
  // begins.
  Answer<ReqCreateGuild>();
  EXPECT_EQ(store.Get_Currency(IT_Dia), GameConst::GUILD_CREATE_DIA_COST + 5);
  EXPECT_FALSE(store.isGuild);

  ASSERT_EQ(guild.SendCreateGuild(band, hear), ErrorCode::Success);
  RspCreateGuild founded;
  founded.GuildData = std::make_shared<GuildInfoData>(band);
  founded.GuildDetail = std::make_shared<GuildDetail>();
  Answer<ReqCreateGuild>(founded);
  EXPECT_EQ(store.Get_Currency(IT_Dia), 5);
  EXPECT_TRUE(store.isGuild);
  EXPECT_THAT(heard,
              testing::ElementsAre(ErrorCode::DuplicatedOrFatal, ErrorCode::ReplyUnreadable, ErrorCode::Success));
  EXPECT_THAT(refusals, testing::IsEmpty());
  // Turned down by the client itself through the return value, without a request.
  EXPECT_EQ(guild.SendCreateGuild(band, hear), ErrorCode::InvalidRequest) << "already in a guild";
}

// A guild ranked where no reward row reaches takes its ranking reward all the same, and is paid nothing.
TEST_F(Guild, ARankBeyondTheRewardRowsTakesTheRewardAndPaysNothing) {
  EnterWithGuildResearch();
  GuildDataModel& guild = GuildDataModel::instance();
  // No other members, so the player is the guild's only one.
  JoinAGuild({});
  guild.SendPrevRank();
  RspGetPrevGuildRanking previous;
  previous.PrevMyGuildRankingData = std::make_shared<GuildMedalRankingData>(GuildMedalRankingData{.Rank = 3});
  Answer<ReqGetPrevGuildRanking>(previous);
  // A rank of 3 makes the reward claimable even though it turns out to be worth nothing.
  ASSERT_TRUE(guild.CanClaimGuildReward());

  std::vector<ErrorCode> heard;
  guild.SendGuildMedalReward([&](ErrorCode verdict) { heard.push_back(verdict); });
  Answer<ReqGetGuildMedalReward>();
  EXPECT_THAT(heard, testing::ElementsAre(ErrorCode::Success));
  // Recording the claim matters although nothing is paid: it is what stops the reward from being
  // offered again.
  EXPECT_TRUE(guild.myMedalRank->IsGetGuildReward);
  EXPECT_FALSE(guild.CanClaimGuildReward());
  EXPECT_TRUE(IsIdle());
}

// The drawn row of the diamond payback becomes the player's own, whatever account the server's copy of it names.
TEST_F(Guild, ADrawnPaybackRowStaysThePlayersOwn) {
  EnterWithGuildResearch();
  GuildDataModel& guild = GuildDataModel::instance();
  JoinAGuild({3});
  // Remembered before the draw, so the check is on the 50 gained and not on the whole balance.
  const int64_t diamonds = store.Get_Currency(IT_Dia);

  std::vector<ErrorCode> heard;
  account::AskDiaDraw([&](ErrorCode verdict) { heard.push_back(verdict); });
  RspGetGuildMemberDiaReward drawn;
  drawn.Rewards.FinanceRewards.push_back({IT_Dia, 50});
  // The row names no account. The model has to put it in the place of account 7's row, or the
  // player's own entry could not be found again by number.
  drawn.DiaRank = std::make_shared<GuildMemberDiaRankData>(GuildMemberDiaRankData{.RewardIdx = 2, .RewardDia = 50});
  Answer<ReqGetGuildMemberDiaReward>(drawn);
  EXPECT_THAT(heard, testing::ElementsAre(ErrorCode::Success));
  EXPECT_EQ(store.Get_Currency(IT_Dia), diamonds + 50);
  const auto own = rules::FindBy(guild.diaRank, &GuildMemberDiaRankData::AccId, uint64_t{7});
  ASSERT_TRUE(own);
  // The list and the model's own pointer must share one object; otherwise the popup and the list
  // could show different states.
  EXPECT_EQ(own, guild.myDiaRank);
  EXPECT_TRUE(own->IsGetMemberReward);
  EXPECT_EQ(own->RewardDia, 50);
  EXPECT_EQ(own->RewardIdx, 2);
  const auto other = rules::FindBy(guild.diaRank, &GuildMemberDiaRankData::AccId, uint64_t{3});
  ASSERT_TRUE(other);
  // The other member's row must be untouched by the player's draw.
  EXPECT_FALSE(other->IsGetMemberReward);
  EXPECT_EQ(other->RewardDia, 0);
}

TEST_F(Guild, IsLockedWhileItsSeasonIsSettled) {
  Enter();
  GuildDataModel& guild = GuildDataModel::instance();
  // Kept because the next call moves the season's end on; it is put back once the clock has been
  // set, so that the season has ended ten minutes ago.
  const DateTime end = guild.EndTime;
  guild.GuildSeasonAdd();
  // Entering on the day itself keeps the day change out of the way.
  UpdateInfo::SetAccessTime(end.AddMinutes(10));
  guild.EndTime = end;
  Run(2);
  EXPECT_TRUE(guild.isInseption);
  guild.SendComment("hello");
  // While the season is settled the guild is locked, so the comment is not sent.
  EXPECT_TRUE(IsIdle());

  // The time given by seasonCalc is when settling is over. Once the clock passes it, the guild is
  // read again and the lock is lifted.
  UpdateInfo::SetServerTime(guild.seasonCalc());
  Run(2);
  Answer<ReqGetMyGuildInfo>();
  EXPECT_FALSE(guild.isInseption);
  // The new season ends exactly seven days after the old one, however long the settling took.
  EXPECT_EQ(guild.EndTime, end.AddDays(7));
}

}  // namespace
