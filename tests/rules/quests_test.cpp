/*
 * Drives the quest, achievement, roulette and season rules against one small account. The three
 * fixture names are aliases of RulesTest, which provides the tables, the account and the current
 * time, so they differ just in the suite that a test is reported under. A typical test adds quests
 * with Quest(), lets CountAction, RecheckQuests, ResetDay or a deck request work on the account,
 * and reads the result through the pointer it kept. Claims then turn reached quests into rewards
 * and may open what follows.
 */
#include "protocol/messages/companions.h"
#include "protocol/messages/shop.h"
#include "rules/calendar.h"
#include "rules/decks.h"
#include "rules/quest_counting.h"
#include "rules/quest_state.h"
#include "rules/request.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eQuestGroupType;
using enum eQuestStatusType;
using enum eRecordDataType;
using enum eUserActionType;
using testing::ElementsAre;
using testing::FieldsAre;
using Quests = RulesTest;
using Achievements = RulesTest;
using Calendar = RulesTest;

// Matches a pointer to a quest by count and state and ignores its first field, the index. Pointee
// doesn't match a null pointer, so the matcher also proves that a looked-up quest exists.
auto Stands(int count, eQuestStatusType state) { return testing::Pointee(FieldsAre(testing::_, count, state)); }

// The rows run one after another on the same account, so quests of earlier rows are still there
// and may count too. That does no harm, because each row checks just its own quest, right after
// its own action.
TEST_F(Quests, EachActionCountsInItsOwnWay) {
  struct Case {
    const char* what;
    cQuestBase row;
    int before;
    Action action;
    ActionDetails details;
    int after;
    eQuestStatusType state;
  };
  // Traced through: the repeat quest goes from 3 to 4, past its RepeatCount of 3, and stays
  // active. The weapon merge would reach 4 + 10 = 14 and is cut to 5. Play time replaces 25 with
  // 10, while arena points add 50 + 30 = 80. The relic quest counts 1 instead of the amount 5,
  // since the record decides. The kill quest counts twice, once because the record of 150 reaches
  // 100 and once because the streak of 120 does. The stage quest reaches 1 of 1 yet stays active.
  const Case cases[] = {
      {"a repeat quest counts on",
       {.QuestGroupType = QGT_RepeatQuest, .UserActionType = UAT_ArenaPlay, .RepeatCount = 3},
       3,
       Action::ArenaPlay,
       {},
       4,
       QST_ActiveQuest},
      {"others are clamped",
       {.UserActionType = UAT_WeaponMergeCount, .RepeatCount = 5},
       4,
       Action::WeaponMerge,
       {10},
       5,
       QST_ActiveQuestAchieve},
      {"play time is set",
       {.UserActionType = UAT_PlayTime, .RepeatCount = 60},
       25,
       Action::PlayTime,
       {10},
       10,
       QST_ActiveQuest},
      {"points are added",
       {.UserActionType = UAT_ArenaPointAchieve, .RepeatCount = 99},
       50,
       Action::ArenaPoints,
       {30},
       80,
       QST_ActiveQuest},
      {"a record stands in for the amount",
       {.UserActionType = UAT_RelicLevelCount,
        .RecordDataUseType = RDT_AndroidDungeon_MaxKillCount,
        .PurposeCount = 100,
        .RepeatCount = 9},
       0,
       Action::RelicLevelUp,
       {5},
       1,
       QST_ActiveQuest},
      {"kills count by record and by streak",
       {.UserActionType = UAT_AndroidDungeonKillCount,
        .RecordDataUseType = RDT_AndroidDungeon_MaxKillCount,
        .PurposeCount = 100,
        .RepeatCount = 2},
       0,
       Action::AndroidKills,
       {120},
       2,
       QST_ActiveQuestAchieve},
      {"another summon kind",
       {.UserActionType = UAT_SummonCount, .RepeatCount = 1, .SummonSystemType = eSummonSystemType::SST_Ring},
       0,
       Action::Summon,
       {.summon = eSummonSystemType::SST_Weapon},
       0,
       QST_ActiveQuest},
      {"a skill that is not owned",
       {.UserActionType = UAT_SkillAchieve},
       0,
       Action::SkillAcquired,
       {},
       0,
       QST_ActiveQuest},
      {"a target stage waits for the recheck",
       {.UserActionType = UAT_StageClear,
        .PurposeCount = 5,
        .RepeatCount = 1,
        .KlvModeType = eKlvModeType::KMT_MainMode},
       0,
       Action::StageClear,
       {},
       1,
       QST_ActiveQuest},
  };
  // This equals the PurposeCount of the stage row, so the target is already cleared. The row still
  // expects an active quest, which shows that the action alone doesn't complete it.
  account.MainStageData->MaxClearId = 5;
  // Has to come before the loop: two rows with a PurposeCount of 100 rely on this record being
  // above it.
  UpdateRecord(account, RDT_AndroidDungeon_MaxKillCount, 150);
  for (const Case& c : cases) {
    const auto quest = Quest(c.row, c.before);
    CountAction(tables, account, c.action, c.details);
    EXPECT_THAT(quest, Stands(c.after, c.state)) << c.what;
  }
}

// No deck holds the companion here, so the action has nothing to count. The daily quest is still
// brought in line: its count of 4 is cut to the RepeatCount of 3 and it becomes achieved. The
// repeat quest keeps both count and state.
TEST_F(Quests, ACompanionDeckWithoutTheCompanionLeavesARepeatQuestAsItStands) {
  const auto repeat = Quest({.QuestGroupType = QGT_RepeatQuest,
                             .UserActionType = UAT_CompanionEquip,
                             .RepeatCount = 3,
                             .CompanionType = eCompanionType::CT_Andy},
                            3);
  const auto other = Quest({.QuestGroupType = QGT_DailyQuest,
                            .UserActionType = UAT_CompanionEquip,
                            .RepeatCount = 3,
                            .CompanionType = eCompanionType::CT_Andy},
                           4);
  // An inactive state makes an unwanted update visible, since a refreshed quest would come out as
  // active or achieved.
  repeat->State = QST_InactiveQuest;
  CountAction(tables, account, Action::CompanionEquip, {});
  EXPECT_THAT(repeat, Stands(3, QST_InactiveQuest));
  EXPECT_THAT(other, Stands(3, QST_ActiveQuestAchieve));
}

// An accepted pet deck counts once, a refused one not at all.
TEST_F(Quests, EachAcceptedPetDeckCountsOnce) {
  const auto quest = Quest({.QuestGroupType = QGT_DailyQuest, .UserActionType = UAT_PetEquip, .RepeatCount = 2});
  EquipItemData pet;
  pet.ItemType = eItemType::IT_Pet_Normal_6;
  pet.Amount = 1;
  Add(account.sPetData, pet);
  account.sPlayerData->PetDeck.resize(3);
  // The request carries the whole list of presets, so the test edits a copy and leaves the
  // account's own decks to Apply.
  std::vector<PetDeck> presets = account.sPlayerData->PetDeck;
  presets[0].Slot[0] = eItemType::IT_Pet_Normal_6;
  const Asking asking{.tables = tables, .now = now};
  ASSERT_EQ(Apply(asking, account, ReqSetPetDeck{presets}), ErrorCode::Success);
  EXPECT_THAT(quest, Stands(1, QST_ActiveQuest));
  presets[1].Slot[0] = eItemType::IT_Weapon_Normal_8;  // not a pet of the account
  // The first preset is still valid, so one bad slot is enough to refuse the whole list, and the
  // count stays at 1.
  EXPECT_EQ(Apply(asking, account, ReqSetPetDeck{presets}), ErrorCode::InvalidRequest);
  EXPECT_THAT(quest, Stands(1, QST_ActiveQuest));
  // The list again holds just the pet in the first preset, as in the first request, and it still
  // counts. What counts is the accepted request, not a change in the deck.
  presets[1].Slot[0] = eItemType::IT_None;
  ASSERT_EQ(Apply(asking, account, ReqSetPetDeck{presets}), ErrorCode::Success);
  EXPECT_THAT(quest, Stands(2, QST_ActiveQuestAchieve));
}

// An accepted skill or companion deck counts once for a quest whose skill or companion stands in the main deck, a
// refused one not at all.
TEST_F(Quests, EachAcceptedSkillOrCompanionDeckCountsOnce) {
  // A RepeatCount of 2 lets the test tell the steps apart: one accepted deck leaves the quest
  // active at 1, the second completes it.
  const auto skill_quest = Quest({.QuestGroupType = QGT_DailyQuest,
                                  .UserActionType = UAT_SkillEquip,
                                  .RepeatCount = 2,
                                  .SkillNumberIDX = eSkillNumberIDX::SN_Luna_Slash});
  const auto companion_quest = Quest({.QuestGroupType = QGT_DailyQuest,
                                      .UserActionType = UAT_CompanionEquip,
                                      .RepeatCount = 2,
                                      .CompanionType = eCompanionType::CT_Andy});
  Add(account.sSkillData, {.SkillIdx = eSkillNumberIDX::SN_Luna_Slash});
  Add(account.sCompanionData, {.Type = eCompanionType::CT_Andy});
  account.MainStageData->SkillDeck.resize(1);
  account.MainStageData->CompanionDeck.resize(1);
  std::vector<SkillDeck> skills(1);
  skills[0].Slot[0] = eSkillNumberIDX::SN_Luna_Slash;
  std::vector<CompanionDeck> companions(1);
  companions[0].Slot[0] = eCompanionType::CT_Andy;
  const Asking asking{.tables = tables, .now = now};
  const eKlvModeType main = eKlvModeType::KMT_MainMode;

  ASSERT_EQ(Apply(asking, account, ReqSetSkillDeck{main, skills}), ErrorCode::Success);
  ASSERT_EQ(Apply(asking, account, ReqSetCompanionDeck{main, companions}), ErrorCode::Success);
  EXPECT_THAT(skill_quest, Stands(1, QST_ActiveQuest));
  EXPECT_THAT(companion_quest, Stands(1, QST_ActiveQuest));

  // The decks are the same as those just accepted, so the mode alone causes the refusal. Both
  // counts must stay at 1, which shows that a refused request doesn't reach the counting.
  EXPECT_EQ(Apply(asking, account, ReqSetSkillDeck{eKlvModeType::KMT_Arena, skills}), ErrorCode::InvalidRequest);
  EXPECT_EQ(Apply(asking, account, ReqSetCompanionDeck{eKlvModeType::KMT_Arena, companions}),
            ErrorCode::InvalidRequest);
  EXPECT_THAT(skill_quest, Stands(1, QST_ActiveQuest));
  EXPECT_THAT(companion_quest, Stands(1, QST_ActiveQuest));

  // Sends the very decks that are already set. They count again, which takes both quests from 1 to
  // their target of 2.
  ASSERT_EQ(Apply(asking, account, ReqSetSkillDeck{main, skills}), ErrorCode::Success);
  ASSERT_EQ(Apply(asking, account, ReqSetCompanionDeck{main, companions}), ErrorCode::Success);
  EXPECT_THAT(skill_quest, Stands(2, QST_ActiveQuestAchieve));
  EXPECT_THAT(companion_quest, Stands(2, QST_ActiveQuestAchieve));
}

// Both quests belong to day 3. On day 2 the arena play is ignored and the advert counts; on day 3
// both count. That gives 1 for the arena quest and 2 for the advert quest.
TEST_F(Quests, GuideQuestsWaitForTheirDayExceptForSomeActions) {
  const auto gated = Quest({.QuestGroupType = QGT_GuideQuest, .UserActionType = UAT_ArenaPlay, .RepeatCount = 9});
  const auto free = Quest({.QuestGroupType = QGT_GuideQuest, .UserActionType = UAT_ViewAdsCount, .RepeatCount = 9});
  // The rows need the indexes of the quests, so they can be assigned only after both quests exist.
  tables.Quest_DataTable.GuideQuestBase.Assign({{gated->QuestIdx, 3}, {free->QuestIdx, 3}});
  for (const int day : {2, 3}) {
    account.sAttendanceCount = day;
    CountAction(tables, account, Action::ArenaPlay);
    CountAction(tables, account, Action::ViewAd);
  }
  EXPECT_EQ(gated->Count, 1);
  EXPECT_EQ(free->Count, 2);
}

// The second call repeats the time 1, so nothing moves. The third moves the time but passes false.
// That leaves the first and the fourth call to step the guild quest, which needs two steps, and
// the fourth is the one that returns true.
TEST_F(Quests, GuildPlayTimeStepsOnlyWhenThePlayTimeMoves) {
  Quest({.UserActionType = UAT_PlayTime, .RepeatCount = 60});
  Quest({.UserActionType = UAT_GuildQuestPlayTime, .RepeatCount = 2});
  EXPECT_FALSE(CountPlayTime(tables, account, 1, true));
  EXPECT_FALSE(CountPlayTime(tables, account, 1, true));
  EXPECT_FALSE(CountPlayTime(tables, account, 2, false));
  EXPECT_TRUE(CountPlayTime(tables, account, 3, true));
}

// Covers quests whose goal was met before they were given. Level 10 meets a purpose of 10 but not
// of 11. The record rows compare for equality: a record of 5 meets a purpose of 5 and not one of
// 1, unlike the counting by action, where a record of 150 serves a purpose of 100.
TEST_F(Quests, TheRecheckFindsWhatTheAccountAlreadyHas) {
  account.sCharacterData->Level = 10;
  // The filled glove slot is what meets the armour quest, although the item in it is a weapon. The
  // ring and pet quests stay open because nothing is equipped for them.
  Add(account.sEquipSlotData, {eEquipmentSlotType::EST_Glove, eItemType::IT_Weapon_Normal_8});
  UpdateRecord(account, RDT_Arena_MaxPlayCount, 5);
  const std::pair<cQuestBase, bool> cases[] = {
      {{.UserActionType = UAT_CharacterLevelAchieve, .PurposeCount = 10, .RepeatCount = 1}, true},
      {{.UserActionType = UAT_CharacterLevelAchieve, .PurposeCount = 11, .RepeatCount = 1}, false},
      {{.UserActionType = UAT_ArmorEquip, .RepeatCount = 1}, true},
      {{.UserActionType = UAT_RingEquip, .RepeatCount = 1}, false},
      {{.UserActionType = UAT_PetEquip, .RepeatCount = 1}, false},
      {{.RecordDataUseType = RDT_Arena_MaxPlayCount, .PurposeCount = 5, .RepeatCount = 1}, true},
      {{.RecordDataUseType = RDT_Arena_MaxPlayCount, .PurposeCount = 1, .RepeatCount = 1}, false},
  };
  for (const auto& [row, met] : cases) {
    const auto quest = Quest(row);
    RecheckQuests(tables, account);
    EXPECT_EQ(quest->State == QST_ActiveQuestAchieve, met) << quest->QuestIdx;
  }
}

// Every type gets 60 and then the lower 50, which separates the three ways: keeping the best gives
// 60, adding up gives 110, and a type that isn't kept reads as 0.
TEST_F(Quests, RecordsKeepTheBestOrAddUpOrAreNotKept) {
  const std::pair<eRecordDataType, int> cases[] = {{RDT_MainStage_MaxClearStage, 60},
                                                   {RDT_Character_MaxLevel, 60},
                                                   {RDT_Arena_MaxPlayCount, 110},
                                                   {RDT_RandomOptionConversion_Change, 110},
                                                   {RDT_GoldGrowth_SuperAttackPower, 0}};
  for (const auto& [type, expected] : cases) {
    UpdateRecord(account, type, 60);
    UpdateRecord(account, type, 50);
    EXPECT_EQ(RecordCount(account, type), expected) << EnumName(type);
  }
}

// A count of 7 with a RepeatCount of 3 holds two whole multiples, so the reward is paid twice, 20
// gold in all, and 7 - 6 = 1 remains. A repeat quest is claimable while still active, as its count
// decides. The second claim fails because 1 is below 3.
TEST_F(Quests, ARepeatQuestPaysWholeMultiplesAndKeepsTheRest) {
  const auto quest = Quest({.QuestGroupType = QGT_RepeatQuest, .RepeatCount = 3, .RewardIDX = 1}, 7);
  const auto claim = ClaimQuest(tables, account, quest->QuestIdx);
  ASSERT_TRUE(claim);
  EXPECT_THAT(claim->reward.FinanceRewards, ElementsAre(FieldsAre(eItemType::IT_Gold, 20)));
  EXPECT_THAT(quest, Stands(1, QST_ActiveQuest));
  EXPECT_FALSE(ClaimQuest(tables, account, quest->QuestIdx));
}

// The claimed quest leaves the list and its NextIDX takes its place at count 0. MainQuestIdx has
// to move along with it, as it names the current main quest apart from the list.
TEST_F(Quests, AMainQuestGivesWayToTheNext) {
  Quest({.QuestIDX = 1, .NextIDX = 2, .QuestGroupType = QGT_MainQuest})->State = QST_ActiveQuestAchieve;
  ASSERT_TRUE(ClaimQuest(tables, account, 1));
  EXPECT_EQ(account.sQuestData->MainQuestIdx, 2);
  EXPECT_THAT(account.sQuestData->QuestInfo, ElementsAre(testing::Pointee(FieldsAre(2, 0, QST_ActiveQuest))));
}

// Both quests are achieved and both name a follower. The batch claim of quest 2 succeeds but
// leaves quest 4 unopened, while the single claim of quest 1 adds quest 3.
TEST_F(Quests, OnlyASingleClaimOpensTheQuestThatFollows) {
  Quest({.QuestIDX = 1, .NextIDX = 3, .QuestGroupType = QGT_DailyQuest})->State = QST_ActiveQuestAchieve;
  Quest({.QuestIDX = 2, .NextIDX = 4, .QuestGroupType = QGT_DailyQuest})->State = QST_ActiveQuestAchieve;
  ASSERT_TRUE(ClaimQuests(tables, account, std::vector{2}, now));
  EXPECT_FALSE(account.FindQuest(4));
  ASSERT_TRUE(ClaimQuest(tables, account, 1));
  EXPECT_THAT(account.FindQuest(3), Stands(0, QST_ActiveQuest));
}

TEST_F(Quests, ADailyQuestPaysItsAdvertRewardSecondOrAtOnceWithAdvertRemoval) {
  const auto daily = Quest({.QuestGroupType = QGT_DailyQuest, .RewardIDX = 1, .AdsRewardIDX = 2});
  // These two counters show which part of a claim counts as what: a finished daily quest or a
  // viewed advert.
  const auto dailies_done = Quest({.UserActionType = UAT_DailyQuestCompleteCount, .RepeatCount = 9});
  const auto adverts_seen = Quest({.UserActionType = UAT_ViewAdsCount, .RepeatCount = 9});
  const std::vector<int> batch{daily->QuestIdx};
  // A refused claim has no value, so value() throws and fails the test at that point instead of
  // yielding an empty list.
  const auto paid = [&] { return ClaimQuests(tables, account, batch, now).value().reward.FinanceRewards; };
  const auto gold = FieldsAre(eItemType::IT_Gold, 10);
  const auto diamonds = FieldsAre(eItemType::IT_Dia, 3);

  daily->State = QST_ActiveQuestAchieve;
  EXPECT_THAT(paid(), ElementsAre(gold));
  // The same batch is claimed again without touching the quest: the first claim left it open for
  // the advert reward, and this one closes it.
  EXPECT_THAT(paid(), ElementsAre(diamonds));
  EXPECT_FALSE(CanClaimQuest(tables, account, daily->QuestIdx));

  daily->State = QST_ActiveQuestAchieve;
  account.sPlayerData->IsAdsSkip = true;
  EXPECT_THAT(paid(), ElementsAre(gold, diamonds));
  // The daily counter steps at the first claim and at the combined one, not at the advert claim.
  // The advert counter steps at the advert claim and at the combined one, so both end at 2.
  EXPECT_EQ(dailies_done->Count, 2);
  EXPECT_EQ(adverts_seen->Count, 2);
}

// The finished quest stands first in each batch. If claims were paid while the list is walked, its
// state would have changed before the repeated, unfinished or unknown index 404 was met. The
// unchanged state shows that the whole batch is checked before anything is paid.
TEST_F(Quests, ABatchWithARepeatedOrUnfinishedQuestPaysNothing) {
  const auto done = Quest({.RewardIDX = 1});
  const auto unfinished = Quest({.RewardIDX = 1});
  done->State = QST_ActiveQuestAchieve;
  for (const int other : {done->QuestIdx, unfinished->QuestIdx, 404}) {
    EXPECT_FALSE(ClaimQuests(tables, account, std::vector{done->QuestIdx, other}, now));
    EXPECT_EQ(done->State, QST_ActiveQuestAchieve);
  }
}

TEST_F(Quests, APaidPassTrackIsListedAndClaimableOnlyOnceBought) {
  const auto paid_track = static_cast<eQuestGroupType>(5);
  // This row ties the quest group to goods 9, and the purchase history of those goods decides
  // whether the track is open.
  AddRow(tables.Quest_DataTable.PassSystemAttribute, {.PaidQuestGroupType = paid_track, .GoodsIDX = 9});
  const auto quest = Quest({.QuestSystemType = eQuestSystemType::QST_PassQuest, .QuestGroupType = paid_track});
  quest->State = QST_ActiveQuestAchieve;
  const auto purchase = Add(account.sBuyGoodsHistory, {.GoodsIdx = 9});
  // The quest is achieved from the start, so the purchase is the only thing that varies. The value
  // of bought also serves as the expected length of the pass list: 0 before buying, 1 after.
  for (const int bought : {0, 1}) {
    purchase->BuyCount = bought;
    EXPECT_EQ(CountOf(ListQuests(tables, account, OpenPassTracks(tables, account)).PassList), bought);
    EXPECT_EQ(CanClaimQuest(tables, account, quest->QuestIdx), bought == 1);
  }
}

TEST_F(Achievements, StepZeroMeansNotStartedAndEachClaimTakesOneStep) {
  for (const int group : {1, 2}) {
    for (const int step : {1, 2}) {
      AddRow(tables.Quest_DataTable.AchievementBase, {.AchievementGroupIDX = group,
                                                      .AchievementStep = step,
                                                      .RecordDataUseType = RDT_Arena_MaxPlayCount,
                                                      .PurposeCount = 10 * step,
                                                      .RewardIDX = step});
    }
  }
  auto& entries = account.sQuestData->AchievementInfo;
  // Each entry is a group and a step. Groups 0 and 19 have no rows and are dropped, the step 99 of
  // group 2 is lowered to its last step, 2, and group 1 keeps step 0.
  for (const AchievementInfo entry : {AchievementInfo{0, 3}, {1, 0}, {2, 99}, {19, 1}}) Add(entries, entry);
  TidyAchievements(tables, account);
  EXPECT_THAT(entries, ElementsAre(testing::Pointee(FieldsAre(1, 0)), testing::Pointee(FieldsAre(2, 2))));

  // A record of 20 meets both purposes of group 1, 10 and 20, at once. Each claim still moves it
  // by a single step, so the loop needs two rounds. Group 2 isn't listed, since it already stands
  // at its last step.
  UpdateRecord(account, RDT_Arena_MaxPlayCount, 20);
  for (const int step : {1, 2}) {
    const std::vector<int> claimable = ClaimableAchievements(tables, account, 1, 12);
    EXPECT_THAT(claimable, ElementsAre(1));
    EXPECT_TRUE(ClaimAchievements(tables, account, claimable));
    EXPECT_EQ(AchievementStep(account, 1), step);
  }
  // Group 1 has now reached its last step, so no step is left to claim.
  EXPECT_FALSE(ClaimAchievements(tables, account, std::vector{1}));
}

// The guild's missions are daily ones too: the server renews them at the same moment.
TEST_F(Calendar, ANewDayRenewsDailiesAndRoulettesAndOpensEachGuideQuestOnce) {
  const auto daily = Quest({.QuestGroupType = QGT_DailyQuest, .RepeatCount = 10}, 10);
  daily->State = QST_Questcomplete;
  const auto mission = Quest({.QuestGroupType = QGT_GuildQuest, .RepeatCount = 3}, 3);
  mission->State = QST_Questcomplete;
  const auto held_guide = Quest({.QuestGroupType = QGT_GuideQuest, .RepeatCount = 9}, 4);
  // Only the row is added, not a quest on the account, because the reset itself has to open quest
  // 7.
  AddRow(tables.Quest_DataTable.QuestBase,
         {.QuestIDX = 7, .QuestGroupType = QGT_GuideQuest, .UserActionType = UAT_DailyLoginCount, .RepeatCount = 9});
  // All three entries are due on day 7: a quest that the account already holds, one that it lacks,
  // and 404, which has no row and must be skipped.
  tables.Quest_DataTable.GuideQuestBase.Assign({{held_guide->QuestIdx, 7}, {7, 7}, {404, 7}});
  AddRow(tables.Roulette_DataTable.RoulettePublicData, {.RouletteIDX = 1, .MaxDrawTime = 5});
  AddRow(tables.Roulette_DataTable.RouletteDrawData, {1, 1, eGoodsSaleType::GST_Item, eItemType::IT_Dia, 100});
  // The second field equals MaxDrawTime and the next draw is two hours away, so a draw at the
  // present time is possible only once the reset has renewed both.
  const auto roulette = Add(account.sRoulettes, {1, 5, now.AddHours(2)});
  // One short of the day in the guide rows, so the reset brings the account to day 7.
  account.sAttendanceCount = 6;

  ResetDay(tables, account, now);
  // The daily quest and the guild mission restart at 0, and the guide quest already held keeps its
  // 4 rather than being opened afresh. The new guide quest starts at 1 because it counts daily
  // logins and the new day is one.
  EXPECT_THAT(account.sQuestData->QuestInfo, ElementsAre(Stands(0, QST_ActiveQuest), Stands(0, QST_ActiveQuest),
                                                         Stands(4, QST_ActiveQuest), Stands(1, QST_ActiveQuest)));
  // The renewed draw costs 100 diamonds, so 99 must not offer it and 100 must.
  for (const int diamonds : {99, 100}) {
    account.Finance_Client[eItemType::IT_Dia] = diamonds;
    EXPECT_EQ(AvailableDraw(tables, account, *roulette, now) != nullptr, diamonds == 100);
  }
}

// A free draw opens its cool-down and ten seconds more after the one before it; past the table's last draw none is
// left.
TEST_F(Calendar, TheNextDrawWaitsItsCoolTimeAndTenSeconds) {
  using enum eGoodsSaleType;
  // MaxDrawTime allows five draws but the table gets just two, so the last check shows that the
  // missing third row ends the draws.
  AddRow(tables.Roulette_DataTable.RoulettePublicData, {.RouletteIDX = 1, .MaxDrawTime = 5});
  for (const int number : {1, 2}) {
    AddRow(tables.Roulette_DataTable.RouletteDrawData,
           {.RouletteIDX = 1, .DrawTime = number, .GoodsSaleType = GST_Free, .CoolTime = 60});
  }
  const auto roulette = Add(account.sRoulettes, {.Idx = 1});
  const Asking asking{.tables = tables, .now = now};
  Paid paid;
  ASSERT_EQ(Apply(asking, account, ReqGetRouletteItem{1}, RspGetRouletteItem{}, paid), ErrorCode::Success);
  // The cool-down of 60 seconds plus ten makes 70, so 69 seconds are still too early and 70 are
  // enough.
  EXPECT_EQ(roulette->NextDrawTime, now.AddSeconds(70));
  EXPECT_EQ(AvailableDraw(tables, account, *roulette, now.AddSeconds(69)), nullptr);
  const cRouletteDrawData* second = AvailableDraw(tables, account, *roulette, now.AddSeconds(70));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->DrawTime, 2);

  ASSERT_EQ(Apply({.tables = tables, .now = now.AddSeconds(70)}, account, ReqGetRouletteItem{1}, {}, paid),
            ErrorCode::Success);
  EXPECT_EQ(AvailableDraw(tables, account, *roulette, now.AddDays(1)), nullptr);
}

TEST_F(Calendar, BoundariesGoByAccountAndWeekday) {
  // The new day of this account starts three minutes past midnight, not at midnight itself.
  EXPECT_EQ(NextDayBoundary(7, now), DateTime(2030, 5, 16, 0, 3));
  // 2030-05-19 is a Sunday. The seasons end on the coming Monday and Wednesday, never more than a week ahead; a
  // member who joined on a Sunday shares in the rewards from the Monday of the week after.
  struct Day {
    DateTime now;
    DateTime guild_end;
    DateTime arena_end;
    DateTime join_monday;
  };
  // A season end is never the present moment: Monday at midnight already yields the Monday after.
  // The guild end and the join Monday differ in the Sunday row alone, where the season ends the
  // next day, the 20th, but a new member waits until the 27th.
  const Day days[] = {
      {DateTime(2030, 5, 18, 23), DateTime(2030, 5, 20), DateTime(2030, 5, 22), DateTime(2030, 5, 20)},    // Saturday
      {DateTime(2030, 5, 19, 1), DateTime(2030, 5, 20), DateTime(2030, 5, 22), DateTime(2030, 5, 27)},     // Sunday
      {DateTime(2030, 5, 20), DateTime(2030, 5, 27), DateTime(2030, 5, 22), DateTime(2030, 5, 27)},        // Monday
      {DateTime(2030, 5, 21, 12), DateTime(2030, 5, 27), DateTime(2030, 5, 22), DateTime(2030, 5, 27)},    // Tuesday
      {DateTime(2030, 5, 22, 0, 1), DateTime(2030, 5, 27), DateTime(2030, 5, 29), DateTime(2030, 5, 27)},  // Wednesday
      {DateTime(2030, 5, 23, 9), DateTime(2030, 5, 27), DateTime(2030, 5, 29), DateTime(2030, 5, 27)},     // Thursday
  };
  for (const Day& day : days) {
    EXPECT_EQ(GuildSeasonEnd(day.now), day.guild_end) << day.now.ToString();
    EXPECT_EQ(ArenaSeasonEnd(day.now), day.arena_end) << day.now.ToString();
    EXPECT_EQ(JoinNextMonday(day.now), day.join_monday) << day.now.ToString();
  }
}

}  // namespace
}  // namespace rules
