/*
 * Drives the guild screens through taps and checks the outcome in the client's model, in the
 * widgets and in the server's own record. Apart from two cases that call a page's static function
 * directly, a case enters the game, changes the server's data or the data tables, opens the guild,
 * taps through a page and reads the results. The client works on its own copy of the account and
 * the guild, so a change made on the server counts there only after another read. Replaced tables
 * must likewise be in place before the widgets that use them are built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/shop/shop_model.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "rules/amounts.h"
#include "rules/record_search.h"
#include "rules/research.h"
#include "rules/shop.h"
#include "rules/stage_progress.h"
#include "screens/guild/guild_dungeon_page.h"
#include "screens/guild/guild_member_popups.h"
#include "screens/guild/guild_mission_shop_pages.h"
#include "screens/guild/guild_payback_page.h"
#include "screens/widgets/option_rows.h"
#include "server/administration.h"
#include "server/play/guild_content.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr auto kResearch = eResearchSystemType::RST_GuildResearch;

// Reads the client's copy of the account. Whether the server holds the same amount is a separate
// question, which the cases answer with `AccountDifferences`.
int64_t Held(eItemType item) { return rules::Currency(Store(), item); }

// A member of the world's first guild whose best boss attempt has passed its third step, with the guild open on
// its first page and the day's attendance taken.
struct GuildContentScreens : drive::Driver {
  // `before_opening` runs once the account is in the guild, before the guild popup is first made.
  explicit GuildContentScreens(const std::function<void()>& before_opening = {}) : Driver({.account = "mid"}) {
    // Entering comes first because the edits below take the account's id from the client's store.
    drive::Enter(*this);
    server::SetGuild(server(), Store().AccId, 1);
    server::EditAccount(server(), Store().AccId, [](rules::Account& account) {
      // The account may have no row for this dungeon yet, so one is added when it is missing. The
      // cleared step has to agree with the damage stored below, which is that of step 3.
      rules::FindOrAdd(account.sDungeonData, &DungeonData::ModeType, eKlvModeType::KMT_GuildBossDungeon)->MaxClearId =
          3;
      rules::AddCurrency(account, eItemType::IT_GuildBossSweepTicket, 5);
    });
    // Index 2 is the third row, so the stored damage is exactly the target of step 3. Reaching a
    // target counts as passing it, which makes the best step 3 and not 2.
    server().store.Edit<server::Account>(Store().AccId)->guild_boss_damage =
        Tables().KlvDungeon_DataTable.GuildBossRecommendedPower[2].StepDamage_BigInteger();
    // An edit made straight on the store is committed by hand before the client enters again.
    // `OpenResearchWith` edits through `EditAccount` alone and has no such step.
    server().store.Commit();
    Reenter();
    // The last moment before the popup exists. Tables replaced here shape the widgets that are
    // built once with the guild, such as the prize cards of the payback page.
    if (before_opening) before_opening();
    OpenGuild();
  }

  // Enters again and reads the guild, as the game does at its start.
  void Reenter() {
    drive::Reenter(*this);
    // The guild is read separately from the account, and the model is filled by the reply. Callers
    // can use `Model()` as soon as this method returns, because the replies are awaited here.
    Model().SendMyGuildData(false);
    drive::AwaitReplies(*this);
  }

  void OpenGuild() {
    Tap("Menu_Button");
    Wait(1);
    Tap("Guild_Button");
    Wait(1);
    drive::AwaitReplies(*this);
    // Rewards that come up on opening would cover the page and take the taps meant for it. The
    // loop ends once none is showing, and the limit of five keeps a popup that refuses to close
    // from hanging the run.
    for (int tap = 0; tap < 5 && Showing("Reward_Popup_UI"); ++tap) {
      Wait(0.5);
      Tap("Reward_Popup_UI");
    }
  }
  // Gives the account these amounts, and opens the guild on its research page.
  void OpenResearchWith(std::initializer_list<std::pair<eItemType, int64_t>> currencies) {
    // The amounts are added to what the account already holds, so an empty list only reloads the
    // client and opens the page. The capture copies the view of the list and not its elements, so
    // the edit has to run before this method returns.
    server::EditAccount(server(), Store().AccId, [currencies](rules::Account& account) {
      for (const auto& [item, amount] : currencies) rules::AddCurrency(account, item, amount);
    });
    Reenter();
    OpenGuild();
    TapAndWait("pageTab[3]");
  }
  // Returns once the replies are in and the screen has had half a second to follow, so both model
  // and widgets can be checked. A case that has to look at the time before a reply uses `Tap`
  // instead.
  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
    Wait(0.5);
  }
  // False for a node that does not exist as well as for a hidden one, so a negative check does not
  // prove that the path is right. Cases usually pair it with a positive check of the same path.
  bool Showing(std::string_view path) {
    const Node* node = Find(path);
    return node && node->active_in_hierarchy();
  }
  const server::Account& ServerRecord() { return *server().store.Read<server::Account>(Store().AccId); }
  // Looks the account up among the members of guild 1, the guild that the constructor put it in.
  // The -1 keeps an account that is no longer a member from passing for a member without medals.
  int ServerMedals() {
    const auto* guild = server().store.Read<server::StoredGuild>(1);
    for (const auto& member : guild->members) {
      if (member->AccId == Store().AccId) return member->Medal;
    }
    return -1;
  }
};

TEST(GuildContent, AStepGaugeShowsHundredthsAboveOnePercent) {
  // The share is rounded to hundredths, but anything under one percent stays at zero: 0.079 of 8
  // is 0.009875 and shows 0, while 0.0801 of 8 is 0.0100125 and shows 0.01. The two ties go to the
  // even hundredth, 0.125 to 0.12 and 0.375 to 0.38. Damage above the target, 9 of 8, is held at
  // 1.
  const struct {
    double damage, target;
    float shown;
  } cases[] = {{0, 8, 0}, {0.079, 8, 0}, {0.0801, 8, 0.01f}, {1, 8, 0.12f}, {3, 8, 0.38f}, {8, 8, 1}, {9, 8, 1}};
  for (const auto& [damage, target, shown] : cases) {
    EXPECT_FLOAT_EQ(GuildDungeonStepRewardVC::Percent(damage, target), shown) << damage << " of " << target;
  }
}

TEST(GuildContent, TheMissionsCountDownInBareTimeUnderADay) {
  // Each part is padded to two digits and no day is written. One day and 61 seconds puts "1d" in
  // front and keeps the same form behind it, with the hours at 00.
  EXPECT_EQ(GuildMissionPage::Countdown(TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 9)), "05:07:09");
  EXPECT_EQ(GuildMissionPage::Countdown(TimeSpan::FromSeconds(86400 + 61)), "1d 00:01:01");
}

// Claims the three reached steps with one tap, enters again to see that the server kept the claim,
// and only then sweeps. The medals of the claim and those of the sweep are therefore measured
// apart, each from its own starting count.
TEST(GuildContent, TheBossPaysItsReachedStepsOnceAndOpensItsSweep) {
  GuildContentScreens game;
  game.TapAndWait("pageTab[2]");
  ASSERT_EQ(Model().bossDungeon->MaxStep, 3);
  EXPECT_TRUE(game.Showing("guildPage/rewardVovDot"));
  const int medals = Model().member->Medal;
  const int64_t coins = Held(eItemType::IT_GuildCoin);
  game.TapAndWait("guildPage/rewardButton");
  game.TapAndWait("Guild_Dungeon_Reward_Popup_UI/allButton");
  EXPECT_EQ(Model().bossDungeon->ReceivedRewardStep, 3);
  EXPECT_GT(Held(eItemType::IT_GuildCoin), coins);
  // The expected medals come from the table, summed over steps 1 to 3. The sum matches the gain
  // only because none of these steps had been claimed before.
  int step_medals = 0;
  for (const auto& row : Tables().KlvDungeon_DataTable.GuildBossDungeon) {
    if (row.StepNumber <= 3) step_medals += row.GuildMedalPointReward;
  }
  EXPECT_EQ(Model().member->Medal, medals + step_medals);
  EXPECT_EQ(game.ServerMedals(), Model().member->Medal) << "the server counts the same medals";
  // An empty list is the pass: after the claim the client's account and the server's hold the
  // same.
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());

  game.Reenter();
  EXPECT_EQ(Model().bossDungeon->ReceivedRewardStep, 3) << "the claim is kept";
  EXPECT_EQ(Model().bossDungeon->MaxStep, 3);
  game.OpenGuild();
  game.TapAndWait("pageTab[2]");
  // With steps 1 to 3 claimed and step 4 not reached, nothing is left to claim, so the dot has to
  // stay away after a fresh read too.
  EXPECT_FALSE(game.Showing("guildPage/rewardVovDot"));
  game.TapAndWait("guildPage/sweepButton");
  ASSERT_TRUE(game.Showing("DungeonSweap_Popup_UI")) << "a reached step can be swept";
  const int before_sweep = Model().member->Medal;
  game.TapAndWait("DungeonSweap_Popup_UI/leftButton");
  EXPECT_GT(Model().member->Medal, before_sweep) << "a sweep brings medals";
  EXPECT_EQ(game.ServerMedals(), Model().member->Medal);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// The step rewards open with the first unclaimed step's row at the top of the window.
TEST(GuildContent, TheStepRewardsOpenOnTheFirstUnclaimedStep) {
  GuildContentScreens game;
  game.TapAndWait("pageTab[2]");
  game.TapAndWait("guildPage/rewardButton");
  game.TapAndWait("Guild_Dungeon_Reward_Popup_UI/allButton");
  // The claim's own reward popup lies over the list and has to go before the list can be closed.
  for (int tap = 0; tap < 5 && game.Showing("Reward_Popup_UI"); ++tap) game.TapAndWait("Reward_Popup_UI");
  ASSERT_EQ(Model().bossDungeon->ReceivedRewardStep, 3);
  game.TapAndWait("Guild_Dungeon_Reward_Popup_UI/Close");
  // The position under test is the one set on opening, so the list is closed and opened again
  // after the claim.
  game.TapAndWait("guildPage/rewardButton");
  const Node& list = game.Get("Guild_Dungeon_Reward_Popup_UI/scroll");
  const float window_top = list.Get<ScrollView>()->offset().y;
  // Were the list to fit its window, the offset would stay at 0 and the comparison below would say
  // nothing about the fourth step.
  ASSERT_GT(window_top, 0) << "the list has more steps than its window holds";
  const GuildDungeonRewardSlot* fourth = nullptr;
  for (const GuildDungeonRewardSlot* slot : list.GetAllBelow<GuildDungeonRewardSlot>()) {
    // `data.data` holds the step number. With steps 1 to 3 claimed, the first unclaimed one is 4;
    // slots that are not in use are passed over.
    if (slot->node()->active_in_hierarchy() && slot->data.data == 4) fourth = slot;
  }
  ASSERT_TRUE(fourth);
  // A row's y falls below zero as the list goes down, while the scroll offset grows, so the sign
  // is turned before the two are compared.
  EXPECT_NEAR(-fourth->node()->rect()->TopLeft().y, window_top, 0.5f);
}

// A step's reward lists every pair of its reward row, an item that is no currency among them, in the row's order.
TEST(GuildContent, AStepRewardListsEveryPairOfItsRow) {
  GuildContentScreens game;
  constexpr auto kBox = eItemType::IT_FixedRewardBox;
  const cItem* box = Tables().Item_DataTable.Item.Find(&cItem::ItemType, kBox);
  // The box has to lie outside the currencies, or the case would pass even if the list showed
  // nothing but currencies.
  ASSERT_TRUE(box && box->ItemGroupType != eItemGroupType::IGT_Finance);
  const int first_step = Tables().KlvDungeon_DataTable.GuildBossDungeon[0].StepReward;
  // The rows are changed in a copy of the tables, which then replaces the current instance as a
  // whole.
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  std::vector<cFixReward> rows(tables->Reward_DataTable.FixReward.begin(), tables->Reward_DataTable.FixReward.end());
  std::vector<eItemType> listed;
  for (cFixReward& row : rows) {
    if (row.RewardIDX != first_step) continue;
    // The row needs a real first pair, so that something follows the box and the order can be
    // checked.
    ASSERT_NE(row.RewardItem[0].Item, eItemType::IT_None);
    // The pairs move back one place, from the end so that none is overwritten too early, and the
    // box takes the front: A, B, C becomes box, A, B, and the old third pair drops out.
    row.RewardItem[2] = row.RewardItem[1];
    row.RewardItem[1] = row.RewardItem[0];
    row.RewardItem[0] = {kBox, 2};
    for (const ItemCount& pair : row.RewardItem) {
      // The first empty pair ends a row's list, so the expected items are gathered up to there and
      // no further.
      if (pair.Item == eItemType::IT_None) break;
      listed.push_back(pair.Item);
    }
  }
  ASSERT_FALSE(listed.empty());
  tables->Reward_DataTable.FixReward.Assign(std::move(rows));
  // The guild is already open at this point, but the popup with the step rewards is made later, by
  // the tap on the reward button, and so reads the new row.
  DataTables::SetInstance(tables);

  game.TapAndWait("pageTab[2]");
  game.TapAndWait("guildPage/rewardButton");
  const GuildDungeonRewardSlot* first = nullptr;
  for (const GuildDungeonRewardSlot* slot :
       game.Get("Guild_Dungeon_Reward_Popup_UI/scroll").GetAllBelow<GuildDungeonRewardSlot>()) {
    if (slot->node()->active_in_hierarchy() && slot->data.data == 1) first = slot;
  }
  ASSERT_TRUE(first);
  std::vector<eItemType> shown;
  for (const RewardSlot::ItemData& entry : first->data.rewardData) {
    // Medals are no item: their entry carries `IT_None` and is known by its icon. It is left out
    // of the comparison with the row and checked on its own below.
    if (entry.item != eItemType::IT_None) shown.push_back(entry.item);
  }
  EXPECT_EQ(shown, listed);
  EXPECT_EQ(first->data.rewardData.back().icon, GuildDataModel::GUILD_MEDAL_IMAGE) << "the medals come last";
}

// A mission's reward shows its medals, then the pairs of its reward row in the row's order.
TEST(GuildContent, AMissionRewardKeepsTheOrderOfItsRow) {
  GuildContentScreens game;
  constexpr auto kBox = eItemType::IT_FixedRewardBox;
  const cQuestBase* mission =
      Tables().Quest_DataTable.QuestBase.Find(&cQuestBase::QuestGroupType, eQuestGroupType::QGT_GuildQuest);
  ASSERT_TRUE(mission);
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  std::vector<cFixReward> rows(tables->Reward_DataTable.FixReward.begin(), tables->Reward_DataTable.FixReward.end());
  for (cFixReward& row : rows) {
    if (row.RewardIDX != mission->RewardIDX) continue;
    // The row is emptied first, so the box and the coins are its only two pairs, whatever the
    // table held before.
    row.RewardItem = {};
    row.RewardItem[0] = {kBox, 1};
    row.RewardItem[1] = {eItemType::IT_GuildCoin, 30};
  }
  tables->Reward_DataTable.FixReward.Assign(std::move(rows));
  DataTables::SetInstance(tables);
  // The page lists its missions when the guild is first built.
  GuildMissionPage* page = game.Get("Guild_Popup_UI").GetAllBelow<GuildMissionPage>().front();
  // The constructor has already opened the guild with the old tables, so swapping them alone would
  // leave the old rewards on the page. Initialising it again under the same `GuildUI` makes it
  // read the new ones.
  page->InitPage(page->node()->GetAbove<GuildUI>());

  game.TapAndWait("pageTab[4]");
  const GuildMissionSlot* first = nullptr;
  for (const GuildMissionSlot* slot : game.Get("guildPage/scroll").GetAllBelow<GuildMissionSlot>()) {
    if (slot->node()->active_in_hierarchy() && slot->data.data == mission->QuestIDX) first = slot;
  }
  ASSERT_TRUE(first);
  std::vector<eItemType> shown;
  // No entry is filtered here, unlike in the step rewards, so the medals' `IT_None` also shows
  // that they come first.
  for (const RewardSlot::ItemData& entry : first->data.reward) shown.push_back(entry.item);
  EXPECT_EQ(shown, (std::vector{eItemType::IT_None, kBox, eItemType::IT_GuildCoin})) << "medals, box, coins";
}

// A mission's gauge and its step number are drawn in the colour of its row, and green without one.
TEST(GuildContent, AMissionsGaugeAndStepShowItsOwnColour) {
  GuildContentScreens game;
  const cQuestBase* uncoloured =
      Tables().Quest_DataTable.QuestBase.Find(&cQuestBase::QuestGroupType, eQuestGroupType::QGT_GuildQuest);
  ASSERT_TRUE(uncoloured);
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  std::vector<cGaugeColor> colours;
  // The first guild mission loses its colour row in the copied table, so the page has both a
  // mission with a colour of its own and one that falls back to green.
  for (const cGaugeColor& row : tables->Color_DataTable.GaugeColor) {
    if (row.QuestIDX != uncoloured->QuestIDX) colours.push_back(row);
  }
  tables->Color_DataTable.GaugeColor.Assign(std::move(colours));
  DataTables::SetInstance(tables);

  game.TapAndWait("pageTab[4]");
  int coloured = 0;
  for (const GuildMissionSlot* slot : game.Get("guildPage/scroll").GetAllBelow<GuildMissionSlot>()) {
    if (!slot->node()->active_in_hierarchy()) continue;
    const cGaugeColor* row = Tables().Color_DataTable.GaugeColor.Find(&cGaugeColor::QuestIDX, slot->data.data);
    // The parsed colour is used without a check, so each colour row of a listed mission has to
    // hold a code that can be read.
    const Color expected = row ? *Color::Parse(row->RarityColorCode) : Color{0, 1, 0, 1};
    coloured += row != nullptr;
    for (const char* part : {"progressBar", "stepImage"}) {
      Image* image = slot->node()->Find<Image>(part);
      ASSERT_TRUE(image) << part;
      // What reaches the screen is the panel's colour multiplied by the image's tint. Checking the
      // product leaves open which of the two carries the mission's colour; alpha is not compared.
      const Color shown = image->panel().top * image->color();
      EXPECT_NEAR(shown.r, expected.r, 0.01f) << part << " of mission " << slot->data.data;
      EXPECT_NEAR(shown.g, expected.g, 0.01f) << part << " of mission " << slot->data.data;
      EXPECT_NEAR(shown.b, expected.b, 0.01f) << part << " of mission " << slot->data.data;
    }
  }
  // Without this the loop would also pass if each mission on the page had fallen back to green.
  EXPECT_GE(coloured, 2);
}

// A damage row asks for that member's info even while the guild waits for a reply of its own.
TEST(GuildContent, ADamageRowShowsItsMemberWhileTheGuildWaits) {
  GuildContentScreens game;
  game.TapAndWait("pageTab[2]");
  const Node* row = nullptr;
  for (const GuildBossRankSlot* slot : game.Get("guildPage/rankScroll").GetAllBelow<GuildBossRankSlot>()) {
    if (slot->node()->active_in_hierarchy()) row = slot->node();
  }
  ASSERT_TRUE(row);
  // The flag is set by hand to stand for a guild request that is still open. The row found above
  // serves only to reach the `GuildUI` over it; the tap finds its target by path.
  row->GetAbove<GuildUI>()->serverDelay = true;
  game.Tap("guildPage/rankScroll/nickName");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_TRUE(game.Showing("USER_INFO_UI_Panel"));
}

TEST(GuildContent, TheBossIsFoughtFromItsPageWhichItsEndOpensAgain) {
  GuildContentScreens game;
  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  // Kept as a big integer, like the server's record, so that the damage totals are compared as
  // numbers.
  const BigInteger before = BigNumberOf(Model().bossDungeon->TotalDamage);
  game.TapAndWait("pageTab[2]");
  game.Tap("guildPage/enterButton");
  game.Until([] { return Store().NowDungeonModeType == eKlvModeType::KMT_GuildBossDungeon; }, 10, "the boss");
  EXPECT_EQ(Store().NowDungeonID, 3) << "the attempt starts at the best step reached";
  // The return to the main mode marks the end of the fight. The result is settled by a reply, so
  // the replies are awaited before any number is read.
  game.Until([] { return Store().NowDungeonModeType == eKlvModeType::KMT_MainMode; }, 400, "the attempt to end");
  drive::AwaitReplies(game);
  game.Until("guildPage/enterButton", 30);
  // The model keeps the best attempt, so a weaker one leaves the total as it was and only a fall
  // would be wrong.
  EXPECT_GE(BigNumberOf(Model().bossDungeon->TotalDamage), before);
  // The step is worked out again from the damage, so the two cannot drift apart after a new
  // record.
  EXPECT_EQ(Model().bossDungeon->MaxStep,
            rules::GuildBossStepsPassed(Tables(), BigNumberOf(Model().bossDungeon->TotalDamage)));
  EXPECT_EQ(game.ServerRecord().guild_boss_damage, BigNumberOf(Model().bossDungeon->TotalDamage));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A run that is left records nothing. Whichever way the fight is left, the player is told so, and the game lands on
// the guild boss's page, as the question says; a change of language, or the boss's page opened from the menu, leaves
// nothing.
TEST(GuildContent, EveryWayOutOfTheBossSaysItsDamageIsLostAndLandsOnItsPage) {
  // The leave button, the back key and a lost connection leave the switch by `break` and share the
  // checks behind it. The other three check their own outcome and use `continue`, which goes on to
  // the next way in the loop.
  enum class Way { ExitButton, BackKey, LostConnection, Language, Menu, LogOut };
  const struct {
    Way way;
    const char* name;
  } ways[] = {{Way::ExitButton, "the leave button"},         {Way::BackKey, "the back key"},
              {Way::LostConnection, "a lost connection"},    {Way::Language, "a change of language"},
              {Way::Menu, "the guild's page from the menu"}, {Way::LogOut, "logging out"}};
  for (const auto& [way, name] : ways) {
    SCOPED_TRACE(name);
    // Each way gets a game of its own, so a run that one way leaves open or logs out of cannot
    // colour the next.
    GuildContentScreens game;
    SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
    const BigInteger before = game.ServerRecord().guild_boss_damage;
    game.TapAndWait("pageTab[2]");
    game.Tap("guildPage/enterButton");
    game.Until([] { return Store().NowDungeonModeType == eKlvModeType::KMT_GuildBossDungeon; }, 10, "the boss");
    // The fight goes on for a while first, so that leaving it has some damage to lose.
    game.Wait(20);
    switch (way) {
      case Way::ExitButton:
      case Way::BackKey: {
        way == Way::ExitButton ? game.Tap("Exit_Dungeon_Button") : game.Back();
        game.Wait(0.2);
        ASSERT_TRUE(game.Showing("Notice_Popup_UI"));
        EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("UI", 9120));
        // The right-hand choice confirms leaving. The popup can be dereferenced because the
        // assertion above has found it showing, and the cast throws if another kind of popup bears
        // that name.
        dynamic_cast<NoticePopup&>(*PopupUIManager::FindOpen("Notice_Popup_UI")).RightAction();
        break;
      }
      case Way::LostConnection:
        // Nothing is asked on this way, so there is nothing to confirm here. Its notice is checked
        // behind the switch, once the boss's page is back.
        game.server().Cut(server::Service::Game);
        break;
      case Way::Language:
        game.Tap("Menu_Button");
        game.Wait(0.5);
        game.Tap("Setting_Button");
        game.TapAndWait("Tab_Account");
        game.TapAndWait("Language_Button");
        game.TapAndWait("Language_Korean");
        game.TapAndWait("Change_Button");
        game.TapAndWait("Accept_Button");
        for (int close = 0; close < 3; ++close) game.Back(), game.Wait(0.2);
        EXPECT_EQ(Store().NowDungeonModeType, eKlvModeType::KMT_GuildBossDungeon) << "the fight goes on";
        EXPECT_TRUE(game.Showing("Exit_Dungeon_Button"));
        // The run is still on, so the shared checks, which wait for the main stage, would run into
        // their time limit.
        continue;
      case Way::Menu:
        // The guild is opened over the running fight, and its enter button is tapped a second
        // time. The refusal has to leave the first fight untouched.
        game.OpenGuild();
        game.TapAndWait("pageTab[2]");
        game.Tap("guildPage/enterButton");
        game.Wait(0.2);
        EXPECT_EQ(game.TextOf("contentText"), Localize::Format("UI", 878)) << "no second fight starts over the first";
        EXPECT_EQ(Store().NowDungeonModeType, eKlvModeType::KMT_GuildBossDungeon) << "the fight goes on";
        continue;
      case Way::LogOut:
        game.Tap("Menu_Button");
        game.Wait(0.5);
        game.Tap("Setting_Button");
        game.TapAndWait("Tab_Account");
        game.Tap("loginGoogle");  // only a linked account can log out
        game.Wait(3);
        game.TapAndWait("logoutButton");
        ASSERT_TRUE(game.Showing("Notice_Popup_UI")) << "asked before the run is given up";
        EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"),
                  "Log out now? The damage of this guild boss run will not be recorded.");
        game.TapAndWait("Notice_Popup_UI/rightButton");
        // Logging out ends at the title, where there is no guild page to wait for. Only the
        // server's record is left to compare with the damage from before the run.
        drive::BootToTitle(game);
        EXPECT_EQ(game.ServerRecord().guild_boss_damage, before);
        continue;
    }
    // Two waits in this order: the fight has to be over first, and then the guild opens again by
    // itself on the boss's page.
    game.Until([] { return Store().NowDungeonModeType == eKlvModeType::KMT_MainMode; }, 60, "the main stage");
    game.Until("guildPage/enterButton", 30);
    drive::AwaitReplies(game);
    if (way == Way::LostConnection) {
      ASSERT_TRUE(game.Showing("Notice_Popup_UI")) << "the player is told, though never asked";
      EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("UI", 9122));
    }
    // The record is checked on both sides, since a client that counted the lost run would show a
    // best attempt that the server does not have.
    EXPECT_EQ(game.ServerRecord().guild_boss_damage, before);
    EXPECT_EQ(BigNumberOf(Model().bossDungeon->TotalDamage), before);
  }
}

// Goes through the page's three actions in one visit and then enters again, so that the level and
// the deck are also seen to come back from the server.
TEST(GuildContent, ResearchLevelsSwitchesDecksAndRerollsItsOptions) {
  GuildContentScreens game;
  game.OpenResearchWith({{eItemType::IT_GuildCoin, 100'000}, {eItemType::IT_ResearchBook, 1'000}});
  ASSERT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->Level, 1);
  game.TapAndWait("guildPage/levelButotn");
  EXPECT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->Level, 2);
  game.TapAndWait("guildPage/deckButton[2]");
  // The number in the button's path, `DeckIdx` and the index into `OptionDeck` are the same, so
  // deck 2 is also where the re-rolled options are looked for below.
  EXPECT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->DeckIdx, 2);
  game.TapAndWait("guildPage/optionButton");
  ASSERT_TRUE(game.Find("Change_Button")) << "the re-roll screen is open on the selected deck";
  game.TapAndWait("Change_Button");
  // A question before the re-roll does not have to come up, so it is answered only when it is
  // there.
  if (game.Find("rightButton")) game.TapAndWait("rightButton");
  EXPECT_FALSE(Server_Data_Info_Script::instance().GetResearch(kResearch)->OptionDeck[2].empty());
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  game.TapAndWait("Reroll_Close");

  game.Reenter();
  EXPECT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->Level, 2) << "re-entering changes nothing";
  EXPECT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->DeckIdx, 2);
}

// The research page rebuilds only what its reply changed: a guild level that a later read of the guild raised counts
// from the next full rebuild, not from a research level-up or a deck switch.
TEST(GuildContent, ResearchRebuildsOnlyItsOwnStats) {
  GuildContentScreens game;
  game.OpenResearchWith({{eItemType::IT_GuildCoin, 100'000}});
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  // A full rebuild first, so that the starting value holds whatever counts at this moment and
  // later changes can be laid to the steps of this case.
  hero.All_Status_Set();
  const float before = hero.PLS_StatusData[eEffectType::ET_GoldDropIncrease];
  // Raising the level in the client's model stands for a later read of the guild. No stat is
  // rebuilt by this line itself.
  Model().info->Level += 10;

  game.TapAndWait("guildPage/levelButotn");
  ASSERT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->Level, 2);
  // Exact equality is right for this float: a partial rebuild must not touch the stat at all, so
  // not even a rounding step may show.
  EXPECT_EQ(hero.PLS_StatusData[eEffectType::ET_GoldDropIncrease], before);
  game.TapAndWait("guildPage/deckButton[2]");
  ASSERT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->DeckIdx, 2);
  EXPECT_EQ(hero.PLS_StatusData[eEffectType::ET_GoldDropIncrease], before);

  hero.All_Status_Set();
  EXPECT_GT(hero.PLS_StatusData[eEffectType::ET_GoldDropIncrease], before) << "the raised level counts from here";
}

// A deck tab is chosen as it is tapped, while its options join the hero's stats only once the server has taken the
// switch.
TEST(GuildContent, ADecksOptionsCountOnceTheServerTakesTheSwitch) {
  GuildContentScreens game;
  game.OpenResearchWith({});
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    // The row found here is used without a check, so the account must already have this research.
    // Deck 2 gets a single option worth 50, and the deck in use stays as it was.
    rules::FindBy(account.sResearchData, &ResearchData::ResearchType, kResearch)->OptionDeck[2] = {
        {.Idx = 1, .Rarity = 1, .EffectType = eEffectType::ET_GoldDropIncrease, .Value = 50}};
  });
  // Opened a second time because the option was written on the server only; the client has to read
  // it before the switch can bring it into the stats.
  game.OpenResearchWith({});
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  hero.All_Status_Set();
  const float before = hero.PLS_StatusData[eEffectType::ET_GoldDropIncrease];

  game.Run("fault delay SwitchResearchOptionDeck 1");
  // A plain tap, since `TapAndWait` would sit out the delayed reply. The wait of 0.5 stays inside
  // the delay of 1, and the next wait of 1 goes past it.
  game.Tap("guildPage/deckButton[2]");
  game.Wait(0.5);
  EXPECT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->DeckIdx, 2);
  EXPECT_EQ(hero.PLS_StatusData[eEffectType::ET_GoldDropIncrease], before) << "the reply has not come yet";
  game.Wait(1);
  drive::AwaitReplies(game);
  // The gain is exactly the one option of the deck, 50, which also shows that the deck left behind
  // had added nothing to this stat.
  EXPECT_EQ(hero.PLS_StatusData[eEffectType::ET_GoldDropIncrease], before + 50);
}

// A research level-up that the server refuses leaves the level where it was, without a notice.
TEST(GuildContent, ARefusedResearchLevelUpSaysNothing) {
  GuildContentScreens game;
  game.OpenResearchWith({{eItemType::IT_ResearchBook, 1'000}});
  const int level = Server_Data_Info_Script::instance().GetResearch(kResearch)->Level;
  game.Run("fault refuse ResearchLvUp");
  game.TapAndWait("guildPage/levelButotn");
  EXPECT_EQ(Server_Data_Info_Script::instance().GetResearch(kResearch)->Level, level);
  EXPECT_FALSE(PopupUIManager::FindOpen("Notice_Popup_UI"));
  // Matching accounts mean that the client did not keep a price taken for a level it never got.
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Visits missions, shop and draw in one session. Each starting amount is read just before the step
// it belongs to, so the reward of one step is not counted in the next.
TEST(GuildContent, AMissionTheShopsGiftAndTheDrawEachPayOnce) {
  GuildContentScreens game;
  game.TapAndWait("pageTab[4]");
  const int medals = Model().member->Medal;
  ASSERT_TRUE(game.Showing("guildPage/buttonVovDot")) << "the day's login is a mission done";
  game.TapAndWait("guildPage/allButton");
  game.Wait(1);
  EXPECT_GT(Model().member->Medal, medals);
  EXPECT_EQ(game.ServerMedals(), Model().member->Medal);
  EXPECT_FALSE(game.Showing("guildPage/buttonVovDot"));
  for (int tap = 0; tap < 5 && game.Showing("Reward_Popup_UI"); ++tap) game.TapAndWait("Reward_Popup_UI");

  game.TapAndWait("pageTab[5]");
  const auto* gift = Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsType, eGoodsType::GT_Guild_FreeCoin);
  ASSERT_NE(gift, nullptr);
  ASSERT_EQ(gift->GoodsSaleType, eGoodsSaleType::GST_Free);
  game.TapAndWait("guildPage/scroll/sendButton[1]");
  EXPECT_EQ(ShopDataModel::GetGoods(gift->GoodsIDX).BuyCount, 1);
  for (int tap = 0; tap < 5 && game.Showing("Reward_Popup_UI"); ++tap) game.TapAndWait("Reward_Popup_UI");
  // Read after the free gift, whose coins would otherwise hide part of the price paid below.
  const int64_t coins = Held(eItemType::IT_GuildCoin);
  // Takes the purchase counts of all goods in the guild shop. Comparing two of these maps shows
  // what was bought, so the case need not know which goods stand behind the second button.
  const auto bought = [] {
    std::map<int, int> counts;
    for (const cShopGoods& goods : Tables().Shop_DataTable.ShopGoods) {
      if (goods.ShopType == eShopType::ST_GuildShop)
        counts[goods.GoodsIDX] = ShopDataModel::GetGoods(goods.GoodsIDX).BuyCount;
    }
    return counts;
  };
  const std::map<int, int> before_goods = bought();
  game.TapAndWait("guildPage/scroll/sendButton[2]");
  ASSERT_TRUE(game.Showing("ConsumeBox/confirmButton"));
  // One tap raises the quantity from one to two, which is why the count has to grow by 2. At a
  // price of 30, for example, 2 times 30 takes 60 coins.
  game.TapAndWait("ConsumeBox/plusButton");
  game.TapAndWait("ConsumeBox/confirmButton");
  for (int tap = 0; tap < 5 && game.Showing("Reward_Popup_UI"); ++tap) game.TapAndWait("Reward_Popup_UI");
  int64_t price = 0;
  for (const auto& [goods, count] : bought()) {
    if (count != before_goods.at(goods)) {
      EXPECT_EQ(count, before_goods.at(goods) + 2) << "two of one goods";
      price += 2 * int64_t{rules::GoodsRow(Tables(), goods)->Price};
    }
  }
  // If nothing had been bought, the price would be 0 and the coins unchanged, and the check below
  // would pass for no reason.
  EXPECT_GT(price, 0);
  EXPECT_EQ(Held(eItemType::IT_GuildCoin), coins - price) << "paid in guild coins";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  if (game.Showing("ConsumeBox")) game.Back();  // it stays open while more can be bought
  game.Wait(0.5);

  game.TapAndWait("pageTab[1]");
  ASSERT_TRUE(game.Showing("guildPage/lottoButton"));
  const int64_t diamonds = Held(eItemType::IT_Dia);
  game.TapAndWait("guildPage/lottoButton");
  ASSERT_TRUE(Model().myDiaRank->IsGetMemberReward);
  EXPECT_EQ(Held(eItemType::IT_Dia), diamonds + Model().myDiaRank->RewardDia);
  EXPECT_GT(Model().myDiaRank->RewardDia, 0);
  EXPECT_FALSE(game.Showing("guildPage/lottoButton")) << "one draw a day";
  const Node* box = nullptr;
  // The button is hidden by now but still in the tree, so it is found by name to reach the box
  // around it. The children checked below include the button itself.
  for (const Node* node : game.Get("guildPage").Subtree()) {
    if (node->name() == "lottoButton") box = node->parent();
  }
  ASSERT_TRUE(box);
  for (const Node* beside : box->children()) {
    EXPECT_FALSE(beside->active()) << beside->name() << ": nothing takes the button's place";
  }
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());

  game.Reenter();
  EXPECT_TRUE(Model().myDiaRank->IsGetMemberReward) << "the server remembers the draw";
  // The same total after entering again means that the draw was paid on the server once, and not a
  // second time on the way in.
  EXPECT_EQ(Held(eItemType::IT_Dia), diamonds + Model().myDiaRank->RewardDia);
}

// Starts from a plain driver and swaps the tables before the guild is read and opened, so the
// option rows are built for eight slots from the start.
TEST(GuildContent, ResearchShowsARowForEverySlotOfItsTable) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  server::SetGuild(game.server(), Store().AccId, 1);
  // A research of eight slots, one more every ten levels.
  constexpr int kSlots = 8;
  auto tables = std::make_shared<DataTables>(Tables());
  std::vector<cResearchAttribute> attributes(tables->ResearchSystemTable.ResearchAttribute.begin(),
                                             tables->ResearchSystemTable.ResearchAttribute.end());
  for (auto& row : attributes) row.ResearchDeckCount = kSlots;
  tables->ResearchSystemTable.ResearchAttribute.Assign(attributes);
  std::vector<cResearchLevel> levels(tables->ResearchSystemTable.ResearchLevel.begin(),
                                     tables->ResearchSystemTable.ResearchLevel.end());
  // Whole-number division gives one slot for levels 1 to 9, two from level 10 and eight from level
  // 70; above that the cap holds it at eight.
  for (auto& row : levels) row.OptionSlotCount = std::min(1 + row.ResearchLevel / 10, kSlots);
  tables->ResearchSystemTable.ResearchLevel.Assign(levels);
  DataTables::SetInstance(tables);
  Model().SendMyGuildData(false);
  drive::AwaitReplies(game);

  game.Tap("Menu_Button");
  game.Wait(1);
  game.Tap("Guild_Button");
  game.Wait(1);
  drive::AwaitReplies(game);
  while (game.Find("Reward_Popup_UI") && game.Find("Reward_Popup_UI")->active_in_hierarchy()) {
    game.Wait(0.5);
    game.Tap("Reward_Popup_UI");
  }
  game.Tap("pageTab[3]");
  game.Wait(0.5);
  std::vector<ENCHANT_LIST_Script*> rows;
  for (ENCHANT_LIST_Script* row : game.Get("guildPage/optionList").GetAllBelow<ENCHANT_LIST_Script>()) {
    if (row->node()->active_in_hierarchy()) rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), size_t{kSlots});
  // The first slot is open from the start, so the texts begin with the second. Slot n opens at
  // level (n - 1) * 10, so slot 2 names level 10 and slot 8 level 70. The rows count from zero,
  // hence `slot - 1`.
  for (int slot = 2; slot <= kSlots; ++slot) {
    std::string shown;
    for (const Node* node : rows[slot - 1]->node()->Subtree()) {
      if (node->name() == "Unable_Text") shown = node->Get<Text>()->text();
    }
    EXPECT_EQ(shown, Localize::Format("UI", 738, (slot - 1) * 10)) << "slot " << slot << " says when it opens";
  }
  EXPECT_TRUE(game.Get("guildPage/optionScroll").Get<ScrollView>()->vertical) << "more than seven rows scroll";
}

// The server's pool fills as the members spend; the guild here shows it from the next read of the guild, and until
// then keeps the scores and the pool that it last read.
TEST(GuildContent, DiamondsSpentFillTheServersPaybackAndTheNextReadShowsIt) {
  GuildContentScreens game;
  server::EditAccount(game.server(), Store().AccId,
                      [](rules::Account& account) { rules::AddCurrency(account, eItemType::IT_Dia, 1'000'000); });
  game.Reenter();
  game.OpenGuild();
  game.TapAndWait("pageTab[1]");
  const int score = Model().myDiaRank->PrimePoint;
  const int pool = Model().detail->DiaPayback;
  int64_t spent = 0;
  for (const cShopGoods& goods : Tables().Shop_DataTable.ShopGoods) {
    // Only goods sold for diamonds, priced at 10 or more and within the account's means are tried.
    // Buying goes on until at least 500 are spent, enough for the pool to grow visibly.
    if (goods.ItemType != eItemType::IT_Dia || goods.GoodsSaleType != eGoodsSaleType::GST_Item || goods.Price < 10 ||
        !rules::CanPayFor(Store(), goods, 1)) {
      continue;
    }
    bool bought = false;
    // The callback writes to a local of this round by reference, so the replies are awaited before
    // the round ends. A purchase that is not completed leaves it false and adds nothing to the
    // sum.
    ShopDataModel::instance().BuyQuietly(goods, [&bought](bool done) { bought = done; });
    drive::AwaitReplies(game);
    if (bought) spent += goods.Price;
    if (spent >= 500) break;
  }
  ASSERT_GE(spent, 500) << "goods are sold for diamonds";
  const auto* stored = game.server().store.Read<server::StoredGuild>(1);
  EXPECT_GT(stored->detail.DiaPayback, pool);
  // The server's pool has already grown, yet the client's score, pool and drawn amount must all
  // stay at the last read. A change here would mean that the client counts on its own.
  EXPECT_EQ(Model().myDiaRank->PrimePoint, score);
  EXPECT_EQ(Model().detail->DiaPayback, pool);
  EXPECT_EQ(game.TextOf("guildPage/diaAmount"), String_Script::Grouped(pool));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  Model().SendMyGuildData(false);
  drive::AwaitReplies(game);
  game.Wait(0.3);
  // Each diamond spent is worth one point, so 500 spent raise the score by exactly 500.
  EXPECT_EQ(Model().myDiaRank->PrimePoint, score + spent);
  EXPECT_EQ(Model().detail->DiaPayback, stored->detail.DiaPayback);
  EXPECT_EQ(game.TextOf("guildPage/diaAmount"), String_Script::Grouped(stored->detail.DiaPayback));

  // The ranking tab by a tap lists the members by their scores, the first on top; the winners tab comes back.
  const auto first_listed = [&game] {
    // The first visible name from the top, or an empty string if none is shown. Hidden rows have
    // to be skipped because they can still hold a name.
    for (const Text* name : game.Get("guildPage/rankScroll").GetAllBelow<Text>()) {
      if (name->node()->name() == "nickName" && name->node()->active_in_hierarchy()) return name->text();
    }
    return std::string();
  };
  const std::string winner = first_listed();
  game.TapAndWait("guildPage/Ranking_Tab");
  EXPECT_TRUE(game.Find("guildPage/rankTab"));
  EXPECT_FALSE(game.Find("guildPage/lottoTab"));
  // Guards the call to `front()` below, which is undefined on an empty list.
  ASSERT_FALSE(Model().diaRank.empty());
  EXPECT_EQ(first_listed(), Model().diaRank.front()->NickName);
  game.TapAndWait("guildPage/Winners_Tab");
  EXPECT_TRUE(game.Find("guildPage/lottoTab"));
  EXPECT_EQ(first_listed(), winner);

  game.Reenter();
  EXPECT_EQ(Model().detail->DiaPayback, stored->detail.DiaPayback);
  EXPECT_EQ(Model().myDiaRank->PrimePoint, score + spent);
}

// The winners of the day's draw: the share of each of the first three stands beside the medal, not over it.
TEST(GuildContent, AWinnersShareStandsBesideItsMedal) {
  GuildContentScreens game;
  game.TapAndWait("pageTab[1]");
  const auto bounds = [](const Node& node) { return node.rect()->ScreenBounds(); };
  const auto overlap = [](const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 10 and
    // another starting at 10 pass.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  int medals = 0;
  for (const Text* share : game.Get("guildPage/rankScroll").GetAllBelow<Text>()) {
    // Only places that show a share are looked at; a hidden or empty text has nothing that could
    // cover a medal.
    if (share->node()->name() != "rank" || !share->node()->active_in_hierarchy() || share->text().empty()) continue;
    EXPECT_TRUE(share->text().ends_with("%")) << share->text();
    for (const Node* beside : share->node()->parent()->children()) {
      if (beside == share->node() || !beside->Get<Image>()) continue;
      // Counts the comparisons made, so that a list without a single medal fails at the end
      // instead of passing unseen.
      ++medals;
      EXPECT_FALSE(overlap(bounds(*beside), bounds(*share->node()))) << share->text();
    }
  }
  EXPECT_GT(medals, 0) << "the first guild's draw has winners";
}

// The payback page has a prize card for every prize of the draw's table, however many its template places.
TEST(GuildContent, ThePaybackPageShowsACardForEveryPrize) {
  // Two sizes of the table are tried, so a fixed number of cards could satisfy one of them at
  // most.
  for (const int prizes : {4, 8}) {
    std::vector<cGuild_DiaDrawReward> rows;
    for (int tier = 1; tier <= prizes; ++tier) {
      // Each prize gets as many winners as its own number, so its card can be told by its text:
      // the third prize has 3 and its card ends in "/3".
      rows.push_back({.RewardIDX = 10 + tier, .DiaProvideRatio = 0.01f, .RewardCount = tier});
    }
    // The rows are taken by reference, which holds because the constructor runs the function
    // before it returns. The swap must happen there, before the popup with the cards is first
    // made.
    GuildContentScreens game([&rows] {
      auto tables = std::make_shared<DataTables>(DataTables::instance());
      tables->GuildSystemTable.Guild_DiaDrawReward.Assign(rows);
      DataTables::SetInstance(std::move(tables));
    });
    game.TapAndWait("pageTab[1]");
    std::vector<std::string> winners;
    for (const GuildLotterySlot* card : game.Get("guildPage").GetAllBelow<GuildLotterySlot>()) {
      if (card->node()->active_in_hierarchy()) winners.push_back(card->node()->Find("maxPersons")->Get<Text>()->text());
    }
    ASSERT_EQ(winners.size(), static_cast<size_t>(prizes));
    for (int tier = 1; tier <= prizes; ++tier) {
      // Checks the order as well as the number of cards, since card n must end in "/n".
      EXPECT_TRUE(winners[tier - 1].ends_with("/" + std::to_string(tier))) << winners[tier - 1];
    }
  }
}

// The diamond ranking numbers every place, the first three beside their medal as well.
TEST(GuildContent, TheDiamondRankingNumbersEveryPlace) {
  GuildContentScreens game;
  game.TapAndWait("pageTab[1]");
  game.TapAndWait("guildPage/Ranking_Tab");
  std::vector<std::string> places;
  for (const GuildDiaRankSlot* slot : game.Get("guildPage/rankScroll").GetAllBelow<GuildDiaRankSlot>()) {
    if (!slot->node()->active_in_hierarchy()) continue;
    for (const Text* place : slot->node()->GetAllBelow<Text>()) {
      if (place->node()->name() == "rank" && place->node()->active_in_hierarchy()) places.push_back(place->text());
    }
  }
  ASSERT_FALSE(places.empty());
  // The numbers must run 1, 2, 3 without a gap or a repeat. A slot that showed its place twice, or
  // a medal without a number, would break the row.
  for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], std::to_string(i + 1));
}

// Another member who has written no comment has no second line: his name stands in the middle of his row.
TEST(GuildContent, AMemberWithoutACommentHasNoEmptyLine) {
  GuildContentScreens game;
  const auto middle = [](const Node& node) { return node.rect()->ScreenBounds().Center().y; };
  int silent = 0;
  for (const GuildRankMemberSlot* slot : game.Get("guildPage/scroll").GetAllBelow<GuildRankMemberSlot>()) {
    const Node& row = *slot->node();
    // A visible comment row means that this member has written something, so his name rightly
    // stands higher and the row is left out.
    if (!row.active_in_hierarchy() || row.Find("commentRow")->active()) continue;
    ++silent;
    // Both centres are taken on the screen, and two units of play are allowed between them.
    EXPECT_NEAR(middle(*row.Find("nameText")), middle(row), 2);
  }
  EXPECT_GT(silent, 0) << "the made-up members write nothing";
}

}  // namespace

TEST(GuildContent, SweepingTheBossRedrawsTheGuildPage) {
  GuildContentScreens game;
  game.TapAndWait("pageTab[2]");
  ASSERT_TRUE(game.Showing("guildPage/sweepVovDot")) << "tickets are held";
  game.TapAndWait("guildPage/sweepButton");
  const auto tickets = [] { return rules::ItemAmount(Store(), eItemType::IT_GuildBossSweepTicket); };
  // Five rounds are enough for the five tickets of the constructor even at one ticket a sweep, and
  // the limit ends the loop if a sweep spends none.
  for (int sweep = 0; sweep < 5 && tickets() > 0; ++sweep) {
    ASSERT_TRUE(game.Showing("DungeonSweap_Popup_UI"));
    game.TapAndWait("DungeonSweap_Popup_UI/comboButton");
    ASSERT_TRUE(game.Showing("Reward_Popup_UI")) << "the medals are shown";
    // The reward lies over the sweep popup and is closed before the next round looks for that
    // popup again.
    game.TapAndWait("Reward_Popup_UI");
  }
  ASSERT_EQ(tickets(), 0) << "every ticket is swept";
  // Read while the sweep popup may still be open, so the page has to redraw itself without being
  // left and entered again.
  EXPECT_FALSE(game.Showing("guildPage/sweepVovDot")) << "the page under the popup shows that none is left";
}

// The price of a research level leaves the guild's own counter of that item at once.
TEST(GuildContent, AResearchLevelUpTakesItsPriceFromTheCounter) {
  GuildContentScreens game;
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    // Adds the difference to 500, which may be negative: an account with 180 gets 320, one with
    // 700 loses 200. Either way the counter starts at a known number.
    rules::AddCurrency(account, eItemType::IT_GuildCoin, 500 - rules::Currency(account, eItemType::IT_GuildCoin));
  });
  game.OpenResearchWith({});
  ASSERT_EQ(Tables().ResearchSystemTable.ResearchAttribute.First()->ResearchLevelItem, eItemType::IT_GuildCoin);
  const int64_t before = Held(eItemType::IT_GuildCoin);
  // The row of level 1 gives the price of the step to level 2, so this relies on the research
  // still standing at level 1.
  const int64_t cost = rules::ResearchLevelRow(Tables(), kResearch, 1)->LevelCost;
  // The amount must cover the price and stay under 1000, where the counter's text is the bare
  // number and can be compared with `std::to_string`.
  ASSERT_TRUE(before >= cost && before < 1000) << "the counter shows the plain amount";
  EXPECT_EQ(game.TextOf("diaSlot/amountText"), "500");
  game.TapAndWait("guildPage/levelButotn");
  ASSERT_EQ(Held(eItemType::IT_GuildCoin), before - cost);
  EXPECT_EQ(game.TextOf("diaSlot/amountText"), std::to_string(before - cost));
}
