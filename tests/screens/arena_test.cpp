#include <gmock/gmock.h>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/store.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "rules/arena.h"
#include "rules/record_search.h"
#include "screens/dungeons/arena_battle.h"
#include "server/account.h"
#include "server/administration.h"
#include "server/server.h"
#include "ui/hub/ui_manager.h"

namespace {

using testing::IsEmpty;

// Enters the game and taps the menu's Arena entry.
void TapArena(drive::Driver& game) {
  drive::Enter(game);
  game.Tap("Menu_Button");
  game.Wait(0.5);
  game.Tap("Arena_Button");
}

// The menu's Arena entry shows the season, the player's place in it and the ranking, whose players open their info.
TEST(ArenaLobby, ShowsTheSeasonAndTheRankingAndOpensARankedPlayersInfo) {
  drive::Driver game({.account = "late"});
  TapArena(game);
  game.Until([] { return !Server_Data_Info_Script::instance().arenaRankingData.empty(); }, 10, "the ranking");
  game.Wait(1.5);
  const auto& arena = *DataModelManager::Instance().arenaInfo;
  EXPECT_EQ(game.TextOf("seasonText"), Localize::Format("UI", 453, arena.SeasonNum));
  EXPECT_EQ(game.TextOf("battleText"), std::to_string(arena.AccumulateBattlePoint));
  EXPECT_NE(game.TextOf("remainText"), "");
  game.Tap("rankScroll/sendButton");
  game.Until("USER_INFO_UI_Panel", 10);
  game.Back();
  game.Tap("rewardsTab");
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("seasonPointText"), Localize::Format("UI", 479, arena.BattlePoint));
  game.Tap("tierRewardsTab");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("tierScroll"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

const MVCData::ArenaInfo& ClientArena() { return *DataModelManager::Instance().arenaInfo; }

const RspGetArenaInfo& ServerArena(drive::Driver& game) {
  return game.server().store.Read<server::Account>(Server_Data_Info_Script::instance().AccId)->arena;
}

int64_t Tickets() { return ItemDataModel::GetItemAmount(eItemType::IT_ArenaEntryTicket); }

// From the lobby's Enter button to the offers of the three difficulties.
void OpenOpponents(drive::Driver& game) {
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  game.Wait(1);
  Server_Data_Info_Script::instance().arenaMatchData.clear();
  game.Tap("enterButton");
  game.Until("ARENA_OPPONENT_SELECTION_UI_Panel", 10);
  game.Until([] { return !Server_Data_Info_Script::instance().arenaMatchData.empty(); }, 10, "the offers");
  game.Wait(0.5);
}

// What a fight or a settle paid, on both sides: the ticket, the points on both totals and the tier shown.
void ExpectPaid(drive::Driver& game, eArenaDifficultyLevelType difficulty, int64_t tickets, int points) {
  game.Until("ARENA_RESULT_UI_Panel", 300);
  game.Wait(0.5);
  const DataTables& tables = DataTables::instance();
  const bool won = game.Find("winObj") != nullptr;
  const int gained = rules::ArenaPointsFor(tables, difficulty, won);
  EXPECT_EQ(Tickets(), tickets - 1);
  EXPECT_EQ(ClientArena().AccumulateBattlePoint, points + gained);
  EXPECT_EQ(ServerArena(game).AccumulateBattlePoint, points + gained);
  EXPECT_EQ(game.TextOf("acpPoint"), "+" + std::to_string(gained));
  EXPECT_EQ(game.TextOf("curPoint"), std::to_string(points + gained));
  const eArenaTierType tier = rules::ArenaTierOf(tables, points + gained);
  EXPECT_EQ(ClientArena().curArenaTier, tier);
  const cTier* row = tables.Arena_DataTable.Tier.Find(&cTier::ArenaTierType, tier);
  EXPECT_EQ(game.TextOf("curTierName"), Localize::Format("NAME", std::stoi(row->TierName)));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A fight from the lobby's Enter button takes a ticket and pays its points on both sides; the easiest opponent is
// settled as a win without one; entering again changes nothing.
TEST(ArenaBattle, AFightAndASettlePayTheirPointsOnBothSides) {
  drive::Driver game({.account = "late"});
  OpenOpponents(game);
  const int64_t tickets = Tickets();
  const int points = ClientArena().AccumulateBattlePoint;
  game.Tap("battleBtn/sendButton");
  ExpectPaid(game, eArenaDifficultyLevelType::ADLT_Hell, tickets, points);
  game.Back();
  game.Until("ARENA_POPUP_UI_Panel", 30);

  const int after_fight = ClientArena().AccumulateBattlePoint;
  game.Tap("enterButton");
  game.Until("ARENA_OPPONENT_SELECTION_UI_Panel", 10);
  game.Wait(1);
  game.Tap("resultBtn/sendButton");
  ExpectPaid(game, eArenaDifficultyLevelType::ADLT_Normal, tickets - 1, after_fight);
  EXPECT_TRUE(game.Find("winObj"));

  const int total = ClientArena().AccumulateBattlePoint;
  drive::Reenter(game);
  game.Until([] { return DataModelManager::Instance().arenaInfo != nullptr; }, 10, "the arena's record");
  EXPECT_EQ(ClientArena().AccumulateBattlePoint, total);
  EXPECT_EQ(Tickets(), tickets - 2);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// Without a ticket neither the lobby nor the offers start anything.
TEST(ArenaBattle, NoTicketStartsNothing) {
  drive::Driver game({.account = "late"});
  OpenOpponents(game);
  const auto empty = [](rules::Account& account) {
    rules::FindOrAddItem(account.CommonItemData, eItemType::IT_ArenaEntryTicket)->Amount = 0;
  };
  empty(Server_Data_Info_Script::instance());
  server::EditAccount(game.server(), Server_Data_Info_Script::instance().AccId, empty);
  const int starts = game.server().RequestCount(PacketId::ArenaBattleStart);
  game.Tap("battleBtn/sendButton");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("contentText"), Localize::Format("ERROR", 38));
  game.Tap("resultBtn/sendButton");
  game.Wait(0.5);
  EXPECT_EQ(game.server().RequestCount(PacketId::ArenaBattleStart), starts);
  EXPECT_FALSE(game.Find("ARENA_RESULT_UI_Panel"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// An arena deck with nothing in it offers that deck in place of the fight, companions first.
TEST(ArenaBattle, AnEmptyDeckOffersItsEditorInsteadOfAFight) {
  drive::Driver game({.account = "late"});
  OpenOpponents(game);
  auto& decks = DataModelManager::Instance().arenaInfo->CompanionDeck;
  ASSERT_FALSE(decks.empty());
  std::ranges::fill(decks.front().Slot, eCompanionType::CT_None);
  const int starts = game.server().RequestCount(PacketId::ArenaBattleStart);
  game.Tap("battleBtn/sendButton");
  game.Until("Notice_Popup_UI", 5);
  game.Wait(0.5);
  EXPECT_EQ(game.server().RequestCount(PacketId::ArenaBattleStart), starts);
}

// The hero's power step is the last hard opponent in table order that he is at least as strong as, else the first.
TEST(ArenaOpponents, TheStepIsTheLastHardOpponentNoStrongerThanTheHero) {
  const std::vector<ArenaMatchVC::Data> hard{
      {.idx = 0, .power = 100}, {.idx = 1, .power = 300}, {.idx = 2, .power = 200}};
  const std::pair<int, int> cases[] = {{50, 0}, {100, 0}, {250, 2}, {299, 2}, {1'000, 2}};
  for (const auto& [power, step] : cases) EXPECT_EQ(ArenaMatchVC::StepOf(hard, power), step) << power;
  EXPECT_EQ(ArenaMatchVC::StepOf({}, 500), 0);
}

// The stats sum each effect over the tier items owned, a ratio shown as a percentage.
TEST(ArenaLobby, TheStatsSumTheTierItemsOwned) {
  drive::Driver game({.account = "late"});
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  const auto& items = DataTables::instance().Arena_DataTable.TierItem;
  ASSERT_GE(items.size(), 2);
  auto& owned = Server_Data_Info_Script::instance().arenaTierData;
  owned.clear();
  for (int i = 0; i < 2; ++i) {
    auto item = std::make_shared<EquipItemData>();
    item->ItemType = items.At(i)->ArenaTierItemType;
    owned.push_back(std::move(item));
  }
  game.Tap("infoButton");
  game.Until("PVP_STATS_UI_Panel", 5);
  const EffectValue& first = items.At(0)->Owned_BasicAbility[0];
  ASSERT_FALSE(UI_Manager_Script::Effect_EnumChecker(first.Type));
  char expected[32];
  std::snprintf(expected, sizeof expected, "%.2f%%",
                100 * (static_cast<double>(first.Value) + items.At(1)->Owned_BasicAbility[0].Value));
  EXPECT_EQ(game.TextOf("valueText"), expected);
}

TEST(ArenaLobby, StaysLockedBeforeItsStage) {
  drive::Driver game({.account = "new"});
  TapArena(game);
  game.Until("ARENA_CONTENT_UI_Panel", 5);
  EXPECT_FALSE(game.Find("ARENA_POPUP_UI_Panel"));
}

}  // namespace
