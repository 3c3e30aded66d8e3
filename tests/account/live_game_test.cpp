// The client's models against the real server, over sockets and on the game's own tables.

#include <gmock/gmock.h>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/requests.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "base/log.h"
#include "engine/scene/engine.h"
#include "live_client.h"
#include "protocol/game_network.h"
#include "protocol/hooks.h"
#include "protocol/messages/all.h"
#include "rules/calendar.h"
#include "rules/decks.h"
#include "rules/differences.h"
#include "rules/quest_state.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace {

using server::Progress;
using testing::IsEmpty;

// Stands in for every screen that a model reports to.
struct Screen : Tracked, IBuyable, IQuestable, IRewardable {
  // Locking and closing have no effect on play here, so they are ignored; only successes are
  // counted, under one key for each kind.
  void OnLock(bool) override {}
  void OnClose() override {}
  void OnEvent() override { ++successes["quest"]; }
  // Adds 1 for a purchase that went through and 0 for one that failed.
  void OnRespon(bool bought, bool) override { successes["purchase"] += bought; }
  // A box counts only if it brought something: a null reward or an empty one adds 0.
  void OnReward(const RewardData* reward) override { successes["box"] += reward && !rules::IsEmpty(*reward); }

  std::map<std::string, int> successes;
};

// Every test runs once for each Progress value. The fixture is also Tracked, so it can own the
// notice binding made in its constructor.
class LiveGame : public testing::TestWithParam<Progress>, public Tracked {
 protected:
  LiveGame() {
    // Bound before the game is entered, so a refusal during login or entry is recorded too.
    // Success is filtered out because it is no refusal.
    protocol::hooks::popups::ErrorNotice.Bind(this, [this](ErrorCode code) {
      if (code != ErrorCode::Success) refusals.push_back(EnumName(code));
    });
    host.utc_now = DateTime(2030, 3, 31, 14, 50, 0);  // ten minutes before a new day and a new month
    // The account has to exist on the server before the client logs in as "guest" below.
    server::SeedAccount(*host.server, "guest", GetParam());
    live::Enter(host, engine, kFrames);
    store.UAT_Check();
    hub.InitPassQuest();
    hub.SendJoinEvent();
    Run();
  }

  // Lets four seconds pass, which is enough for every request to be answered.
  static constexpr int kFrames = 16;
  void Run() {
    live::Run(host, engine, kFrames);
    // Runs after the replies have been applied, as the constructor also does after entering.
    store.UAT_Check();
  }

  void PlayStage() {
    Network_Example_Script::Send_DungeonStart();
    // Range leaves out its upper bound, so this draws 0 to 4 and wins four times in five.
    const bool won = random.Range(0, 5) > 0;
    // Either outcome may ask for the break-through mode to be switched. An empty optional means
    // leave it alone, so the test below is for presence, and the value passed on may well be
    // false.
    const std::optional<bool> on =
        won ? Network_Example_Script::Send_DungeonClear(0, 0, "1", false).break_through : store.MainStageLost();
    if (on) SwitchBreakThrough(*on);
    Run();
    Network_Example_Script::Send_DungeonStart();
  }

  void ClaimQuests() {
    std::vector<int> claimable;
    for (const auto& quest : store.sQuestData->QuestInfo) {
      // The client's own rule decides what is claimable, so a refusal of any claim sent from here
      // means that client and server disagree.
      if (rules::CanClaimQuest(tables, store, quest->QuestIdx)) claimable.push_back(quest->QuestIdx);
    }
    if (claimable.empty()) return;
    // Half of the time all claimable quests go in one request, otherwise a single one, so both
    // claim requests are exercised.
    if (random.Range(0, 2) == 0) return hub.SendQuestReward(claimable, &screen);
    hub.SendQuestReward(random.Pick(claimable), &screen);
  }

  void BuyGoods() {
    // Keeps only what the client believes can be bought and paid for once, matching the quantity
    // of 1 bought below.
    const auto on_sale = tables.Shop_DataTable.ShopGoods.FindAllIf([&](const cShopGoods& goods) {
      return ShopDataModel::CanBuyItem(goods.GoodsIDX) && rules::CanPayFor(store, goods, 1) &&
             goods.ShopType != eShopType::ST_GuildShop;
    });
    ShopDataModel::instance().BuyItem(random.Pick(on_sale)->GoodsIDX, 1, &screen);
  }

  void OpenBoxes() {
    if (store.sCounsumeItemData.empty()) return;
    // Copied, so the values stay as they were even if the store's row changes when the box is
    // used.
    const CommonItemData box = *random.Pick(store.sCounsumeItemData);
    // The upper bound is left out of the draw, hence the + 1: a stack of 3 opens 1, 2 or 3 boxes.
    if (box.Amount > 0) hub.ConsumeBox(box.ItemType, random.Range(1, box.Amount + 1), &screen);
  }

  void ReadMail() {
    UserDataModel::instance().SendGetMail();
    // The list has to arrive before it is read; without this wait the loop would see the mails
    // from before the request.
    Run();
    std::vector<uint64_t> unclaimed;
    for (const auto& mail : store.sMailData) {
      if (!mail->IsGetReward) unclaimed.push_back(mail->MailId);
    }
    UserDataModel::instance().SendMailReward(unclaimed);
  }

  // As the research screen does.
  void ClaimAchievements() {
    const std::vector<int> groups = rules::ClaimableAchievements(tables, store, 1, 10'000);
    if (groups.empty()) return;
    account::AskThenApply(ReqGetAchievementReward{groups}, [this](ErrorCode verdict, const rules::Paid&) {
      if (verdict == ErrorCode::Success) ++screen.successes["achievement"];
    });
  }

  // As the HUD's preset tabs do.
  void SwitchDecks() {
    // Gives preset 0, 1 or 2. The pet deck and the skill deck are then switched to the same one.
    const int preset = random.Range(0, 3);
    hub.SendPetDeck(preset);
    account::Ask(ReqSwitchSkillDeck{preset});
  }

  // As the HUD's button does.
  void SwitchBreakThrough(bool on) { account::AskThenApply(ReqSetBreakThrough{on}); }

  void Act() {
    // Playing a stage is listed twice among the 13 entries, which makes it twice as likely as any
    // other action.
    const std::function<void()> actions[] = {
        [&] { PlayStage(); },
        [&] { PlayStage(); },
        [&] { ClaimQuests(); },
        [&] { BuyGoods(); },
        [&] { OpenBoxes(); },
        [&] { ReadMail(); },
        [&] { hub.SendAttendance(static_cast<eAttendanceType>(random.Range(1, 4))); },
        [&] { hub.SendUseCoupon("welcome", nullptr); },
        [&] { UserDataModel::instance().SendMountTitle(random.Pick(store.sTitleData)->ItemType); },
        [&] { ClaimAchievements(); },
        [&] { SwitchDecks(); },
        [&] { hub.SendOfflineReward(); },
        [&] { SwitchBreakThrough(random.Range(0, 3) > 0); },
    };
    random.Pick(actions)();
    Run();
    Network_Example_Script::Send_Ping();
    Run();
  }

  // An empty list means that the client's store and the given snapshot agree.
  std::vector<std::string> Differences(const RspEnterGame& snapshot) {
    return rules::ListDifferences(tables, store, snapshot);
  }

  server::TestServer host;
  Engine engine{{.virtual_start = DateTime(2030, 3, 31)}};
  const DataTables& tables = DataTables::instance();
  DataModelManager& hub = DataModelManager::Instance();
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  // The fixed seed makes each run draw the same sequence of actions, so a failing step can be
  // repeated.
  Random random{7};
  Screen screen;
  std::vector<std::string> refusals;
  // Any line logged as an error fails the test. Declared last, the sink is in place before the
  // constructor's body runs, so errors while entering count as well.
  ScopedLogSink quiet{[](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ADD_FAILURE() << line;
  }};
};

TEST_P(LiveGame, MixedPlayAcrossADayBoundaryLeavesClientAndServerAlike) {
  const int first_stage = store.MainStageData->MaxClearId;
  // Each step lasts at least 8 seconds, so 130 steps take at least 1040, well past the 600 that
  // remain before the new day.
  for (int step = 0; step < 130; ++step) {
    Act();
    if (step % 10 != 0) continue;
    // Compares at steps 0, 10, 20 and so on up to 120, and stops at the first difference, so the
    // step shown narrows down which actions caused it.
    ASSERT_THAT(Differences(*server::ReadSnapshot(*host.server, store.AccId)), IsEmpty()) << step;
  }
  EXPECT_THAT(refusals, IsEmpty());
  EXPECT_EQ(store.sAttendanceCount, 2);
  EXPECT_GT(store.MainStageData->MaxClearId, first_stage);
  for (const char* kind : {"quest", "purchase", "box"}) EXPECT_GT(screen.successes[kind], 0) << kind;
  // A fresh account may have no achievement to claim, so only the other two must have claimed one.
  EXPECT_TRUE(GetParam() == Progress::Fresh || screen.successes["achievement"] > 0);

  // After the restart a separate connection reads the account, so what is compared has outlived
  // the server's running state.
  host.Restart();
  server::TestConnection other(host);
  other.Ask(ReqLogin{.Uid = "guest"});
  const RspEnterGame fresh = other.Ask(ReqEnterGame{});
  EXPECT_THAT(Differences(fresh), IsEmpty());

  // Spoils the client's copy on purpose: a comparison that could never report anything would pass
  // all the checks above.
  store.Finance_Client[eItemType::IT_Gold] += 1;
  // A new hero has learnt no skill yet.
  if (store.sSkillData.empty()) {
    store.sSkillData.push_back(std::make_shared<SkillData>(SkillData{eSkillNumberIDX::SN_Luna_Slash, 0}));
  } else {
    store.sSkillData.pop_back();
  }
  // Both spoiled values have to be named; further differences are allowed.
  EXPECT_THAT(Differences(fresh), testing::IsSupersetOf({testing::StartsWith("FinanceData[IT_Gold].Amount: client "),
                                                         testing::StartsWith("SkillData[")}));
}

// The clock's new day is asked through the request path, and both sides turn it alike: the attendance count, the
// main stage's daily reward and the roulettes' draws start again.
TEST_P(LiveGame, TheDayTurnsThroughTheRequestPathAlikeOnBothSides) {
  const bool claimed = account::AskThenApply(ReqMainStageDailyReward{}) == ErrorCode::Success;
  // The search itself sends the requests and stops at the first one accepted, so at most one
  // roulette is spun.
  const auto spun = std::ranges::find_if(store.sRoulettes, [](const auto& roulette) {
    return account::AskThenApply(ReqGetRouletteItem{roulette->Idx}) == ErrorCode::Success;
  });
  Run();
  // The verdict above came when asking. After the wait the store must show the reward as received
  // exactly when it was accepted.
  EXPECT_EQ(claimed, store.MainStageData->IsReceivedDailyReward);
  EXPECT_TRUE(GetParam() == Progress::Fresh || (claimed && spun != store.sRoulettes.end()));
  const int attendance = store.sAttendanceCount;
  // The count before the new day. The loop ends when it changes, and the checks below require
  // exactly one more.
  const int asked = account::AskedCount(PacketId::UpdateDailyInfo);

  // The account's day begins at most six minutes after the server's midnight, which is ten minutes away.
  for (int frame = 0; frame < 16 * 60 * 4 && account::AskedCount(PacketId::UpdateDailyInfo) == asked; ++frame) {
    live::Run(host, engine, 1);
  }
  Run();
  EXPECT_EQ(account::AskedCount(PacketId::UpdateDailyInfo), asked + 1);
  // Counted on the server's side as well, so a request sent twice or never received would show.
  EXPECT_EQ(host->RequestCount(PacketId::UpdateDailyInfo), 1);
  EXPECT_EQ(store.sAttendanceCount, attendance + 1);
  EXPECT_FALSE(store.MainStageData->IsReceivedDailyReward);
  for (const auto& roulette : store.sRoulettes) EXPECT_EQ(roulette->DrawCount, 0) << roulette->Idx;
  EXPECT_THAT(Differences(*server::ReadSnapshot(*host.server, store.AccId)), IsEmpty());
  EXPECT_THAT(refusals, IsEmpty());
}

// Names each run after its progress value, so a failure tells which account it concerns.
INSTANTIATE_TEST_SUITE_P(Accounts, LiveGame, testing::Values(Progress::Fresh, Progress::Mid, Progress::Late),
                         [](const auto& row) { return EnumName(row.param); });

}  // namespace
