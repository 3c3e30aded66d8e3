/*
 * Checks how ReadReply turns a received body into a typed reply: a sound one is read as sent, and
 * one with an impossible value becomes a reply whose error is ReplyUnreadable. Helpers build sound
 * replies, and each case spoils one value before the reply is encoded. The guild checks depend on
 * the shared tables, which the fixture installs before each of its tests and replaces with empty
 * ones after it. The last test captures the log lines that the same call writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/log.h"
#include "foundation/debug.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/all.h"
#include "protocol/reply.h"

namespace {

RecvPacket FrameOf(const auto& reply) { return {{}, ToMessagePack(reply)}; }

// Any item type that the enum knows will do, so the first is taken instead of a fixed number.
eItemType SomeItem() { return EnumValues<eItemType>().front(); }

RspEnterGame Account() {
  RspEnterGame account;
  account.FinanceData.push_back(std::make_shared<FinanceData>(SomeItem(), 9'000'000'000));
  return account;
}

RspSearchGuild GuildList(int level, int members) {
  RspSearchGuild list;
  list.GuildData.push_back(std::make_shared<GuildInfoData>(
      GuildInfoData{.GuildId = 4, .GuildName = "Vov", .Level = level, .MemberCount = members}));
  return list;
}

class ReplyChecks : public testing::Test {
 protected:
  ReplyChecks() {
    DataTables tables;
    // Level 1 holds 20 members and level 2 holds 25. So 25 at level 2 is just full and sound, 21
    // at level 1 is one too many, and level 9 has no row.
    tables.GuildSystemTable.Guild_Level.Assign(
        {{.GuildLevel = 1, .GuildMemberMax = 20}, {.GuildLevel = 2, .GuildMemberMax = 25}});
    DataTables::SetInstance(std::make_shared<const DataTables>(std::move(tables)));
  }
  ~ReplyChecks() override { DataTables::SetInstance(std::make_shared<const DataTables>()); }
};

// What a sound server sends is read as it stands, an unranked player's rank of -1 included.
TEST_F(ReplyChecks, SoundRepliesAreReadAsTheyStand) {
  EXPECT_EQ(protocol::ReadReply<RspEnterGame>(FrameOf(Account())).FinanceData.at(0)->Amount, 9'000'000'000);
  EXPECT_EQ(protocol::ReadReply<RspSearchGuild>(FrameOf(GuildList(2, 25))).GuildData.at(0)->MemberCount, 25);
  RspGetMainStageRanking ranking;
  ranking.MyRankingData = std::make_shared<RankingData>(RankingData{.Rank = -1});
  EXPECT_EQ(protocol::ReadReply<RspGetMainStageRanking>(FrameOf(ranking)).Error, ErrorCode::Success);
  // A result code that the client does not know is kept: it is a refusal all the same.
  RspError unknown_code;
  // The body is that of a bare error, yet it is read as an account reply: a refusal need not carry
  // the account's fields.
  unknown_code.Error = ErrorCode{777};
  EXPECT_EQ(protocol::ReadReply<RspEnterGame>(FrameOf(unknown_code)).Error, ErrorCode{777});
}

TEST_F(ReplyChecks, ImpossibleRepliesAreReadAsUnreadable) {
  // Starts from a fresh sound account each time, so the spoiled value is the only reason for a
  // refusal.
  const auto spoiled_account = [](const std::function<void(RspEnterGame&)>& spoil) {
    RspEnterGame account = Account();
    spoil(account);
    return FrameOf(account);
  };
  const std::pair<const char*, RecvPacket> guild_cases[] = {
      {"a guild of a negative level", FrameOf(GuildList(-5, 3))},
      {"a negative member count", FrameOf(GuildList(1, -19))},
      {"a level that the tables lack", FrameOf(GuildList(9, 3))},
      {"more members than the level holds", FrameOf(GuildList(1, 21))},
  };
  for (const auto& [name, frame] : guild_cases) {
    EXPECT_EQ(protocol::ReadReply<RspSearchGuild>(frame).Error, ErrorCode::ReplyUnreadable) << name;
  }
  // The result beyond 32 bits is 2 to the power of 40. Its low 32 bits are all zero, so cutting it
  // short would turn it into 0 instead of refusing it.
  const std::pair<const char*, RecvPacket> account_cases[] = {
      {"a negative amount", spoiled_account([](RspEnterGame& a) { a.FinanceData[0]->Amount = -1; })},
      {"an item that no table knows",
       spoiled_account([](RspEnterGame& a) { a.FinanceData[0]->ItemType = eItemType{987'654'321}; })},
      {"a level below zero", spoiled_account([](RspEnterGame& a) { a.CharacterData->Level = -3; })},
      {"an option that is not a number", spoiled_account([](RspEnterGame& a) {
         a.EquipmentData.push_back(std::make_shared<EquipItemData>());
         a.EquipmentData[0]->OptionEffect.push_back({.Value = NAN});
       })},
      {"a result beyond 32 bits", RecvPacket{{}, {0x91, 0xCF, 0, 0, 1, 0, 0, 0, 0, 0}}},
      {"a body of another shape", FrameOf(std::string("hello"))},
      {"a cut body",
       [] {
         RecvPacket frame = FrameOf(Account());
         frame.Body.resize(frame.Body.size() / 2);
         return frame;
       }()},
  };
  for (const auto& [name, frame] : account_cases) {
    const RspEnterGame read = protocol::ReadReply<RspEnterGame>(frame);
    EXPECT_EQ(read.Error, ErrorCode::ReplyUnreadable) << name;
    // The finance entry was in the body of most cases, so an empty list shows that nothing of an
    // unreadable reply is passed on.
    EXPECT_TRUE(read.FinanceData.empty()) << name;
  }
}

}  // namespace

namespace {

// The reply log line of a game message, and the tighter one of a chat message.
TEST(ReplyLog, AChatReplyWritesItsOwnLine) {
  Debug::bShowDebug = true;
  std::vector<std::string> lines;
  {
    const ScopedLogSink sink([&](LogLevel, std::string_view line) {
      if (line.find("데이터 수신") != std::string_view::npos) lines.emplace_back(line);
    });
    protocol::ReadReply<RspChatLogin>({{.pid = 100000, .tid = 7}, ToMessagePack(RspChatLogin{})});
    RspChatPing refused;
    refused.Error = ErrorCode::InvalidRequest;
    protocol::ReadReply<RspChatPing>({{.pid = 100002, .tid = 8}, ToMessagePack(refused)});
    protocol::ReadReply<RspEnterGame>(
        {{.pid = static_cast<int>(PacketId::EnterGame), .tid = 9}, ToMessagePack(RspEnterGame{})});
  }
  // The flag is shared by the whole process, so it is put back before the assertion below, which
  // may leave the test early.
  Debug::bShowDebug = false;
  ASSERT_EQ(lines.size(), 3u);
  // Spaces and colours are part of what is checked. Success is written in 00FF00 and a refusal in
  // FF5555, and only the game line has a space inside each tag and two after the message name.
  EXPECT_EQ(lines[0], "<color=#00FF00>데이터 수신 : ChatLogin 에러 코드 : Success TID : 7</color>");
  EXPECT_EQ(lines[1], "<color=#FF5555>데이터 수신 : ChatPing 에러 코드 : InvalidRequest TID : 8</color>");
  EXPECT_EQ(lines[2], "<color=#00FF00> 데이터 수신 : EnterGame  에러 코드 : Success TID : 9 </color>");
}

}  // namespace
