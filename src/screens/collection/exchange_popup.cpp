/*
 * Trades one growth stone for another through shop goods of the exchange type. The goods indexes
 * are sorted once into a grade list and a skill list; a tab fills the pooled rows from one of
 * them, and selecting a row copies its price and yield into the popup. The amount buttons then
 * change only the number of exchanges, from which the shown totals and the button states are
 * worked out. While the server lock is on, tabs, rows, closing and buying are ignored. Reward
 * updates lead back to a refresh that fits the number to what is held.
 */
#include "screens/collection/exchange_popup.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/item_display.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(StoneSlotUI);
REGISTER_COMPONENT(StoneExchangeVC);
REGISTER_ACTIONS(&StoneExchangeVC::OnClickTab, &StoneExchangeVC::OnClickAmount, &StoneExchangeVC::OnClickMin,
                 &StoneExchangeVC::OnClickExchange, &StoneExchangeVC::OpenSummon, &StoneExchangeVC::OpenFinance);

namespace {

bool IsGradeStone(eItemType item) {
  // The range test relies on the six stones standing together and in order in the enum.
  return item >= eItemType::IT_TierGrowthStone01 && item <= eItemType::IT_TierGrowthStone06;
}
bool IsSkillStone(eItemType item) {
  return item >= eItemType::IT_SkillGrowthstone01 && item <= eItemType::IT_SkillGrowthstone06;
}

void DrawItem(eItemType type, Image& icon, Image& frame) {
  if (const cItem* item = ItemDataModel::ItemTable(type)) screens::DrawItem(*item, icon, frame);
}

// The row of a goods index with what it gives; nothing when a row is missing.
std::optional<StoneExchangeData> ExchangeOf(int goods_idx) {
  // The goods row gives the paying item and its price, and the mapping row of the same goods type
  // gives what is received. A price of 10 and a mapped amount of 2 read as ten stones for two.
  const cShopGoods* goods = Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsIDX, goods_idx);
  if (!goods || !ItemDataModel::ItemTable(goods->ItemType)) return std::nullopt;
  const cGoodsItemMapping* mapping =
      Tables().Item_DataTable.GoodsItemMapping.Find(&cGoodsItemMapping::GoodsType, goods->GoodsType);
  if (!mapping || !ItemDataModel::ItemTable(mapping->ItemType)) return std::nullopt;
  return StoneExchangeData{{goods->ItemType, goods->Price}, {mapping->ItemType, mapping->Amount}, goods_idx};
}

}  // namespace

// ---- A row ----

void StoneSlotUI::InitUI() {
  const auto exchange = ExchangeOf(data);
  // A row whose goods can't be resolved hides itself and leaves data_ as it was, so callers test
  // that the node is active before they use itemData.
  node()->SetActive(exchange.has_value());
  if (!exchange) return;
  data_ = *exchange;
  DrawItem(data_.beforeItem.ItemType, *beforeIcon, *beforeFrame);
  beforeName->SetText(screens::SpentName(data_.beforeItem.ItemType));
  DrawItem(data_.afterItem.ItemType, *afterIcon, *afterFrame);
  afterAmount->SetText(std::to_string(data_.afterItem.Amount));
  UpdateUI();
}

void StoneSlotUI::UpdateUI() {
  amountText->SetText(Localize::Format("UI", ui_text::kFractionText, Store().Get_Currency(data_.beforeItem.ItemType),
                                       data_.beforeItem.Amount));
}

void StoneSlotUI::SetSelect(std::function<void(const StoneExchangeData&, int)> action) {
  // data_ is read at the tap and not when the action is set, so the action may be set before the
  // row is initialized.
  SetIndexAction([this, action](int index) { action(data_, index); });
}

// ---- The popup ----

void StoneExchangeVC::OnCreate() {
  PopupUIBase::OnCreate();
  DataModelManager::Instance().AddUpdateReward(&watch);
  // The lists must be filled before the first SelectTab, which draws from them. They keep the
  // table's order.
  for (const cShopGoods& goods : Tables().Shop_DataTable.ShopGoods) {
    if (goods.ShopType != eShopType::ST_Exchange) continue;
    if (IsGradeStone(goods.ItemType)) growhStoneList.push_back(goods.GoodsIDX);
    if (IsSkillStone(goods.ItemType)) skillStoneList.push_back(goods.GoodsIDX);
  }
  SelectTab(StoneType::CompanionGrade, 0);
}

// The watch calls back into this popup, so it has to be withdrawn before the popup goes.
void StoneExchangeVC::OnDestroy() { DataModelManager::Instance().RemoveUpdateReawrd(&watch); }

void StoneExchangeVC::OpenUI() {
  PopupUIBase::OpenUI();
  SelectTab(StoneType::CompanionGrade, 0);
}

// The close action, from the screen that opened the exchange, runs only when the exchange is closed for good.
void StoneExchangeVC::CloseUI() {
  if (serverDelay) return;
  // OpenSummon clears isEnd when it hands the action on to the summon screen; dropping it here
  // keeps it from running at this close as well.
  if (!isEnd) closeAction = {};
  PopupUIBase::CloseUI();
}

void StoneExchangeVC::OnClickTab(int idx) {
  SelectTab(idx == 1 ? StoneType::CompanionSkill : StoneType::CompanionGrade, idx);
}

void StoneExchangeVC::SelectTab(StoneType type, int idx) {
  if (serverDelay) return;
  if (type == StoneType::None) return;
  shownType = type;
  ShowTitle();
  InitList(type == StoneType::CompanionSkill ? skillStoneList : growhStoneList);
  // The first row is chosen only if it resolved. Otherwise the popup keeps the price and item of
  // the earlier selection.
  if (itemList.size() > 0 && itemList[0].node()->active()) SelectItem(itemList[0].itemData(), 0);
  for (size_t i = 0; i < tabMark.size(); ++i) tabMark[i]->SetActive(static_cast<int>(i) == idx);
  prevTab = idx;
}

void StoneExchangeVC::ShowTitle() {
  titleText->SetText(Localize::Format(
      "UI", shownType == StoneType::CompanionSkill ? ui_text::kSkillStonesText : ui_text::kPromotionStonesText));
}

void StoneExchangeVC::InitList(const std::vector<int>& goods) {
  for (int i = 0; i < std::ssize(goods); ++i) {
    StoneSlotUI& slot = itemList.Show(i);
    slot.SetSelect([this](const StoneExchangeData& data, int index) { SelectItem(data, index); });
    slot.Initialize(goods[static_cast<size_t>(i)], i);
  }
  // The pool may hold more rows from a longer list shown before, and these are hidden.
  itemList.HideFrom(static_cast<int>(goods.size()));
  emptyText->SetActive(goods.empty());
}

void StoneExchangeVC::SelectItem(const StoneExchangeData& data, int idx) {
  if (serverDelay) return;
  // Both sides must be currencies, since the held amount is read with Get_Currency. Otherwise the
  // earlier selection stands.
  if (!ItemDataModel::IsFinance(data.beforeItem.ItemType) || !ItemDataModel::IsFinance(data.afterItem.ItemType)) return;
  goodsIdx = data.goodsIdx;
  price = data.beforeItem.Amount;
  consumeItem = data.beforeItem.ItemType;
  afterPerExchange = data.afterItem.Amount;
  // The old mark goes off before the new one comes on, so choosing the same row again leaves it
  // marked.
  if (prevItem < itemList.size()) itemList[prevItem].SetActive(false);
  itemList[idx].SetActive(true);
  prevItem = idx;
  consume = 1;
  DrawItem(consumeItem, *beforeIcon, *beforeFrame);
  DrawItem(data.afterItem.ItemType, *afterIcon, *afterFrame);
  ShowAmounts();
  CheckButton(-1);
}

int StoneExchangeVC::Affordable() const {
  // The price is 0 until a row is selected, and this also keeps the division below from dividing
  // by zero.
  if (price <= 0) return 0;
  // Holding 35 at a price of 10 gives 3. The quotient is 64-bit and is capped before it is
  // narrowed to int.
  return static_cast<int>(
      std::min<int64_t>(Store().Get_Currency(consumeItem) / price, std::numeric_limits<int>::max()));
}

void StoneExchangeVC::ShowAmounts() {
  amountText->SetText(std::to_string(consume));
  // Widened before multiplying, so a large price times a large count does not overflow int.
  beforeAmount->SetText(std::to_string(int64_t{price} * consume));
  afterAmount->SetText(std::to_string(int64_t{afterPerExchange} * consume));
}

void StoneExchangeVC::OnClickAmount(bool left) {
  // The upper bound is at least 1, because clamp needs its low bound not to exceed its high one.
  // With 3 affordable, a plus at 3 stays at 3; with none affordable the number rests at 1.
  consume = std::clamp(consume + (left ? -1 : 1), 1, std::max(1, Affordable()));
  CheckButton(-1);
  ShowAmounts();
}

void StoneExchangeVC::OnClickMin(bool left) {
  consume = left ? 1 : Affordable();
  CheckButton(-1);
  ShowAmounts();
}

void StoneExchangeVC::CheckButton(int max) {
  // A negative max asks for the count to be worked out here; Refresh passes the one it already
  // has.
  const int affordable = max < 0 ? Affordable() : max;
  const bool any = affordable > 0;
  minButton->SetInteractable(any && consume != 1);
  minusButton->SetInteractable(any && consume != 1);
  plusButton->SetInteractable(any && consume != affordable);
  maxButton->SetInteractable(any && consume != affordable);
  // The number rests at 1 even when nothing can be paid for, so the held amount is tested as well.
  const bool can_exchange = consume >= 1 && Store().Get_Currency(consumeItem) >= price;
  exchangeButton->SetInteractable(can_exchange);
  exchangeVovDot->SetActive(can_exchange);
}

void StoneExchangeVC::Refresh() {
  // Updates also arrive while the popup is hidden; opening it selects a tab again, which redraws
  // the rows.
  if (!node()->active_in_hierarchy()) return;
  for (int i = 0; i < itemList.size(); ++i) {
    if (itemList[i].node()->active()) itemList[i].UpdateUI();
  }
  const int affordable = Affordable();
  // A number of 5 falls to 3 when only 3 are affordable, and to 1 when none are, so the totals
  // still show the price of one exchange.
  if (consume < 1 || consume > affordable) consume = affordable == 0 || consume < 1 ? 1 : affordable;
  CheckButton(affordable);
  ShowAmounts();
}

void StoneExchangeVC::OnClickExchange() {
  if (!serverDelay) ShopDataModel::instance().BuyItem(goodsIdx, consume, this);
}

void StoneExchangeVC::OpenSummon() {
  if (serverDelay) return;
  const int best = Store().MainStageData->MaxClearId;
  eSummonSystemType kind = eSummonSystemType::SST_Weapon;
  // The furthest stage cleared decides: from the stone stage on the stone summon opens, between
  // the two stages the weapon summon, and below the summon stage only a notice that names the
  // stage to clear.
  if (best >= GameConst::STONE_SUMMON_OPEN_STAGE) {
    kind = eSummonSystemType::SST_Stone;
  } else if (best < GameConst::SUMMON_CONTENT_OPEN_STAGE) {
    const cMainStage& row = Tables().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber,
                                                                                 GameConst::SUMMON_CONTENT_OPEN_STAGE);
    PopupUIManager::OpenNotice().InitContent(
        Localize::Format("UI", ui_text::kStageLockText, row.ChapterIDX, row.ChapterStageIDX));
    return;
  }
  // Copied first, because closing with isEnd false empties the member. Without an action this
  // popup stays open under the summon screen.
  Delegate_Void action = closeAction;
  if (action) {
    isEnd = false;
    CloseUI();
  }
  SummonWeaponUIManager::Open(kind, action);
}

void StoneExchangeVC::OpenFinance() {
  if (!serverDelay) openers::Hud.Resource_Popup_Init({});
}
