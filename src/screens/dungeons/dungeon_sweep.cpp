/*
 * Shows what one ticket sweep of a stage pays and sends the sweep request. Open stores the kind
 * and stage through Initialize, which reads the hero's multiplier, lets InitLayout pick and fill
 * one of four reward layouts, then has InitData write the tickets and set the buttons. A click
 * passes through OnClickSweap to AskSweep, whose settlement returns to ResultSweap. The shared
 * state is the kind and stage, the size of the combined run and the flag that holds back a second
 * request until the first is settled.
 */
#include "screens/dungeons/dungeon_sweep.h"

#include <algorithm>

#include "account/ask.h"
#include "account/dungeon_model.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/shorthand.h"
#include "boot/services/sdk_events.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/text_keys/ui.h"
#include "protocol/messages/battle.h"
#include "rules/amounts.h"
#include "rules/dungeons.h"
#include "screens/hud/badges.h"
#include "screens/widgets/item_display.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(DungeonSweapUI);
REGISTER_ACTIONS(&DungeonSweapUI::OnClickSweap);

using enum eKlvModeType;
using enum eItemType;

namespace {

// Null when the table has no such stage, and each caller picks its own fallback: InitTypeOne and
// InitTypeTwo leave their widgets as they were, while InitTypeThree draws zeros.
template <class Row>
const Row* StageRow(const Table<Row>& stages, int stage) {
  return stages.Find(&Row::StageNumber, stage);
}

// Scaled and written in single precision, as the multiplier is.
std::string BonusText(float multiplier) {
  // The multiplier is a factor where 1 means no bonus change, so 1.25 reaches the text as 125.
  return Localize::Format("UI", ui_text::kSweepBonusText, multiplier * 100.0f);
}

std::string AmountText(const std::string& amount) { return Localize::Format("UI", ui_text::kAmountText, amount); }

// An item without a table row leaves the icon's present sprite in place.
void DrawIcon(eItemType item, Image& icon) {
  if (const cItem* row = ItemDataModel::ItemTable(item)) icon.SetSprite(row->ItemImg);
}

// Read afresh from the account store on each call, so a caller after a sweep gets the new balance.
// A kind without a sweep dungeon counts as 0 tickets, which turns its buttons off.
int64_t Tickets(eKlvModeType type) {
  const cDungeon* dungeon = rules::SweepDungeon(Tables(), type);
  return dungeon ? rules::ItemAmount(account::Store(), dungeon->SweepTicket) : 0;
}

}  // namespace

DungeonSweapUI* DungeonSweapUI::Open(eKlvModeType type, int stageNum) {
  auto* popup = PopupUIManager::OpenUI<DungeonSweapUI>(PopupEnum::DungeonSweap_Popup_UI);
  if (popup) popup->Initialize(type, stageNum);
  return popup;
}

void DungeonSweapUI::OpenUI() {
  scroll->SetNormalizedPosition({0, 1});
  // Cleared on opening, so that CloseUI refreshes the pet badge only for an attempt made during
  // this showing.
  isSweep = false;
  PopupUIBase::OpenUI();
}

void DungeonSweapUI::CloseUI() {
  if (isSweep) VovDotManager::PetVovDot();
  PopupUIBase::CloseUI();
}

void DungeonSweapUI::Initialize(eKlvModeType type, int stageNum) {
  // The kind must be stored before the layout and data steps, which read it from the member and
  // not from a parameter.
  curType = type;
  curStage = stageNum;
  sort->isInfoEnable = true;
  sort2->isInfoEnable = true;
  const float multiplier = rules::SweepMultiplier(
      type, [](eEffectType effect) { return New_Attribute_Script::instance().Return_PLS_Attribute(effect); });
  InitLayout(stageNum, multiplier);
  InitData(stageNum);
}

void DungeonSweapUI::OnLanguage() {
  // All texts are formatted at draw time, so a new language needs the whole popup drawn again. A
  // popup that has no kind yet has nothing to redraw.
  if (curType != KMT_None) Initialize(curType, curStage);
}

void DungeonSweapUI::InitLayout(int stageNum, float multiplier) {
  // Kinds not named below fall back to the plain list, which InitTypeTwo fills.
  Layout layout = kList;
  if (curType == KMT_VovMineDungeon) layout = kLines;
  if (curType == KMT_UnjuHeavyIndustryDungeon) layout = kListAndStones;
  if (curType == KMT_GuildBossDungeon) layout = kItems;
  for (size_t i = 0; i < contentTypeObj.size(); ++i) contentTypeObj[i]->SetActive(static_cast<int>(i) == layout);
  switch (layout) {
    case kLines:
      return InitTypeOne(stageNum, multiplier);
    case kListAndStones:
      return InitTypeThree(stageNum, multiplier);
    case kItems:
      return InitTypeFour(stageNum);
    default:
      return InitTypeTwo(stageNum, multiplier);
  }
}

void DungeonSweapUI::InitTypeOne(int stageNum, float multiplier) {
  const auto* row = StageRow(Tables().KlvDungeon_DataTable.VovMineDungeon, stageNum);
  if (!row) return;
  const std::pair<eItemType, int> lines[] = {{IT_EnchantStone, row->EnchantStoneSweepReward},
                                             {IT_Conversionstone, row->OptionEnchantStoneSweepReward}};
  // Stops at the shorter of the two lists. The other reward lists are indexed alongside
  // rewardImage and must be at least as long.
  for (size_t i = 0; i < std::size(lines) && i < rewardImage.size(); ++i) {
    const auto [item, amount] = lines[i];
    if (const cItem* item_row = ItemDataModel::ItemTable(item))
      screens::DrawItem(*item_row, *rewardImage[i], *rewardBack[i]);
    rewardNameText[i]->SetText(Localize::Format("ITEM", ToInt(item) + 1));
    // This is the table's amount before the bonus; the figure text below carries the amount after
    // it.
    rewardCountText[i]->SetText("X " + std::to_string(amount));
    rewardPercentText[i]->SetText(BonusText(multiplier));
    rewardFigureText[i]->SetText(AmountText(std::to_string(rules::SweepAmount(multiplier, amount))));
  }
}

void DungeonSweapUI::InitTypeTwo(int stageNum, float multiplier) {
  const auto& dungeons = Tables().KlvDungeon_DataTable;
  int64_t amount = 0;
  if (curType == KMT_PetDungeon) {
    const auto* row = StageRow(dungeons.PetDungeon, stageNum);
    if (!row) return;
    // The list shows the reward entry itself, while the total with the bonus is written separately
    // below it.
    sort->SortReward(std::vector{row->PetSweepRewardIDX}, RewardType::FixRandom, true);
    amount = rules::SweepAmount(multiplier, row->SweepRewardCount);
  } else if (curType == KMT_ResearchCenterDungeon) {
    const auto* row = StageRow(dungeons.ResearchCenterDungeon, stageNum);
    if (!row) return;
    const std::vector<int> materials = {row->GreenMaterialSweepReward, row->BlueMaterialSweepReward,
                                        row->PurpleMaterialSweepReward, row->VovCrystalMaterialSweepReward};
    sort->SortResearchSweap(materials, true);
    int64_t total = 0;
    // The four materials are summed first and the multiplier is applied once to the sum, so 10, 5,
    // 2 and 1 go in as 18. The sum is 64-bit to stay clear of int overflow.
    for (const int each : materials) total += each;
    amount = rules::SweepAmount(multiplier, total);
  } else {
    return;
  }
  buffNameText->SetText(BonusText(multiplier));
  rewardText->SetText(AmountText(std::to_string(amount)));
}

void DungeonSweapUI::InitTypeThree(int stageNum, float multiplier) {
  const auto* found = StageRow(Tables().KlvDungeon_DataTable.UnjuHeavyIndustryDungeon, stageNum);
  // A missing stage becomes an empty row, so the widgets are overwritten with its values instead
  // of keeping those of an earlier stage.
  const cUnjuHeavyIndustryDungeon row = found ? *found : cUnjuHeavyIndustryDungeon{};
  sort2->SortReward(std::vector{row.UnjuDungeonSweepRewardIDX}, RewardType::FixRandom, true);
  buffNameText2->SetText(BonusText(multiplier));
  rewardText2->SetText(AmountText(std::to_string(rules::SweepAmount(multiplier, row.SweepRewardCount))));
  DrawIcon(IT_Growthstone, *stoneImage);
  // Worked out in double and shown through BigInteger, unlike the other rewards, which go through
  // SweepAmount.
  const double stones = static_cast<double>(multiplier) * static_cast<double>(row.UnjuDungeonSweepGrowthStone);
  stoneText->SetText(AmountText(BigInteger_Script::BigInteger_Text_1(BigInteger(stones))));
}

void DungeonSweapUI::InitTypeFour(int stageNum) {
  // A step without a row pays nothing, so no card is left showing.
  const cGuildBossDungeon& row =
      Tables().KlvDungeon_DataTable.GuildBossDungeon.FindOrDefault(&cGuildBossDungeon::StepNumber, stageNum);
  const std::vector<FinanceData> items = ItemDataModel::GetFixReward(row.StepSweepReward);
  // The final card is kept for guild medals, so with five cards at most four items are shown. The
  // list needs at least one card, as the subtraction is unsigned.
  const size_t last = itemSlot3.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    const cItem* item = i < items.size() ? ItemDataModel::ItemTable(items[i].ItemType) : nullptr;
    // Cards beyond the rewards, and those whose item has no table row, are hidden so that nothing
    // from an earlier stage remains.
    itemSlot3[i]->SetActive(item != nullptr);
    if (!item) continue;
    itemImage3[i]->SetSprite(item->ItemImg);
    itemName3[i]->SetText(Localize::Format("ITEM", item->ItemName));
    itemAmount3[i]->SetText(ItemDataModel::GetItemAmountStr(items[i].ItemType, items[i].Amount));
  }
  const int medal = rules::SweepMedals(Tables(), curType, stageNum);
  itemSlot3[last]->SetActive(medal >= 1);
  itemImage3[last]->SetSprite(GuildDataModel::GUILD_MEDAL_IMAGE);
  itemName3[last]->SetText(Localize::Format("UI", ui_text::kMedalText));
  itemAmount3[last]->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, medal));
}

void DungeonSweapUI::InitData(int stageNum) {
  const cDungeon* dungeon = Tables().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, curType);
  const int64_t tickets = Tickets(curType);
  nameText->SetText(Localize::Format("UI", ui_text::kSweepStageText, stageNum));
  if (dungeon) {
    for (const auto& image : ticketImage) DrawIcon(dungeon->SweepTicket, *image);
  }
  ticketText->SetText(Localize::Format("UI", ui_text::kTicketText, tickets));
  // One ticket is enough for the single run; the combined run needs two or more, as ShowCombo
  // decides.
  leftButton->SetInteractable(tickets != 0);
  ShowCombo(tickets);
}

void DungeonSweapUI::ShowCombo(int64_t tickets) {
  comboButton->SetInteractable(tickets > 1);
  // The clamp comes before the narrowing to int, so a huge balance cannot overflow. Three tickets
  // give a run of 3, and a balance over the limit gives the limit.
  count = static_cast<int>(std::clamp<int64_t>(tickets, 0, rules::kMostSweepsAtOnce));
  comboTicketText->SetText(std::to_string(count));
  comboCountText->SetText(Localize::Format("UI", ui_text::kComboText, count));
}

void DungeonSweapUI::OnClickSweap(bool combo) {
  if (serverDelay) return;
  const int runs = combo ? count : 1;
  // The tickets are counted again at the click, since the balance may have changed since the
  // buttons were drawn. The test for less than 1 covers a combined run with no tickets.
  if (runs < 1 || Tickets(curType) < runs) return account::ShowToast({"UI", ui_text::kNotEnoughResourcesText});
  consume = runs;
  // Raised before asking, so a second click is ignored until ResultSweap lowers it again.
  serverDelay = true;
  leftButton->SetInteractable(false);
  comboButton->SetInteractable(false);
  const ErrorCode verdict = AskSweep(curType, runs, this);
  // Success here means the request went out; the outcome itself arrives later through the callback
  // in AskSweep.
  if (verdict == ErrorCode::Success) return;
  // A refusal the client can tell before asking is told as the server's would be, and leaves the buttons off.
  ResultSweap(false);
  PopupUIManager::ErrorNotice(verdict);
}

ErrorCode DungeonSweapUI::AskSweep(eKlvModeType mode, int runs, Ref<DungeonSweapUI> view) {
  const ReqDungeonSweep request{mode, runs};
  // Holds its own copies of the request and the reference, because the popup may be closed before
  // the reply comes. The payout and the dungeon data are handled whether or not the view remains.
  const auto settled = [view, request](ErrorCode verdict, const rules::Paid& paid) {
    if (verdict == ErrorCode::Success) {
      account::ShowPaid(paid);
      SDKEventManager::DungeonSweep(request.ModeType, request.Count);
      DungeonDataModel::instance().UpdateUI();
    }
    if (view) view->ResultSweap(verdict == ErrorCode::Success);
    // The guild's pages show its medals and the boss's tickets.
    if (verdict == ErrorCode::Success && request.ModeType == eKlvModeType::KMT_GuildBossDungeon) {
      GuildDataModel::instance().UpdateUI();
    }
  };
  return account::AskThenApply(request, settled);
}

// A refusal leaves both buttons off until the popup is opened again, as the error notice re-enters the game.
void DungeonSweapUI::ResultSweap(bool result) {
  // Set for a refused attempt too, so closing the popup after one also refreshes the pet badge.
  isSweep = true;
  serverDelay = false;
  if (!result) return;
  const int64_t tickets = Tickets(curType);
  ticketText->SetText(Localize::Format("UI", ui_text::kTicketText, tickets));
  // Works out the combined run again from what is left: after 3 of 4 tickets are spent, the count
  // becomes 1 and the combined button goes off.
  ShowCombo(tickets);
  leftButton->SetInteractable(tickets != 0);
}
