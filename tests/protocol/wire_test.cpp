/*
 * Pins the byte format of messages: typed structs go through `ToMessagePack`, `FromMessagePack`
 * and `Packet`, and the results are compared with bytes written out as hex. The tests move from
 * the frame header to numbers, times and records, and then to input that differs from what the
 * writer would produce. Reading is lenient about missing, extra and nil elements, but throws
 * `MessagePackError` for wrong kinds and ranges. In the hex, a leading 9x byte opens an array of x
 * fields, which is how a record appears.
 */
#include <gtest/gtest.h>

#include <limits>

#include "hex.h"
#include "protocol/messages/all.h"
#include "protocol/packet.h"

namespace {

// Lets a test give a message as spaced hex digits; a failed read throws out of here for
// `EXPECT_THROW` to catch.
template <class Message>
Message Read(const std::string& hex) {
  return FromMessagePack<Message>(Hex(hex));
}

TEST(Wire, FramesHaveALittleEndianHeader) {
  // The header is four bytes each for 30, 5 and the total size: 0E is 14, the 12 header bytes plus
  // the 2 of the body. The body itself stays in MessagePack's big-endian order.
  EXPECT_EQ(Packet::MakePacket({30, 5}, ReqCharLvUp{10}), Hex("1E 00 00 00 05 00 00 00 0E 00 00 00 91 0A"));
  EXPECT_EQ(Packet::MakePacket({2, 0}, ReqGameNoti{}), Hex("02 00 00 00 00 00 00 00 0D 00 00 00 90"));
  // Negative numbers go out in two's complement, and an empty body still counts the 12 bytes of
  // the header.
  EXPECT_EQ(Packet::Frame({100002, -2}, {}), Hex("A2 86 01 00 FE FF FF FF 0C 00 00 00"));
}

TEST(Wire, IntegersTakeTheShortestForm) {
  // The values sit on the edges between forms: 127 still fits in one byte while 128 needs the CC
  // prefix, and -32 fits where -33 needs D0. Each is written and then read back.
  const std::pair<int64_t, const char*> cases[] = {
      {127, "91 7F"},
      {128, "91 CC 80"},
      {256, "91 CD 01 00"},
      {65536, "91 CE 00 01 00 00"},
      {int64_t{1} << 32, "91 CF 00 00 00 01 00 00 00 00"},
      {-32, "91 E0"},
      {-33, "91 D0 DF"},
      {-129, "91 D1 FF 7F"},
      {-32769, "91 D2 FF FF 7F FF"},
      {std::numeric_limits<int64_t>::min(), "91 D3 80 00 00 00 00 00 00 00"},
  };
  for (const auto& [value, hex] : cases) {
    EXPECT_EQ(ToMessagePack(ReqPing{value}), Hex(hex)) << value;
    EXPECT_EQ(Read<ReqPing>(hex).tick, value);
  }
  // The largest `uint64_t` does not fit in the signed type of the table above, so it is checked
  // apart.
  const ReqCheatReport largest{std::numeric_limits<uint64_t>::max()};
  EXPECT_EQ(ToMessagePack(largest), Hex("91 CF FF FF FF FF FF FF FF FF"));
  EXPECT_EQ(FromMessagePack<ReqCheatReport>(ToMessagePack(largest)).AccId, largest.AccId);
}

TEST(Wire, WholeFloatsKeepTheirWidthAndAnyNumberReadsAsOne) {
  // The float 2.0 keeps its CA form and the double 1.0 its CB form, rather than shrinking to the
  // integers 02 and 01.
  EXPECT_EQ(ToMessagePack(OptionEffect{.Value = 2.0f, .IsLocked = true}), Hex("95 00 00 00 CA 40 00 00 00 C3"));
  EXPECT_EQ(ToMessagePack(AccountBlockData{.RemainTime = 1.0}), Hex("93 00 C2 CB 3F F0 00 00 00 00 00 00"));
  // The same -2 comes as an integer, a float and a double, and each must read into a field of
  // either width.
  for (const std::string minus_two : {"FE", "CA C0 00 00 00", "CB C0 00 00 00 00 00 00 00"}) {
    EXPECT_EQ(Read<OptionEffect>("94 00 00 00 " + minus_two).Value, -2.0f);
    EXPECT_EQ(Read<AccountBlockData>("93 00 C2 " + minus_two).RemainTime, -2.0);
  }
}

TEST(Wire, TimesAreTicksWithTheKindInTheTopBits) {
  // 2000-01-01 is 630,822,816,000,000,000 ticks, or 08C1220247E44000.
  const std::string utc = "94 00 00 CF 48 C1 22 02 47 E4 40 00 00";
  const auto reply = Read<RspPing>(utc);
  EXPECT_EQ(reply.ServerTime, DateTime(2000, 1, 1));
  EXPECT_EQ(reply.ServerTime.kind(), DateTimeKind::Utc);
  EXPECT_EQ(ToMessagePack(reply), Hex(utc));

  // With 10 on top, 08 becomes 88. As a signed number that is negative, so it is written with D3
  // instead of CF and must survive the round trip unchanged.
  const std::string local = "94 00 00 D3 88 C1 22 02 47 E4 40 00 00";
  EXPECT_EQ(ToMessagePack(Read<RspPing>(local)), Hex(local));

  // One second is 10,000,000 ticks, or 989680 in hex.
  EXPECT_EQ(ToMessagePack(HotTimeScheduleData{.ApplyEndTime = TimeSpan::FromSeconds(1)}),
            Hex("98 00 CA 00 00 00 00 00 00 00 00 00 CE 00 98 96 80"));
  EXPECT_EQ(ToMessagePack(MailData{}), Hex("99 00 00 C2 C0 C2 00 00 00 90"));
}

TEST(Wire, RecordsAreArraysThatContinueTheirBase) {
  // The base's fields come first in the same array, with no array of their own, so `Error` is
  // element 0 here.
  EXPECT_EQ(ToMessagePack(RspCharLvUp{{ErrorCode::NotEnoughResource}}), Hex("91 0D"));
  // A string's length counts UTF-8 bytes: two syllables of three bytes each give 6, hence A6.
  EXPECT_EQ(ToMessagePack(ReqMakeNickName{"한글"}), Hex("91 A6 ED 95 9C EA B8 80"));
  EXPECT_EQ(ToMessagePack(ReqAndroidKillRecord{.DungeonId = 1, .AndroidKillStreak = 3, .CombatPower = "45"}),
            Hex("96 01 00 C0 03 A2 34 35 C2"));
  EXPECT_EQ(ToMessagePack(ReqDungeonClear{.ModeType = eKlvModeType::KMT_MainMode, .DungeonId = 7, .CombatPower = "9"}),
            Hex("97 01 07 00 00 C0 A1 39 C2"));
  EXPECT_EQ(ToMessagePack(ReqSetPetDeck{{PetDeck{}}}), Hex("91 91 91 95 00 00 00 00 00"));
  EXPECT_EQ(ToMessagePack(EquipItemData{{eItemType{1001}, 2}, 3, 4, 5}), Hex("96 CD 03 E9 02 03 04 05 90"));

  CharacterData hero;
  // The keys are added as 9 and then 2 and must be written in that order, not sorted.
  hero.Status[eEffectType{9}] = 1;
  hero.Status[eEffectType{2}] = 3;
  EXPECT_EQ(ToMessagePack(hero), Hex("94 00 00 00 82 09 01 02 03"));

  const Bytes snapshot = ToMessagePack(RspEnterGame{});
  // 41 fields are more than the 15 that a one-byte array header can hold, so the count follows DC
  // in two bytes.
  EXPECT_EQ(Bytes(snapshot.begin(), snapshot.begin() + 3), Hex("DC 00 29"));
}

TEST(Wire, ReadingToleratesAnotherLayout) {
  EXPECT_EQ(Read<RspCharLvUp>("90").Error, ErrorCode::Success);
  // A field absent from a short array keeps its default, here five slots, whereas a list that is
  // present replaces the default with its own length.
  EXPECT_EQ(Read<PetDeck>("90").Slot.size(), 5u);
  EXPECT_EQ(Read<PetDeck>("91 93 01 02 03").Slot.size(), 3u);
  // 270F is 9999, a value without a named error, and it is kept as it came.
  EXPECT_EQ(Read<RspCharLvUp>("91 CD 27 0F").Error, ErrorCode{9999});
  EXPECT_EQ(Read<ReqCharLvUp>("91 D3 00 00 00 00 00 00 00 05").Count, 5);
  // The third element is an array where the writer puts nil. It has to be stepped over whole for
  // the 4 to land in the fourth field.
  EXPECT_EQ(Read<ReqAndroidKillRecord>("94 01 02 92 01 80 04").AndroidKillStreak, 4);
  EXPECT_NO_THROW(Read<ReqEnterGame>("A1 41"));

  // The first item carries two more elements than it has fields.
  const auto reward = Read<RewardData>("93 00 90 92 94 01 02 81 01 91 02 C4 01 FF 92 03 04");
  // The extra elements are a map that holds an array, and one byte of binary. Skipping must go
  // through the nesting, or the second item would start in the wrong place.
  ASSERT_EQ(reward.ItemRewards.size(), 2u);
  EXPECT_EQ(reward.ItemRewards[1].Amount, 4);
}

TEST(Wire, NilNeverReachesTheGameAsAMissingListOrEntry) {
  EXPECT_TRUE(Read<RspDungeonClear>("92 00 C0").Rewards.ItemRewards.empty());
  EXPECT_TRUE(Read<RspDungeonClear>("92 00 93 05 C0 C0").Rewards.FinanceRewards.empty());
  EXPECT_EQ(Read<RspMakeNickName>("92 00 C0").SuffixedNickName, "");

  // Nil records become default ones, and the two nil entries around the dungeon are dropped, which
  // leaves one of three.
  const auto snapshot = Read<RspEnterGame>("96 00 00 C0 C0 93 C0 91 02 C0 C0");
  EXPECT_TRUE(snapshot.PlayerData && snapshot.MainStageData && snapshot.QuestData);
  ASSERT_EQ(snapshot.DungeonData.size(), 1u);
  EXPECT_EQ(snapshot.DungeonData[0]->ModeType, eKlvModeType{2});

  // Presets are found by position, so a missing one keeps its place.
  const auto decks = Read<PlayerData>("92 00 92 C0 91 91 07").PetDeck;
  ASSERT_EQ(decks.size(), 2u);
  EXPECT_EQ(decks[1].Slot, std::vector{eItemType{7}});
}

TEST(Wire, NilStaysApartWhereItMeansSomething) {
  EXPECT_FALSE(Read<RspRingOptionChange>("92 00 C0").OptionEffect);
  // An empty array is a present record full of defaults, unlike the nil one line up.
  EXPECT_TRUE(Read<RspRingOptionChange>("92 00 90").OptionEffect);
  EXPECT_FALSE(Read<RspGetMyGuildInfo>("92 00 C0").GuildData);
  EXPECT_FALSE(Read<MailData>("94 01 00 C2 C0").EndTime);

  auto offers = Read<RspGetArenaMatchingInfo>("92 00 82 01 C0 02 91 07").ArenaMatchingData;
  EXPECT_EQ(offers.size(), 2u);
  // In a map a nil entry keeps its key, so both offers count though the first holds nothing.
  EXPECT_FALSE(offers[eArenaDifficultyLevelType{1}]);
  EXPECT_EQ(offers[eArenaDifficultyLevelType{2}]->AccId, 7u);
}

TEST(Wire, WrongKindsAndRangesFailTheMessage) {
  const char* const pings[] = {
      "",                                     // no value
      "C0",                                   // no message
      "80",                                   // a map for a record
      "92 00",                                // cut short
      "91 C0",                                // nil for an enumeration
      "92 00 C1",                             // a byte that MessagePack never uses
      "92 00 CA 40 00 00 00",                 // a float for an integer
      "92 00 CF 80 00 00 00 00 00 00 00",     // beyond int64
      "93 00 00 D6 FF 00 00 00 01",           // the timestamp extension
      "93 00 00 CF 2B CA 28 75 F4 37 40 00",  // the year 10000
      "94 00 00 00 CE 80 00 00 00",           // beyond int32
  };
  for (const char* hex : pings) EXPECT_THROW(Read<RspPing>(hex), MessagePackError) << hex;
  // FF is -1, which an unsigned field must refuse rather than wrap to a huge number.
  EXPECT_THROW(Read<ReqCheatReport>("91 FF"), MessagePackError);
  // This is 2 to the power of 32, one more than 32 bits can hold.
  EXPECT_THROW(Read<ReqGetPlayerInfo>("91 CF 00 00 00 01 00 00 00 00"), MessagePackError);
  EXPECT_THROW(Read<ReqSetBreakThrough>("91 01"), MessagePackError);
  EXPECT_THROW(Read<ReqMakeNickName>("91 C4 01 41"), MessagePackError);
}

TEST(Wire, APushedRewardIsReadFromJson) {
  // JSON is turned into MessagePack bytes first, so the null list follows the same nil rule as a
  // message from the wire. The 5,000,000,000 checks that large integers are not cut to 32 bits.
  const auto reply = FromMessagePack<RspOfflineReward>(JsonToMessagePack("[0, [5000000000, [[1, 20]], null], 60, 3]"));
  EXPECT_EQ(reply.Rewards.ExpReward, 5'000'000'000);
  EXPECT_EQ(reply.Rewards.FinanceRewards.at(0).Amount, 20);
  EXPECT_EQ(reply.RepeatStageId, 3);

  EXPECT_THROW(JsonToMessagePack("[0,"), MessagePackError);
  // The brackets balance, so it is the depth of the nesting that must be refused.
  EXPECT_THROW(JsonToMessagePack(std::string(30000, '[') + std::string(30000, ']')), MessagePackError);
}

}  // namespace
