#include <gmock/gmock.h>

#include <ranges>
#include <set>
#include <string>
#include <utility>

#include "account/store.h"
#include "account/user/user_model.h"
#include "drive/node_search.h"
#include "drive/session.h"
#include "engine/animation/figure.h"
#include "engine/widgets/text.h"
#include "foundation/localize.h"
#include "protocol/messages/players.h"
#include "screens/social/ranking.h"
#include "server/accounts/profiles.h"
#include "server/administration.h"
#include "server/context.h"
#include "server/server.h"
#include "stats/core/combat_power.h"
#include "stats/hero.h"

namespace {

using testing::IsEmpty;

// Enters the game and opens the menu's ranking, once the server has sent it.
void OpenRanking(drive::Driver& game) {
  drive::Enter(game);
  game.Tap("Menu_Button");
  game.Wait(0.5);
  game.Tap("Rank_Button");
  game.Until([] { return !Server_Data_Info_Script::instance().sMainRankData.empty(); }, 10, "the ranking");
  game.Wait(0.5);
}

// The server's ranking cut to its first `kShown` players; the hero's own line is as the server has it.
template <size_t kShown>
RspGetMainStageRanking FirstRanked(server::Context& context, const ReqGetMainStageRanking&) {
  RspGetMainStageRanking reply;
  const std::vector<const server::Profile*> ranking = server::StageRanking(context.store);
  for (size_t i = 0; i < kShown; ++i) {
    reply.RankingData.push_back(std::make_shared<RankingData>(ranking.at(i)->StageRow(static_cast<int>(i) + 1)));
  }
  const uint64_t own = context.session.account_id;
  reply.MyRankingData = std::make_shared<RankingData>(
      server::FindProfile(context.store, own)->StageRow(server::StageRankOf(context.store, own)));
  return reply;
}

// The podium's cards in the order of their places.
std::vector<const Node*> Cards(const drive::Driver& game) {
  std::vector<const Node*> cards;
  for (const RankerModelUI* card : game.Get("firstObj").GetAllBelow<RankerModelUI>()) cards.push_back(card->node());
  return cards;
}

// Which podium cards show, by place; each badge shows with its card.
std::vector<bool> CardsShown(const drive::Driver& game) {
  std::vector<bool> shown;
  for (const Node* card : Cards(game)) {
    EXPECT_EQ(card->Find("rankImage")->active(), card->active());
    shown.push_back(card->active_in_hierarchy());
  }
  return shown;
}

// A ranking of fewer than three fills only the places that it holds: no empty card, no badge of its own, and nobody
// in the list below.
TEST(Ranking, APodiumShowsOnlyThePlacesThatTheRankingHolds) {
  struct Case {
    RspGetMainStageRanking (*handler)(server::Context&, const ReqGetMainStageRanking&);
    std::vector<bool> shown;
  };
  for (const Case& ranked_by :
       {Case{FirstRanked<1>, {true, false, false}}, Case{FirstRanked<2>, {true, true, false}}}) {
    drive::Driver game({.account = "mid"});
    game.server().router.Add<ReqGetMainStageRanking>(ranked_by.handler);
    OpenRanking(game);
    const auto& ranked = Server_Data_Info_Script::instance().sMainRankData;
    ASSERT_EQ(ranked.size(), std::ranges::count(ranked_by.shown, true));
    EXPECT_EQ(CardsShown(game), ranked_by.shown);
    for (size_t place = 0; place < ranked.size(); ++place) {
      EXPECT_EQ(Cards(game).at(place)->Find<Text>("nameText")->text(),
                UserDataModel::ConvertName(ranked[place]->NickName));
    }
    EXPECT_FALSE(game.Find("rankScroll/rankText"));
    EXPECT_FALSE(game.Find("voidRank"));
  }
}

// When a longer ranking gives way to a shorter one, the places that it no longer holds go.
TEST(Ranking, AShorterRankingTakesAwayThePlacesThatItNoLongerHolds) {
  drive::Driver game({.account = "mid"});
  OpenRanking(game);
  EXPECT_EQ(CardsShown(game), (std::vector{true, true, true}));
  auto& ranked = Server_Data_Info_Script::instance().sMainRankData;
  ranked.resize(1);
  game.Get("RANK_UI_Panel").Get<RankerUIManager>()->OnRankUpdate();
  game.Step();
  EXPECT_EQ(CardsShown(game), (std::vector{true, false, false}));
}

// The menu's ranking lists the server's players, and a tap on one of them shows that player's info.
TEST(Ranking, ARankedPlayerOpensHisInfo) {
  drive::Driver game({.account = "mid"});
  OpenRanking(game);
  const auto& ranked = Server_Data_Info_Script::instance().sMainRankData;
  ASSERT_GT(ranked.size(), 3u);
  EXPECT_TRUE(game.Find("rankScroll/rankText"));
  game.Tap("rankScroll/sendButton");
  game.Until("USER_INFO_UI_Panel", 10);
  game.Wait(0.3);
  EXPECT_NE(game.TextOf("USER_INFO_UI_Panel/nickNameText"), "");
  game.Back();
  game.Tap("pageButton");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("stageScroll"));
  EXPECT_FALSE(game.Find("rankScroll"));
  EXPECT_EQ(game.TextOf("infoButtonText"), Localize::Format("UI", 525));
  game.Tap("rewardButton");
  game.Until([] { return Server_Data_Info_Script::instance().MainStageData->IsReceivedDailyReward; }, 10, "the claim");
  game.Wait(0.5);
  EXPECT_FALSE(game.Find("RANK_UI_Panel/rewardButton")) << "claimed once a day";
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// Each card of the podium names the player of the place that its medal shows.
TEST(Ranking, EachPodiumCardShowsThePlayerOfItsMedal) {
  drive::Driver game({.account = "late"});
  OpenRanking(game);
  const auto& ranked = Server_Data_Info_Script::instance().sMainRankData;
  ASSERT_GE(ranked.size(), 3u);
  for (int place = 0; place < 3; ++place) {
    const Node& card = game.Get("firstObj/rankUI[" + std::to_string(place) + "]");
    const std::string medal = drive::FirstText(*card.Find("rankImage"))->text();
    const size_t rank = std::stoul(medal);
    ASSERT_GE(rank, 1u);
    EXPECT_EQ(card.Find<Text>("nameText")->text(), UserDataModel::ConvertName(ranked.at(rank - 1)->NickName))
        << "medal " << medal;
    EXPECT_FALSE(card.Find("guildText")) << "a card names no guild";
  }
}

// The places of the podium are told apart at a glance: no two of its figures wear the same costume and weapon, and no
// rival shows the hero's own look or picture.
TEST(Ranking, ThePodiumsFiguresEachWearALookOfTheirOwn) {
  drive::Driver game({.account = "late"});
  OpenRanking(game);
  const auto& ranked = Server_Data_Info_Script::instance().sMainRankData;
  ASSERT_GE(ranked.size(), 3u);
  const uint64_t own_id = Server_Data_Info_Script::instance().AccId;
  const auto own = std::ranges::find(ranked, own_id, [](const auto& row) { return row->AccId; });
  ASSERT_NE(own, ranked.end());
  std::set<std::pair<std::string, std::string>> looks;
  for (int place = 0; place < 3; ++place) {
    const Figure* figure = game.Get("firstObj/rankUI[" + std::to_string(place) + "]").GetAllBelow<Figure>().at(0);
    EXPECT_NE(figure->skin(), "");
    looks.emplace(figure->skin(), figure->weapon());
  }
  EXPECT_EQ(looks.size(), 3u);
  for (const auto& row : ranked | std::views::take(3)) {
    if (row->AccId == own_id) continue;
    EXPECT_NE(row->CostumeType, (*own)->CostumeType) << row->NickName;
    EXPECT_NE(row->ProfileImage, (*own)->ProfileImage) << row->NickName;
  }
}

// What others see of the hero's power is the server's own figure, worked out from its records of the account, and not
// what the client reports with a run: where the two disagree, the ranking shows the server's.
TEST(Ranking, ShowsThePowerThatTheServerWorksOutAndNotTheOneReported) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const uint64_t id = Server_Data_Info_Script::instance().AccId;
  const BigInteger& reported = New_Attribute_Script::instance().PLS_CombatPower;
  // The server's records lose the stat growth that the client still has, and what it last published is stale.
  server::EditAccount(game.server(), id, [](rules::Account& player) { player.sStatGrowthData.clear(); });
  game.server().store.Edit<server::Profile>(id)->info.CombatPower = "1";
  const int clears = game.server().RequestCount(PacketId::DungeonClear);
  game.Until([&] { return game.server().RequestCount(PacketId::DungeonClear) > clears; }, 120, "a stage's clear");
  const rules::Account kept(*server::ReadSnapshot(game.server(), id));
  const std::string counted = stats::CombatPowerOf({DataTables::instance(), kept, game.server().Now()}).ToString();
  EXPECT_NE(counted, reported.ToString());
  EXPECT_EQ(server::FindProfile(game.server().store, id)->info.CombatPower, counted);
  EXPECT_EQ(server::FindProfile(game.server().store, id)->StageRow(1).CombatPower, counted);
}

}  // namespace
