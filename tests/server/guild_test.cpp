/*
 * Follows one player through guild life by requests: searching, joining, founding, settings,
 * applicants, attendance and chat. The fixture seeds the player and enters the game; the tests
 * then act on the world's seeded guilds, such as Emberhold (open), Greywatch (by approval) and
 * Ironroot (closed), or on one they found. Time moves only when a test changes host.utc_now, which
 * makes the exact checks of waiting times possible. Since leaving a guild bars joining for a day,
 * tests that change guild move the clock in between.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "account/chat/chat_line.h"
#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/record_search.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace server {
namespace {

using enum ErrorCode;
using testing::Each;
using testing::Field;
using testing::Pointee;

class Guilds : public testing::Test {
 protected:
  Guilds() {
    id = SeedAccount(*host.server, "guest", Progress::Mid);
    // Edited before the first login. Founding costs 10,000 diamonds, so 25,000 pays for two
    // guilds.
    EditAccount(*host.server, id, [](rules::Account& account) {
      account.MainStageData->MaxClearId = 200;
      account.sCharacterData->Level = 500;
      account.Finance_Client[eItemType::IT_Dia] = 25'000;
    });
    Enter();
  }
  // Opens a new connection in place of the old one and keeps the ticket of the latest login. Used
  // again after a restart.
  void Enter() {
    game.emplace(host);
    ticket = game->Ask(ReqLogin{.Uid = "guest"}).ChatTicket;
    ASSERT_EQ(game->Ask(ReqEnterGame{}).Error, Success);
  }
  // The account as the server has stored it, so that checks do not depend on what a reply claims.
  rules::Account Stored() { return rules::Account(*ReadSnapshot(*host.server, id)); }
  int64_t Diamonds() { return rules::Currency(Stored(), eItemType::IT_Dia); }
  Records<GuildInfoData> Search(const std::string& name) { return game->Ask(ReqSearchGuild{name}).GuildData; }
  // Takes the first match; at(0) throws when there is none, so a missing guild ends the test
  // there.
  int IdOf(const std::string& name) { return Search(name).at(0)->GuildId; }
  // A valid founding request that players can join without approval. Tests change single fields of
  // it, so that a refusal has one cause.
  static GuildInfoData NewGuild(std::string name) {
    return {.GuildName = std::move(name),
            .Mark = eGuildMarkName::GMN_03,
            .JoinType = eGuildJoinType::GJT_JoinFreedom,
            .LangType = eGuildUserLanguagetype::GULT_Global};
  }

  // Declared before the connection, so that it is destroyed after it.
  TestServer host;
  std::optional<TestConnection> game;
  uint64_t id = 0;
  std::string ticket;  // for the chat logins
};

TEST_F(Guilds, AreFoundByLanguageAndByName) {
  const auto korean = game->Ask(ReqGetRecommendGuildList{eGuildUserLanguagetype::GULT_Korea}).GuildData;
  // Each also accepts an empty list, so the list is first shown to hold something.
  ASSERT_FALSE(korean.empty());
  EXPECT_THAT(korean, Each(Pointee(Field(&GuildInfoData::LangType, eGuildUserLanguagetype::GULT_Korea))));
  const auto global = game->Ask(ReqGetRecommendGuildList{eGuildUserLanguagetype::GULT_Global}).GuildData;
  // Closed guilds are not recommended, as nobody could join them.
  EXPECT_THAT(global, Each(Pointee(Field(&GuildInfoData::JoinType, testing::Ne(eGuildJoinType::GJT_JoinCannot)))));

  // Part of a name is enough, in either case: "EMBER" finds "Emberhold". The size is asserted
  // first because the next line reads element 0.
  ASSERT_EQ(Search("EMBER").size(), 1u);
  EXPECT_EQ(Search("EMBER")[0]->GuildName, "Emberhold");
  EXPECT_TRUE(Search("nothing like it").empty());
  const auto other = game->Ask(ReqGetGuildInfo{IdOf("Greywatch")});
  // The count stored with the guild must agree with the members listed.
  EXPECT_EQ(static_cast<int>(other.GuildMember.size()), other.GuildData->MemberCount);
  EXPECT_EQ(game->Ask(ReqGetGuildInfo{98'765}).Error, NotFound);
}

// Long after the world was made, a guild that asks for daily attendance has members seen within a day, each at a
// time of its own, and a closed one has some that stay away for more than a week.
TEST_F(Guilds, KeepTheirMadeUpMembersSeenAsTheirIntroductionsPromise) {
  // Hours since each member was last seen, by the server's own clock and not by utc_now, which
  // differs from it.
  const auto hours_away = [&](const std::string& guild) {
    std::vector<double> hours;
    for (const auto& member : game->Ask(ReqGetGuildInfo{IdOf(guild)}).GuildMember) {
      hours.push_back((host.server->Now() - member->RecentTime).TotalHours());
    }
    return hours;
  };
  // The result is dropped. This first look makes the one below a second reading of the same guild,
  // thirty days later.
  hours_away("Emberhold");
  host.utc_now = host.utc_now.AddDays(30);
  const std::vector<double> daily = hours_away("Emberhold");
  EXPECT_THAT(daily, Each(testing::AllOf(testing::Ge(0), testing::Lt(24))));
  // The set of int cuts each time to whole hours, so 3.2 and 3.9 count once; at least five
  // different hours must remain.
  EXPECT_GE(std::set<int>(daily.begin(), daily.end()).size(), 5u) << "not all at once";
  EXPECT_THAT(hours_away("Ironroot"), testing::Contains(testing::Gt(7 * 24)));
}

TEST_F(Guilds, AreJoinedAtOnceOrByApprovalAndRejoinedOnlyAfterADay) {
  EXPECT_EQ(game->Ask(ReqGuildJoinRequest{IdOf("Ironroot")}).Error, InvalidRequest);  // closed
  // Success here means that the application was taken: no guild data comes back, and the player is
  // still outside a guild.
  const auto applied = game->Ask(ReqGuildJoinRequest{IdOf("Greywatch")});
  EXPECT_EQ(applied.Error, Success);
  EXPECT_EQ(applied.GuildData, nullptr);
  EXPECT_EQ(game->Ask(ReqGetMyGuildInfo{}).GuildData, nullptr);

  const int before = Search("Emberhold")[0]->MemberCount;
  // The application still waiting at Greywatch does not stop the player from joining an open
  // guild.
  const auto joined = game->Ask(ReqGuildJoinRequest{IdOf("Emberhold")});
  ASSERT_EQ(joined.Error, Success);
  ASSERT_NE(joined.GuildData, nullptr);
  EXPECT_EQ(joined.GuildData->MemberCount, before + 1);
  EXPECT_EQ(rules::FindBy(joined.GuildMember, &GuildMember::AccId, id)->MemberGrade, eGuildMemberRankType::GMRT_R3);
  EXPECT_EQ(game->Ask(ReqGuildJoinRequest{IdOf("Tidecallers")}).Error, InvalidRequest);  // already in one

  EXPECT_EQ(game->Ask(ReqLeaveGuild{}).Error, Success);
  EXPECT_EQ(Search("Emberhold")[0]->MemberCount, before);
  // Exact equality holds because the clock has not moved since the player left.
  EXPECT_EQ(Stored().sPlayerData->GuildJoinableTime, host->Now().AddDays(1));
  EXPECT_EQ(game->Ask(ReqLeaveGuild{}).Error, InvalidRequest);
  // The day's wait has an error of its own, unlike the InvalidRequest for a player who is already
  // in a guild.
  EXPECT_EQ(game->Ask(ReqGuildJoinRequest{IdOf("Tidecallers")}).Error, Restriction);
  // Exactly one day is enough: the player may join at GuildJoinableTime itself, not just after it.
  host.utc_now = host.utc_now.AddDays(1);
  EXPECT_EQ(game->Ask(ReqGuildJoinRequest{IdOf("Tidecallers")}).Error, Success);
}

TEST_F(Guilds, AreFoundedForTheirPriceUnderANameOfTheirOwn) {
  // Names are compared without regard to case or width, so both of these count as Emberhold. The
  // Cyrillic look-alike gets another error: it is refused as a name, not as a duplicate.
  EXPECT_EQ(game->Ask(ReqCreateGuild{NewGuild("emberHOLD")}).Error, DuplicatedOrFatal);
  EXPECT_EQ(game->Ask(ReqCreateGuild{NewGuild("Ｅｍｂｅｒｈｏｌｄ")}).Error, DuplicatedOrFatal) << "in fullwidth";
  EXPECT_EQ(game->Ask(ReqCreateGuild{NewGuild("Еmbеrhоld")}).Error, InvalidRequest) << "with Cyrillic e and o";
  EXPECT_EQ(game->Ask(ReqCreateGuild{NewGuild("two words")}).Error, InvalidRequest);
  // None of the refused foundings took anything.
  EXPECT_EQ(Diamonds(), 25'000);

  const auto founded = game->Ask(ReqCreateGuild{NewGuild("Lanterns")});
  ASSERT_EQ(founded.Error, Success);
  EXPECT_EQ(Diamonds(), 15'000);
  EXPECT_EQ(founded.GuildData->MemberCount, 1);
  EXPECT_EQ(founded.GuildMember.at(0)->MemberGrade, eGuildMemberRankType::GMRT_R1);
  // The 15,000 diamonds left would pay for another guild; it is being in one already that prevents
  // it.
  EXPECT_EQ(game->Ask(ReqCreateGuild{NewGuild("Second")}).Error, InvalidRequest);

  host.Restart();  // the guild and the world are kept, and the world is not made again
  Enter();
  const auto mine = game->Ask(ReqGetMyGuildInfo{});
  ASSERT_NE(mine.GuildData, nullptr);
  EXPECT_EQ(mine.GuildData->GuildName, "Lanterns");
  EXPECT_EQ(Search("Emberhold").size(), 1u);

  EXPECT_EQ(game->Ask(ReqLeaveGuild{}).Error, Success);  // its last member leaves, and it is gone
  EXPECT_TRUE(Search("Lanterns").empty());
  // The name is free as soon as the guild is gone, but the founder still has to wait out the day
  // after leaving.
  host.utc_now = host.utc_now.AddDays(1);
  EXPECT_EQ(game->Ask(ReqCreateGuild{NewGuild("Lanterns")}).Error, Success);
  EXPECT_EQ(game->Ask(ReqCreateGuild{NewGuild("Poorer")}).Error, InvalidRequest);
}

TEST_F(Guilds, TakeTheirOwnSettingsFromTheirOfficersOnly) {
  ASSERT_EQ(game->Ask(ReqCreateGuild{NewGuild("Lanterns")}).Error, Success);
  // The client sends back the whole record, so the server must pick out the real settings. The
  // name and the medals changed below are ignored without an error.
  GuildInfoData sent = *game->Ask(ReqGetMyGuildInfo{}).GuildData;
  sent.GuildName = "Renamed";  // not a setting: kept as it was
  sent.Medal = 99;
  sent.Mark = eGuildMarkName::GMN_01;
  sent.JoinType = eGuildJoinType::GJT_JoinCannot;
  sent.RequiredLevel = 300;
  sent.Notice = "Raid at nine";
  EXPECT_EQ(game->Ask(ReqUpdateGuildInfo{sent}).Error, Success);
  const auto kept = game->Ask(ReqGetMyGuildInfo{}).GuildData;
  EXPECT_EQ(kept->GuildName, "Lanterns");
  EXPECT_EQ(kept->Medal, 0);
  EXPECT_EQ(kept->Mark, eGuildMarkName::GMN_01);
  EXPECT_EQ(kept->JoinType, eGuildJoinType::GJT_JoinCannot);
  EXPECT_EQ(kept->RequiredLevel, 300);
  EXPECT_EQ(kept->Notice, "Raid at nine");

  // Each spoils one field: a level of 25,001, a notice of 51 characters, an introduction of 71,
  // and a join type of zero.
  const std::vector<std::function<void(GuildInfoData&)>> refusals{
      [](auto& g) { g.RequiredLevel = 25'001; }, [](auto& g) { g.Notice = std::string(51, 'a'); },
      [](auto& g) { g.Introduce = std::string(71, 'a'); }, [](auto& g) { g.JoinType = eGuildJoinType{}; }};
  for (const auto& refusal : refusals) {
    // A fresh copy each time, so that one spoiled field does not carry over to the next case.
    GuildInfoData refused = sent;
    refusal(refused);
    EXPECT_EQ(game->Ask(ReqUpdateGuildInfo{refused}).Error, InvalidRequest);
  }
  // A refused update leaves the earlier settings in place.
  EXPECT_EQ(game->Ask(ReqGetMyGuildInfo{}).GuildData->Notice, "Raid at nine");

  ASSERT_EQ(game->Ask(ReqLeaveGuild{}).Error, Success);
  host.utc_now = host.utc_now.AddDays(1);
  ASSERT_NE(game->Ask(ReqGuildJoinRequest{IdOf("Emberhold")}).GuildData, nullptr);
  EXPECT_EQ(game->Ask(ReqUpdateGuildInfo{sent}).Error, InvalidRequest) << "an ordinary member";
}

TEST_F(Guilds, TakeMadeUpApplicantsThroughTheirOfficersOnly) {
  ASSERT_EQ(game->Ask(ReqGuildJoinRequest{IdOf("Emberhold")}).Error, Success);
  EXPECT_EQ(game->Ask(ReqGetGuildJoinRequestList{}).Error, InvalidRequest) << "an ordinary member";
  ASSERT_EQ(game->Ask(ReqLeaveGuild{}).Error, Success);
  host.utc_now = host.utc_now.AddDays(1);

  GuildInfoData approval = NewGuild("Lanterns");
  // Applicants are wanted here, and an open guild would let players in without a request.
  approval.JoinType = eGuildJoinType::GJT_JoinApproval;
  ASSERT_EQ(game->Ask(ReqCreateGuild{approval}).Error, Success);
  auto waiting = game->Ask(ReqGetGuildJoinRequestList{}).GuildJoinRequest;
  ASSERT_EQ(waiting.size(), 1u) << "the first applicant comes at once";
  host.utc_now = host.utc_now.AddHours(5);
  waiting = game->Ask(ReqGetGuildJoinRequestList{}).GuildJoinRequest;
  // After five hours: the first one plus 5 / 2 = 2 more, rounded down.
  ASSERT_EQ(waiting.size(), 3u) << "then one every two hours";

  EXPECT_EQ(game->Ask(ReqAcceptGuildJoinRequest{waiting[0]->RequestId}).Error, Success);
  // An accepted request is used up, so accepting it again is refused and cannot add the member
  // twice.
  EXPECT_EQ(game->Ask(ReqAcceptGuildJoinRequest{waiting[0]->RequestId}).Error, InvalidRequest);
  EXPECT_EQ(game->Ask(ReqDeleteGuildJoinRequest{{waiting[1]->RequestId}}).Error, Success);
  const auto mine = game->Ask(ReqGetMyGuildInfo{});
  // The founder and the accepted applicant; the deleted request added nobody.
  EXPECT_EQ(mine.GuildData->MemberCount, 2);
  EXPECT_EQ(rules::FindBy(mine.GuildMember, &GuildMember::AccId, waiting[0]->AccId)->NickName, waiting[0]->NickName);
  // Three were waiting, one was accepted and one deleted.
  EXPECT_EQ(game->Ask(ReqGetGuildJoinRequestList{}).GuildJoinRequest.size(), 1u);
}

TEST_F(Guilds, PayTheirAttendanceOnceADay) {
  ASSERT_EQ(game->Ask(ReqGuildAttendance{}).Error, InvalidRequest);  // outside a guild
  ASSERT_EQ(game->Ask(ReqGuildJoinRequest{IdOf("Emberhold")}).Error, Success);
  // Both values are read after joining, so that the rise below comes from the attendance alone.
  const int64_t before = Diamonds();
  const int exp = game->Ask(ReqGetMyGuildInfo{}).GuildDetail->Exp;
  ASSERT_EQ(game->Ask(ReqGuildAttendance{}).Error, Success);
  EXPECT_GT(Diamonds(), before);
  EXPECT_GT(game->Ask(ReqGetMyGuildInfo{}).GuildDetail->Exp, exp);
  EXPECT_EQ(game->Ask(ReqGuildAttendance{}).Error, InvalidRequest);
  host.utc_now = host.utc_now.AddDays(1);
  EXPECT_EQ(game->Ask(ReqGuildAttendance{}).Error, Success);
}

TEST_F(Guilds, SpeakInTheirOwnChatUnderTheirOwnNameAndMark) {
  const int own = IdOf("Emberhold");
  ASSERT_EQ(game->Ask(ReqGuildJoinRequest{own}).Error, Success);
  TestConnection chat(host, Service::Chat);
  // The ticket is good, but the player is not in that guild. The refusal leaves the connection
  // usable for the right login below.
  EXPECT_EQ(chat.Ask(ReqChatLogin{eChatServerType::CST_Guild, id, 0, IdOf("Tidecallers"), ticket}).Error,
            FailedEnterChannel);
  ASSERT_EQ(chat.Ask(ReqChatLogin{eChatServerType::CST_Guild, id, 0, own, ticket}).Error, Success);
  // The client fills in its own guild name and mark. The server must replace both with those of
  // the sender's real guild and keep the message.
  const ChatPlayerData forged{.guildName = "Rulers", .guildIdx = "Mark", .message = "hello"};
  ASSERT_EQ(chat.Ask(ReqChatSend{eChatServerType::CST_Guild, forged.Serialize()}).Error, Success);
  const ChatPlayerData shown = ChatPlayerData::DeSerialize(chat.Take<RspChatRecv>().value().Message).value();
  EXPECT_EQ(shown.guildName, "Emberhold");
  EXPECT_EQ(shown.guildIdx, "guild_marks/01");  // the first seeded guild has the first mark

  // Leaving happens on the game connection, while the chat stays logged in. The next line must
  // still fail, so membership has to count when a line is sent and not only at the login.
  ASSERT_EQ(game->Ask(ReqLeaveGuild{}).Error, Success);
  EXPECT_EQ(chat.Ask(ReqChatSend{eChatServerType::CST_Guild, forged.Serialize()}).Error, FailedEnterChannel);
}

}  // namespace
}  // namespace server
