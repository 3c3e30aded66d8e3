// A reward that is due pays once, however often and from however many connections it is asked for.

#include <gmock/gmock.h>

#include "base/json.h"
#include "protocol/messages/all.h"
#include "rules/collection.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace server {
namespace {

using enum ErrorCode;
constexpr int kAsks = 20;

// One account on a server of its own, with what a row makes due.
struct Claimant {
  explicit Claimant(Progress progress) {
    id = SeedAccount(*host.server, "guest", progress);
    EnterOn(game);
  }
  void EnterOn(TestConnection& connection) {
    connection.Ask(ReqLogin{.Uid = "guest"});
    EXPECT_EQ(connection.Ask(ReqEnterGame{}).Error, Success);
  }
  std::string Account() { return ToJson(*ReadSnapshot(*host.server, id)); }

  TestServer host;
  TestConnection game{host};
  uint64_t id = 0;
  uint64_t key = 0;  // what the claim names, when the set-up finds it out
};

struct ClaimRow {
  std::string name;
  Progress progress;
  std::function<void(Claimant&)> make_due;
  std::function<std::vector<uint8_t>(const Claimant&, int tid)> frame;
};

template <class Request>
std::function<std::vector<uint8_t>(const Claimant&, int)> Asking(std::function<Request(const Claimant&)> make) {
  return [make](const Claimant& claimant, int tid) {
    return Packet::MakePacket({static_cast<int>(Request::kId), tid}, make(claimant));
  };
}
template <class Request>
std::function<std::vector<uint8_t>(const Claimant&, int)> Asking(Request request) {
  return Asking<Request>([request](const Claimant&) { return request; });
}

void Nothing(Claimant&) {}

const std::vector<ClaimRow>& Rows() {
  static const std::vector<ClaimRow> rows = {
      {"OfflineReward", Progress::Mid,
       [](Claimant& c) {
         c.host.utc_now = c.host.utc_now.AddHours(30);
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqOfflineReward{})},
      {"MainStageDailyReward", Progress::Mid, Nothing, Asking(ReqMainStageDailyReward{})},
      {"AndroidDailyReward", Progress::Mid,
       [](Claimant& c) {
         EditAccount(*c.host.server, c.id, [](rules::Account& account) {
           account.FindDungeon(eKlvModeType::KMT_AndroidDungeon)->MaxClearId = 3;
         });
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqAndroidDailyReward{})},
      {"GetRouletteItem", Progress::Mid, Nothing, Asking(ReqGetRouletteItem{1})},
      {"GetQuestReward", Progress::Mid, Nothing, Asking(ReqGetQuestReward{100002})},  // a quest done on `mid`
      {"GetAchievementReward", Progress::Mid, Nothing, Asking(ReqGetAchievementReward{{1, 2}})},
      {"GetMailReward", Progress::Mid,
       [](Claimant& c) {
         SendMail(*c.host.server, c.id,
                  {.EndTime = c.host.utc_now.AddDays(7), .ItemRewards = {{eItemType::IT_Dia, 500}}});
         c.game.SendBytes(Packet::MakePacket({static_cast<int>(ReqGetMailList::kId), 0}, ReqGetMailList{}));
         c.game.Take<RspError>();  // delivers it
         c.key = ReadSnapshot(*c.host.server, c.id)->MailData.back()->MailId;
       },
       Asking<ReqGetMailReward>([](const Claimant& c) { return ReqGetMailReward{{c.key}}; })},
      {"ConsumeCoupon", Progress::Mid, Nothing, Asking(ReqConsumeCoupon{"welcome"})},
      {"GuildAttendance", Progress::Mid, [](Claimant& c) { SetGuild(*c.host.server, c.id, 1); },
       Asking(ReqGuildAttendance{})},
      {"GetSummonLvReward", Progress::Mid,
       [](Claimant& c) {
         EditAccount(*c.host.server, c.id, [](rules::Account& account) {
           rules::SummonRecord(account, eSummonSystemType::SST_Weapon)->Level = 3;
         });
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqGetSummonLvReward{eSummonSystemType::SST_Weapon})},
  };
  return rows;
}

class ClaimsOnce : public testing::TestWithParam<ClaimRow> {};

// Asked in turn until it is refused, the claim pays what is due; asked twenty times at once, or from two connections
// of the account in turn, it pays no more.
TEST_P(ClaimsOnce, ADueRewardPaysOnce) {
  const ClaimRow& row = GetParam();
  std::string honest;
  {
    Claimant claimant(row.progress);
    row.make_due(claimant);
    const std::string before = claimant.Account();
    honest = before;
    int paid = 0;
    for (int tid = 1; tid <= kAsks; ++tid) {
      claimant.game.SendBytes(row.frame(claimant, tid));
      if (claimant.game.Take<RspError>().value().Error != Success || claimant.Account() == honest) break;
      honest = claimant.Account();
      ++paid;
    }
    EXPECT_GE(paid, 1);
    EXPECT_LT(paid, kAsks) << "pays again and again";
    honest = claimant.Account();
    ASSERT_NE(honest, before) << "nothing was due";
  }
  {
    Claimant claimant(row.progress);
    row.make_due(claimant);
    std::vector<uint8_t> frames;
    for (int tid = 1; tid <= kAsks; ++tid) {
      const std::vector<uint8_t> frame = row.frame(claimant, tid);
      frames.insert(frames.end(), frame.begin(), frame.end());
    }
    claimant.game.SendBytes(std::move(frames));
    int successes = 0;
    while (const auto reply = claimant.game.Take<RspError>()) successes += reply->Error == Success;
    EXPECT_EQ(claimant.Account(), honest) << successes << " of " << kAsks << " pipelined asks succeeded";
  }
  {
    Claimant claimant(row.progress);
    row.make_due(claimant);
    TestConnection other(claimant.host);
    claimant.EnterOn(other);
    for (int tid = 1; tid <= kAsks; ++tid) (tid % 2 ? claimant.game : other).SendBytes(row.frame(claimant, tid));
    EXPECT_EQ(claimant.Account(), honest) << "from two connections";
  }
}

INSTANTIATE_TEST_SUITE_P(Grants, ClaimsOnce, testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace server
