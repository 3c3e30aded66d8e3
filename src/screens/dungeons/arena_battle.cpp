/*
 * Offers one opponent for each arena difficulty and leads the player from that choice into a
 * battle. An answer to GetMatchInfo replaces the shared `arenaMatchData`, FillComputerOpponents
 * fills its gaps from the AI table, and the slots then redraw from the store. A slot's buttons
 * hand its type and key to EnterBattle or ResultBattle; both go through EnterArena to OnStarted,
 * which settles the easiest difficulty as a win and sends the others on to StartFight.
 * `serverDelay` locks this path: it goes up before a request and turns presses away until it is
 * lowered. OnCreate must build the computer lists before the first answer is handled.
 */
#include "screens/dungeons/arena_battle.h"

#include <algorithm>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/requests.h"
#include "account/shorthand.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "base/format.h"
#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "protocol/messages/arena.h"
#include "rules/arena.h"
#include "screens/dungeons/deck_check.h"
#include "stats/core/arena_opponents.h"
#include "stats/hero.h"
#include "stats/opponent.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(ArenaCompanionIcon);
REGISTER_COMPONENT(ArenaMatchSlot);
REGISTER_COMPONENT(ArenaMatchVC);
REGISTER_ACTIONS(&ArenaMatchVC::OpenCompDeck, &ArenaMatchVC::OpenSkillDeck);

using enum eArenaDifficultyLevelType;

namespace {

// Both arrays are read at the difficulty's number less one, so their order has to follow the
// enum's values 1, 2 and 3.
constexpr int kDifficultyText[] = {53230, 53231, 53232};
constexpr const char* kDifficultyColour[] = {"#883D48", "#31619B", "#49744A"};

// Callers take null as "no opponent held" and test for it before they read the record.
std::shared_ptr<ArenaPlayerInfoData> OpponentOf(eArenaDifficultyLevelType type) {
  return Store().arenaMatchData.ValueOr(type);
}

// The ranking has to be held with its leader in front for this to be the leading score. An empty
// ranking counts as 0, so any accumulated points above 0 then pass the test in ShowsFirstRank.
int FirstRowPoints() {
  const auto& ranking = Store().arenaRankingData;
  return ranking.empty() ? 0 : ranking.front()->PrimePoint;
}

// As many stars as fit over a companion's picture, and past that one star and the number.
std::string Stars(int grade) {
  // Grade 4 is still drawn as four stars, grade 5 becomes one star followed by 5, and grade 0
  // gives an empty text.
  constexpr int kStarsThatFit = 4;
  if (grade > kStarsThatFit) return "★" + std::to_string(grade);
  std::string stars;
  for (int i = 0; i < grade; ++i) stars += "★";
  return stars;
}

// Two keys are kept apart here: `idx` is the place in the list of its own difficulty, while
// `aiIdx` is the key of the table row, which PlayerOf later passes on as the account number.
// `name` stays a text key.
ArenaMatchVC::Data ComputerOpponent(const cAIPlayer& row, int idx) {
  ArenaMatchVC::Data data{.idx = idx,
                          .aiIdx = row.AIPlayerIDX,
                          .point = row.BettlePoint,
                          .power = BigNumberOf(row.BST_Power),
                          .name = row.NickName,
                          .level = row.PlayerLv};
  // A row without a loadout is still a valid opponent, with an empty deck.
  if (const cEquipment* loadout =
          Tables().AIPlayer_DataTable.Equipment.Find(&cEquipment::AIPlayerIDX, row.AIPlayerIDX)) {
    for (const OpponentCompanion& slot : loadout->CompanionSlot) {
      // Empty places are dropped, so the deck is packed: a loadout of A, none, B gives a deck of
      // two.
      if (slot.Type == eCompanionType::CT_None) continue;
      data.compDeck.push_back(std::make_shared<CompanionData>(CompanionData{.Type = slot.Type, .Level = slot.Level}));
    }
  }
  return data;
}

// The row that a computer opponent's offer was made from (by `PlayerOf`), or null for a player's offer. Its name is
// kept as a key, so that it is shown in the language of the moment.
const cAIPlayer* ComputerRowOf(eArenaDifficultyLevelType type, const ArenaPlayerInfoData& offer) {
  // `AccId` holds a table key in a computer's offer and an account number in a player's, so a
  // match on it alone proves nothing. The difficulty narrows the search to rows that this slot
  // could have been filled from.
  const cAIPlayer* row = Tables().AIPlayer_DataTable.AIPlayer.FindIf([&](const cAIPlayer& candidate) {
    return static_cast<uint64_t>(candidate.AIPlayerIDX) == offer.AccId && candidate.ArenaDifficultyLevelType == type;
  });
  // An account number may happen to equal a table key. Points and level must agree as well before
  // the offer is taken for the computer's, and PlayerOf copies both unchanged, so a true computer
  // offer passes.
  if (!row || row->BettlePoint != offer.PrimePoint || row->PlayerLv != offer.CharacterLevel) return nullptr;
  return row;
}

// Gives a computer opponent the same form as a server's offer, so that the slots can draw both
// alike. The power travels as text and is read back with BigNumberOf in ShowOpponent.
ArenaPlayerInfoData PlayerOf(const ArenaMatchVC::Data& data) {
  ArenaPlayerInfoData player;
  player.CombatPower = data.power.ToString();
  player.NickName = Localize::Format("NAME", data.name);
  player.PrimePoint = data.point;
  player.AccId = static_cast<uint64_t>(data.aiIdx);
  player.CharacterLevel = data.level;
  player.CompanionDeck = data.compDeck;
  return player;
}

}  // namespace

namespace arena {

// The player may have passed the leader before the ranking says so. With 1200 points in the first
// row and 1250 of his own he is shown as leader even at rank 3; with exactly 1200 he is not.
// `playerArenaRankData` must be present, since it is read without a test.
bool ShowsFirstRank(eArenaDifficultyLevelType type) {
  const auto& info = Server_Data_Info_Script::instance().arenaInfo;
  if (type != ADLT_Hell) return false;
  return Store().playerArenaRankData->Rank == 1 || (info && info->AccumulateBattlePoint > FirstRowPoints());
}

}  // namespace arena

// ---- slots

void ArenaCompanionIcon::Show(eCompanionType type, int level, int grade) {
  // A companion without a display row is treated like an empty place, so the lines below can rely
  // on `row`.
  const cCompanionDisplay* row = type == eCompanionType::CT_None ? nullptr
                                                                 : Tables().Companion_DataTable.CompanionDisplay.Find(
                                                                       &cCompanionDisplay::CompanionType, type);
  iconObj->SetActive(row != nullptr);
  if (!row) {
    // The texts are emptied too, so that no level or grade is left from the companion shown
    // before.
    Companion_Level->SetText("");
    Companion_Grade->SetText("");
    return;
  }
  Companion_Icon->SetSprite(row->CompanionImage);
  Icon_Background->SetSprite(UILoader::LoadRarityImage(row->CompanionRarity));
  Companion_Level->SetText(Localize::Format("UI", ui_text::kLevelText, level));
  Companion_Grade->SetText(Stars(grade));
}

void ArenaMatchSlot::InitUI() {
  // Difficulties count from 1, so number 1 reads entry 0 of the arrays. A number outside 1 to 3
  // gets white and an empty label instead of reading past their ends.
  const int slot = ToInt(data) - 1;
  const bool known = slot >= 0 && slot < 3;
  difficultColor->SetColor(known ? Color::Parse(kDifficultyColour[slot]).value_or(Color{1, 1, 1, 1})
                                 : Color{1, 1, 1, 1});
  difficultyText->SetText(known ? Localize::Format("UI", kDifficultyText[slot]) : "");
}

// Works everything out afresh from the store, so it has to run after each change to
// `arenaMatchData` or to the player's rank.
void ArenaMatchSlot::UpdateUI() {
  const auto opponent = OpponentOf(data);
  const bool first_rank = arena::ShowsFirstRank(data);
  firstRankObj->SetActive(first_rank);
  // Of `emptyObj` and `panel` exactly one is on. The leader's view fills the slot even when no
  // opponent is held.
  emptyObj->SetActive(!first_rank && !opponent);
  panel->SetActive(first_rank || opponent);
  // The buttons hand over the key of the opponent held, the leader's view too, which may hide a computer opponent.
  if (opponent) idx = static_cast<int>(static_cast<uint32_t>(opponent->AccId));
  if (first_rank) {
    ShowFirstRank();
  } else if (opponent) {
    ShowOpponent(*opponent);
  }
  ShowPoints();
  // The normal difficulty gets the settling button; the others get the one that fights.
  BattleButton(data != ADLT_Normal);
}

// Draws the player from his own equipment, power and level, with the companions of the first deck
// held in `arenaInfo`.
void ArenaMatchSlot::ShowFirstRank() {
  const auto& store = Store();
  portrait->Show(store.sEquipSlotData);
  const auto& info = Server_Data_Info_Script::instance().arenaInfo;
  size_t shown = 0;
  if (info && !info->CompanionDeck.empty()) {
    for (const eCompanionType type : info->CompanionDeck.front().Slot) {
      if (shown >= companion.size()) break;
      // A skipped place does not advance `shown`, so the icons fill without gaps: a deck of A,
      // none, B uses icons 0 and 1.
      if (type == eCompanionType::CT_None ||
          !Tables().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, type)) {
        continue;
      }
      // The deck names types only; level and grade come from the companions owned, and are 0 if
      // the type is not among them.
      const auto owned = store.FindCompanion(type);
      companion[shown++]->Show(type, owned ? owned->Level : 0, owned ? owned->Grade : 0);
    }
  }
  // The icons are reused between redraws, so those left over must be cleared or they would keep
  // the previous side's companions.
  for (; shown < companion.size(); ++shown) companion[shown]->Show(eCompanionType::CT_None, 0, 0);
  battlePointText->SetText(std::to_string(FirstRowPoints()));
  nameText->SetText(UserDataModel::ConvertName(store.NickName));
  powerText->SetText(BigInteger_Script::BigInteger_Text_1(New_Attribute_Script::instance().PLS_CombatPower));
  levelText->SetText(Localize::Format("UI", ui_text::kLevelText, store.sCharacterData->Level));
}

void ArenaMatchSlot::ShowOpponent(const ArenaPlayerInfoData& opponent) {
  portrait->Show(opponent.EquipSlotData);
  size_t shown = 0;
  for (const auto& member : opponent.CompanionDeck) {
    if (shown >= companion.size()) break;
    if (member->Type == eCompanionType::CT_None ||
        !Tables().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, member->Type)) {
      continue;
    }
    companion[shown++]->Show(member->Type, member->Level, member->Grade);
  }
  for (; shown < companion.size(); ++shown) companion[shown]->Show(eCompanionType::CT_None, 0, 0);
  powerText->SetText(BigInteger_Script::BigInteger_Text_1(BigNumberOf(opponent.CombatPower)));
  // The offer's own name was written in the language of the time it was made. For a computer
  // opponent the row is found again, so that OnLanguage brings the name in the new language.
  const cAIPlayer* computer = ComputerRowOf(data, opponent);
  nameText->SetText(
      UserDataModel::ConvertName(computer ? Localize::Format("NAME", computer->NickName) : opponent.NickName));
  levelText->SetText(Localize::Format("UI", ui_text::kLevelText, opponent.CharacterLevel));
  battlePointText->SetText(std::to_string(opponent.PrimePoint));
}

// The start points are paid whatever the outcome, so a win shows both: 30 for winning and 10 for
// starting read as 40 against 10 for a defeat. Without a table row the texts stay as they were.
void ArenaMatchSlot::ShowPoints() {
  const cBattlePointGet* row =
      Tables().Arena_DataTable.BattlePointGet.Find(&cBattlePointGet::ArenaDifficultyLevelType, data);
  if (!row) return;
  winPointText->SetText(Localize::Format("UI", ui_text::kPointText, row->WinBattlePoint + row->StartBattlePoint));
  defeatPointText->SetText(Localize::Format("UI", ui_text::kPointText, row->StartBattlePoint));
  // The parent is switched, not the text alone, so that what surrounds the number disappears with
  // it when a defeat pays nothing.
  defeatPointText->node()->parent()->SetActive(row->StartBattlePoint != 0);
}

void ArenaMatchSlot::BattleButton(bool value) {
  battleBtn->SetActive(value);
  resultBtn->SetActive(!value);
}

void ArenaMatchSlot::MatchEffect(bool value) { matchEffect->SetActive(value); }

void ArenaMatchSlot::SetPanel(bool value) { panel->SetActive(value); }

// ---- the popup

ArenaMatchVC* ArenaMatchVC::Open() {
  return PopupUIManager::OpenUI<ArenaMatchVC>(PopupEnum::ARENA_OPPONENT_SELECTION_UI_Panel);
}

ArenaMatchVC* ArenaMatchVC::FindOpen() {
  return dynamic_cast<ArenaMatchVC*>(PopupUIManager::FindOpen(EnumName(PopupEnum::ARENA_OPPONENT_SELECTION_UI_Panel)));
}

// With hard opponents of power 100, 200 and 300, a hero of 250 gets step 1 and a hero of 50 gets
// step 0.
int ArenaMatchVC::StepOf(const std::vector<Data>& hard, const BigInteger& power) {
  std::vector<BigInteger> powers;
  for (const Data& entry : hard) powers.push_back(entry.power);
  return stats::ArenaStepOf(powers, power);
}

void ArenaMatchVC::OnCreate() {
  PopupUIBase::OnCreate();
  for (const cAIPlayer& row : Tables().AIPlayer_DataTable.AIPlayer) {
    std::vector<Data>* list = row.ArenaDifficultyLevelType == ADLT_Hell     ? &hellList
                              : row.ArenaDifficultyLevelType == ADLT_Hard   ? &hardList
                              : row.ArenaDifficultyLevelType == ADLT_Normal ? &normalList
                                                                            : nullptr;
    // The size before the push becomes `idx`, so it equals the entry's position. Rows of any other
    // difficulty are left out.
    if (list) list->push_back(ComputerOpponent(row, static_cast<int>(list->size())));
  }
  for (const auto type : {ADLT_Hell, ADLT_Hard, ADLT_Normal}) isAiEnemy[type] = false;
  for (size_t k = 0; k < slotArray.size(); ++k) {
    ArenaMatchSlot& slot = *slotArray[k];
    // Slot k takes the difficulty numbered k + 1, so the order of the slot widgets matters. Its
    // `idx` starts as k and is replaced by the opponent's key once UpdateUI finds one.
    slot.Initialize(static_cast<eArenaDifficultyLevelType>(k + 1), static_cast<int>(k));
    using Action = ArenaMatchSlot::Action;
    // The order of the actions is the order of the buttons: the first fights, the second settles.
    slot.SetAction(std::vector<Action>{[this](eArenaDifficultyLevelType type, int idx) { EnterBattle(type, idx); },
                                       [this](eArenaDifficultyLevelType type, int idx) { ResultBattle(type, idx); }});
  }
  // The offers are asked for as the screen is made, without their effect while it is hidden.
  GetMatchInfo();
  for (const auto& slot : slotArray) slot->MatchEffect(false);
}

// The offers are asked for again only once a battle, or an entry into the game, has made them stale.
void ArenaMatchVC::OpenUI() {
  PopupUIBase::OpenUI();
  const auto& info = Server_Data_Info_Script::instance().arenaInfo;
  // Missing season data counts as stale. The flag is cleared in OnMatched alone, so after a failed
  // answer the next opening asks again.
  if (!info || info->bNeedReMatching) return GetMatchInfo();
  RedrawSlots();
}

void ArenaMatchVC::OnLanguage() {
  // InitUI has to run as well as the redraw, because the difficulty's label is written there and
  // not in UpdateUI.
  for (const auto& slot : slotArray) slot->InitUI();
  RedrawSlots();
}

void ArenaMatchVC::RedrawSlots() {
  for (const auto& slot : slotArray) slot->UpdateUI();
}

void ArenaMatchVC::GetMatchInfo() {
  for (const auto& slot : slotArray) slot->MatchEffect(true);
  serverDelay = true;
  account::AskOnly(ReqGetArenaMatchingInfo{},
                   {this, [this](const RspGetArenaMatchingInfo& reply) {
                      Debug::Log(Format("GetArenaMatchingInfo : {0}", static_cast<int>(reply.Error)));
                      // The lock and the effect are lowered before the error is looked at, so that
                      // a failed request does not leave the slots dead.
                      serverDelay = false;
                      for (const auto& slot : slotArray) slot->MatchEffect(false);
                      // Errors other than NotFound leave the offers held so far in place.
                      if (reply.Error == ErrorCode::NotFound) return Models().ArenaLock(true);
                      if (reply.Error == ErrorCode::Success) OnMatched(reply);
                    }});
}

void ArenaMatchVC::OnMatched(const RspGetArenaMatchingInfo& reply) {
  // The answer has to be stored before the gaps are filled, since it replaces the whole map and
  // would wipe out computer opponents put there earlier.
  Store().arenaMatchData = reply.ArenaMatchingData;
  FillComputerOpponents();
  for (const auto& slot : slotArray) slot->SetPanel(true);
  RedrawSlots();
  if (const auto& info = Server_Data_Info_Script::instance().arenaInfo) info->bNeedReMatching = false;
}

// The three lists are parallel: entry `i` of each belongs to the same power step.
void ArenaMatchVC::FillComputerOpponents() {
  auto& offers = Store().arenaMatchData;
  // The step is measured against the hard list but used for all three.
  const int step = StepOf(hardList, New_Attribute_Script::instance().PLS_CombatPower);
  const auto put = [&](eArenaDifficultyLevelType type, const std::vector<Data>& list) {
    if (list.empty()) return false;
    // A shorter list gives its last entry: step 7 in a list of 5 reads entry 4. The test for an
    // empty list must come first, as its size less one would wrap round to a huge index.
    offers[type] = std::make_shared<ArenaPlayerInfoData>(PlayerOf(list[std::min<size_t>(step, list.size() - 1)]));
    return true;
  };
  const bool leads = Store().playerArenaRankData->Rank == 1;
  // `put` runs last in the chain, so a server's offer is not overwritten, and the flag is true
  // only when a computer opponent was really placed. A leader without an offer gets none, and his
  // slot shows himself.
  isAiEnemy[ADLT_Hell] = !OpponentOf(ADLT_Hell) && !leads && put(ADLT_Hell, hellList);
  isAiEnemy[ADLT_Hard] = !OpponentOf(ADLT_Hard) && put(ADLT_Hard, hardList);
  if (!OpponentOf(ADLT_Normal)) put(ADLT_Normal, normalList);
  // Set whether or not the server made an offer. OnStarted settles this difficulty before
  // StartFight would read the flag.
  isAiEnemy[ADLT_Normal] = true;
}

// Looks for a ticket without taking one, and tells the player if there is none.
bool ArenaMatchVC::TicketHeld() const {
  if (ItemDataModel::CompareItemAmount(eItemType::IT_ArenaEntryTicket, 1)) return true;
  PopupUIManager::Notice().Text("ERROR", error_text::kNoTicketText);
  return false;
}

void ArenaMatchVC::EnterBattle(eArenaDifficultyLevelType type, int idx) {
  // The lock is tested first, so that a press during a request brings up no ticket notice.
  if (serverDelay || !TicketHeld()) return;
  const auto& info = Server_Data_Info_Script::instance().arenaInfo;
  if (!info) return;
  // Nobody to fight is held where the leader sees himself and the server offered none.
  if (!OpponentOf(type)) return;
  if (!dungeons::DecksReady(this, eKlvModeType::KMT_Arena, info->CompanionDeck, info->SkillDeck)) return;
  // For a computer opponent this is its table key, which StartFight needs; for a player it is the
  // account number cut to 32 bits, and StartFight uses the stored offer instead.
  arenaIdx = idx;
  EnterArena(type);
}

// Asks for neither an opponent nor ready decks, because the settled difficulty goes to no fight.
void ArenaMatchVC::ResultBattle(eArenaDifficultyLevelType type, int idx) {
  if (serverDelay || !TicketHeld()) return;
  arenaIdx = idx;
  EnterArena(type);
}

void ArenaMatchVC::EnterArena(eArenaDifficultyLevelType type) {
  serverDelay = true;
  arenaType = type;
  if (Server_Data_Info_Script::instance().arenaInfo &&
      Server_Data_Info_Script::instance().arenaInfo->AccumulateBattlePoint == 0)
    Models().UpdateArenaUser();
  const ErrorCode verdict = Network_Example_Script::Send_ArenaStart(
      type, {this, [this, type](const RspArenaBattleStart& reply) { OnStarted(type, reply.Error); }});
  // A start refused on the spot lowers the lock here; after a Success verdict OnStarted is
  // responsible for it.
  if (verdict != ErrorCode::Success) serverDelay = false;
}

// The ticket was taken by the rule once the server agreed. The easiest opponent is settled as a win at once.
void ArenaMatchVC::OnStarted(eArenaDifficultyLevelType type, ErrorCode error) {
  Debug::Log(Format("ArenaBattleStart : {0}", static_cast<int>(error)));
  if (error != ErrorCode::Success) {
    serverDelay = false;
    return;
  }
  // A settle holds the lock until its result is answered too.
  if (type == ADLT_Normal) {
    const auto answered = [this](const RspArenaBattleResult& reply) {
      Debug::Log(Format("ArenaBattleResult : {0}", static_cast<int>(reply.Error)));
      serverDelay = false;
    };
    // Reports a win without a battle. If the report is not sent, no answer will lower the lock, so
    // it is lowered here.
    if (!Network_Example_Script::Send_ArenaResult(true, {this, answered})) serverDelay = false;
    return;
  }
  serverDelay = false;
  StartFight(type);
}

void ArenaMatchVC::StartFight(eArenaDifficultyLevelType type) {
  Server_Data_Info_Script& store = Store();
  const bool computer = isAiEnemy.ValueOr(type);
  const auto opponent = OpponentOf(type);
  // The arena counts the hero by its own rules; that is no change of power to announce, going or coming back.
  New_Attribute_Script::instance().PLS_PreviousCombatPower = 0;
  // A computer opponent is loaded by its table key, a player from the whole offer.
  if (computer) {
    AI_Attribute_Script::instance().Get_AI_IDX(false, arenaIdx);
  } else if (opponent) {
    AI_Attribute_Script::instance().Get_PVP_AI(*opponent);
    // The hero's stats under the arena's rules, before the battle makes its fighters.
    const eKlvModeType now = std::exchange(store.NowDungeonModeType, eKlvModeType::KMT_Arena);
    // The dungeon mode is the arena's for the length of this call only; `now` keeps the former one
    // to be put back.
    New_Attribute_Script::instance().All_Status_Set();
    store.NowDungeonModeType = now;
  }
  PopupUIManager::ClosePopup(PopupEnum::ARENA_OPPONENT_SELECTION_UI_Panel);
  PopupUIManager::ClosePopup(PopupEnum::ARENA_POPUP_UI_Panel);
  UI_Manager_Script::instance().EnterDungeon(eKlvModeType::KMT_Arena, 0);
}

void ArenaMatchVC::OpenCompDeck() { openers::Companions.OpenCompanionDeck(eKlvModeType::KMT_Arena); }

void ArenaMatchVC::OpenSkillDeck() { openers::Companions.OpenSkillDeck(eKlvModeType::KMT_Arena); }
