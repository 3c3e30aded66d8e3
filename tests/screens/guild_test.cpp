/*
 * Plays through the guild screens as a player would, by taps and typing, and checks three places
 * against each other: the text and popups on screen, the client's guild model and what the server
 * has stored. A test builds a driver that is already in the game, usually founds a guild and
 * closes the attendance reward, then acts and awaits the replies before it looks. Changes made
 * straight to the server's store stay unseen by the client until it enters again, asks for its
 * guild or is sent a notice, and several tests rely on that gap. Many tests end by entering again
 * or by comparing accounts, so that a change shown only on the client would not pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/shorthand.h"
#include "account/user/user_model.h"
#include "drive/session.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_input.h"
#include "foundation/localize.h"
#include "foundation/tables/game_const.h"
#include "protocol/game_network.h"
#include "protocol/game_network_for_tests.h"
#include "protocol/messages/guild.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/guild_season.h"
#include "rules/rewards.h"
#include "screens/guild/guild_dungeon_page.h"
#include "screens/guild/guild_info_popup.h"
#include "screens/guild/guild_level_popups.h"
#include "screens/guild/guild_member_popups.h"
#include "server/administration.h"
#include "server/guild/season.h"
#include "server/play/guilds.h"

namespace {

// Reads the client's own balance, so a price or reward shows here only once its reply has been
// awaited.
int64_t Diamonds() { return rules::Currency(Store(), eItemType::IT_Dia); }

// What the day's attendance in a guild of that level pays in diamonds.
int64_t AttendanceDiamonds(int level) {
  const auto& tables = DataTables::instance();
  // The row is used without a check, so the level must be one the table holds; the founding test
  // asks for level 1.
  const auto* row = tables.GuildSystemTable.Guild_AttendanceReward.Find(&cGuild_AttendanceReward::GuildLevel, level);
  int64_t diamonds = 0;
  for (const FinanceData& entry : rules::FixReward(tables, row->FixRewardIDX).FinanceRewards) {
    // A reward may list several entries and other kinds of item, so the diamond entries are summed
    // and the rest passed over.
    if (entry.ItemType == eItemType::IT_Dia) diamonds += entry.Amount;
  }
  return diamonds;
}

// The constructor already enters the game, so a test can tap from its first line. The language is
// a parameter because it decides which guilds are offered.
struct GuildScreens : drive::Driver {
  explicit GuildScreens(DeviceLanguage language = DeviceLanguage::English)
      : Driver({.account = "mid", .language = language}) {
    drive::Enter(*this);
  }

  // Changes the stored account on the server and then enters again, since the client would
  // otherwise go on with the balance it read before. Screens opened earlier must be opened anew
  // afterwards.
  void Edit(const std::function<void(rules::Account&)>& edit) {
    server::EditAccount(server(), Store().AccId, edit);
    drive::Reenter(*this);
  }
  // Starts from the main screen's menu, so it must follow an entry into the game and not be called
  // over an open popup.
  void OpenGuild() {
    Tap("Menu_Button");
    Tap("Guild_Button");
    drive::AwaitReplies(*this);
  }
  // Founds a guild of that name from the founding page.
  void Found(std::string_view name, bool by_approval = false) {
    // Success is not checked here, because one test founds without enough diamonds. When the
    // founding succeeds the day's attendance is paid at once, so callers close the reward popup
    // before they tap anything beneath it.
    OpenGuild();
    Tap("pageTab[1]");
    Tap("guildPage/inputName");
    Type(name);
    // One step of the arrow turns a guild that is joined at once into one that is joined by
    // approval.
    if (by_approval) Tap("joinTypeNext");
    Tap("createButton");
    drive::AwaitReplies(*this);
  }
  // Edits the player's own comment on the guild's page: `words` are typed after what the field holds.
  void Comment(std::string_view words) {
    // Enter ends the edit, and that is what sends the comment. With empty words the field is
    // opened and closed unchanged, which the last test uses.
    Tap("guildPage/toolButton");
    Type(words);
    Press(InputKey::Enter);
    drive::AwaitReplies(*this);
  }
  // Taps the reward away, once it lets itself be closed.
  void CloseReward() {
    // A popup may ignore taps at first, so half a second passes before each. Five tries bound the
    // loop at 2.5 seconds of waiting, and it does nothing when no reward is shown.
    for (int tap = 0; tap < 5 && Showing("Reward_Popup_UI"); ++tap) {
      Wait(0.5);
      Tap("Reward_Popup_UI");
    }
  }
  // A node that does not exist counts as not showing, just like a hidden one. A negative check
  // therefore also passes for a popup that was never built, while a path that is wrong fails a
  // positive check.
  bool Showing(std::string_view path) {
    const Node* node = Find(path);
    return node && node->active_in_hierarchy();
  }
};

TEST(Guild, IsFoundByNameAndJoinedAtOnce) {
  GuildScreens game;
  game.OpenGuild();
  EXPECT_FALSE(game.TextOf("guildPage/guildName").empty()) << "guilds of the player's language are offered";

  // Without a guild, the third tab is the search; for a member the same tab numbers lead to other
  // pages.
  game.Tap("pageTab[2]");
  ASSERT_TRUE(game.Showing("guildPage/nonSearch"));
  game.Tap("guildPage/inputText");
  // Part of the name in small letters is enough to find Emberhold, so the search neither needs the
  // whole name nor minds the case.
  game.Type("ember");
  game.Tap("guildPage/sendButton");
  drive::AwaitReplies(game);
  EXPECT_EQ(game.TextOf("guildPage/guildName"), "Emberhold");
  EXPECT_FALSE(game.Showing("guildPage/nonSearch"));

  game.Tap("guildPage/guildName");
  drive::AwaitReplies(game);
  ASSERT_TRUE(game.Showing("GuildInformation_Popup_UI/joinButton"));
  EXPECT_EQ(game.TextOf("GuildInformation_Popup_UI/joinText"), "Join") << "an open guild takes the player at once";
  game.Tap("GuildInformation_Popup_UI/joinButton");
  drive::AwaitReplies(game);
  // Joining shows in several places at once: the flag, the closed popup, the guild's own page, the
  // reward and the message. They are checked before the reward is tapped away, because that tap
  // changes the screen.
  EXPECT_TRUE(Server_Data_Info_Script::instance().isGuild);
  EXPECT_FALSE(game.Showing("GuildInformation_Popup_UI")) << "joining closes the guild's information";
  EXPECT_EQ(game.TextOf("guildPage/guildName"), "Emberhold") << "a member sees the guild's own page";
  ASSERT_TRUE(game.Showing("Reward_Popup_UI")) << "and is paid the day's attendance";
  ASSERT_TRUE(game.Showing("NOTICE_MESSAGE_UI_Panel/contentText"));
  EXPECT_EQ(game.TextOf("NOTICE_MESSAGE_UI_Panel/contentText"), Localize::Format("ERROR", 42));
  const Rect joined = game.Get("NOTICE_MESSAGE_UI_Panel/place").rect()->ScreenBounds();
  const Rect title = game.Get("Reward_Popup_UI/titleText").rect()->ScreenBounds();
  // The two boxes are clear of each other when one begins at or past the end of the other. With a
  // title from 100 to 140, the message must start at 140 or later, or end at 100 or earlier.
  EXPECT_TRUE(joined.y >= title.y + title.height || title.y >= joined.y + joined.height)
      << "the joined message lies clear of the reward's title";
  game.CloseReward();
  // The next attendance lies ahead, so today's is used up and opening the guild again pays nothing
  // more.
  EXPECT_GT(Model().member->NextAttendanceTime, account::ServerNow());
  EXPECT_NE(game.TextOf("pageTab[1]"), Localize::Format("UI", 52903)) << "and no tabs for finding a guild";
  // Compared with an empty list instead of only asked whether it is empty, so that a failure
  // prints the differences themselves.
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());

  game.Tap("guildPage/Leave_Button");
  game.Tap("LeaveGuild_Popup_UI/Leave_Button");
  drive::AwaitReplies(game);
  EXPECT_FALSE(Server_Data_Info_Script::instance().isGuild);
  EXPECT_FALSE(game.Showing("LeaveGuild_Popup_UI"));
  // Having left, the player sees offered guilds again, and the first one listed will do: the wait
  // after leaving is what must stop the join, whichever guild it is.
  game.Tap("guildPage/guildName");
  drive::AwaitReplies(game);
  game.Tap("GuildInformation_Popup_UI/joinButton");
  drive::AwaitReplies(game);
  EXPECT_FALSE(Server_Data_Info_Script::instance().isGuild) << "a day must pass before the next guild";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// The search takes the text however long it is typed, and looks for it without its spaces.
TEST(Guild, SearchesTheWholeTypedText) {
  GuildScreens game;
  game.OpenGuild();
  game.Tap("pageTab[2]");
  game.Tap("guildPage/inputText");
  // Fourteen characters, of which the first nine spell a guild that exists. If the field cut the
  // text short, or the search used only the first word, Emberhold would be found and the empty
  // result would not show.
  game.Type("Emberhold   zz");
  EXPECT_EQ(game.TextOf("guildPage/inputText"), "Emberhold   zz");
  game.Tap("guildPage/sendButton");
  drive::AwaitReplies(game);
  EXPECT_TRUE(game.Showing("guildPage/nonSearch")) << "no guild is called Emberholdzz";
}

// The guilds that the open page lists, each with the point to tap it.
std::map<std::string, Vec2> ListedGuilds(GuildScreens& game) {
  // Keyed by the guild's name as drawn, so two rows of the same name would leave only the later
  // point.
  std::map<std::string, Vec2> listed;
  for (Node* node : game.Get("Guild_Popup_UI").Subtree()) {
    if (node->name() != "guildName" || !node->active_in_hierarchy()) continue;
    // A row that is covered or scrolled out may have no point to tap, and such a row is left out
    // of the list.
    if (const auto point = drive::Driver::PointOn(*node)) listed[node->Get<Text>()->text()] = *point;
  }
  return listed;
}

TEST(Guild, OffersTheGuildsOfThePlayersLanguageAndTakesARequestToJoinOne) {
  GuildScreens game(DeviceLanguage::Korean);
  game.OpenGuild();
  // The points belong to the page as it stands now, so one must be tapped before anything scrolls
  // or redraws.
  const std::map<std::string, Vec2> offered = ListedGuilds(game);
  EXPECT_TRUE(offered.contains("별빛기사단"));
  ASSERT_TRUE(offered.contains("새벽길드"));
  EXPECT_FALSE(offered.contains("Emberhold")) << "a Korean player is offered the Korean guilds";

  game.PressAt(offered.at("새벽길드"), 0);  // by approval
  drive::AwaitReplies(game);
  ASSERT_TRUE(game.Showing("GuildInformation_Popup_UI/joinButton"));
  EXPECT_EQ(game.TextOf("GuildInformation_Popup_UI/joinText"), "가입 신청") << "a guild by approval is asked";
  game.Tap("GuildInformation_Popup_UI/joinButton");
  drive::AwaitReplies(game);
  EXPECT_FALSE(Server_Data_Info_Script::instance().isGuild) << "the request waits for the guild's officers";
  const server::StoredGuild* asked = nullptr;
  // Looked up by name in the server's store, because the client is not a member and its model
  // holds no guild in which the request could be seen.
  for (const server::StoredGuild* guild : server::AllGuilds(game.server().store)) {
    if (guild->info.GuildName == "새벽길드") asked = guild;
  }
  ASSERT_NE(asked, nullptr);
  EXPECT_TRUE(std::ranges::any_of(asked->requests, [](const auto& r) { return r->AccId == Store().AccId; }));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, IsFoundedOnlyForItsPrice) {
  GuildScreens game;
  // One diamond short of the price: 9,999 must found nothing and cost nothing, while 12,000 leaves
  // 2,000, which puts the price at 10,000.
  game.Edit([](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 9'999; });
  game.Found("Lanterns");
  EXPECT_FALSE(Server_Data_Info_Script::instance().isGuild);
  EXPECT_EQ(Diamonds(), 9'999);

  // The edit enters the game again, which also leaves the founding page and its typed name behind,
  // so the second try starts from the main screen.
  game.Edit([](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 12'000; });
  game.Found("Lanterns");
  ASSERT_TRUE(Server_Data_Info_Script::instance().isGuild);
  EXPECT_EQ(Model().info->GuildName, "Lanterns");
  EXPECT_NE(Model().guildImage, GuildDataModel::kNoGuildImage);
  // 12,000 less the price of 10,000 leaves 2,000. Founding also pays the attendance of a level 1
  // guild, so the balance is not the bare remainder.
  EXPECT_EQ(Diamonds(), 2'000 + AttendanceDiamonds(1));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, TakesAnApplicantThroughItsMaster) {
  GuildScreens game;
  // Founded by approval, since a guild that is joined at once would have no requests to answer.
  game.Found("Lanterns", true);
  game.CloseReward();
  ASSERT_TRUE(game.Showing("guildPage/requestVovDot")) << "a made-up player has asked to join";
  game.Tap("guildPage/Request_Button");
  game.Tap("GuildAwaitingApproval_Popup_UI/sendButton");  // accept
  drive::AwaitReplies(game);
  // The list and the count are held separately, so both must rise from the founder alone to two.
  // The empty panel then shows that the answered request has left the popup.
  EXPECT_EQ(Model().memberList.size(), 2u);
  EXPECT_EQ(Model().info->MemberCount, 2);
  EXPECT_TRUE(game.Showing("GuildAwaitingApproval_Popup_UI/voidPanel"));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Each member's row shows the member's own portrait and frame.
TEST(Guild, AMembersRowShowsItsPortrait) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  const cItem* portrait = nullptr;
  const cItem* frame = nullptr;
  for (const cItem& row : Tables().Item_DataTable.Item) {
    // The first item of either kind will do. Both are taken from the tables, so the test does not
    // depend on particular item numbers.
    if (!portrait && row.ItemGroupType == eItemGroupType::IGT_ProfileItem) portrait = &row;
    if (!frame && row.ItemGroupType == eItemGroupType::IGT_ProfileFrameItem) frame = &row;
  }
  ASSERT_TRUE(portrait && frame);
  server::StoredGuild& guild = *game.server().store.Edit<server::StoredGuild>(Model().info->GuildId);
  // The founder is the only member at this point, so the front of the stored list is the player,
  // and the first portrait found on each page is the player's too.
  guild.members.front()->ProfileImage = portrait->ItemType;
  guild.members.front()->ProfileFrame = frame->ItemType;
  game.server().store.Commit();
  // The store was changed behind the client's back, so the client must ask for its guild again
  // before the rows can show the new pictures.
  Model().SendMyGuildData(false);
  drive::AwaitReplies(game);
  // The step gives the page a frame to draw its rows from the model that has just arrived.
  game.Step();
  EXPECT_EQ(game.Get("guildPage/scroll/portrait/profileImage").Get<Image>()->sprite().name(), portrait->ItemImg);
  EXPECT_EQ(game.Get("guildPage/scroll/portrait/frameImage").Get<Image>()->sprite().name(), frame->ItemImg);
  // The diamond ranking of the payback page too.
  game.Tap("pageTab[1]");
  game.Tap("guildPage/Ranking_Tab");
  game.Step();
  EXPECT_EQ(game.Get("guildPage/rankScroll/portrait/profileImage").Get<Image>()->sprite().name(), portrait->ItemImg);
  // And the boss's damage ranking.
  game.Tap("pageTab[2]");
  game.Step();
  const Node& boss_row = game.Get("guildPage/rankScroll/portrait/profileImage");
  // The same path fits the lists of several pages. Asking for the dungeon page above the row makes
  // sure that this is the boss's ranking and not the payback list checked before it.
  EXPECT_TRUE(boss_row.active_in_hierarchy() && boss_row.GetAbove<GuildDungeonPage>());
  EXPECT_EQ(boss_row.Get<Image>()->sprite().name(), portrait->ItemImg);
}

// A guild that the last season did not rank reads as ranked 0 there, and a member whom it did not list as placed 0.
TEST(Guild, AGuildWithoutARankingReadsRankZero) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  // Only the client's copy is changed, so the page must be told to redraw; reading the guild from
  // the server again would overwrite the zero.
  Model().info->Rank = 0;  // as the server sends a guild that the rankings do not hold
  Model().UpdateUI();
  game.Step();
  EXPECT_EQ(game.TextOf("guildPage/guildRank"), Localize::Format("UI", 693, 0));
  game.Tap("guildPage/Member_Rank_Button");
  game.Step();
  ASSERT_EQ(Model().prevMyRank, 0);
  EXPECT_EQ(game.TextOf("GuildMemberRank_Popup_UI/myRank"), Localize::Format("UI", 862, 0));
  // The popup is closed first, because the tabs lie beneath it.
  game.Press(InputKey::Back);
  game.Tap("pageTab[6]");  // the rankings
  game.Tap("Previous_Tab");
  drive::AwaitReplies(game);
  // There is no record of the last season at all here, so the page has to give 0 by itself instead
  // of reading a rank out of one.
  ASSERT_FALSE(Model().prevGuildRank);
  EXPECT_EQ(game.TextOf("guildPage/prevRank"), Localize::Format("UI", 685, 0));
}

// An answer that the server could not take, for a reason other than the request being gone, leaves it to answer.
TEST(Guild, KeepsAJoinRequestWhoseAnswerFailed) {
  GuildScreens game;
  game.Found("Lanterns", true);
  game.CloseReward();
  game.Tap("guildPage/Request_Button");
  // The refusal meets one request only: the same tap further down is accepted although nothing
  // takes the fault away.
  game.Run("fault refuse AcceptGuildJoinRequest Restriction");
  game.Tap("GuildAwaitingApproval_Popup_UI/sendButton");  // accept
  drive::AwaitReplies(game);
  EXPECT_EQ(game.TextOf("contentText"), Localize::Format("ERROR", 26));
  EXPECT_EQ(Model().memberList.size(), 1u);
  // The request must still be in the model and the empty panel hidden, or the master would have
  // nothing left to tap for the second try.
  EXPECT_EQ(Model().requestList.size(), 1u);
  EXPECT_FALSE(game.Showing("GuildAwaitingApproval_Popup_UI/voidPanel"));
  game.Tap("GuildAwaitingApproval_Popup_UI/sendButton");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().memberList.size(), 2u);
  EXPECT_TRUE(game.Showing("GuildAwaitingApproval_Popup_UI/voidPanel"));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, KeepsItsOfficersSettingsAsTheyCloseThem) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  // A copy and not a reference, because the model changes as the settings are saved and the
  // comparison needs the values from the founding.
  const GuildInfoData founded = *Model().info;
  game.Tap("guildPage/Settings_Button");
  ASSERT_TRUE(game.Showing("GuildManagement_Popup_UI"));
  EXPECT_EQ(game.TextOf("GuildManagement_Popup_UI/reqLevel"), Localize::Format("UI", 588));
  game.Tap("GuildManagement_Popup_UI/Close");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().info->RequiredLevel, founded.RequiredLevel) << "opening changes nothing";
  EXPECT_EQ(Model().info->Mark, founded.Mark);

  game.Tap("guildPage/Settings_Button");
  // The level choice runs in a ring: no level, the table's levels, then a typed one. One step back
  // from the start therefore reaches the typed field without passing the whole table.
  game.Tap("GuildManagement_Popup_UI/levelPrev");  // from no level round to a typed one
  ASSERT_TRUE(game.Showing("GuildManagement_Popup_UI/inputLevel"));
  game.Tap("GuildManagement_Popup_UI/inputLevel");
  game.Type("30000");
  // Typing 30000 leaves 25000 in the field, so a level above the highest allowed is brought down
  // to it while typing.
  EXPECT_EQ(game.TextOf("GuildManagement_Popup_UI/inputLevel"), "25000");
  game.Tap("GuildManagement_Popup_UI/levelNext");  // and on round to no level, and the first row's
  game.Tap("GuildManagement_Popup_UI/levelNext");
  // From the typed level, the first step on gives no level and the second gives the entry at index
  // 1 of the table, so that entry's level is the one expected.
  const int first = DataTables::instance().GuildSystemTable.Guild_PlayerLevelSetting[1].PlayerLevel;
  EXPECT_EQ(game.TextOf("GuildManagement_Popup_UI/reqLevel"), Localize::Format("UI", 239, first));
  game.Tap("GuildManagement_Popup_UI/noti");
  game.Type("Raid at nine");
  game.Tap("GuildManagement_Popup_UI/joinTypeNext");
  // Closing the popup is what sends the settings. Until then the notice, the level and the join
  // type exist only in its fields.
  game.Tap("GuildManagement_Popup_UI/Close");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().info->Notice, "Raid at nine");
  EXPECT_EQ(Model().info->RequiredLevel, first);
  EXPECT_EQ(Model().info->JoinType, eGuildJoinType::GJT_JoinApproval);
  EXPECT_EQ(game.TextOf("guildPage/guildNotice"), "Raid at nine");

  // Entering again drops what the client held, so the same three values can now only have come
  // from the server.
  drive::Reenter(game);  // the server kept the same
  EXPECT_EQ(Model().info->Notice, "Raid at nine");
  EXPECT_EQ(Model().info->RequiredLevel, first);
  EXPECT_EQ(Model().info->JoinType, eGuildJoinType::GJT_JoinApproval);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A typed level that is not a number is left as typed, and the level stays the last number.
TEST(Guild, ASettingsLevelThatIsNotANumberIsLeftAsTyped) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  game.Tap("guildPage/Settings_Button");
  game.Tap("GuildManagement_Popup_UI/levelPrev");
  game.Tap("GuildManagement_Popup_UI/inputLevel");
  // Typed one key at a time, so the level follows the field: 1, then 12, and then "12a" is no
  // number and 12 stays. Closing the popup sends that 12.
  for (const char* key : {"1", "2", "a"}) game.Type(key);
  EXPECT_EQ(game.TextOf("GuildManagement_Popup_UI/inputLevel"), "12a");
  game.Tap("GuildManagement_Popup_UI/Close");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().info->RequiredLevel, 12);
}

// The master's guild with two made-up members, who joined before the player's eyes.
void FoundWithMembers(GuildScreens& game) {
  // The members are put straight into the store, so the client has to enter again to see them. On
  // return the guild page is open and no reward covers it.
  game.Found("Lanterns");
  game.CloseReward();
  server::EditGuild(game.server(), Model().info->GuildId, [](server::StoredGuild& stored) {
    for (uint64_t id : {server::kMadeUpPlayers + 900, server::kMadeUpPlayers + 901}) {
      // The nicknames end in the last digits of the ids, so the two differ. The helpers below find
      // a row by its name and depend on that.
      server::AddMember(
          stored,
          {.AccId = id, .MemberGrade = eGuildMemberRankType::GMRT_R3, .NickName = "Made" + std::to_string(id % 1000)});
    }
  });
  drive::Reenter(game);
  game.OpenGuild();
  // A failed assertion here ends only this helper; the test that called it goes on.
  ASSERT_EQ(Model().memberList.size(), 3u);
}

// The guild's member list marks its first three rows with their medals and numbers the others.
TEST(Guild, TheMemberListMarksItsFirstThree) {
  GuildScreens game;
  FoundWithMembers(game);
  server::EditGuild(game.server(), Model().info->GuildId, [](server::StoredGuild& stored) {
    // A fourth member is needed to have a row beyond the three medals.
    server::AddMember(stored, {.AccId = server::kMadeUpPlayers + 902, .MemberGrade = eGuildMemberRankType::GMRT_R3});
  });
  drive::Reenter(game);
  game.OpenGuild();
  game.Step();
  std::map<int, int> marked;  // the row's number, and which of its marks shows
  for (const GuildRankMemberSlot* slot : game.Get("guildPage/scroll").GetAllBelow<GuildRankMemberSlot>()) {
    // The list may keep hidden slots, which stand for no member and would add false rows to the
    // map.
    if (!slot->node()->active_in_hierarchy()) continue;
    const Node& number = *slot->node()->Find("rankText");
    // The number's text lies inside one of the marks, so two steps up is the node whose children
    // are the marks. The text can be read even while its own mark is hidden, which is how a row
    // with a medal still tells its number.
    const auto& marks = number.parent()->parent()->children();
    std::vector<int> shown;
    for (size_t i = 0; i < marks.size(); ++i) {
      if (marks[i]->active()) shown.push_back(static_cast<int>(i));
    }
    // Exactly one mark may show in a row; two at once would draw a medal over a number.
    ASSERT_EQ(shown.size(), 1u);
    marked[std::stoi(number.Get<Text>()->text())] = shown[0];
  }
  // Row 1 shows mark 0, row 2 mark 1 and row 3 mark 2, the medals. Row 4 shows mark 3, the plain
  // number.
  EXPECT_EQ(marked, (std::map<int, int>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
}

// A member's row keeps its name, level and last visit apart, the longest name and a four-figure level included.
TEST(Guild, AMembersRowKeepsALongNameClearOfItsLevel) {
  GuildScreens game;
  FoundWithMembers(game);
  server::EditGuild(game.server(), Model().info->GuildId, [](server::StoredGuild& stored) {
    for (auto& member : stored.members) {
      // Twelve of the widest capital letter make the hardest case for the width of the name.
      member->NickName = "WWWWWWWWWWWW";
      member->Level = 1581;
      // Thirty-three minutes ago and not online, so the row has to draw a time with a number in it
      // and not just the word for being online.
      member->RecentTime = account::ServerNow().AddSeconds(-33 * 60);
      member->IsLive = false;
    }
  });
  drive::Reenter(game);
  game.OpenGuild();
  game.Step();
  int rows = 0;
  for (const GuildRankMemberSlot* slot : game.Get("guildPage/scroll").GetAllBelow<GuildRankMemberSlot>()) {
    if (!slot->node()->active_in_hierarchy()) continue;
    ++rows;
    const Text& name = *slot->node()->Find<Text>("nameText");
    const Text& level = *slot->node()->Find<Text>("levelText");
    const Text& state = *slot->node()->Find<Text>("state");
    EXPECT_EQ(level.text(), "Lv.1581");
    for (const Text* text : {&name, &level, &state}) EXPECT_FALSE(text->Overflows()) << text->text();
    const Rect name_box = name.rect()->ScreenBounds(), level_box = level.rect()->ScreenBounds();
    // The name's right edge may touch the level's left edge but not pass it. The boxes are
    // compared, not the letters, so even a shorter name could not hide an overlap in the layout.
    EXPECT_LE(name_box.x + name_box.width, level_box.x);
  }
  // Without this count, a list with no rows showing would pass the loop above unchecked.
  EXPECT_EQ(rows, 3);
}

// The index follows the client's list, and one past its end throws. The grade is the client's, so
// await the reply before asking.
eGuildMemberRankType GradeOf(size_t member) { return Model().memberList.at(member)->MemberGrade; }

// What the server answers to a request put to it directly.
template <class Request>
ErrorCode Answer(GuildScreens& game, const Request& request) {
  // The reply is written through a reference to this local, so the replies must be awaited before
  // the function returns. The value starts as success, and since the tests here expect a refusal,
  // an answer that never came would fail them.
  ErrorCode answer = ErrorCode::Success;
  GameNetworkForTests::Send(request, [&answer](const typename Request::Reply& reply) { answer = reply.Error; });
  drive::AwaitReplies(game);
  return answer;
}

// Taps a button of the popup's row that shows that member: the first shown, or the one after `skip` others.
void TapRowOf(GuildScreens& game, std::string_view popup, size_t member, int skip = 0) {
  // Takes the place in the client's member list and turns it into a name, because rows on screen
  // can be told apart only by what they draw.
  const std::string name = Model().memberList.at(member)->NickName;
  for (Node* node : game.Get(popup).Subtree()) {
    if (node->name() != "nameText" || !node->active_in_hierarchy() || node->Get<Text>()->text() != name) continue;
    // Climbs from the name until some node above it holds a shown button, so it needs no knowledge
    // of how deep the row is built. The nearest such node is taken to be the row.
    for (Node* row = node->parent(); row; row = row->parent()) {
      for (Node* button : row->Subtree()) {
        // The count falls only at shown buttons. With a skip of 1, the first button brings it to 0
        // and the second is tapped. The skip must be smaller than the number of buttons in the
        // row, or the climb would go on and count the same ones again.
        if (button->name() != "sendButton" || !button->active_in_hierarchy() || skip-- > 0) continue;
        const auto point = drive::Driver::PointOn(*button);
        ASSERT_TRUE(point) << name << "'s button is covered";
        return game.PressAt(*point, 0);
      }
    }
  }
  FAIL() << "no row of " << name;
}

// Leaves the popup and any notice as they are, whether the name was taken or refused. The caller
// closes the notice first, as it lies on top.
void Rename(GuildScreens& game, std::string_view name) {
  game.Tap("guildPage/Rename_Button");
  game.Tap("CHANGE_GUILDNAME_UI_Panel/nameText");
  game.Type(name);
  game.Tap("CHANGE_GUILDNAME_UI_Panel/confirm");
  drive::AwaitReplies(game);
}

// A refused rename says only the rename popup's own words, and a refused leave says nothing.
TEST(Guild, ARefusedRenameOrLeaveSaysOnlyItsOwnWords) {
  GuildScreens game;
  game.Edit([](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 12'000; });
  game.Found("Lanterns");
  game.CloseReward();
  const DateTime now = account::ServerNow();
  // The time is set to now both on the server and in the client's model, so the wait between
  // renames plays no part and the name already in use is the only reason to refuse.
  server::EditGuild(game.server(), Model().info->GuildId,
                    [now](server::StoredGuild& guild) { guild.detail.NameChangeableTime = now; });
  Model().detail->NameChangeableTime = now;
  Rename(game, "Emberhold");
  ASSERT_TRUE(game.Showing("Notice_Popup_UI"));
  EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("ERROR", 17));
  game.Tap("Notice_Popup_UI/confirmButton");
  // Time for a second notice to come up, had the general failure message been shown after the
  // popup's own.
  game.Wait(0.3);
  EXPECT_FALSE(game.Showing("Notice_Popup_UI")) << "one notice, the popup's own";
  game.Tap("CHANGE_GUILDNAME_UI_Panel/Close");

  game.Run("fault refuse LeaveGuild");
  game.Tap("guildPage/Leave_Button");
  game.Tap("LeaveGuild_Popup_UI/Leave_Button");
  drive::AwaitReplies(game);
  game.Wait(0.3);
  // The player is still a member, so the refusal did arrive and was not taken for a success; the
  // missing notice is then the silence that is meant.
  EXPECT_TRUE(Server_Data_Info_Script::instance().isGuild);
  EXPECT_FALSE(game.Showing("Notice_Popup_UI"));
}

TEST(Guild, IsRenamedForItsPriceOnceAWeek) {
  GuildScreens game;
  // Founding takes 10,000, and the 2,000 left plus the attendance covers a rename, so a refusal
  // below cannot be for lack of diamonds.
  game.Edit([](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 12'000; });
  game.Found("Lanterns");
  game.CloseReward();
  const int64_t before = Diamonds();
  Rename(game, "Emberhold");
  EXPECT_EQ(Model().info->GuildName, "Lanterns") << "another guild bears that name";
  // A refused name costs nothing. The price is checked against this balance, taken after the
  // reward, so the attendance does not disturb it.
  EXPECT_EQ(Diamonds(), before);
  game.Tap("Notice_Popup_UI/confirmButton");
  game.Tap("CHANGE_GUILDNAME_UI_Panel/Close");

  Rename(game, "Lampwick");
  EXPECT_EQ(Model().info->GuildName, "Lampwick");
  EXPECT_EQ(Diamonds(), before - 1'000);
  EXPECT_EQ(game.TextOf("guildPage/guildName"), "Lampwick");
  game.Tap("Notice_Popup_UI/confirmButton");

  Rename(game, "Wickfire");
  EXPECT_EQ(Model().info->GuildName, "Lampwick") << "a week must pass";
  EXPECT_EQ(Diamonds(), before - 1'000);
  // The wait is seven days, 7 times 24, so the notice gives 168 hours and 0 minutes.
  EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("UI", 714, 168, 0));
  // A wait is told in its whole hours and minutes, not rounded up.
  game.Tap("Notice_Popup_UI/confirmButton");
  // 3600 + 1800 + 20 is 5,420 seconds: one hour, thirty minutes and twenty seconds over. The
  // seconds are dropped, where rounding up would say 31 minutes. The client's copy alone is
  // changed, so the notice is worked out on this side.
  Model().detail->NameChangeableTime = account::ServerNow().AddSeconds(3600 + 30 * 60 + 20);
  // The rename popup stayed open beneath the notice, so confirming again is enough and no new name
  // is typed.
  game.Tap("CHANGE_GUILDNAME_UI_Panel/confirm");
  EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("UI", 714, 1, 30));

  drive::Reenter(game);
  EXPECT_EQ(Model().info->GuildName, "Lampwick");
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, LevelsUpOnItsExperience) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  game.Tap("guildPage/LevelUp_Button");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().info->Level, 1) << "one attendance is not enough";

  const int guild = Model().info->GuildId;
  // The first row holds what level 1 needs to rise to level 2.
  const int needed = DataTables::instance().GuildSystemTable.Guild_Level[0].GuildExp;
  // Seven more than needed, so the level-up must keep the remainder: 7 is expected afterwards, and
  // neither 0 nor the whole sum.
  server::EditGuild(game.server(), guild, [&](server::StoredGuild& stored) { stored.detail.Exp = needed + 7; });
  drive::Reenter(game);
  game.OpenGuild();
  game.Tap("guildPage/LevelUp_Button");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().info->Level, 2);
  EXPECT_EQ(Model().detail->Exp, 7);
  EXPECT_TRUE(game.Showing("GuildLevelUp_Popup_UI"));
  EXPECT_EQ(game.TextOf("GuildLevelUp_Popup_UI/nextLevel"), "2");
  game.Tap("GuildLevelUp_Popup_UI/confirm");

  drive::Reenter(game);
  EXPECT_EQ(Model().info->Level, 2);
  EXPECT_EQ(Model().detail->Exp, 7);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A level-up is the server's to grant: one granted on experience that other members brought since the guild was last
// read rises on this side too, with its popup and without a word of failure.
TEST(Guild, ALevelUpTheServerGrantsRisesOnAnOlderReadOfItsExperience) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  const int needed = DataTables::instance().GuildSystemTable.Guild_Level[0].GuildExp;
  ASSERT_LT(Model().detail->Exp, needed) << "this side has read too little to rise";
  // There is no new entry after this edit, on purpose: the server now has enough experience while
  // the client still holds too little.
  server::EditGuild(game.server(), Model().info->GuildId,
                    [&](server::StoredGuild& stored) { stored.detail.Exp = needed + 7; });
  game.Tap("guildPage/LevelUp_Button");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().info->Level, 2);
  // The client subtracts the cost from a smaller number and stops at 0 instead of going below it.
  // The server holds needed + 7 and keeps 7, which the client learns on its next entry.
  EXPECT_EQ(Model().detail->Exp, 0) << "an older read spends what it holds";
  EXPECT_TRUE(game.Showing("GuildLevelUp_Popup_UI"));
  EXPECT_FALSE(game.Showing("NOTICE_MESSAGE_UI_Panel"));
  game.Tap("GuildLevelUp_Popup_UI/confirm");
  drive::Reenter(game);
  EXPECT_EQ(Model().info->Level, 2);
  EXPECT_EQ(Model().detail->Exp, 7);
}

// In a season's settlement a rename is dropped with the guild lock's notice alone.
TEST(Guild, ARenameInTheSettlementShowsOnlyTheLocksNotice) {
  GuildScreens game;
  game.Edit([](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 12'000; });
  game.Found("Lanterns");
  game.CloseReward();
  Model().detail->NameChangeableTime = account::ServerNow();
  // The season's end is put a minute into the past in the client's model alone, which is what
  // makes this side treat the season as being settled.
  Model().EndTime = account::ServerNow().AddSeconds(-60);
  Rename(game, "Lampwick");
  // No request reached the server, so the lock stops the rename before it is sent, and no refusal
  // can add a second notice.
  EXPECT_EQ(game.server().RequestCount(PacketId::UpdateGuildName), 0);
  ASSERT_TRUE(game.Showing("Notice_Popup_UI"));
  EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("ERROR", 45));
  game.Tap("Notice_Popup_UI/confirmButton");
  game.Wait(0.3);
  EXPECT_FALSE(game.Showing("Notice_Popup_UI")) << "one notice, the lock's own";
}

// The level effects open on the guild's level, their arrows stop at the first and the highest level, and a guild
// above the table's top reads as the top.
TEST(Guild, ItsLevelEffectsBrowseFromTheFirstLevelToTheTop) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  const int top = DataTables::instance().GuildSystemTable.Guild_LevelEffect.Last()->GuildLevel;
  // Level 2 must lie between the ends, or its two arrows could not both be open below.
  ASSERT_GT(top, 2);
  // The buttons are looked up afresh on each call, as the left and then the right arrow, so the
  // pair tells the state after the latest tap.
  const auto arrows = [&] {
    return std::pair(game.Get("GuildLevelEffect_Popup_UI/leftBtn").Get<Button>()->interactable(),
                     game.Get("GuildLevelEffect_Popup_UI/rightBtn").Get<Button>()->interactable());
  };
  game.Tap("guildPage/Level_Effect_Button");
  EXPECT_EQ(game.TextOf("GuildLevelEffect_Popup_UI/levelText"), "Lv.1");
  EXPECT_EQ(arrows(), std::pair(false, true));
  game.Tap("GuildLevelEffect_Popup_UI/rightBtn");
  EXPECT_EQ(game.TextOf("GuildLevelEffect_Popup_UI/levelText"), "Lv.2");
  EXPECT_EQ(arrows(), std::pair(true, true));
  game.Press(InputKey::Back);

  // Changed on the client only. The popup has to hold itself to the table's last row, where a
  // lookup of the level itself would find none.
  Model().info->Level = top + 3;  // as a guild of a later table would read
  game.Tap("guildPage/Level_Effect_Button");
  EXPECT_EQ(game.TextOf("GuildLevelEffect_Popup_UI/levelText"), "Lv." + std::to_string(top));
  EXPECT_EQ(arrows(), std::pair(true, false));

  // A share reads as a percentage, a flat amount as the number.
  GuildLevelEffectSlot& row = *game.Get("GuildLevelEffect_Popup_UI").GetBelow<GuildLevelEffectSlot>();
  row.Init(eEffectType::ET_GoldDropIncrease);
  row.SetValue(0.125f);
  EXPECT_EQ(game.TextOf("GuildLevelEffect_Popup_UI/valueText"), "12.50%");
  // 0.00125 is 0.125 percent, which falls halfway between two figures of two decimals.
  row.SetValue(0.00125f);
  EXPECT_EQ(game.TextOf("GuildLevelEffect_Popup_UI/valueText"), "0.13%") << "a half rounds up";
  row.Init(eEffectType::ET_Accuracy);
  row.SetValue(3);
  EXPECT_EQ(game.TextOf("GuildLevelEffect_Popup_UI/valueText"), "3.00");
  // 1.125 is exact in binary and so a true half: it must give 1.13, where rounding to the even
  // digit would give 1.12.
  row.SetValue(1.125f);
  EXPECT_EQ(game.TextOf("GuildLevelEffect_Popup_UI/valueText"), "1.13");
}

// While the guild's own request waits, the entries that only show something still open; leaving does not.
TEST(Guild, ItsInfoPageOpensItsViewsWhileARequestWaits) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  // The request is sent but its answer never comes, so it stays waiting for the rest of the test.
  game.Run("fault drop GuildLvUp");
  game.Tap("guildPage/LevelUp_Button");  // its reply is lost, and the popup stays locked
  for (const auto& [button, popup] :
       std::vector<std::pair<const char*, const char*>>{{"guildPage/Settings_Button", "GuildManagement_Popup_UI"},
                                                        {"guildPage/Rename_Button", "CHANGE_GUILDNAME_UI_Panel"},
                                                        {"guildPage/Request_Button", "GuildAwaitingApproval_Popup_UI"},
                                                        {"guildPage/Deputy_Button", "GuildDelegation_Popup_UI"},
                                                        {"guildPage/Level_Effect_Button", "GuildLevelEffect_Popup_UI"},
                                                        {"guildPage/Member_Rank_Button", "GuildMemberRank_Popup_UI"}}) {
    game.Tap(button);
    ASSERT_TRUE(game.Showing(popup)) << button;
    // Each popup is closed and seen to be gone before the next button is tapped, because it would
    // otherwise cover the page.
    game.Tap(std::string(popup) + "/Close");
    game.Wait(0.3);
    ASSERT_FALSE(game.Showing(popup)) << popup;
  }
  game.Tap("guildPage/Leave_Button");
  EXPECT_FALSE(game.Showing("LeaveGuild_Popup_UI"));
}

// The row of that member in the popup.
Node& RowOf(GuildScreens& game, std::string_view popup, size_t member) {
  // The stored name goes through the same conversion as the screens use before it is compared with
  // the drawn text.
  const std::string name = UserDataModel::ConvertName(Model().memberList.at(member)->NickName);
  for (Node* node : game.Get(popup).Subtree()) {
    if (node->name() != "nameText" || !node->active_in_hierarchy() || node->Get<Text>()->text() != name) continue;
    // A text of the same name that lies in no member slot is passed over, so a title or label
    // bearing the name is not taken for the row.
    if (auto* slot = node->GetAbove<GuildInfoMemberSlot>()) return *slot->node();
  }
  // A reference has to be returned, so a row that is not found is thrown as an error; the fatal
  // assertions work only in functions that return nothing.
  throw std::runtime_error("no row of " + name);
}

TEST(Guild, HasOneDeputyAndAMasterWhoHandsItOver) {
  GuildScreens game;
  FoundWithMembers(game);
  const char* kPopup = "GuildDelegation_Popup_UI";
  game.Tap("guildPage/Deputy_Button");
  TapRowOf(game, kPopup, 1);  // appoints
  drive::AwaitReplies(game);
  EXPECT_EQ(GradeOf(1), eGuildMemberRankType::GMRT_R2);
  // Put to the server directly, past the popup, so that it is the server's own rule that is
  // tested.
  EXPECT_EQ(Answer(game, ReqGuildMemberPromotion{Model().memberList[2]->AccId}), ErrorCode::InvalidRequest)
      << "one deputy at a time";
  EXPECT_EQ(RowOf(game, kPopup, 1).Find<Text>("buttonText")->text(), Localize::Format("UI", 759));
  // The row has two buttons: the first appoints and the second, reached by skipping one,
  // dismisses.
  TapRowOf(game, kPopup, 1, 1);  // dismisses
  drive::AwaitReplies(game);
  EXPECT_EQ(GradeOf(1), eGuildMemberRankType::GMRT_R3);
  // The next check reads the same message panel, so the old text must be gone before the new one
  // is set off.
  game.Wait(GameConst::NOTICE_MESSAGE_POPUP_DURATION + 0.5);  // the dismissal's toast goes
  TapRowOf(game, kPopup, 2, 1);                               // another's dismiss, with no deputy left
  drive::AwaitReplies(game);
  EXPECT_EQ(game.TextOf("NOTICE_MESSAGE_UI_Panel/contentText"), Localize::Format("ERROR", 39));
  TapRowOf(game, kPopup, 2);
  drive::AwaitReplies(game);
  EXPECT_EQ(GradeOf(2), eGuildMemberRankType::GMRT_R2);
  game.Tap("GuildDelegation_Popup_UI/Close");

  game.Tap("guildPage/HandOver_Button");
  // The popup that appoints a deputy also serves the handover, and here the first button of the
  // row hands the guild over.
  TapRowOf(game, kPopup, 2);  // to the deputy
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().member->MemberGrade, eGuildMemberRankType::GMRT_R2) << "the old master takes the deputy's place";
  EXPECT_EQ(GradeOf(2), eGuildMemberRankType::GMRT_R1);
  EXPECT_FALSE(game.Showing("GuildDelegation_Popup_UI"));
  // The button goes together with the rank, so the former master cannot hand the guild over a
  // second time.
  EXPECT_FALSE(game.Showing("guildPage/HandOver_Button"));

  drive::Reenter(game);
  EXPECT_EQ(Model().member->MemberGrade, eGuildMemberRankType::GMRT_R2);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Only the master and the deputy wear a badge; the delegation popup counts medals without grouping, the banish
// popup with it.
TEST(Guild, AMembersRowShowsTheBadgeOfItsGradeAndItsMedals) {
  GuildScreens game;
  FoundWithMembers(game);
  const uint64_t made_up = server::kMadeUpPlayers + 900;
  server::EditGuild(game.server(), Model().info->GuildId, [made_up](server::StoredGuild& stored) {
    for (auto& member : stored.members) {
      if (member->AccId == made_up) member->Medal = 12'345;
    }
  });
  drive::Reenter(game);
  game.OpenGuild();
  // Finds a member's place by id, because the order of the client's list need not be the order in
  // which the members were added.
  const auto place = [](uint64_t id) {
    return static_cast<size_t>(std::ranges::find(Model().memberList, id, [](const auto& m) { return m->AccId; }) -
                               Model().memberList.begin());
  };
  const size_t rich = place(made_up), other = place(made_up + 1), master = place(Store().AccId);
  game.Tap("guildPage/Deputy_Button");
  const char* kPopup = "GuildDelegation_Popup_UI";
  EXPECT_EQ(RowOf(game, kPopup, rich).Find<Text>("medal")->text(), "12345");
  EXPECT_FALSE(RowOf(game, kPopup, rich).Find("gradeImage")->active());
  TapRowOf(game, kPopup, other);  // appoints
  drive::AwaitReplies(game);
  // The grade is already in the model; the step lets the row draw its badge.
  game.Step();
  const Node& deputy = *RowOf(game, kPopup, other).Find("gradeImage");
  EXPECT_TRUE(deputy.active());
  EXPECT_EQ(deputy.Get<Image>()->sprite().name(), "emoji:🎖");
  game.Tap("GuildDelegation_Popup_UI/Close");

  const Node& crown = *RowOf(game, "guildPage", master).Find("gradeImage");
  EXPECT_TRUE(crown.active());
  EXPECT_EQ(crown.Get<Image>()->sprite().name(), "emoji:👑");
  EXPECT_FALSE(RowOf(game, "guildPage", rich).Find("gradeImage")->active());
  // The path is the node's name as the screen spells it, and the lookup depends on that spelling.
  Node& kick = *RowOf(game, "guildPage", rich).Find("kickButotn/sendButton");
  game.PressAt(*drive::Driver::PointOn(kick), 0);
  ASSERT_TRUE(game.Showing("GuildMemeberDeportation_Popup_UI"));
  EXPECT_EQ(game.TextOf("GuildMemeberDeportation_Popup_UI/medal"), "12,345");
  EXPECT_FALSE(game.Showing("GuildMemeberDeportation_Popup_UI/gradeImage"));
}

TEST(Guild, BanishesFiveADay) {
  GuildScreens game;
  FoundWithMembers(game);
  // Taps the first banish button that can be found, so the test counts members and does not ask
  // which of the two has gone.
  game.Tap("guildPage/kickButotn/sendButton");
  game.Tap("GuildMemeberDeportation_Popup_UI/confrimButton");
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().memberList.size(), 2u);
  EXPECT_EQ(Model().info->MemberCount, 2);
  EXPECT_EQ(Model().detail->BanishCount, 1);

  // Sets the day's count to its limit without banishing four more, which a guild of three could
  // not supply.
  server::EditGuild(game.server(), Model().info->GuildId,
                    [](server::StoredGuild& stored) { stored.detail.BanishCount = 5; });
  drive::Reenter(game);
  game.OpenGuild();
  game.Tap("guildPage/kickButotn/sendButton");
  game.Tap("GuildMemeberDeportation_Popup_UI/confrimButton");
  drive::AwaitReplies(game);
  // The list still holds two, so the sixth attempt changed nothing.
  EXPECT_EQ(Model().memberList.size(), 2u) << "the sixth of the day waits for tomorrow";

  drive::Reenter(game);
  EXPECT_EQ(Model().info->MemberCount, 2);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, RefusesTheLeadersActionsToOthers) {
  GuildScreens game;
  const uint64_t stranger = server::kMadeUpPlayers + 2;  // a member of the first guild of the world
  // Asked before the player has joined anything, so these two cover the player without a guild;
  // the list further down covers the plain member.
  EXPECT_EQ(Answer(game, ReqBanishGuildMember{stranger}), ErrorCode::InvalidRequest) << "outside a guild";
  EXPECT_EQ(Answer(game, ReqGuildLvUp{}), ErrorCode::InvalidRequest);

  // Places the player in the world's first guild on the server's side, with no request or
  // approval. The client knows nothing of it until it asks for its guild.
  server::SetGuild(game.server(), Store().AccId, 1);
  Model().SendMyGuildData(false);
  drive::AwaitReplies(game);
  game.OpenGuild();
  ASSERT_TRUE(Server_Data_Info_Script::instance().isGuild);
  EXPECT_FALSE(game.Showing("guildPage/LevelUp_Button"));
  EXPECT_FALSE(game.Showing("guildPage/kickButotn"));
  // Copied now, both as the content of one request below and as the state to compare with after
  // entering again.
  const GuildInfoData info = *Model().info;
  const size_t members = Model().memberList.size();
  // The items of a braced list are worked out from left to right and each awaits its reply, so the
  // eight requests reach the server one after another and a refusal belongs to its own request.
  for (ErrorCode answer :
       {Answer(game, ReqBanishGuildMember{stranger}), Answer(game, ReqGuildMemberPromotion{stranger}),
        Answer(game, ReqGuildMemberRelegation{}), Answer(game, ReqChangeGuildMaster{Store().AccId}),
        Answer(game, ReqGuildLvUp{}), Answer(game, ReqUpdateGuildName{"Mine"}), Answer(game, ReqUpdateGuildInfo{info}),
        Answer(game, ReqAcceptGuildJoinRequest{1})}) {
    EXPECT_EQ(answer, ErrorCode::InvalidRequest);
  }
  drive::Reenter(game);
  // Refusals alone would not show that nothing was done, so the members, the name and the player's
  // grade are read again from the server.
  EXPECT_EQ(Model().memberList.size(), members);
  EXPECT_EQ(Model().info->GuildName, info.GuildName);
  EXPECT_EQ(Model().member->MemberGrade, eGuildMemberRankType::GMRT_R3);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, ReadsItselfAgainWhenTheServerSaysItChanged) {
  GuildScreens game;
  server::SetGuild(game.server(), Store().AccId, 1);
  Model().SendMyGuildData(false);
  drive::AwaitReplies(game);
  game.OpenGuild();
  game.CloseReward();
  ASSERT_TRUE(Server_Data_Info_Script::instance().isGuild);
  server::EditGuild(game.server(), 1, [](server::StoredGuild& stored) { stored.info.Notice = "Boss at eight"; });
  EXPECT_NE(Model().info->Notice, "Boss at eight") << "nothing is read unasked";
  game.server().SendNotice({NotiType::ChangeGuildInfo});
  // The notice has to reach the client and set off its question first; only then is there a reply
  // to await.
  game.Wait(0.5);
  drive::AwaitReplies(game);
  EXPECT_EQ(Model().info->Notice, "Boss at eight");
  EXPECT_EQ(game.TextOf("guildPage/guildNotice"), "Boss at eight") << "the open page shows it";
}

// Founds a guild of three, whose last season is settled with the founder first among its members; gives the guild's
// settled rank.
int SettleASeasonOfThree(GuildScreens& game) {
  FoundWithMembers(game);
  const int guild = Model().info->GuildId;
  const uint64_t me = Store().AccId;
  server::EditGuild(game.server(), guild, [&](server::StoredGuild& stored) {
    int medals = 300;
    for (const auto& member : stored.members) {
      // The founder comes first and gets 300, the others 150 and 75, so the order is plain, and
      // the guild's total rises by 525.
      member->Medal = medals;
      stored.info.Medal += medals;
      medals /= 2;
      // Only the founder is moved back ten days. Having just founded the guild, the player would
      // otherwise not count as a member of the season being settled.
      if (member->AccId == me) member->JoinTime = member->JoinTime.AddDays(-10);  // a member since last season
    }
  });
  // One minute past the season's end, so the settlement runs for the season that has just closed.
  server::SettleGuildSeason(game.server().store, rules::GuildSeasonEnd(game.server().Now()).AddMinutes(1));
  const server::GuildStanding* standing = server::LastStanding(game.server().store, guild);
  drive::Reenter(game);
  game.OpenGuild();
  // A guild that was not ranked gives 0, which callers must rule out before they look up a reward.
  return standing ? standing->rank : 0;
}

TEST(Guild, PaysLastSeasonsRewardsByTheSettledRanks) {
  GuildScreens game;
  const int rank = SettleASeasonOfThree(game);
  ASSERT_NE(rank, 0);
  ASSERT_EQ(Model().prevMyRank, 1);
  EXPECT_TRUE(game.Showing("guildPage/memberRewardVovDot"));

  game.Tap("pageTab[6]");  // the rankings
  drive::AwaitReplies(game);
  game.Tap("guildPage/Previous_Tab");
  EXPECT_EQ(game.TextOf("guildPage/prevRank"), Localize::Format("UI", 685, std::to_string(rank)));
  game.Tap("guildPage/Current_Tab");
  // Taken just before the claim, after any attendance has been paid, so the difference is the
  // ranking reward and nothing else.
  const int64_t before = Diamonds();
  game.Tap("guildPage/rankRewardBtn");
  drive::AwaitReplies(game);
  const auto& tables = DataTables::instance();
  const auto diamonds_of = [&](int reward) {
    int64_t diamonds = 0;
    for (const FinanceData& entry : rules::FixReward(tables, reward).FinanceRewards) {
      if (entry.ItemType == eItemType::IT_Dia) diamonds += entry.Amount;
    }
    return diamonds;
  };
  // The expected sum comes from the reward row of the rank that was settled, so the test holds
  // whatever rank the other guilds leave to this one.
  EXPECT_EQ(Diamonds(), before + diamonds_of(rules::GuildRankingRewardRow(tables, rank)->FixRewardIDX));
  game.CloseReward();

  game.Tap("pageTab[0]");
  game.Tap("guildPage/Member_Rank_Button");
  game.Tap("GuildMemberRank_Popup_UI/Member_Reward_Button");
  drive::AwaitReplies(game);
  EXPECT_TRUE(Model().myMedalRank->IsGetMemberReward);
  game.CloseReward();
  EXPECT_FALSE(game.Showing("GuildMemberRank_Popup_UI/buttonObj"));
  // Both rewards are in this balance. Entering again must leave it as it is, which shows that the
  // server counted them once and keeps them as claimed.
  const int64_t paid = Diamonds();

  drive::Reenter(game);
  game.OpenGuild();
  EXPECT_FALSE(Model().CanClaimGuildReward()) << "each is paid once";
  EXPECT_FALSE(Model().CanClaimMemberReward());
  EXPECT_EQ(Diamonds(), paid);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Where two size groups both hold the guild, the member rewards open on the first of them, the group whose rewards a
// claim pays.
TEST(Guild, MemberRewardsOpenOnTheFirstGroupThatHoldsTheGuild) {
  GuildScreens game;
  SettleASeasonOfThree(game);
  ASSERT_EQ(Model().medalRank.size(), 3u);
  // The tables are shared by the whole process, so the ones in use are kept here to be put back at
  // the end. A fatal assertion after the swap would skip that, so those stand before it and the
  // check after it lets the test go on.
  const auto original = std::make_shared<const DataTables>(DataTables::instance());
  DataTables tables = *original;
  std::vector<cGuild_MenberRankingGroup> groups(tables.GuildSystemTable.Guild_MenberRankingGroup.begin(),
                                                tables.GuildSystemTable.Guild_MenberRankingGroup.end());
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_EQ(groups[0].GuildMemberMin, 1);
  // The added group reaches from 1 to 30 members and so also holds a guild of three. The first
  // group reaches from 1 to 10, and the range on screen tells which of the two was chosen.
  groups.push_back({.RewardGroupIDX = 4, .GuildMemberMin = 1, .GuildMemberMax = 30});
  tables.GuildSystemTable.Guild_MenberRankingGroup.Assign(std::move(groups));
  DataTables::SetInstance(std::make_shared<const DataTables>(std::move(tables)));

  game.Tap("guildPage/Member_Rank_Button");
  game.Tap("GuildMemberRank_Popup_UI/Reward_Tab");
  EXPECT_EQ(game.TextOf("GuildMemberRank_Popup_UI/curGroupText"), Localize::Format("UI", 861, 1, 10));
  DataTables::SetInstance(original);
}

TEST(Guild, SaysWhenEachMemberWasLastSeen) {
  drive::Driver texts({.bare = true});
  const DateTime now{2030, 3, 4, 12, 0, 0};
  // Covers each form of the text. Eight days read as 7 under a text of their own, 26 hours as 1
  // day, 3 hours as 3 and a sixth of an hour as 10 minutes. A member who is online reads as such
  // although last seen 30 hours ago.
  const struct {
    TimeSpan ago;
    bool online;
    int key;
    int shown;
  } cases[] = {{TimeSpan::FromHours(8 * 24), false, 895, 7},
               {TimeSpan::FromHours(26), false, 592, 1},
               {TimeSpan::FromHours(3), false, 593, 3},
               {TimeSpan::FromHours(10.0 / 60), false, 594, 10},
               {TimeSpan::FromHours(30), true, 695, 0}};
  for (const auto& each : cases) {
    const GuildMember member{.RecentTime = now - each.ago, .IsLive = each.online};
    const std::string expected =
        each.online ? Localize::Format("UI", each.key) : Localize::Format("UI", each.key, each.shown);
    EXPECT_EQ(GuildMemberState(member, now), expected) << each.key;
  }
}

// What another member wrote is drawn without what could turn, break or hide the text around it, even as an older
// server kept it.
TEST(Guild, DrawsWhatMembersWroteClean) {
  using namespace std::string_literals;
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  // The suffix makes a string of the full length; without it the text would end at the zero
  // character in its middle. Besides that zero it holds an escape, a line break, marks that turn
  // or isolate the direction of writing, and two characters without width.
  const std::string written = "Raid\u202E at\x1B[2J\n nine\0\u2066!\u2069\u200B\uFEFF 👨\u200D👩"s;
  // Only the escape character goes, while the printable "[2J" after it stays. The joiner between
  // the two faces is kept, because it is what makes them a single emoji.
  const std::string clean = "Raid at[2J nine! 👨\u200D👩";
  server::StoredGuild& guild = *game.server().store.Edit<server::StoredGuild>(Model().info->GuildId);
  // Written straight into the store, so nothing on the way in can alter it and the drawing alone
  // must deal with it.
  guild.info.Notice = guild.info.Introduce = written;
  GuildMember other = *guild.members.front();
  // The second member is a copy of the founder, so it needs an id of its own to count as another
  // player.
  other.AccId += 1000;
  other.NickName = "Wren";
  other.MemberGrade = eGuildMemberRankType::GMRT_R3;
  other.MemberComment = written;
  guild.members.push_back(std::make_shared<GuildMember>(other));
  game.server().store.Commit();
  Model().SendMyGuildData(false);
  drive::AwaitReplies(game);
  game.Step();
  EXPECT_EQ(game.TextOf("guildPage/guildNotice"), clean);
  EXPECT_EQ(game.TextOf("guildPage/guildIntroduce"), clean);
  std::vector<std::string> comments;
  for (const Text* text : game.Get("guildPage/scroll").GetAllBelow<Text>()) {
    if (text->node()->name() == "comment" && text->node()->active_in_hierarchy()) comments.push_back(text->text());
  }
  // Exactly one comment is expected, the other member's, as the founder has written none.
  EXPECT_EQ(comments, std::vector<std::string>{clean});
}

TEST(Guild, KeepsAMembersOwnWord) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  game.Comment("Raid at nine");
  EXPECT_EQ(Model().member->MemberComment, "Raid at nine");
  drive::Reenter(game);
  // Entering again rules out that the client shows only its own copy of what was typed.
  EXPECT_EQ(Model().member->MemberComment, "Raid at nine") << "the server kept it";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A comment with a censored word reads censored in its field; ending an edit that changed nothing keeps the comment.
TEST(Guild, AnUnchangedCommentIsNotSentAgain) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  game.Comment("fuck the boss");
  // The model keeps the words as typed; only the field below hides them. The two differ on
  // purpose, and the last check needs that difference.
  ASSERT_EQ(Model().member->MemberComment, "fuck the boss");
  game.Step();
  const TextInput* field = nullptr;
  for (const TextInput* input : game.Get("guildPage").GetAllBelow<TextInput>()) {
    // Other fields of the page may bear the same name while hidden, so the one that is showing is
    // picked.
    if (input->node()->active_in_hierarchy() && input->node()->name() == "inputText") field = input;
  }
  ASSERT_TRUE(field);
  ASSERT_EQ(field->text(), "**** the boss") << "the comment reads censored";
  // Opens the field and ends the edit with nothing typed. If the field's text were sent
  // regardless, the asterisks would replace the stored words.
  game.Comment("");
  EXPECT_EQ(Model().member->MemberComment, "fuck the boss");
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

}  // namespace
