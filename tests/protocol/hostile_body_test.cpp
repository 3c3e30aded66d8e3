/*
 * Gives the message reader damaged MessagePack bodies and checks that it throws MessagePackError
 * or returns a message that can be written again. One test edits sound bodies at random; the other
 * limits the process's address space and reads bodies that claim huge lengths or nest deeply. The
 * sound bodies hold lists, maps, text and wide numbers, so that the edits reach the reading of
 * each.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "hex.h"
#include "protocol/messages/all.h"
#include "protocol/packet.h"

namespace {

Bytes Snapshot() {
  RspEnterGame account;
  account.ServerTime = DateTime(2026, 5, 17);
  account.MainStageData->CompanionDeck.resize(3);
  account.GrowthData[eEffectType{1}] = 300;
  account.FinanceData.push_back(std::make_shared<FinanceData>(eItemType{1}, 9'000'000'000));
  account.EquipmentData.push_back(std::make_shared<EquipItemData>());
  account.EquipmentData[0]->OptionEffect.push_back({.Value = 1.5f});
  account.ResearchData.push_back(std::make_shared<ResearchData>());
  account.MailData.push_back(std::make_shared<MailData>(MailData{.EndTime = account.ServerTime}));
  account.HotTimeScheduleData.push_back(std::make_shared<HotTimeScheduleData>());
  account.SaveData->ConfigData = R"({"name":"용사"})";
  return ToMessagePack(account);
}

Bytes ArenaOffer() {
  RspGetArenaMatchingInfo offer;
  const auto rival = std::make_shared<ArenaPlayerInfoData>();
  rival->CombatPower = "123456789012345678901234567890";
  rival->CompanionDeck.push_back(std::make_shared<CompanionData>());
  rival->Relic[eEffectType{4}] = 12;
  offer.ArenaMatchingData[eArenaDifficultyLevelType{1}] = rival;
  offer.ArenaMatchingData[eArenaDifficultyLevelType{2}] = nullptr;
  return ToMessagePack(offer);
}

Bytes Mutated(Bytes body, std::mt19937& random) {
  // Makes one to three edits. Of eight draws one cuts the tail, one removes a byte, one inserts a
  // byte and five overwrite one. A cut at the front empties the body, and the loop must then end,
  // since a remainder by zero is undefined.
  for (auto edits = 1 + random() % 3; edits > 0 && !body.empty(); --edits) {
    const auto place = body.begin() + static_cast<ptrdiff_t>(random() % body.size());
    const auto byte = static_cast<uint8_t>(random());
    switch (random() % 8) {
      case 0:
        body.erase(place, body.end());
        break;
      case 1:
        body.erase(place);
        break;
      case 2:
        body.insert(place, byte);
        break;
      default:
        *place = byte;
    }
  }
  return body;
}

// Each damaged body is either refused or gives a message that survives another trip.
template <class Message>
void ReadMutations(const Bytes& body, int count) {
  // The fixed seed gives the same edits on every run, so a failing mutation can be found again by
  // its number.
  std::mt19937 random(20260517);
  int refused = 0;
  for (int i = 0; i < count; ++i) {
    Bytes accepted;
    try {
      accepted = ToMessagePack(FromMessagePack<Message>(Mutated(body, random)));
    } catch (const MessagePackError&) {
      ++refused;
      continue;
    }
    // Compares the rewritten bytes, not the damaged ones, which may spell the same message in
    // another way.
    ASSERT_EQ(ToMessagePack(FromMessagePack<Message>(accepted)), accepted) << "mutation " << i;
  }
  EXPECT_GT(refused, count / 4);
  EXPECT_LT(refused, count);
}

// Holds the process to little more address space than it has, so that even an untouched large block fails.
class AddressSpaceLimit {
 public:
  AddressSpaceLimit() {
    constexpr rlim_t kAllowance = 32 << 20;
    rlim_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    getrlimit(RLIMIT_AS, &before_);
    // The first number in statm is the size in pages, so this allows the present size and 32 MiB
    // more. The hard limit stays, so the destructor can raise the soft one again.
    const rlimit limit{pages * static_cast<rlim_t>(getpagesize()) + kAllowance, before_.rlim_max};
    setrlimit(RLIMIT_AS, &limit);
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &before_); }

 private:
  rlimit before_{};
};

Bytes Repeated(const std::string& hex, size_t count) {
  const Bytes unit = Hex(hex);
  Bytes bytes;
  while (count-- > 0) bytes.insert(bytes.end(), unit.begin(), unit.end());
  return bytes;
}

TEST(HostileBody, MutationsGiveErrorsAndNothingWorse) {
  ReadMutations<RspEnterGame>(Snapshot(), 50'000);
  ReadMutations<RspGetArenaMatchingInfo>(ArenaOffer(), 30'000);
  ReadMutations<ReqDungeonClear>(ToMessagePack(ReqDungeonClear{.TotalDamage = "77", .CombatPower = "1234"}), 20'000);
}

TEST(HostileBody, ClaimedLengthsAndDeepNestingAllocateNothingLarge) {
  Bytes nested = Repeated("91", 65'000);
  nested.push_back(0);
  const Bytes bodies[] = {
      Hex("92 00 DD FF FF FF FF"),   // array
      Hex("92 00 DF FF FF FF FF"),   // map
      Hex("92 00 DB FF FF FF FF"),   // text
      Hex("92 00 C6 FF FF FF FF"),   // binary
      Hex("92 00 C9 FF FF FF FF"),   // extension
      Repeated("DC FF 00", 21'800),  // arrays in arrays, each as long as a frame could hold
      nested,
  };
  // Set only after the bodies are built, so that the allowance is left to the reader.
  const AddressSpaceLimit limit;
  for (const Bytes& body : bodies) EXPECT_THROW(FromMessagePack<RspGetMailList>(body), MessagePackError);
}

}  // namespace
