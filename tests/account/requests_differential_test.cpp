// Every request that a rule settles, asked through the client's account layer and answered by the real server on
// seeded accounts: afterwards the two accounts must not differ, and a request that either side refuses must change
// neither. A family adds one row to `kRequests` for each request it brings.

#include <gmock/gmock.h>

#include <limits>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/shop/advert_gateway.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "base/log.h"
#include "engine/scene/engine.h"
#include "live_client.h"
#include "protocol/game_network.h"
#include "protocol/hooks.h"
#include "protocol/messages/all.h"
#include "rules/differences.h"
#include "rules/growth.h"
#include "rules/pets.h"
#include "rules/quest_state.h"
#include "rules/shop.h"
#include "rules/skills.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace {

using server::Progress;
using testing::IsEmpty;

const DataTables& Tables() { return DataTables::instance(); }
Server_Data_Info_Script& Store() { return Server_Data_Info_Script::instance(); }

// Stands in for the screens that ask.
struct Screen : Tracked, IBuyable, IQuestable {
  void OnLock(bool) override {}
  void OnClose() override {}
  void OnEvent() override {}
  void OnRespon(bool, bool) override {}
};

// Arguments that the account could well send, and now and then ones that no honest client would.
struct Arguments {
  Random& random;
  const rules::Account& account;

  bool Hostile() const { return random.Range(0, 4) == 0; }
  // A small count, or a hostile one.
  int Count(int most) const {
    if (!Hostile()) return random.Range(1, most + 1);
    return random.Pick(std::vector{0, -1, most + 1, 1'000'000, std::numeric_limits<int>::max()});
  }
  template <class Row, class Key>
  Key KeyOf(const Table<Row>& table, Key Row::*key, Key hostile) const {
    return Hostile() || table.empty() ? hostile : random.Pick(table).*key;
  }
};

// One kind of request. `ask` makes its arguments and asks it as a screen would.
struct RequestKind {
  std::string name;
  std::function<void(const Arguments&, Screen&)> ask;
  // The request itself, to put to the server when the client would not send it.
  std::function<void(const Arguments&, std::function<void(ErrorCode)>)> ask_raw;
};

// A row of the table: `make` gives the request for the account, `client` asks it through the account layer.
template <class Request>
RequestKind Kind(
    std::string name, std::function<Request(const Arguments&)> make,
    std::function<void(const Request&, Screen&)> client = [](const Request& request, Screen&) {
      account::Ask(request);
    }) {
  auto last = std::make_shared<Request>();
  return {
      std::move(name),
      [make, client, last](const Arguments& arguments, Screen& screen) {
        *last = make(arguments);
        client(*last, screen);
      },
      [last](const Arguments&, std::function<void(ErrorCode)> answered) {
        NEW_GAME_NETWORK_Script::Instance().Send(
            *last, [answered](const typename Request::Reply& reply) { answered(reply.Error); });
      },
  };
}

eEffectType GoldStat(const Arguments& arguments) {
  return arguments.KeyOf(Tables().GrowthStatus_DataTable.GrowthLv, &cGrowthLv::EffectType, eEffectType::ET_MoveSpeed);
}

int AnyQuest(const Arguments& arguments) {
  const auto& held = arguments.account.sQuestData->QuestInfo;
  if (arguments.Hostile() || held.empty()) return arguments.random.Pick(std::vector{-1, 0, 987'654});
  std::vector<int> claimable;
  for (const auto& quest : held) {
    if (rules::CanClaimQuest(Tables(), arguments.account, quest->QuestIdx)) claimable.push_back(quest->QuestIdx);
  }
  if (!claimable.empty() && arguments.random.Range(0, 3) > 0) return arguments.random.Pick(claimable);
  return arguments.random.Pick(held)->QuestIdx;
}

const RequestKind kRequests[] = {
    Kind<ReqGrowthStatusUp>(
        "GrowthStatusUp",
        [](const Arguments& a) { return ReqGrowthStatusUp{.EffectType = GoldStat(a), .Count = a.Count(10)}; }),
    Kind<ReqCharLvUp>("CharLvUp", [](const Arguments& a) { return ReqCharLvUp{.Count = a.Count(5)}; }),
    Kind<ReqGetQuestReward>(
        "GetQuestReward", [](const Arguments& a) { return ReqGetQuestReward{AnyQuest(a)}; },
        [](const ReqGetQuestReward& request, Screen& screen) {
          DataModelManager::Instance().SendQuestReward(request.QuestIdx, &screen);
        }),
    Kind<ReqBuyGoods>(
        "BuyGoods",
        [](const Arguments& a) {
          return ReqBuyGoods{.GoodsIdx = a.KeyOf(Tables().Shop_DataTable.ShopGoods, &cShopGoods::GoodsIDX, 99'999),
                             .BuyCount = a.Count(3)};
        },
        [](const ReqBuyGoods& request, Screen& screen) {
          ShopDataModel::instance().BuyItem(request.GoodsIdx, request.BuyCount, &screen);
        }),
    // Skills.
    Kind<ReqGetSkill>(
        "GetSkill",
        [](const Arguments& a) {
          const auto skill = a.KeyOf(Tables().SkillLevelUp_DataTable.AcquireSkills, &cAcquireSkills::SkillNumberIDX,
                                     eSkillNumberIDX::SN_None);
          const bool passive = static_cast<int>(skill) > rules::kLastActiveSkill;
          return ReqGetSkill{passive != a.Hostile() ? eSkillType::ST_Passive : eSkillType::ST_Active, skill};
        }),
    Kind<ReqSkillGradeUp>("SkillGradeUp",
                          [](const Arguments& a) {
                            const auto& owned = a.account.sSkillData;
                            if (a.Hostile() || owned.empty()) return ReqSkillGradeUp{eSkillNumberIDX::SN_None};
                            return ReqSkillGradeUp{a.random.Pick(owned)->SkillIdx};
                          }),
    // Pets.
    Kind<ReqPetGradeUp>(
        "PetGradeUp",
        [](const Arguments& a) {
          return ReqPetGradeUp{a.KeyOf(Tables().Pet_DataTable.PetBase, &cPetBase::ItemType, eItemType::IT_Gold)};
        },
        [](const ReqPetGradeUp& request, Screen&) { account::AskThenApply(request); }),
};

struct Seeded {
  Progress progress;
  uint64_t seed;
};

class RequestsOnBothSides : public testing::TestWithParam<Seeded>, public Tracked {
 protected:
  RequestsOnBothSides() {
    protocol::hooks::popups::ErrorNotice.Bind(this, [this](ErrorCode code) {
      if (code != ErrorCode::Success) refusals.push_back(EnumName(code));
    });
    const uint64_t id = server::SeedAccount(*host.server, "guest", GetParam().progress);
    server::EditAccount(*host.server, id, [this](rules::Account& account) { Vary(account); });
    live::Enter(host, engine, kFrames);
    AD_MAX_Script::i().ADMAX_Init();  // goods sold for an advert are bought once it has played
    Run();
  }

  // Some accounts are rich and some are poor.
  void Vary(rules::Account& account) {
    for (const eItemType currency : {eItemType::IT_Gold, eItemType::IT_Dia, eItemType::IT_ResearchMaterial}) {
      const int64_t scale = int64_t{1} << random.Range(0, 50);
      account.Finance_Client[currency] = random.Range(0, 3) == 0 ? 0 : scale * random.Range(1, 1000);
    }
    account.sCharacterData->Exp = random.Range(0, 3) == 0 ? 0 : int64_t{1} << random.Range(0, 40);
  }

  static constexpr int kFrames = 12;
  void Run() { live::Run(host, engine, kFrames); }

  std::vector<std::string> Differences() {
    return rules::ListDifferences(Tables(), Store(), *server::ReadSnapshot(*host.server, Store().AccId));
  }

  bool IsIdle() const { return NEW_GAME_NETWORK_Script::Instance().Send_Queue_Count_Return() == 0 && !hub.isSendGame; }

  // Asks one request as the client would; when the client keeps it back, the server is asked it all the same.
  void Ask(const RequestKind& kind) {
    const RspEnterGame before = Store().Clone().Snapshot();
    const auto session = NEW_NETWORK_Script::Instance().Game_Session_Sript();
    const int64_t replies = session->FramesReceived();
    refusals.clear();
    const Arguments arguments{random, Store()};
    kind.ask(arguments, screen);
    Run();
    const bool was_sent = session->FramesReceived() > replies;
    ++(was_sent ? sent : kept_back);
    if (was_sent) {
      EXPECT_THAT(refusals, IsEmpty()) << "the server refuses what the client sends";
    } else {
      EXPECT_THAT(rules::ListDifferences(Tables(), Store(), before), IsEmpty()) << "kept back, and yet changed";
      std::optional<ErrorCode> answer;
      kind.ask_raw(arguments, [&](ErrorCode error) { answer = error; });
      Run();
      ASSERT_TRUE(answer.has_value());
      EXPECT_NE(*answer, ErrorCode::Success) << "the server takes what the client keeps back";
    }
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
}

}  // namespace
