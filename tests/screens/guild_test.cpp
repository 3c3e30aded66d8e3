#include <gtest/gtest.h>

#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "rules/amounts.h"
#include "rules/rewards.h"
#include "server/administration.h"

namespace {

Server_Data_Info_Script& Store() { return Server_Data_Info_Script::instance(); }
GuildDataModel& Guild() { return GuildDataModel::instance(); }
int64_t Diamonds() { return rules::Currency(Store(), eItemType::IT_Dia); }

// What the day's attendance in a guild of that level pays in diamonds.
int64_t AttendanceDiamonds(int level) {
  const auto& tables = DataTables::instance();
  const auto* row = tables.GuildSystemTable.Guild_AttendanceReward.Find(&cGuild_AttendanceReward::GuildLevel, level);
  int64_t diamonds = 0;
  for (const FinanceData& entry : rules::FixReward(tables, row->FixRewardIDX).FinanceRewards) {
    if (entry.ItemType == eItemType::IT_Dia) diamonds += entry.Amount;
  }
  return diamonds;
}

struct GuildScreens : drive::Driver {
  GuildScreens() : Driver({.account = "mid"}) { drive::Enter(*this); }

  void Edit(const std::function<void(rules::Account&)>& edit) {
    server::EditAccount(server(), Store().AccId, edit);
    drive::Reenter(*this);
  }
  void OpenGuild() {
    Tap("Menu_Button");
    Tap("Guild_Button");
    drive::AwaitReplies(*this);
  }
  // Founds a guild of that name from the founding page.
  void Found(std::string_view name, bool by_approval = false) {
    OpenGuild();
    Tap("pageTab[1]");
    Tap("guildPage/inputName");
    Type(name);
    if (by_approval) Tap("joinTypeNext");
    Tap("createButton");
    drive::AwaitReplies(*this);
  }
  // Taps the reward away, once it lets itself be closed.
  void CloseReward() {
    for (int tap = 0; tap < 5 && Showing("Reward_Popup_UI"); ++tap) {
      Wait(0.5);
      Tap("Reward_Popup_UI");
    }
  }
  bool Showing(std::string_view path) {
    const Node* node = Find(path);
    return node && node->active_in_hierarchy();
  }
};

TEST(Guild, IsFoundByNameAndJoinedAtOnce) {
  GuildScreens game;
  game.OpenGuild();
  ASSERT_FALSE(game.Showing("guildPage/nonGuild"));
  EXPECT_FALSE(game.TextOf("guildPage/guildName").empty()) << "guilds of the player's language are offered";

  game.Tap("pageTab[2]");
  ASSERT_TRUE(game.Showing("guildPage/nonSearch"));
  game.Tap("guildPage/inputText");
  game.Type("ember");
  game.Tap("guildPage/sendButton");
  drive::AwaitReplies(game);
  EXPECT_EQ(game.TextOf("guildPage/guildName"), "Emberhold");
  EXPECT_FALSE(game.Showing("guildPage/nonSearch"));

  game.Tap("guildPage/guildName");
  drive::AwaitReplies(game);
  ASSERT_TRUE(game.Showing("GuildInformation_Popup_UI/joinButton"));
  game.Tap("GuildInformation_Popup_UI/joinButton");
  drive::AwaitReplies(game);
  EXPECT_TRUE(Guild().isGuild);
  EXPECT_FALSE(game.Showing("GuildInformation_Popup_UI")) << "joining closes the guild's information";
  EXPECT_EQ(game.TextOf("guildPage/guildName"), "Emberhold") << "a member sees the guild's own page";
  ASSERT_TRUE(game.Showing("Reward_Popup_UI")) << "and is paid the day's attendance";
  game.CloseReward();
  EXPECT_GT(Guild().member->NextAttendanceTime, account::ServerNow());
  EXPECT_NE(game.TextOf("pageTab[1]"), Localize::Format("UI", 52903)) << "and no tabs for finding a guild";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());

  game.Tap("guildPage/Leave_Button");
  game.Tap("LeaveGuild_Popup_UI/Leave_Button");
  drive::AwaitReplies(game);
  EXPECT_FALSE(Guild().isGuild);
  EXPECT_FALSE(game.Showing("LeaveGuild_Popup_UI"));
  game.Tap("guildPage/guildName");
  drive::AwaitReplies(game);
  game.Tap("GuildInformation_Popup_UI/joinButton");
  drive::AwaitReplies(game);
  EXPECT_FALSE(Guild().isGuild) << "a day must pass before the next guild";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, IsFoundedOnlyForItsPrice) {
  GuildScreens game;
  game.Edit([](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 9'999; });
  game.Found("Lanterns");
  EXPECT_FALSE(Guild().isGuild);
  EXPECT_EQ(Diamonds(), 9'999);

  game.Edit([](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 12'000; });
  game.Found("Lanterns");
  ASSERT_TRUE(Guild().isGuild);
  EXPECT_EQ(Guild().info->GuildName, "Lanterns");
  EXPECT_NE(Guild().guildImage, GuildDataModel::kNoGuildImage);
  EXPECT_EQ(Diamonds(), 2'000 + AttendanceDiamonds(1));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, TakesAnApplicantThroughItsMaster) {
  GuildScreens game;
  game.Found("Lanterns", true);
  game.CloseReward();
  ASSERT_TRUE(game.Showing("guildPage/requestVovDot")) << "a made-up player has asked to join";
  game.Tap("guildPage/managerTab");
  game.Tap("GuildAwaitingApproval_Popup_UI/sendButton");  // accept
  drive::AwaitReplies(game);
  EXPECT_EQ(Guild().memberList.size(), 2u);
  EXPECT_EQ(Guild().info->MemberCount, 2);
  EXPECT_TRUE(game.Showing("GuildAwaitingApproval_Popup_UI/voidPanel"));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Guild, KeepsItsOfficersSettingsAsTheyCloseThem) {
  GuildScreens game;
  game.Found("Lanterns");
  game.CloseReward();
  const GuildInfoData founded = *Guild().info;
  game.Tap("guildPage/managerTab[1]");
  ASSERT_TRUE(game.Showing("GuildManagement_Popup_UI"));
  EXPECT_EQ(game.TextOf("GuildManagement_Popup_UI/reqLevel"), Localize::Format("UI", 588));
  game.Tap("GuildManagement_Popup_UI/Close");
  drive::AwaitReplies(game);
  EXPECT_EQ(Guild().info->RequiredLevel, founded.RequiredLevel) << "opening changes nothing";
  EXPECT_EQ(Guild().info->Mark, founded.Mark);

  game.Tap("guildPage/managerTab[1]");
  game.Tap("GuildManagement_Popup_UI/levelPrev");  // from no level round to a typed one
  ASSERT_TRUE(game.Showing("GuildManagement_Popup_UI/inputLevel"));
  game.Tap("GuildManagement_Popup_UI/inputLevel");
  game.Type("30000");
  EXPECT_EQ(game.TextOf("GuildManagement_Popup_UI/inputLevel"), "25000");
  game.Tap("GuildManagement_Popup_UI/levelNext");  // and on round to no level, and the first row's
  game.Tap("GuildManagement_Popup_UI/levelNext");
  const int first = DataTables::instance().GuildSystemTable.Guild_PlayerLevelSetting[1].PlayerLevel;
  EXPECT_EQ(game.TextOf("GuildManagement_Popup_UI/reqLevel"), Localize::Format("UI", 239, first));
  game.Tap("GuildManagement_Popup_UI/noti");
  game.Type("Raid at nine");
  game.Tap("GuildManagement_Popup_UI/joinTypeNext");
  game.Tap("GuildManagement_Popup_UI/Close");
  drive::AwaitReplies(game);
  EXPECT_EQ(Guild().info->Notice, "Raid at nine");
  EXPECT_EQ(Guild().info->RequiredLevel, first);
  EXPECT_EQ(Guild().info->JoinType, eGuildJoinType::GJT_JoinApproval);
  EXPECT_EQ(game.TextOf("guildPage/guildNotice"), "Raid at nine");

  drive::Reenter(game);  // the server kept the same
  EXPECT_EQ(Guild().info->Notice, "Raid at nine");
  EXPECT_EQ(Guild().info->RequiredLevel, first);
  EXPECT_EQ(Guild().info->JoinType, eGuildJoinType::GJT_JoinApproval);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

}  // namespace
