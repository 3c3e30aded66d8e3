// Every request that a rule settles, asked through the client's account layer and answered by the real server on
// seeded accounts: afterwards the two accounts must not differ, and a request that either side refuses must change
// neither.

#include <gmock/gmock.h>

#include "base/log.h"
#include "foundation/tables/game_const.h"
#include "live_client.h"
#include "request_kinds.h"
#include "rules/differences.h"
#include "server/accounts/directory.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace {

using server::Progress;
using testing::IsEmpty;

struct Seeded {
  Progress progress;
  uint64_t seed;
};

void PrintTo(const Seeded& seeded, std::ostream* out) {
  *out << EnumName(seeded.progress) << " account, seed " << seeded.seed;
}

class RequestsOnBothSides : public testing::TestWithParam<Seeded>, public Tracked {
 protected:
  RequestsOnBothSides() {
    // Both sides read one clock here, so the server needs none of the slack it gives a client's clock that runs
    // ahead; with it, a wait that the client still counts down would already be over for the server.
    host->conditions.clock_tolerance = {};
    protocol::hooks::popups::ErrorNotice.Bind(this, [this](ErrorCode code) {
      if (code != ErrorCode::Success) refusals.push_back(EnumName(code));
    });
    const uint64_t id = server::SeedAccount(*host.server, "guest", GetParam().progress);
    server::EditAccount(*host.server, id, [this](rules::Account& account) { Vary(account); });
    for (int mail = random.Range(0, 4); mail > 0; --mail) {
      const bool expired = random.Range(0, 3) == 0;
      server::SendMail(*host.server, id,
                       {.EndTime = expired ? host.utc_now.AddDays(-1) : host.utc_now.AddDays(7),
                        .ItemRewards = {{eItemType::IT_Gold, random.Range(1, 1'000)}}});
    }
    // Half of them belong to a guild of the server's world, whose research, boss and draw they can use.
    const bool member = random.Range(0, 2) == 0;
    if (member) server::SetGuild(*host.server, id, 1);
    live::Enter(host, engine, kFrames);
    AD_MAX_Script::i().ADMAX_Init();  // goods sold for an advert are bought once it has played
    if (member) GuildDataModel::instance().SendMyGuildData(false);
    hub.UpdateArenaInfo();  // as playing resumes, where the arena is open
    Run();
  }

  // Some accounts are rich and some are poor.
  void Vary(rules::Account& account) {
    for (const eItemType currency :
         {eItemType::IT_Gold, eItemType::IT_Dia, eItemType::IT_ResearchMaterial, eItemType::IT_Growthstone,
          eItemType::IT_TierGrowthStone01, eItemType::IT_SkillGrowthstone01, eItemType::IT_EnchantStone,
          eItemType::IT_Conversionstone}) {
      const int64_t scale = int64_t{1} << random.Range(0, 50);
      account.Finance_Client[currency] = random.Range(0, 3) == 0 ? 0 : scale * random.Range(1, 1000);
    }
    account.sCharacterData->Exp = random.Range(0, 3) == 0 ? 0 : int64_t{1} << random.Range(0, 40);
    // Summon levels with rewards to claim.
    for (const eSummonSystemType kind : EnumValues<eSummonSystemType>()) {
      if (kind == eSummonSystemType::SST_None || random.Range(0, 2) == 0) continue;
      const auto record = rules::SummonRecord(account, kind);
      const int levels =
          std::ssize(Tables().Summon_DataTable.SummonLevel.FindAll(&cSummonLevel::SummonSystemType, kind));
      record->Level = random.Range(1, std::min(levels, 3) + 1);
      record->Exp = random.Range(0, 50);
    }
  }

  static constexpr int kFrames = 12;
  void Run() { live::Run(host, engine, kFrames); }

  std::vector<std::string> Differences() {
    std::vector<std::string> found =
        rules::ListDifferences(Tables(), Store(), *server::ReadSnapshot(*host.server, Store().AccId));
    // The arena's presets are kept beside the account on both sides, where the account has reached the arena.
    const auto kept = host->store.Read<server::Account>(Store().AccId);
    if (const auto& arena = Store().arenaInfo; arena && kept) {
      if (!SameDecks(arena->SkillDeck, kept->arena.SkillDeck)) found.emplace_back("the arena's skill presets");
      if (!SameDecks(arena->CompanionDeck, kept->arena.CompanionDeck)) {
        found.emplace_back("the arena's companion presets");
      }
    }
    return found;
  }

  // Where the server keeps none, the arena is not open to the account, and the client's are blank.
  template <class Deck>
  static bool SameDecks(const std::vector<Deck>& mine, const std::vector<Deck>& kept) {
    return kept.empty() || std::ranges::equal(mine, kept, {}, &Deck::Slot, &Deck::Slot);
  }

  bool IsIdle() const { return NEW_GAME_NETWORK_Script::Instance().Send_Queue_Count_Return() == 0 && !hub.isSendGame; }

  // A guild-boss record ends a run: the player enters the boss from the guild screen, and the fight lasts its time.
  void Prepare(const RequestKind& kind) {
    if (kind.packet != PacketId::GuildDamageRecord || !Store().isGuild) return;
    StartGuildBossRun();
    live::Run(host, engine, static_cast<int>(std::ceil(GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT / 0.25)) + 1);
  }

  // Asks one request as the client would; when the client keeps it back, the server is asked it all the same.
  void Ask(const RequestKind& kind) {
    const RspEnterGame before = Store().Clone().Snapshot();
    const auto session = NEW_NETWORK_Script::Instance().Game_Session_Sript();
    const int64_t replies = session->FramesReceived();
    refusals.clear();
    const Arguments arguments{random, Store()};
    const int asked = account::AskedCount(kind.packet);
    const int served = host->RequestCount(kind.packet);
    kind.ask(arguments, screen);
    Run();
    EXPECT_EQ(host->RequestCount(kind.packet) - served, account::AskedCount(kind.packet) - asked)
        << "sent past the one request path, by a screen that composes the request itself";
    const bool was_sent = session->FramesReceived() > replies;
    ++(was_sent ? sent : kept_back);
    if (was_sent) {
      if (!kind.server_decides) {
        EXPECT_THAT(refusals, IsEmpty()) << "the server refuses what the client sends";
      }
    } else {
      EXPECT_THAT(rules::ListDifferences(Tables(), Store(), before), IsEmpty()) << "kept back, and yet changed";
      // The server may take it only where it changes nothing, which the comparison after this finds out.
      std::optional<ErrorCode> answer;
      kind.ask_raw(arguments, [&](ErrorCode error) { answer = error; });
      Run();
      ASSERT_TRUE(answer.has_value());
    }
    // A request that the game makes on its own, a ping, may have gone out in the last frame.
    for (int frame = 0; frame < kFrames && !IsIdle(); ++frame) live::Run(host, engine, 1);
    ASSERT_TRUE(IsIdle());
  }

  server::TestServer host;
  Engine engine{{.virtual_start = DateTime(2030, 3, 4)}};
  DataModelManager& hub = DataModelManager::Instance();
  Random random{GetParam().seed};
  Screen screen;
  std::vector<std::string> refusals;
  int sent = 0, kept_back = 0;
  ScopedLogSink quiet{[](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ADD_FAILURE() << line;
  }};
};

TEST_P(RequestsOnBothSides, LeaveTheAccountsAlike) {
  for (int step = 0; step < 100; ++step) {
    const RequestKind& kind = random.Pick(kRequests);
    SCOPED_TRACE(kind.name + " at step " + std::to_string(step));
    Prepare(kind);
    Ask(kind);
    ASSERT_THAT(Differences(), IsEmpty());
  }
  EXPECT_GT(sent, 0) << "nothing was sent";
  EXPECT_GT(kept_back, 0) << "nothing was kept back";
}

INSTANTIATE_TEST_SUITE_P(Accounts, RequestsOnBothSides,
                         testing::Values(Seeded{Progress::Fresh, 1}, Seeded{Progress::Fresh, 2},
                                         Seeded{Progress::Mid, 3}, Seeded{Progress::Mid, 4}, Seeded{Progress::Late, 5},
                                         Seeded{Progress::Late, 6}),
                         [](const auto& row) { return EnumName(row.param.progress) + std::to_string(row.param.seed); });

// A held button applies the rule one step at a time and sends the steps as one request, which the server must
// make the same of.
TEST(HeldSteps, OneRequestOfNChangesTheAccountAsNRequestsOfOne) {
  server::TestServer host;
  const rules::Asking asking{.tables = DataTables::BuiltIn(), .now = DateTime(2030, 3, 4, 12)};
  const auto alike = [&](int count, const auto& make) {
    for (const Progress progress : EnumValues<Progress>()) {
      const uint64_t id = server::SeedAccount(*host.server, "held", progress);
      rules::Account seeded(*server::ReadSnapshot(*host.server, id));
      seeded.Finance_Client[eItemType::IT_Gold] = int64_t{1} << 60;
      seeded.sCharacterData->Exp = int64_t{1} << 60;
      seeded.sCharacterData->StatusPoint = 1'000;
      seeded.Finance_Client[eItemType::IT_EnchantStone] = int64_t{1} << 60;
      seeded.Finance_Client[eItemType::IT_Growthstone] = int64_t{1} << 60;
      seeded.sCompanionData = {
          std::make_shared<CompanionData>(CompanionData{.Type = eCompanionType::CT_Andy, .Grade = 1})};
      rules::Account whole = seeded.Clone();
      rules::Account steps = seeded.Clone();
      ASSERT_EQ(rules::Apply(asking, whole, make(count)), ErrorCode::Success) << EnumName(progress);
      for (int step = 0; step < count; ++step) ASSERT_EQ(rules::Apply(asking, steps, make(1)), ErrorCode::Success);
      EXPECT_THAT(rules::ListDifferences(asking.tables, whole, steps.Snapshot()), IsEmpty()) << EnumName(progress);
    }
  };
  alike(25, [](int count) { return ReqGrowthStatusUp{.EffectType = eEffectType::ET_AttackPower, .Count = count}; });
  alike(7, [](int count) { return ReqGrowthStatusUp{.EffectType = eEffectType::ET_Defense, .Count = count}; });
  alike(12, [](int count) { return ReqCharLvUp{.Count = count}; });
  alike(9, [](int count) { return ReqCharStatusUp{.EffectType = eEffectType::ET_HitPoint, .UsePoint = count}; });
  alike(15, [](int count) { return ReqEquipmentLvUp{.ItemType = eItemType::IT_Weapon_Normal_8, .Count = count}; });
  alike(6, [](int count) { return ReqCompanionLvUp{.CompanionType = eCompanionType::CT_Andy, .Count = count}; });
}

}  // namespace

// Every owner of random options on a grown account: a re-roll fills its open slots, a locked option outlives the
// next re-roll and raises its price, and both sides end with the same lists.
TEST(RandomOptionsOnBothSides, EveryOwnerRerollsAndKeepsItsLocks) {
  server::TestServer host;
  Engine engine{{.virtual_start = DateTime(2030, 3, 4)}};
  const uint64_t id = server::SeedAccount(*host.server, "guest", Progress::Late);
  server::EditAccount(*host.server, id, [](rules::Account& account) {
    account.Finance_Client[eItemType::IT_Conversionstone] = 1'000'000;
    // Only ancient pieces have option slots, which their slot upgrade opens.
    const eItemType ancient = Tables().Equipment_DataTable.AncientEnchantConditionData.begin()->ItemType;
    rules::FindOrAddItem(account.sEquipmentData, ancient)->SlotLevel = 3;
    for (const auto& ring : account.sRingData) ring->Grade = 4;  // two slots from grade 4
    account.CommonItemData.push_back(
        std::make_shared<CommonItemData>(CommonItemData{.ItemType = eItemType::IT_ResearchBook, .Amount = 1'000}));
    if (account.sResearchData.empty()) {
      account.sResearchData.push_back(std::make_shared<ResearchData>(
          ResearchData{.ResearchType = eResearchSystemType::RST_GuildResearch, .Level = 30}));
    }
  });
  live::Enter(host, engine, 12);
  using enum rules::OptionOwnerKind;
  const rules::Account& store = Store();
  // Of each kind, the owner with the most slots open.
  std::vector<rules::OptionOwner> owners;
  const auto widest = [&](std::vector<rules::OptionOwner> held) {
    ASSERT_FALSE(held.empty());
    owners.push_back(*std::ranges::max_element(
        held, {}, [&](const rules::OptionOwner& owner) { return rules::OpenOptionSlots(Tables(), store, owner); }));
  };
  const auto items = [](rules::OptionOwnerKind kind, const Records<EquipItemData>& held) {
    std::vector<rules::OptionOwner> found;
    for (const auto& item : held) found.push_back({.kind = kind, .item = item->ItemType});
    return found;
  };
  widest(items(Equipment, store.sEquipmentData));
  widest(items(Ring, store.sRingData));
  widest(items(Costume, store.sCostumeData));
  widest(items(Pet, store.sPetData));
  widest(items(UpgradeDungeonItem, store.sUpgradeDungeonItemData));
  std::vector<rules::OptionOwner> companions;
  for (const auto& companion : store.sCompanionData)
    companions.push_back({.kind = Companion, .companion = companion->Type});
  widest(companions);
  widest({{.kind = Research, .research = eResearchSystemType::RST_GuildResearch, .deck = 2}});
  for (const rules::OptionOwner& owner : owners) {
    const int open = rules::OpenOptionSlots(Tables(), store, owner);
    SCOPED_TRACE(testing::Message() << "owner kind " << static_cast<int>(owner.kind) << ", " << open << " slots");
    EXPECT_GT(open, 1);
    if (open <= 1) continue;
    const rules::OptionCost cost = *rules::CostOf(Tables(), owner);
    std::optional<ErrorCode> settled;
    ASSERT_EQ(account::AskReroll(owner, [&](ErrorCode verdict, const rules::Paid&) { settled = verdict; }),
              ErrorCode::Success);
    EXPECT_EQ(account::RerollsAwaited(owner), 1);
    EXPECT_EQ(account::AskLock(owner, 0), ErrorCode::InvalidRequest) << "a lock while a re-roll is awaited";
    live::Run(host, engine, 12);
    ASSERT_EQ(settled, ErrorCode::Success);
    EXPECT_EQ(account::RerollsAwaited(owner), 0);
    ASSERT_EQ(std::ssize(*rules::OptionsOf(store, owner)), open);

    ASSERT_EQ(account::AskLock(owner, 1), ErrorCode::Success);
    live::Run(host, engine, 12);
    const OptionEffect locked = (*rules::OptionsOf(store, owner))[1];
    const int64_t before = rules::ItemAmount(store, cost.currency);
    ASSERT_EQ(account::AskReroll(owner), ErrorCode::Success);
    live::Run(host, engine, 12);
    const auto& options = *rules::OptionsOf(store, owner);
    EXPECT_TRUE(options[1].IsLocked);
    EXPECT_EQ(options[1].EffectType, locked.EffectType);
    EXPECT_EQ(options[1].Value, locked.Value);
    EXPECT_EQ(before - rules::ItemAmount(store, cost.currency), int64_t{cost.change} + cost.increase);
  }
  EXPECT_THAT(rules::ListDifferences(Tables(), Store(), *server::ReadSnapshot(*host.server, Store().AccId)), IsEmpty());
}
