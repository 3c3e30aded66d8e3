/*
 * Shows the passes, grouped in categories, each as a ladder of steps with a free and a paid quest.
 * OnCreate builds dataList from the tables; OnClickTab chooses a category and SelectPassTab a
 * pass, whose goods, paid group and slot are remembered for purchases and later redraws. Quest
 * states are read from the account store at each draw, and CalcQuest derives from them the
 * claimable quests and the row to scroll to. Claims and purchases pass the controller as listener;
 * OnRespon then asks for the paid quests and redraws. serverDelay blocks tabs, claims, purchases
 * and closing.
 */
#include "screens/shop/game_pass.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "protocol/game_network.h"
#include "rules/lookup.h"
#include "rules/shop.h"
#include "screens/hud/main_screen_calls.h"
#include "screens/widgets/item_display.h"
#include "screens/widgets/shop_goods.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(PassQuestSlot);
REGISTER_COMPONENT(PassQuestScroll);
REGISTER_COMPONENT(PassTabSlot);
REGISTER_COMPONENT(GamePassController);
REGISTER_ACTIONS(&GamePassController::OnClickTab, &GamePassController::OnClickAcceptAll,
                 &GamePassController::OnClickPurchase);

namespace {

using enum eQuestStatusType;

// Null when the table has no row for the type; callers warn or hide the tab.
const cPassSystemAttribute* PassRow(ePassSystemType type) {
  return Tables().Quest_DataTable.PassSystemAttribute.Find(&cPassSystemAttribute::PassSystemType, type);
}

// The order matters: SelectPassTab pairs the free and the paid list by position, so both groups
// have to list their steps alike.
std::vector<int> QuestsOf(eQuestGroupType group) {
  std::vector<int> ids;
  for (const cQuestBase* quest : Tables().Quest_DataTable.QuestBase.FindAll(&cQuestBase::QuestGroupType, group)) {
    ids.push_back(quest->QuestIDX);
  }
  return ids;
}

bool Bought(int goods) { return ShopDataModel::GetGoods(goods).BuyCount > 0; }

// No record reads as a quest still running.
eQuestStatusType StateOf(int quest) {
  const auto info = Store().FindQuest(quest);
  return info ? info->State : QST_ActiveQuest;
}

// An unknown stage gives 0 and 0, which PurposeText takes as the sign of a table error.
std::pair<int, int> StageNumbers(int stage) {
  const cMainStage* row = rules::MainStageRow(Tables(), stage);
  return row ? std::pair{row->ChapterIDX, row->ChapterStageIDX} : std::pair{0, 0};
}

std::string PurposeText(const cQuestBase& quest) {
  // For a stage quest PurposeCount holds a stage id and not a count, so it is turned into chapter
  // and stage for the text. An id without a row is logged and shown as 1 and 1.
  if (quest.UserActionType == eUserActionType::UAT_StageClear) {
    auto [chapter, stage] = StageNumbers(quest.PurposeCount);
    if (chapter == 0) {
      Debug::LogWarning(Format("테이블 오류 메인 스테이지 : {0}", quest.PurposeCount));
      std::tie(chapter, stage) = std::pair{1, 1};
    }
    return Localize::Format("QUEST", quest.QuestExplain, chapter, stage);
  }
  return Localize::Format("QUEST", quest.QuestExplain, quest.PurposeCount);
}

}  // namespace

void PassQuestSlot::OnCreate() {
  for (size_t side = 0; side < 2 && side < infoButton.size(); ++side) {
    // rewardItem is read at the tap, so the button tells of the reward that InitUI wrote last.
    infoButton[side]->clicked.Add(this, [this, side] { screens::ShowWhatItemIs(rewardItem[side]); });
  }
}

// A step holds three numbers: data[0] is the free quest, data[1] the paid one and data[2] the
// goods that open the paid side. If either quest or its fixed reward is missing, the whole row is
// hidden.
void PassQuestSlot::InitUI() {
  for (size_t side = 0; side < 2; ++side) {
    const cQuestBase* quest = rules::QuestRow(Tables(), data[side]);
    const std::vector<FinanceData> reward =
        quest ? ItemDataModel::GetFixReward(quest->RewardIDX) : std::vector<FinanceData>{};
    if (!quest || reward.empty()) {
      Debug::LogWarning(Format("테이블 오류 : {0}", data[side]));
      return node()->SetActive(false);
    }
    // A side shows just the first item of its reward.
    questSlot[side]->Initialize({.amount = reward.front().Amount, .itemType = reward.front().ItemType}, 0);
    rewardItem[side] = reward.front().ItemType;
    // The purpose is written from the free quest and serves for both sides.
    if (side == 0) purposText->SetText(PurposeText(*quest));
  }
  UpdateUI();
}

void PassQuestSlot::UpdateUI() {
  const cQuestBase* quest = rules::QuestRow(Tables(), data[0]);
  const auto info = Store().FindQuest(data[0]);
  if (quest) {
    const bool reached = info && (info->State == QST_ActiveQuestAchieve || info->State == QST_Questcomplete);
    // A reached or claimed quest shows the full count whatever its record holds. Otherwise the
    // count is capped: 12 of 10 reads as 10, and a quest without a record as 0.
    const int64_t count =
        reached ? quest->PurposeCount : std::min<int64_t>(info ? info->Count : 0, quest->PurposeCount);
    purposValueText->SetText(Localize::Format("UI", 234, count, quest->PurposeCount));
  }
  // The free side is open to everyone; the paid side opens once the pass goods have been bought.
  DrawSide(0, true);
  DrawSide(1, Bought(data[2]));
}

// A side is claimable, claimed or locked. A paid quest that is reached but not bought counts as
// locked, because both other states need open. The info button gives way while the reward can be
// claimed.
void PassQuestSlot::DrawSide(size_t side, bool open) const {
  const eQuestStatusType state = StateOf(data[side]);
  const bool claimable = open && state == QST_ActiveQuestAchieve;
  const bool claimed = open && state == QST_Questcomplete;
  questSlot[side]->SetLock(!claimable && !claimed);
  questSlot[side]->SetVovDot(claimable);
  claimedMark[side]->SetActive(claimed);
  claimButton[side]->SetInteractable(claimable);
  infoButton[side]->node()->SetActive(!claimable);
}

void PassQuestSlot::SetAction(std::function<void(int, int)> action) {
  for (size_t side = 0; side < 2; ++side) {
    claimButton[side]->clicked.Add(this, [this, side, action] {
      // Quest and row are read at the tap, so a reused slot acts for the step it shows now.
      if (claimButton[side]->interactable()) action(data[side], idx);
    });
  }
}

void PassTabSlot::Show(const cPassSystemAttribute& pass) {
  // Kept for the tab's click handler, which reads it when tapped.
  type = pass.PassSystemType;
  iconImage->SetSprite(pass.PassIcon);
  passNameText->SetText(Localize::Format("NAME", pass.PassName));
}

void GamePassController::OnCreate() {
  InstanceOf<GamePassController>() = this;
  // Categories count from 1 in the table but from 0 in dataList: UISortation 1 is dataList[0], the
  // one that OnClickTab(0) shows.
  for (int category = 1; category <= maxPassNum; ++category) {
    Data& data = dataList.emplace_back(Data{.ID = category});
    for (const cPassSystemAttribute& pass : Tables().Quest_DataTable.PassSystemAttribute) {
      // Passes keep their table order within a category, and their position is also their tab
      // slot.
      if (pass.UISortation != category) continue;
      data.passDic.emplace_back(pass.PassSystemType, QuestData{.packageIdx = pass.GoodsIDX,
                                                               .freeType = pass.FreeQuestGroupType,
                                                               .paidType = pass.PaidQuestGroupType,
                                                               .freeList = QuestsOf(pass.FreeQuestGroupType),
                                                               .paidList = QuestsOf(pass.PaidQuestGroupType),
                                                               .titleType = pass.PassTitle});
    }
  }
  for (size_t i = 0; i < passTabList.size(); ++i) {
    PassTabSlot& slot = *passTabList[i];
    // Wired once for each tab. The type is taken from the slot at the click, because Show changes
    // it with the category.
    slot.button->clicked.Add(this, [this, &slot, i] { SelectPassTab(slot.type, static_cast<int>(i)); });
  }
  DataModelManager::Instance().AddStageClear(this);
}

void GamePassController::OnDestroy() { DataModelManager::Instance().RemoveStageClear(this); }

void GamePassController::OpenUI() {
  PopupUIBase::OpenUI();
  // Just the first opening sets the scroll up; repeating it would wire the slots' claim actions
  // again.
  if (!std::exchange(isInit, true)) {
    questScroll->Init();
    questScroll->WireSlots<PassQuestSlot>(
        [this](PassQuestSlot& slot) { slot.SetAction([this](int quest, int row) { SelectQuest(quest, row); }); });
  }
  // A pass that was reached before it was fetched, as by an account older than the pass, opens now.
  DataModelManager::Instance().CheckLevelPass();
  DataModelManager::Instance().CheckStagePass();
  // Lets OnUpdate draw once more when the requests have gone out; until then the page shows what
  // the account holds now.
  awaitingQuests = true;
  OnClickTab(0);
  OnEvent();
}

// Waits until the send queue is empty, then redraws once. SelectPassTab builds the page again for
// the pass on show, and OnEvent refreshes rows and dots even while serverDelay holds the selection
// back.
void GamePassController::OnUpdate() {
  if (!awaitingQuests || NEW_GAME_NETWORK_Script::Instance().Send_Queue_Count_Return() > 0) return;
  awaitingQuests = false;
  if (!serverDelay) SelectPassTab(curType, curPassSlot);
  OnEvent();
}

void GamePassController::CloseUI() {
  if (serverDelay) return;
  PopupUIBase::CloseUI();
  hud::MainScreen().New_Dot_Check();
}

void GamePassController::OnClickTab(int idx) {
  if (serverDelay || idx < 0 || idx >= static_cast<int>(dataList.size())) return;
  for (size_t i = 0; i < passTypeTab.size(); ++i)
    passTypeTab[i]->SetStyle(static_cast<int>(i) == idx ? "tab-on" : "tab");
  // Set before SelectPassTab, since Shown searches this category.
  curPassTab = idx;
  const auto& passes = dataList[idx].passDic;
  for (size_t i = 0; i < passTabList.size(); ++i) {
    // A tab beyond the category's passes, or whose pass has no table row, is hidden.
    const cPassSystemAttribute* row = i < passes.size() ? PassRow(passes[i].first) : nullptr;
    if (i < passes.size() && !row) Debug::LogWarning(Format("테이블 에러 : {0}", static_cast<int>(passes[i].first)));
    passTabList[i]->node()->SetActive(row != nullptr);
    if (row) passTabList[i]->Show(*row);
  }
  if (!passes.empty()) SelectPassTab(passes.front().first, 0);
}

// Looks for curType in the current category alone; null when it is not there. curPassTab must be a
// valid index, which the range check in OnClickTab ensures.
const GamePassController::QuestData* GamePassController::Shown() const {
  for (const auto& [type, data] : dataList[curPassTab].passDic) {
    if (type == curType) return &data;
  }
  return nullptr;
}

void GamePassController::SelectPassTab(ePassSystemType type, int idx) {
  if (serverDelay) return;
  for (size_t i = 0; i < passTabList.size(); ++i) passTabList[i]->selectObj->SetActive(static_cast<int>(i) == idx);
  // Must come before Shown, which searches by it.
  curType = type;
  const QuestData* data = Shown();
  if (!data) return;
  // These three outlive the call: OnClickPurchase buys curPackage, OnRespon asks for the quests of
  // curGroupType, and redraws select curPassSlot again.
  curPackage = data->packageIdx;
  curGroupType = data->paidType;
  curPassSlot = idx;
  if (const cPassSystemAttribute* row = PassRow(type)) {
    InputPass(*row);
  } else {
    Debug::LogWarning(Format("테이블 에러 : {0}", static_cast<int>(type)));
    purchaseButton->SetInteractable(false);
  }
  std::vector<PassStep> steps;
  // Stops at the shorter list: 30 free and 29 paid quests give 29 rows. CalcQuest uses the same
  // bound, so its row index fits the scroll.
  for (size_t i = 0; i < data->freeList.size() && i < data->paidList.size(); ++i) {
    steps.push_back({data->freeList[i], data->paidList[i], data->packageIdx});
  }
  questScroll->InitData(std::move(steps));
  // Before the scrolling below, as it sets lastIdx. A pass without steps leaves -1 there, hence
  // the clamp to 0.
  CalcQuest();
  UpdatePage();
  questScroll->ScrollIndex(std::max(lastIdx, 0));
}

void GamePassController::InputPass(const cPassSystemAttribute& pass) {
  // The title picks the progress shown: 0 the character's level, 1 the highest cleared main stage.
  // Any other value leaves both texts as they were.
  if (pass.PassTitle == 0) {
    passPurposText->SetText(Localize::Format("UI", 201));
    passCurText->SetText(std::to_string(Store().sCharacterData->Level));
  } else if (pass.PassTitle == 1) {
    const auto [chapter, stage] = StageNumbers(Store().MainStageData->MaxClearId);
    passPurposText->SetText(Localize::Format("UI", 66));
    passCurText->SetText(Localize::Format("UI", 208, chapter, stage));
  }
  const cShopGoods* goods = rules::GoodsRow(Tables(), pass.GoodsIDX);
  if (!goods) {
    Debug::LogWarning(Format("상점 테이블 에러 : {0}", pass.GoodsIDX));
    return purchaseButton->SetInteractable(false);
  }
  const ShopGoodsData record = shop::MakeGoodsData(*goods);
  const int bought = ShopDataModel::GetGoods(goods->GoodsIDX).BuyCount;
  packageNameText->SetText(Localize::Format("GOODS", goods->GoodsName));
  passImage->node()->SetActive(!goods->GoodsImg.empty());
  if (!goods->GoodsImg.empty()) passImage->SetSprite(goods->GoodsImg);
  financeImage->node()->SetActive(!goods->FinancePileImg.empty());
  if (!goods->FinancePileImg.empty()) financeImage->SetSprite(goods->FinancePileImg);
  mileageAmount->SetText(std::to_string(record.mileageAmount));
  // Stays 0 when the goods grant no diamonds; the explanation text takes the amount as its
  // argument.
  int64_t diamonds = 0;
  for (const cGoodsItemMapping* row :
       Tables().Item_DataTable.GoodsItemMapping.FindAll(&cGoodsItemMapping::GoodsType, goods->GoodsType)) {
    if (row->ItemType == eItemType::IT_Dia) diamonds = row->Amount;
  }
  packageInfoText->SetText(Localize::Format("GOODSEXPLAIN", goods->Description, diamonds));
  size_t slot = 0;
  // The page advertises only the costumes that the pass brings.
  for (const eItemType item : {pass.DisplayItemType1, pass.DisplayItemType2}) {
    const cItem* row = ItemDataModel::ItemTable(item);
    const bool costume = row && (row->ItemGroupType == eItemGroupType::IGT_Costume ||
                                 row->ItemGroupType == eItemGroupType::IGT_WeaponCostume);
    // Skips an item that is no costume, and any item once the slots are full.
    if (slot == rewardSlot.size() || !costume) continue;
    rewardSlot[slot]->node()->SetActive(true);
    rewardSlot[slot++]->Initialize({.amount = 1, .itemType = item}, 0);
  }
  // Hides the slots left over, which may still show the rewards of the pass selected before.
  for (; slot < rewardSlot.size(); ++slot) rewardSlot[slot]->node()->SetActive(false);
  // Purchases left, then the limit: with a limit of 1 the text gets 1 and 1 before buying, 0 and 1
  // after. The button below goes off at the limit.
  limitText->SetText(Localize::Format("UI", 412, goods->BuyLimitCount - bought, goods->BuyLimitCount));
  costImage->SetSprite(ItemDataModel::ItemTable(goods->ItemType) ? ItemDataModel::ItemTable(goods->ItemType)->ItemImg
                                                                 : std::string());
  costText->SetText(shop::PriceText(goods->GoodsSaleType, goods->Price, false));
  purchaseButton->SetInteractable(bought < goods->BuyLimitCount);
}

// Collects the reached quests and finds the first step with something unclaimed; paid quests count
// once the pass is bought. Say three steps have free quests claimed, claimed, reached and paid
// ones claimed, reached, running. When bought, lastIdx is 1 and the list holds the second paid and
// the third free quest. When not bought, lastIdx is 2 and the list holds the third free quest
// alone.
void GamePassController::CalcQuest() {
  clearList.clear();
  lastIdx = -1;
  const QuestData* data = Shown();
  if (!data) return;
  const bool bought = Bought(data->packageIdx);
  const size_t steps = std::min(data->freeList.size(), data->paidList.size());
  for (size_t i = 0; i < steps; ++i) {
    bool open = false;
    const eQuestStatusType free = StateOf(data->freeList[i]);
    open = free != QST_Questcomplete;
    if (free == QST_ActiveQuestAchieve) clearList.push_back(data->freeList[i]);
    if (bought) {
      const eQuestStatusType paid = StateOf(data->paidList[i]);
      open = open || paid != QST_Questcomplete;
      if (paid == QST_ActiveQuestAchieve) clearList.push_back(data->paidList[i]);
    }
    if (open && lastIdx < 0) lastIdx = static_cast<int>(i);
  }
  // With everything claimed the last row is the target; with no steps at all this gives -1.
  if (lastIdx < 0) lastIdx = static_cast<int>(steps) - 1;
  acceptAllButton->SetInteractable(!clearList.empty());
  acceptAllVovDot->SetActive(!clearList.empty());
}

// The badges of the passes and of their categories.
void GamePassController::UpdatePage() {
  Server_Data_Info_Script& store = Store();
  for (size_t category = 0; category < dataList.size(); ++category) {
    bool any = false;
    const auto& passes = dataList[category].passDic;
    for (size_t i = 0; i < passes.size(); ++i) {
      const QuestData& data = passes[i].second;
      // Either side's group is enough for a dot.
      const bool dot = store.Return_Pass_Clear(data.freeType) || store.Return_Pass_Clear(data.paidType);
      any = any || dot;
      // The tabs show one category at a time, so passes of the others light just their category's
      // dot.
      if (static_cast<int>(category) == curPassTab && i < passTabList.size())
        passTabList[i]->vovDotImage->SetActive(dot);
    }
    if (category < passVovDot.size()) passVovDot[category]->SetActive(any);
  }
}

void GamePassController::SelectQuest(int questIdx, int) {
  if (serverDelay) return;
  // Makes the next OnEvent scroll to the first open row, which the claim may have moved.
  isScrollUpdate = true;
  DataModelManager::Instance().SendQuestReward(questIdx, this);
}

void GamePassController::OnClickAcceptAll() {
  if (serverDelay || clearList.empty()) return;
  isScrollUpdate = true;
  // Sends the list as CalcQuest last built it, so it holds no paid quest unless the pass was
  // bought.
  DataModelManager::Instance().SendQuestReward(clearList, this);
}

void GamePassController::OnClickPurchase() {
  if (serverDelay) return;
  isScrollUpdate = true;
  ShopDataModel::instance().BuyItem(curPackage, 1, this);
}

void GamePassController::OnEvent() {
  // A hidden page is not drawn. A pending scroll request is kept, as the flag is cleared further
  // down.
  if (!node()->active()) return;
  CalcQuest();
  questScroll->UpdateSlot();
  UpdatePage();
  if (std::exchange(isScrollUpdate, false)) questScroll->ScrollIndex(std::max(lastIdx, 0));
}

// Whatever the answer, the pass's paid quests are asked for, and the page is drawn from the account again.
void GamePassController::OnRespon(bool, bool) {
  // curGroupType is the paid group of the selected pass. The callback ignores its result, so the
  // page is redrawn after a failed request too.
  DataModelManager::Instance().GetNewQuest(eQuestSystemType::QST_PassQuest, curGroupType,
                                           {this, [this](bool) { RecvPassQuest(); }});
}

void GamePassController::RecvPassQuest() {
  // Rebuilds the steps and the purchase part, so a pass just bought shows its new limit. The pass
  // status and the quest display are brought up to date before OnEvent draws rows and dots a last
  // time.
  SelectPassTab(curType, curPassSlot);
  Store().Set_Pass_Status();
  account::hooks::hud::Quest_Update();
  OnEvent();
}

void GamePassController::UIEffect(bool on) {
  for (Node* effect : effectList) effect->SetActive(on);
}
