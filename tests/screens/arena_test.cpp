#include <gmock/gmock.h>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/requests.h"
#include "account/store.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "rules/arena.h"
#include "rules/record_search.h"
#include "screens/companions/deck_editor.h"
#include "screens/dungeons/arena_battle.h"
#include "screens/dungeons/arena_lobby.h"
#include "screens/fights.h"
#include "server/account.h"
#include "server/administration.h"
#include "server/server.h"
#include "stats/hero.h"
#include "stats/opponent.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;

// Clears the main stages up to `stage` on the server, and enters again.
void RaiseTo(drive::Driver& game, int stage) {
  server::EditAccount(game.server(), Server_Data_Info_Script::instance().AccId,
                      [&](rules::Account& account) { account.MainStageData->MaxClearId = stage; });
  drive::Reenter(game);
  game.Wait(1);
}

// Taps the menu's Arena entry.
void TapArena(drive::Driver& game) {
  game.Tap("Menu_Button");
  game.Wait(0.5);
  game.Tap("Arena_Button");
}

// The menu's Arena entry shows the season, the player's place in it and the ranking, whose players open their info.
TEST(ArenaLobby, ShowsTheSeasonAndTheRankingAndOpensARankedPlayersInfo) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  TapArena(game);
  game.Until([] { return !Server_Data_Info_Script::instance().arenaRankingData.empty(); }, 10, "the ranking");
  game.Wait(1.5);
  const auto& arena = *Server_Data_Info_Script::instance().arenaInfo;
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
  // Its stats and help open over it, and it stays in sight under them.
  for (const char* button : {"infoButton", "helpButton"}) {
    game.Tap(button);
    game.Wait(0.5);
    EXPECT_TRUE(game.Find("seasonText")) << button;
    game.Back();
    game.Wait(0.3);
  }
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// The lobby's All Decks button opens the decks of every dungeon, and closing them comes back to the lobby.
TEST(ArenaLobby, AllDecksOpensEveryDungeonsDecks) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  drive::AwaitReplies(game);
  game.Tap("allDeckButton");
  game.Until("DeckAll_Popup_UI", 10);
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Find("DeckAll_Popup_UI"));
  EXPECT_TRUE(game.Find("ARENA_POPUP_UI_Panel/seasonText"));
}

const MVCData::ArenaInfo& ClientArena();

// The last season's tier reward that the server refuses for a reason other than a claim before stays to be claimed.
TEST(ArenaLobby, ARefusedTierRewardStaysToBeClaimed) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  server::Account& record = *game.server().store.Edit<server::Account>(Server_Data_Info_Script::instance().AccId);
  record.arena.PrevSeasonNum = record.arena.SeasonNum - 1;
  record.arena.PrevBattlePoint = 10;
  record.arena.bPrevTierRewardReceived = false;
  game.server().store.Commit();
  drive::Reenter(game);
  game.Wait(1);
  ASSERT_NE(ClientArena().PrevBattlePoint, 0);
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  game.Wait(1);
  game.Run("tap rewardsTab\nwait 0.3\ntap tierRewardsTab\nwait 0.3\nfault refuse GetPrevArenaTierReward Restriction");
  game.Tap("rewardButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_FALSE(ClientArena().bPrevTierRewardReceived);
  EXPECT_TRUE(game.Find("rewardVovDot"));
  game.Tap("rewardButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_TRUE(ClientArena().bPrevTierRewardReceived);
  EXPECT_FALSE(game.Find("rewardVovDot"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// The tier rewards open on the row of the last season's tier, wherever the rewards' order puts it.
TEST(ArenaLobby, TheTierRewardsOpenOnTheLastSeasonsTier) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const auto& tiers = DataTables::instance().Arena_DataTable.Tier;
  ASSERT_GT(tiers.size(), 4U);
  for (const cTier* tier : {tiers.First(), tiers.Last()}) {
    server::Account& record = *game.server().store.Edit<server::Account>(Server_Data_Info_Script::instance().AccId);
    record.arena.PrevSeasonNum = record.arena.SeasonNum - 1;
    record.arena.PrevAccumulateBattlePoint = tier->BattlePointMin;
    game.server().store.Commit();
    drive::Reenter(game);
    game.Wait(1);
    ASSERT_EQ(ClientArena().prevArenaTier, tier->ArenaTierType);
    TapArena(game);
    game.Until("ARENA_POPUP_UI_Panel", 10);
    game.Wait(1);
    game.Run("tap rewardsTab\nwait 0.3\ntap tierRewardsTab\nwait 0.3");
    const auto& slots = game.Get("tierScroll").Get<ArenaTierScroll>()->slots;
    const auto shown = std::ranges::find_if(slots, [&](const auto& slot) {
      return slot && slot->node()->active_in_hierarchy() && slot->data == tier->ArenaTierType;
    });
    ASSERT_NE(shown, slots.end()) << tier->TierName;
    EXPECT_TRUE(drive::Driver::PointOn(*(*shown)->node())) << tier->TierName << " lies out of sight";
    PopupUIManager::CloseForcePopup();
    game.Wait(0.5);
  }
}

// The tier items' page comes back with the chosen item's row at the window's top, whole, even where that row lies a
// whole window down.
TEST(ArenaLobby, TheTierItemsComeBackAtTheChosenItem) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  game.Wait(1);
  game.Tap("tierItemsTab");
  game.Wait(0.3);
  auto* scroll = game.Get("itemScroll").Get<ScrollView>();
  ASSERT_TRUE(scroll);
  const float end = scroll->content()->size().y - scroll->viewport()->size().y;
  ASSERT_GT(end, 4 * 122 + 8) << "the fifth row lies short of the end";
  ASSERT_LE(scroll->viewport()->size().y, 4 * 122 + 8) << "the fifth row lies a window down";
  for (const auto& [item, offset] : std::vector<std::pair<int, float>>{{3, 0}, {7, 130}, {22, 4 * 122 + 8}}) {
    scroll->SetOffset({0, std::min(end, std::max(0.f, static_cast<float>(item / 5) * 122 - 100))});
    game.Wait(0.2);
    game.Tap("itemContent/ArenaTierSlot[" + std::to_string(item) + "]/sendButton");
    game.Tap("rankingTab");
    game.Tap("tierItemsTab");
    game.Wait(0.2);
    EXPECT_EQ(scroll->offset().y, offset) << "item " << item;
  }
}

const MVCData::ArenaInfo& ClientArena() { return *Server_Data_Info_Script::instance().arenaInfo; }

const RspGetArenaInfo& ServerArena(drive::Driver& game) {
  return game.server().store.Read<server::Account>(Server_Data_Info_Script::instance().AccId)->arena;
}

int64_t Tickets() { return ItemDataModel::GetItemAmount(eItemType::IT_ArenaEntryTicket); }

// From the lobby's Enter button to the offers of the three difficulties.
void ChooseOpponents(drive::Driver& game) {
  game.Tap("enterButton");
  game.Until("ARENA_OPPONENT_SELECTION_UI_Panel", 10);
  drive::AwaitReplies(game);
  game.Until([] { return !Server_Data_Info_Script::instance().arenaMatchData.empty(); }, 10, "the offers");
  game.Wait(0.5);
}

// From the menu's Arena entry and the lobby's Enter button to the offers of the three difficulties.
void OpenOpponents(drive::Driver& game) {
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  game.Wait(1);
  ChooseOpponents(game);
}

// On `mid`, once the server has its main stage past the arena's gate, from entering the game to the offers.
void OpenOpponentsOnMid(drive::Driver& game) {
  drive::Enter(game);
  RaiseTo(game, std::max(Server_Data_Info_Script::instance().MainStageData->MaxClearId,
                         GameConst::ARENA_MODE_OPEN_STAGE_NUMBER));
  OpenOpponents(game);
}

// The grown hero at the arena's opponents, with the tickets and points it had before any fight.
struct AtTheOpponents {
  AtTheOpponents() {
    drive::Enter(game);
    OpenOpponents(game);
    tickets = Tickets();
    points = ClientArena().AccumulateBattlePoint;
  }
  drive::Driver game{{.account = "late"}};
  int64_t tickets = 0;
  int points = 0;
};

// The offers are asked for as the lobby is first opened, so the opponents screen shown from it asks for none until
// they are stale again.
TEST(ArenaBattle, TheOpponentsAreAskedForAsTheLobbyOpens) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const auto asked = [&] { return game.server().RequestCount(PacketId::GetArenaMatchingInfo); };
  const int before = asked();
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  drive::AwaitReplies(game);
  EXPECT_EQ(asked(), before + 1);
  const auto& arena = *Server_Data_Info_Script::instance().arenaInfo;
  EXPECT_FALSE(arena.bNeedReMatching);
  game.Tap("enterButton");
  game.Until("ARENA_OPPONENT_SELECTION_UI_Panel", 10);
  drive::AwaitReplies(game);
  EXPECT_EQ(asked(), before + 1);
  game.Back();
  game.Wait(0.5);
  Server_Data_Info_Script::instance().arenaInfo->bNeedReMatching = true;
  game.Tap("enterButton");
  game.Until("ARENA_OPPONENT_SELECTION_UI_Panel", 10);
  drive::AwaitReplies(game);
  EXPECT_EQ(asked(), before + 2);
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
  EXPECT_EQ(game.TextOf("acpPoint"), std::to_string(gained));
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
  AtTheOpponents start;
  auto& [game, tickets, points] = start;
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
  game.Until([] { return Server_Data_Info_Script::instance().arenaInfo != nullptr; }, 10, "the arena's record");
  EXPECT_EQ(ClientArena().AccumulateBattlePoint, total);
  EXPECT_EQ(Tickets(), tickets - 2);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A settle holds the popup's lock through its start and its result, so a second tap while the result is on its way
// starts nothing and spends no ticket.
TEST(ArenaBattle, ASettleHoldsTheLockUntilItsResultIsAnswered) {
  AtTheOpponents start;
  auto& [game, tickets, points] = start;
  ArenaMatchVC* const popup = ArenaMatchVC::FindOpen();
  ASSERT_NE(popup, nullptr);
  game.server().faults.Delay(PacketId::ArenaBattleResult, TimeSpan::FromSeconds(3));
  game.Tap("resultBtn/sendButton");
  game.Until([&] { return Tickets() == tickets - 1; }, 10, "the start");
  game.Wait(0.5);
  EXPECT_TRUE(popup->serverDelay) << "the result is still on its way";
  game.Tap("resultBtn/sendButton");
  ExpectPaid(game, eArenaDifficultyLevelType::ADLT_Normal, tickets, points);
  EXPECT_FALSE(popup->serverDelay);
}

// The settle's result that the server refuses leaves the opponents as they were, without a notice: the ticket that
// the start took stays spent and no points come, on either side.
TEST(ArenaBattle, ARefusedSettleSaysNothing) {
  AtTheOpponents start;
  auto& [game, tickets, points] = start;
  ArenaMatchVC* const popup = ArenaMatchVC::FindOpen();
  ASSERT_NE(popup, nullptr);
  game.server().faults.Refuse(PacketId::ArenaBattleResult, ErrorCode::Restriction);
  game.Tap("resultBtn/sendButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_FALSE(game.Find("Notice_Popup_UI"));
  EXPECT_FALSE(game.Find("ARENA_RESULT_UI_Panel"));
  EXPECT_TRUE(game.Find("ARENA_OPPONENT_SELECTION_UI_Panel"));
  EXPECT_FALSE(popup->serverDelay);
  EXPECT_EQ(Tickets(), tickets - 1);
  EXPECT_EQ(ClientArena().AccumulateBattlePoint, points);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A fight on the Hell offer that the player takes as the two sides' rules pay it; `win` slays the opponent, else
// the hero falls.
void Fight(drive::Driver& game, bool win) {
  const int64_t tickets = Tickets();
  const int points = ClientArena().AccumulateBattlePoint;
  game.Tap("battleBtn/sendButton");
  game.Until([] { return fights::Playing(eKlvModeType::KMT_Arena); }, 60, "the fight");
  if (win) {
    fights::SlayFoesUntil(
        game, [] { return !fights::Playing(eKlvModeType::KMT_Arena); }, "the fight won");
  } else {
    fights::SlayHero();
  }
  ExpectPaid(game, eArenaDifficultyLevelType::ADLT_Hell, tickets, points);
  EXPECT_EQ(game.Find("winObj") != nullptr, win);
  EXPECT_EQ(game.Find("defeatObj") != nullptr, !win);
  game.Back();
  game.Until("ARENA_POPUP_UI_Panel", 30);
  game.Wait(1);
}

// The easiest opponent, settled without a fight.
void Settle(drive::Driver& game) {
  const int64_t tickets = Tickets();
  const int points = ClientArena().AccumulateBattlePoint;
  game.Tap("resultBtn/sendButton");
  ExpectPaid(game, eArenaDifficultyLevelType::ADLT_Normal, tickets, points);
  EXPECT_TRUE(game.Find("winObj"));
  game.Back();  // the result, and then the opponents
  game.Wait(0.5);
  if (game.Find("ARENA_OPPONENT_SELECTION_UI_Panel")) game.Back();
  game.Until("ARENA_POPUP_UI_Panel", 30);
  game.Wait(1);
}

// On `mid`, once the server has its main stage past the arena's gate: from the menu's Arena entry the easiest opponent
// is beaten and a fight lost (the offered opponents are far beyond a `mid` hero), and with more won a tier item and a
// point reward are claimed, and a ranked player's info opened; the two sides agree, and entering again changes nothing.
TEST(ArenaBattle, AWonAndALostFightFromTheMenuAndTheirRewards) {
  drive::Driver game({.account = "mid"});
  OpenOpponentsOnMid(game);
  Settle(game);
  ChooseOpponents(game);
  Fight(game, false);

  // The first tier item, from its tab, once enough fights have been won for it.
  const auto first_item = [&] {
    game.Tap("tierItemsTab");
    game.Wait(0.3);
    return game.Get("itemContent").children().front()->Get<ArenaTierSlot>();
  };
  const int needed = first_item()->point;
  while (ClientArena().AccumulateBattlePoint < needed) {
    ChooseOpponents(game);
    Settle(game);
  }
  const ArenaTierSlot& item = *first_item();
  game.Tap("itemContent/sendButton");
  game.Wait(0.3);
  ASSERT_EQ(item.state, eQuestStatusType::QST_ActiveQuestAchieve);
  game.Tap("itemButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_EQ(item.state, eQuestStatusType::QST_Questcomplete);
  // The item is owned, and its effects are in the hero's stats as a full rebuild has them.
  EXPECT_TRUE(rules::FindItem(Server_Data_Info_Script::instance().arenaTierData, item.data));
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  const stats::Finals partial = hero;
  hero.All_Status_Set();
  EXPECT_TRUE(partial.PLS_StatusData == hero.PLS_StatusData);
  game.Back();  // the reward
  game.Wait(0.3);
  // Every tier item has its quest, and the points it needs.
  for (const Node* slot : game.Get("itemContent").children()) {
    const ArenaTierSlot& tier = *slot->Get<ArenaTierSlot>();
    EXPECT_GE(tier.questIdx, 0) << EnumName(tier.data);
    EXPECT_GT(tier.point, 0) << EnumName(tier.data);
  }

  // The first reward of the season's points, which the fights have passed.
  const auto received = [](const auto& arena) {
    const auto reward = rules::FindBy(arena.BattlePointReward, &ArenaBattlePointRewardData::Idx, 1);
    return reward && reward->IsReceived;
  };
  ASSERT_GE(ClientArena().BattlePoint, DataTables::instance().Arena_DataTable.BattlePointReward.At(0)->BattlePoint);
  game.Tap("rewardsTab");
  game.Wait(0.3);
  game.Tap("batterContent/normalButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_TRUE(received(ClientArena()));
  EXPECT_TRUE(received(ServerArena(game)));
  EXPECT_TRUE(game.Find("batterContent/claimedObj"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());

  game.Back();  // the reward
  game.Wait(0.3);

  // A ranked player's info, from the ranking tab.
  game.Tap("rankingTab");
  game.Wait(0.3);
  game.Tap("rankScroll/sendButton");
  game.Until("USER_INFO_UI_Panel", 10);
  game.Back();

  const int points = ClientArena().AccumulateBattlePoint;
  drive::Reenter(game);
  game.Until([] { return Server_Data_Info_Script::instance().arenaInfo != nullptr; }, 10, "the arena's record");
  EXPECT_EQ(ClientArena().AccumulateBattlePoint, points);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A start that the server refuses counts no play and keeps the ticket, on both sides, and says nothing: the offers
// stay as they were.
TEST(ArenaBattle, ARefusedStartCountsNoPlay) {
  AtTheOpponents start;
  drive::Driver& game = start.game;
  const int plays = Server_Data_Info_Script::instance().RDT_Check(eRecordDataType::RDT_Arena_MaxPlayCount);
  game.Run("fault refuse ArenaBattleStart Restriction");
  game.Tap("resultBtn/sendButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_EQ(Server_Data_Info_Script::instance().RDT_Check(eRecordDataType::RDT_Arena_MaxPlayCount), plays);
  EXPECT_EQ(Tickets(), start.tickets);
  EXPECT_FALSE(game.Find("ARENA_RESULT_UI_Panel"));
  EXPECT_FALSE(game.Find("Notice_Popup_UI"));
  EXPECT_TRUE(game.Find("ARENA_OPPONENT_SELECTION_UI_Panel"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A player whose points have passed the ranking's top sees himself in the hardest slot, and its Fight button still
// fights the opponent held behind it.
TEST(ArenaBattle, TheLeadersSlotFightsTheOpponentHeldBehindIt) {
  AtTheOpponents start;
  drive::Driver& game = start.game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  ASSERT_TRUE(store.arenaMatchData.ValueOr(eArenaDifficultyLevelType::ADLT_Hell));
  ASSERT_FALSE(store.arenaRankingData.empty());
  store.arenaInfo->AccumulateBattlePoint = store.arenaRankingData.front()->PrimePoint + 1;
  game.Back();
  game.Wait(0.5);
  ChooseOpponents(game);
  ASSERT_TRUE(game.Find("slotArray[0]/firstRankObj"));
  const int starts = game.server().RequestCount(PacketId::ArenaBattleStart);
  game.Tap("slotArray[0]/battleBtn/sendButton");
  drive::AwaitReplies(game);
  EXPECT_EQ(game.server().RequestCount(PacketId::ArenaBattleStart), starts + 1);
  EXPECT_EQ(Tickets(), start.tickets - 1);
}

// Where the slot shows the leader in place of the computer opponent held behind him, its Fight button fights that
// opponent, though the slot last showed another: here the weaker one of the hero's power step before he grew.
TEST(ArenaBattle, TheLeadersSlotFightsTheComputerHeldBehindItNow) {
  drive::Driver game({.account = "mid"});
  OpenOpponentsOnMid(game);
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  const auto& computers = DataTables::instance().AIPlayer_DataTable.AIPlayer;
  const auto computer_of = [&](const std::shared_ptr<ArenaPlayerInfoData>& offer) {
    return offer ? computers.Find(&cAIPlayer::AIPlayerIDX, static_cast<int>(offer->AccId)) : nullptr;
  };
  const cAIPlayer* before = computer_of(store.arenaMatchData.ValueOr(eArenaDifficultyLevelType::ADLT_Hell));
  ASSERT_TRUE(before);
  ASSERT_FALSE(game.Find("slotArray[0]/firstRankObj"));
  ASSERT_NE(store.playerArenaRankData->Rank, 1);

  // The hero has grown to the last hard opponent's power, and his points past the top of the ranking he was shown.
  const cAIPlayer* strongest = nullptr;
  for (const cAIPlayer& row : computers) {
    if (row.ArenaDifficultyLevelType == eArenaDifficultyLevelType::ADLT_Hard) strongest = &row;
  }
  ASSERT_TRUE(strongest);
  New_Attribute_Script::instance().PLS_CombatPower = BigNumberOf(strongest->BST_Power);
  store.arenaInfo->AccumulateBattlePoint =
      (store.arenaRankingData.empty() ? 0 : store.arenaRankingData.front()->PrimePoint) + 1;
  store.arenaInfo->bNeedReMatching = true;
  game.Back();
  game.Wait(0.5);
  ChooseOpponents(game);
  const cAIPlayer* held = computer_of(store.arenaMatchData.ValueOr(eArenaDifficultyLevelType::ADLT_Hell));
  ASSERT_TRUE(held);
  ASSERT_NE(held->AIPlayerIDX, before->AIPlayerIDX);
  ASSERT_TRUE(game.Find("slotArray[0]/firstRankObj"));
  game.Tap("slotArray[0]/battleBtn/sendButton");
  drive::AwaitReplies(game);
  EXPECT_EQ(AI_Attribute_Script::instance().Current_Idx, held->AIPlayerIDX);
}

// Without a ticket neither the lobby nor the offers start anything.
TEST(ArenaBattle, NoTicketStartsNothing) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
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

// A start that the server has taken holds back the next one, sending nothing, while the battle before could still
// run for the server: its time limit and ten seconds for its end and its result. After that a start goes out again.
TEST(ArenaBattle, ASecondStartWaitsOutTheBattleBefore) {
  AtTheOpponents start;
  drive::Driver& game = start.game;
  const Tracked owner;
  int replies = 0;
  const auto ask = [&] {
    return Network_Example_Script::Send_ArenaStart(eArenaDifficultyLevelType::ADLT_Normal,
                                                   {&owner, [&](const RspArenaBattleStart&) { ++replies; }});
  };
  const auto starts = [&] { return game.server().RequestCount(PacketId::ArenaBattleStart); };
  const int before = starts();
  ASSERT_EQ(ask(), ErrorCode::Success);
  game.Until([&] { return replies == 1; }, 10, "the first start's reply");

  constexpr double kWindow = GameConst::ARENA_TIME_LIMIT + 10;
  EXPECT_EQ(ask(), ErrorCode::Restriction) << "at once";
  game.Wait(kWindow - 1);
  EXPECT_EQ(ask(), ErrorCode::Restriction) << "a second before the window closes";
  game.Wait(1);
  EXPECT_EQ(starts(), before + 1);
  EXPECT_EQ(replies, 1);

  game.Wait(1);
  EXPECT_EQ(ask(), ErrorCode::Success) << "once the window has closed";
  game.Until([&] { return replies == 2; }, 10, "the second start's reply");
  EXPECT_EQ(starts(), before + 2);
}

// An arena deck with nothing in it offers that deck in place of the fight: a missing list before an empty deck, the
// companions first each time.
TEST(ArenaBattle, AnEmptyDeckOffersItsEditorInsteadOfAFight) {
  struct Case {
    const char* what;
    bool companion_list, companions, skill_list, skills;
    decks::DeckType offered;
  };
  const Case cases[] = {
      {"no companion decks", false, false, false, false, decks::DeckType::Companion},
      {"no skill decks", true, false, false, false, decks::DeckType::Skill},
      {"both decks empty", true, false, true, false, decks::DeckType::Companion},
      {"an empty skill deck", true, true, true, false, decks::DeckType::Skill},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    drive::Driver game({.account = "late"});
    drive::Enter(game);
    OpenOpponents(game);
    MVCData::ArenaInfo& arena = *Server_Data_Info_Script::instance().arenaInfo;
    ASSERT_FALSE(arena.CompanionDeck.empty());
    ASSERT_FALSE(arena.SkillDeck.empty());
    if (!each.companions) std::ranges::fill(arena.CompanionDeck.front().Slot, eCompanionType::CT_None);
    if (!each.skills) std::ranges::fill(arena.SkillDeck.front().Slot, eSkillNumberIDX{});
    if (!each.companion_list) arena.CompanionDeck.clear();
    if (!each.skill_list) arena.SkillDeck.clear();
    const int starts = game.server().RequestCount(PacketId::ArenaBattleStart);
    game.Tap("battleBtn/sendButton");
    game.Until("Notice_Popup_UI", 5);
    game.Wait(0.5);
    EXPECT_EQ(game.server().RequestCount(PacketId::ArenaBattleStart), starts);
    game.Tap("Notice_Popup_UI/confirmButton");
    game.Until("DeckMini_Popup_UI", 5);
    EXPECT_EQ(game.Get("DeckMini_Popup_UI").Get<decks::DeckController>()->CurType(), each.offered);
  }
}

// The hero's power step is the last hard opponent in table order that he is at least as strong as, else the first.
TEST(ArenaOpponents, TheStepIsTheLastHardOpponentNoStrongerThanTheHero) {
  const std::vector<ArenaMatchVC::Data> hard{
      {.idx = 0, .power = 100}, {.idx = 1, .power = 300}, {.idx = 2, .power = 200}};
  const std::pair<int, int> cases[] = {{50, 0}, {100, 0}, {250, 2}, {299, 2}, {1'000, 2}};
  for (const auto& [power, step] : cases) EXPECT_EQ(ArenaMatchVC::StepOf(hard, power), step) << power;
  EXPECT_EQ(ArenaMatchVC::StepOf({}, 500), 0);
}

// A computer opponent's name, drawn before a change of language, is drawn again in the new one.
TEST(ArenaOpponents, AComputerOpponentsNameFollowsTheLanguage) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  OpenOpponents(game);
  // The first slot, in the order the screen lays them, whose opponent is one of the computer's.
  const cAIPlayer* row = nullptr;
  std::string slot_name;
  for (int k = 0; k < 3 && !row; ++k) {
    const auto offer =
        Server_Data_Info_Script::instance().arenaMatchData.ValueOr(static_cast<eArenaDifficultyLevelType>(k + 1));
    if (!offer) continue;
    row = DataTables::instance().AIPlayer_DataTable.AIPlayer.Find(&cAIPlayer::AIPlayerIDX,
                                                                  static_cast<int>(offer->AccId));
    slot_name = "slotArray[" + std::to_string(k) + "]/nameText";
  }
  ASSERT_TRUE(row) << "no computer opponent is offered";
  const char* kComputerSlot = slot_name.c_str();
  const std::string english = game.TextOf(kComputerSlot);
  EXPECT_EQ(english, Localize::Format("NAME", row->NickName));

  Localize::SetLanguage(DeviceLanguage::Korean);
  PopupUIManager::Language();
  game.Step();
  const std::string korean = game.TextOf(kComputerSlot);
  const std::string expected = Localize::Format("NAME", row->NickName);
  Localize::SetLanguage(DeviceLanguage::English);
  PopupUIManager::Language();
  EXPECT_NE(korean, english);
  EXPECT_EQ(korean, expected);
}

// The stats sum each effect over the tier items owned, a ratio shown as a percentage.
TEST(ArenaLobby, TheStatsSumTheTierItemsOwned) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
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

// The arena's state, as it arrives, has the hero count the tier items owned afresh.
TEST(ArenaLobby, TheArenasStateCountsTheTierItemsOwnedAgain) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const cTierItem& row = *DataTables::instance().Arena_DataTable.TierItem.At(0);
  const eEffectType effect = row.Owned_BasicAbility[0].Type;
  const auto& hero = New_Attribute_Script::instance();
  const float before = hero.Return_PLS_Attribute(effect);
  auto item = std::make_shared<EquipItemData>();
  item->ItemType = row.ArenaTierItemType;
  Server_Data_Info_Script::instance().arenaTierData.push_back(std::move(item));
  ASSERT_EQ(hero.Return_PLS_Attribute(effect), before);
  DataModelManager::Instance().UpdateArenaInfo();
  drive::AwaitReplies(game);
  ASSERT_TRUE(Server_Data_Info_Script::instance().arenaInfo);
  EXPECT_FLOAT_EQ(hero.Return_PLS_Attribute(effect), before + row.Owned_BasicAbility[0].Value);
}

// Before its stage the menu's Arena entry shows what the arena is and the stage that opens it; once the player has
// cleared that stage, it opens the lobby.
TEST(ArenaLobby, StaysLockedBeforeItsStage) {
  drive::Driver game({.account = "new"});
  drive::Enter(game);
  RaiseTo(game, GameConst::ARENA_MODE_OPEN_STAGE_NUMBER - 1);
  TapArena(game);
  game.Until("ARENA_CONTENT_UI_Panel", 5);
  EXPECT_FALSE(game.Find("ARENA_POPUP_UI_Panel"));
  game.Back();
  game.Wait(0.3);
  game.Tap("Close_Menu_Button");
  RaiseTo(game, GameConst::ARENA_MODE_OPEN_STAGE_NUMBER);
  TapArena(game);
  game.Until("ARENA_POPUP_UI_Panel", 10);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

}  // namespace
