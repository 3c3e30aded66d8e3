// A game server that answers a screen's request with a reply that no sound server could send, or never answers it.
#include <gmock/gmock.h>

#include "foundation/content_archive.h"
#include "request_kinds.h"
#include "rules/differences.h"
#include "scripted_game.h"

namespace {

using testing::IsEmpty;

enum class Spoiling { Unreadable, WrongShape, OutOfRange, NeverComes };

std::vector<uint8_t> SpoiledReply(Spoiling spoiling, const PacketHeader& asked) {
  switch (spoiling) {
    case Spoiling::Unreadable:
      return Packet::Frame(asked, std::vector<uint8_t>{0xc1});  // a byte that no MessagePack value begins with
    case Spoiling::WrongShape:
      return Packet::Frame(asked, std::vector<uint8_t>{0xa1, 'x'});  // a text where a message's fields belong
    case Spoiling::OutOfRange:
      return Packet::MakePacket(asked, RspError{static_cast<ErrorCode>(987'654)});
    case Spoiling::NeverComes:
      break;
  }
  return {};
}

class SpoiledReplies : public ScriptedGame {
 protected:
  SpoiledReplies() {
    // The requests' arguments come from the game's own tables.
    DataTables::SetInstance(ContentArchive::BuiltIn().tables);
    for (const eItemType currency :
         {eItemType::IT_Gold, eItemType::IT_Dia, eItemType::IT_ResearchMaterial, eItemType::IT_Growthstone,
          eItemType::IT_TierGrowthStone01, eItemType::IT_SkillGrowthstone01, eItemType::IT_EnchantStone}) {
      snapshot.FinanceData.push_back(
          std::make_shared<ServerCore::FinanceData>(ServerCore::FinanceData{currency, int64_t{1} << 40}));
    }
  }

  // Asks `kind` with arguments until the client sends it, at most a few times; false if it keeps every one back.
  bool AskUntilSent(const RequestKind& kind, Random& random, RspEnterGame& before) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      before = store.Clone().Snapshot();
      kind.ask(Arguments{random, store}, screen);
      engine.RunFrame();
      if (peer.HasInput(20)) return true;
      EXPECT_THAT(rules::ListDifferences(DataTables::instance(), store, before), IsEmpty()) << "kept back, and changed";
      refusals.clear();
    }
    return false;
  }

  Screen screen;
};

// Every request that a screen sends, spoiled four ways. The connection must outlive each; what the player is told
// and what becomes of the account are counted for each request, so that a family that falls short stands out.
TEST_F(SpoiledReplies, LeaveTheClientRunning) {
  std::vector<std::string> never_sent, unnoticed, changed;
  int spoiled = 0;
  LogIn();
  for (const RequestKind& kind : kRequests) {
    for (const Spoiling spoiling :
         {Spoiling::Unreadable, Spoiling::WrongShape, Spoiling::OutOfRange, Spoiling::NeverComes}) {
      const std::string row = kind.name + " " + std::to_string(static_cast<int>(spoiling));
      SCOPED_TRACE(row);
      if (!never_sent.empty() && never_sent.back() == kind.name) break;
      Connect();
      Enter();
      refusals.clear();
      Random random(static_cast<uint64_t>(spoiled) + 1);
      RspEnterGame before;
      if (!AskUntilSent(kind, random, before)) {
        if (spoiling == Spoiling::Unreadable) never_sent.push_back(kind.name);
        continue;
      }
      ++spoiled;
      const RecvPacket request = peer.ReadFrame();
      if (spoiling != Spoiling::NeverComes) peer.Write(SpoiledReply(spoiling, request.Header));
      Run(0.5);
      ASSERT_TRUE(game.IsConnect());
      if (spoiling != Spoiling::NeverComes && !std::ranges::count(refusals, ErrorCode::ReplyUnreadable)) {
        unnoticed.push_back(row);
      }
      if (!rules::ListDifferences(DataTables::instance(), store, before).empty()) changed.push_back(row);
    }
  }
  EXPECT_GT(spoiled, 0);
  const auto list = [](const std::vector<std::string>& rows) {
    std::string text = std::to_string(rows.size()) + ":";
    for (const auto& row : rows) text += " " + row;
    return text;
  };
  std::cout << "spoiled " << spoiled << "\nkept back throughout " << list(never_sent) << "\nno notice "
            << list(unnoticed) << "\naccount changed " << list(changed) << "\n";
}

}  // namespace
