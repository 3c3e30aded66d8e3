/*
 * Puts a guild of two accounts through the request protocol and checks what one side's action
 * brings to the other: pushed notices, chat lines and the guild data read back. The fixture's
 * constructor seeds and logs in both accounts and founds the guild, so in ids, tickets and players
 * index 0 is the master and index 1 the member. Pushes wait on each connection until Take removes
 * them, which is why the tests check or empty these queues between steps.
 */
#include <gtest/gtest.h>

#include "account/chat/chat_line.h"
#include "protocol/messages/all.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace server {
namespace {

using enum ErrorCode;

// A master who founded a guild and a player who joined it, each on a connection of its own.
class GuildOfTwo : public testing::Test {
 protected:
  // The loop's order fixes who is who: "master" becomes index 0 and then founds the guild,
  // "member" becomes index 1 and joins it. Failures are reported with EXPECT because gtest's
  // ASSERT macros return, in a form that a constructor does not allow.
  GuildOfTwo() {
    for (const char* login : {"master", "member"}) {
      const uint64_t id = SeedAccount(*host.server, login, Progress::Mid);
      // Set before the login. The diamonds pay for the founding below; the same price takes 25,000
      // down to 15,000 in guild_test.cpp.
      EditAccount(*host.server, id, [](rules::Account& account) {
        account.MainStageData->MaxClearId = 200;
        account.Finance_Client[eItemType::IT_Dia] = 25'000;
      });
      ids.push_back(id);
      TestConnection& connection = players.emplace_back(host);
      // Kept because a chat connection logs in separately, with the account's id, the guild's id
      // and this ticket.
      tickets.push_back(connection.Ask(ReqLogin{.Uid = login}).ChatTicket);
      EXPECT_EQ(connection.Ask(ReqEnterGame{}).Error, Success);
    }
    const auto founded = players[0].Ask(ReqCreateGuild{{.GuildName = "Lanterns",
                                                        .Mark = eGuildMarkName::GMN_03,
                                                        .JoinType = eGuildJoinType::GJT_JoinFreedom,
                                                        .LangType = eGuildUserLanguagetype::GULT_Global}});
    EXPECT_EQ(founded.Error, Success);
    // GJT_JoinFreedom above lets this join take effect at once, so both are members when a test
    // begins.
    EXPECT_EQ(players[1].Ask(ReqGuildJoinRequest{founded.GuildData->GuildId}).Error, Success);
    guild_id = founded.GuildData->GuildId;
  }

  // The guild's chat, as each member sees it.
  std::deque<TestConnection> GuildChats() {
    // Filled in the order of ids, so chats[0] is the master's and chats[1] the member's. A deque
    // leaves its elements in place as it grows, which keeps the reference to each connection
    // valid.
    std::deque<TestConnection> chats;
    for (size_t player = 0; player < ids.size(); ++player) {
      TestConnection& chat = chats.emplace_back(host, Service::Chat);
      EXPECT_EQ(chat.Ask(ReqChatLogin{eChatServerType::CST_Guild, ids[player], 0, guild_id, tickets[player]}).Error,
                Success);
    }
    return chats;
  }

  // Declared before the connections, so that it is destroyed after them.
  TestServer host;
  std::vector<uint64_t> ids;
  std::vector<std::string> tickets;
  int guild_id = 0;
  std::deque<TestConnection> players;
};

TEST_F(GuildOfTwo, TellsTheOtherMemberOfEachChange) {
  // The member tries to promote itself. The refusal must also stay silent, so the master's queue
  // is checked for a notice.
  EXPECT_EQ(players[1].Ask(ReqGuildMemberPromotion{ids[1]}).Error, InvalidRequest) << "only the master appoints";
  EXPECT_FALSE(players[0].Take<RspNoticeMessage>());

  ASSERT_EQ(players[0].Ask(ReqGuildMemberPromotion{ids[1]}).Error, Success);
  const auto told = players[1].Take<RspNoticeMessage>();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->NotiType, NotiType::ChangeGuildInfo);
  EXPECT_FALSE(players[0].Take<RspNoticeMessage>()) << "the master knows already";

  // The notice has to arrive although its receiver is no longer in the guild; the count then falls
  // from 2 to 1.
  ASSERT_EQ(players[0].Ask(ReqBanishGuildMember{ids[1]}).Error, Success);
  EXPECT_TRUE(players[1].Take<RspNoticeMessage>()) << "the banished member is told as well";
  EXPECT_EQ(players[1].Ask(ReqGetMyGuildInfo{}).GuildData, nullptr);
  EXPECT_EQ(players[0].Ask(ReqGetMyGuildInfo{}).GuildData->MemberCount, 1);
}

TEST_F(GuildOfTwo, TellsTheMembersOfNewSettingsAndTheAcceptedPlayer) {
  // An update carries the whole record, so the test starts from the current one and changes two
  // fields. Asking for approval is what makes the application below wait.
  GuildInfoData settings = *players[0].Ask(ReqGetMyGuildInfo{}).GuildData;
  settings.JoinType = eGuildJoinType::GJT_JoinApproval;
  settings.Notice = "Raid at nine";
  ASSERT_EQ(players[0].Ask(ReqUpdateGuildInfo{settings}).Error, Success);
  EXPECT_TRUE(players[1].Take<RspNoticeMessage>()) << "a member is told of the new settings";
  EXPECT_FALSE(players[0].Take<RspNoticeMessage>());

  const uint64_t id = SeedAccount(*host.server, "applicant", Progress::Mid);
  EditAccount(*host.server, id, [](rules::Account& account) { account.MainStageData->MaxClearId = 200; });
  TestConnection& applicant = players.emplace_back(host);
  applicant.Ask(ReqLogin{.Uid = "applicant"});
  ASSERT_EQ(applicant.Ask(ReqEnterGame{}).Error, Success);
  ASSERT_EQ(applicant.Ask(ReqGuildJoinRequest{settings.GuildId}).Error, Success);
  EXPECT_EQ(applicant.Ask(ReqGetMyGuildInfo{}).GuildData, nullptr) << "the request waits";
  const auto waiting = players[0].Ask(ReqGetGuildJoinRequestList{});
  // Looked up by account, not taken from the front: a guild that asks for approval gets made-up
  // applicants too.
  const auto asked = std::ranges::find(waiting.GuildJoinRequest, id, [](const auto& r) { return r->AccId; });
  ASSERT_NE(asked, waiting.GuildJoinRequest.end());
  ASSERT_EQ(players[0].Ask(ReqAcceptGuildJoinRequest{(*asked)->RequestId}).Error, Success);
  EXPECT_TRUE(applicant.Take<RspNoticeMessage>()) << "the accepted player is told";
  EXPECT_TRUE(players[1].Take<RspNoticeMessage>()) << "and so is the other member";
  EXPECT_EQ(applicant.Ask(ReqGetMyGuildInfo{}).GuildData->GuildId, settings.GuildId);
}

// The notice, the introduction, a member's comment and a line of the guild's chat reach the other member without what
// could turn, break, hide or sound the text around them; what emoji are made of stays.
TEST_F(GuildOfTwo, WhatOneMemberWritesReachesTheOtherClean) {
  using namespace std::string_literals;
  // The third text needs the s suffix: without it the string would end at the NUL and lose its
  // "!". There only ESC, LF and NUL go, while the printable "[2J" after ESC stays, as do the
  // spaces around what was removed.
  const std::pair<std::string, std::string> texts[] = {
      {"Raid\u202E at nine", "Raid at nine"},                                      // an override
      {"Raid \u2066at\u2069 nine\u200F", "Raid at nine"},                          // an isolate, a mark
      {"Raid\x1B[2J at\n nine\0!"s, "Raid[2J at nine!"},                           // ESC, LF, NUL
      {"R\u200Ba\u200Ci\u2060d\uFEFF\u00AD!", "Raid!"},                            // zero-width characters
      {"\u3164\u2028Raid\u2029", "Raid"},                                          // a Hangul filler, separators
      {"Raid 👨\u200D👩\u200D👧 \u2764\uFE0F", "Raid 👨\u200D👩\u200D👧 \u2764\uFE0F"},  // emoji as they are
      {"Raid \u200D!", "Raid !"},                                                  // a joiner that joins no pictures
  };
  std::deque<TestConnection> chats = GuildChats();
  for (const auto& [sent, clean] : texts) {
    SCOPED_TRACE(testing::PrintToString(sent));
    host.utc_now = host.utc_now.AddSeconds(1);
    ASSERT_EQ(chats[0].Ask(ReqChatSend{eChatServerType::CST_Guild, ChatPlayerData{.message = sent}.Serialize()}).Error,
              Success);
    const std::optional<RspChatRecv> line = chats[1].Take<RspChatRecv>();
    ASSERT_TRUE(line);
    EXPECT_EQ(ChatPlayerData::DeSerialize(line->Message).value().message, clean);
    // Empties whatever lines came back to the sender, before the next text.
    while (chats[0].Take<RspChatRecv>()) {
    }

    GuildInfoData settings = *players[0].Ask(ReqGetMyGuildInfo{}).GuildData;
    settings.Notice = settings.Introduce = sent;
    ASSERT_EQ(players[0].Ask(ReqUpdateGuildInfo{settings}).Error, Success);
    ASSERT_EQ(players[0].Ask(ReqUpdateGuildMemberComment{sent}).Error, Success);
    // The update and the comment may each have left notices; they are dropped here, as this test
    // looks only at the texts.
    while (players[1].Take<RspNoticeMessage>()) {
    }
    const auto read = players[1].Ask(ReqGetMyGuildInfo{});
    EXPECT_EQ(read.GuildData->Notice, clean);
    EXPECT_EQ(read.GuildData->Introduce, clean);
    // The comment belongs to the master's member record, not to the guild's own data.
    const auto master = std::ranges::find(read.GuildMember, ids[0], [](const auto& m) { return m->AccId; });
    ASSERT_NE(master, read.GuildMember.end());
    EXPECT_EQ((*master)->MemberComment, clean);
  }
}

}  // namespace
}  // namespace server
