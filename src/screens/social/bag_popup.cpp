/*
 * Shows the held consumables as a sorted list of slots, with a detail panel for the one chosen.
 * Initialize fills the slots from the account's store, reusing those already made, and a tap leads
 * through InputData to the panel, from which OnClickUseItem opens the box popup. OnAdd, OnRemove,
 * OnRewards and OnEvent then keep the slots in step with amounts and cleared stages. `curSlot` and
 * `prevSlot` are positions in `slotList`, so whatever inserts a slot before them must move them
 * too.
 */
#include "screens/social/bag_popup.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "base/numbers.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "screens/hud/badges.h"
#include "screens/hud/shorthand.h"
#include "screens/social/bag_box_open.h"
#include "screens/widgets/item_display.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(BagSlotUI);
REGISTER_COMPONENT(BagUIManager);
REGISTER_ACTIONS(&BagUIManager::OnClickUseItem, &BagUIManager::SortBag);

namespace {

// Used only for stages beyond the stage table; those inside it take their chapter from their row.
constexpr int kStagesPerChapter = 50;

// An item without a record counts as 0, which ChangeAmount relies on to empty its slot.
int64_t HeldAmount(eItemType item) {
  for (const auto& held : Store().sCounsumeItemData) {
    if (held->ItemType == item) return held->Amount;
  }
  return 0;
}

// The records of the bag in its order; those that the item table lacks are left out.
std::vector<CommonItemData> SortedItems(std::vector<CommonItemData> items) {
  // Must come before the sort, which reads the table row of each item without a check. Items of
  // equal order keep the order of the store.
  std::erase_if(items, [](const CommonItemData& item) { return !ItemDataModel::ItemTable(item.ItemType); });
  std::ranges::stable_sort(
      items, {}, [](const CommonItemData& item) { return ItemDataModel::ItemTable(item.ItemType)->ItemSortingOrder; });
  return items;
}

}  // namespace

namespace social {

std::pair<int, int> StagePlace(int stage) {
  const auto& stages = Tables().MainStage_DataTable.MainStage;
  if (const cMainStage* row = stages.Find(&cMainStage::StageNumber, stage)) {
    return {row->ChapterIDX, row->ChapterStageIDX};
  }
  const int rows = static_cast<int>(stages.size());
  const int last_chapter = rows > 0 ? stages[rows - 1].ChapterIDX : 0;
  // Counts on from the table's last chapter. With 1000 rows ending in chapter 20, stage 1003 is 3
  // past the end and gives chapter 21, place 3.
  return {last_chapter + (stage - rows) / kStagesPerChapter + 1, (stage - rows) % kStagesPerChapter};
}

std::string LockText(int stage) {
  const auto [chapter, place] = StagePlace(stage);
  return Localize::Format("UI", ui_text::kStageLockText, chapter, place);
}

}  // namespace social

void BagSlotUI::Initialize(CommonItemData value, int num) {
  checkImage->SetActive(false);
  PrivSlotUI::Initialize(value, num);
  InitData();
}

void BagSlotUI::InitData() {
  // An empty slot loses its picture, its texts and its action, so a tap on it chooses nothing.
  if (data.ItemType == eItemType::IT_None) {
    iconImage->node()->SetActive(false);
    gradeText->SetText("");
    amountText->SetText("");
    return SetAction(nullptr);
  }
  const cItem* row = ItemDataModel::ItemTable(data.ItemType);
  if (!row || row->ItemUseType == eItemUseType::IUT_None) return node()->SetActive(false);
  iconImage->node()->SetActive(true);
  screens::DrawItem(*row, *iconImage, *backImage);
  // The locked picture is the same sprite as the icon, so it can be copied only after DrawItem has
  // set it.
  lockImage->SetSprite(iconImage->sprite());
  gradeText->SetText(social::GradeOf(*row));
  sortOrder = row->ItemSortingOrder;
  // Has to be set before the two calls below, as both ask CheckUseItem, which compares it with the
  // player's best stage.
  stage = row->StageOpenNumber;
  ShowAmount();
  UpdateSlot();
}

void BagSlotUI::ShowAmount() {
  amountText->SetText(String_Script::Grouped(data.Amount));
  vovDot->SetActive(CheckUseItem() && data.Amount > 0);
}

// An item whose stage is not reached stays visible under the lock, but its dot is off however many
// are held.
void BagSlotUI::UpdateSlot() {
  lockImage->node()->SetActive(!CheckUseItem());
  vovDot->SetActive(CheckUseItem() && data.Amount > 0);
}

bool BagSlotUI::CheckUseItem() const { return BestMainStage() >= stage; }

void BagSlotUI::ChangeAmount() { SetAmount(static_cast<int>(HeldAmount(data.ItemType))); }

// Hides an emptied slot but does not bring back one that is filled again; callers switch the node
// on themselves.
void BagSlotUI::SetAmount(int amount) {
  data.Amount = amount;
  if (amount <= 0) {
    checkImage->SetActive(false);
    node()->SetActive(false);
  }
  ShowAmount();
}

BagUIManager* BagUIManager::Open() { return PopupUIManager::OpenUI<BagUIManager>(PopupEnum::BAG_UI_Panel); }

void BagUIManager::OnCreate() {
  DataModelManager& hub = DataModelManager::Instance();
  // Both registrations and the one made by SetBag in Initialize are taken back in OnDestroy.
  hub.AddStageClear(this);
  hub.AddUpdateReward(&rewardsApplied);
  Initialize();
  PopupUIManager::ReadyUI<PopupUIBase>(PopupEnum::BOX_USE_UI_Panel);
}

void BagUIManager::OnDestroy() {
  DataModelManager& hub = DataModelManager::Instance();
  hub.RemoveStageClear(this);
  hub.RemoveUpdateReawrd(&rewardsApplied);
  hub.RemoveBag();
}

// Can run again on a bag that is already filled: it drops the selection, hides the old slots and
// then binds as many as the new records need.
void BagUIManager::Initialize() {
  std::vector<CommonItemData> items;
  for (const auto& held : Store().sCounsumeItemData) items.push_back(*held);
  curItem.reset();
  curSlot = prevSlot = 0;
  ShowEmptyDetail();
  for (const auto& slot : slotList) slot->node()->SetActive(false);
  int made = 0;
  for (const CommonItemData& item : SortedItems(std::move(items))) {
    if (item.Amount == 0) continue;
    // Slots are reused from the front and created only when they run out. If creation fails,
    // `made` stays as it is, so positions have no gap.
    BagSlotUI* slot = made < CountOf(slotList) ? slotList[made].get() : CreateBox(item, -1);
    if (!slot) continue;
    slot->node()->SetActive(true);
    slot->node()->SetSiblingIndex(made);
    slot->sortOrder = ItemDataModel::ItemTable(item.ItemType)->ItemSortingOrder;
    slot->Initialize(item, made);
    ++made;
  }
  slotList.resize(std::max(made, CountOf(slotList)));
  DataModelManager::Instance().SetBag(this);
  UpdateVoid();
}

// The account was replaced: the slots are bound again to the new records.
void BagUIManager::InitUI() { Initialize(); }

void BagUIManager::OnLanguage() {
  for (const auto& slot : slotList) {
    if (slot->node()->active()) slot->Initialize(slot->data, slot->slotNum);
  }
  // The detail texts are looked up again by sending the chosen item through InputData once more.
  if (curItem) InputData(&*curItem, curSlot);
}

// A negative index appends the slot; otherwise it goes in at that position, held to the end of the
// list. Returns null, with the node destroyed, if the template has no BagSlotUI.
BagSlotUI* BagUIManager::CreateBox(const CommonItemData& record, int index) {
  Node* made = Instantiate("BagSlot", slotParent.get());
  auto* slot = made->Get<BagSlotUI>();
  if (!slot) {
    made->Destroy();
    return nullptr;
  }
  const int at = index < 0 ? maxCount : index;
  slotList.insert(slotList.begin() + std::min(at, CountOf(slotList)), slot);
  slot->sortOrder = ItemDataModel::ItemTable(record.ItemType)->ItemSortingOrder;
  // Set before Initialize, which takes the action away again from a slot of IT_None.
  slot->SetAction([this](const CommonItemData& item, int num) { InputData(&item, num); });
  slot->Initialize(record, at);
  ++maxCount;
  return slot;
}

BagSlotUI* BagUIManager::SlotOf(eItemType item) const {
  for (const auto& slot : slotList) {
    if (slot && slot->data.ItemType == item) return slot.get();
  }
  return nullptr;
}

void BagUIManager::OpenUI() {
  PopupUIBase::OpenUI();
  curItem.reset();
  for (const auto& slot : slotList) {
    slot->Check(false);
    // Amounts are read from the store first, since the visibility set below depends on them. This
    // also brings back slots that were emptied and have been filled since.
    slot->ChangeAmount();
    slot->UpdateSlot();
    slot->node()->SetActive(slot->data.Amount > 0);
  }
  UpdateVoid();
  ShowEmptyDetail();
}

void BagUIManager::CloseUI() {
  // The bag stays open while `serverDelay` is set.
  if (serverDelay) return;
  if (prevSlot < CountOf(slotList)) slotList[prevSlot]->Check(false);
  // The bag's dot stays on after closing if at least one held item can be used at the player's
  // stage. Locked items do not count.
  const bool waiting = std::ranges::any_of(
      slotList, [](const Ref<BagSlotUI>& slot) { return slot->data.Amount >= 1 && slot->CheckUseItem(); });
  VovDotManager::BagVovDot(waiting);
  PopupUIManager::UpdateRelicUI();
  PopupUIBase::CloseUI();
}

void BagUIManager::ShowEmptyDetail() {
  selectPanel->SetActive(false);
  noSelectPanel->SetActive(true);
}

void BagUIManager::InputData(const CommonItemData* record, int index) {
  // No record, an empty item or none left shows the empty panel. An unknown item or a position
  // outside the list leaves the panel as it was.
  if (!record || record->ItemType == eItemType::IT_None || record->Amount <= 0) return ShowEmptyDetail();
  const cItem* row = ItemDataModel::ItemTable(record->ItemType);
  if (!row || index >= CountOf(slotList)) return;
  selectPanel->SetActive(true);
  noSelectPanel->SetActive(false);
  social::DrawItemDetail(*row, {*iconImage, *backImage, *gradeText, *itemNameText, *rarityText, *rarityImage});
  amountText->SetText(String_Script::Grouped(record->Amount));
  BagSlotUI& slot = *slotList[index];
  const bool usable = slot.CheckUseItem();
  // A locked item shows the condition that opens it in place of its description, and its use
  // button is disabled.
  descriptText->SetText(usable ? Localize::Format("EXPLAIN", row->ItemExplain) : slot.LockCondiText());
  useButton->SetInteractable(usable);
  // The old mark is cleared before the new one is set, so choosing the same slot again leaves it
  // marked.
  if (prevSlot < CountOf(slotList)) slotList[prevSlot]->Check(false);
  slot.Check(true);
  curItem = *record;
  curSlot = prevSlot = index;
}

void BagUIManager::OnClickUseItem() {
  if (!curItem) return;
  // The popup is opened first and given its item afterwards; SetItem closes it again if the item
  // is no longer held.
  if (auto* popup = PopupUIManager::OpenUI<BoxConsumeVC>(PopupEnum::BOX_USE_UI_Panel))
    popup->SetItem(curItem->ItemType);
}

void BagUIManager::SortBag() {
  // Stable, so slots of equal order do not change places.
  std::ranges::stable_sort(slotList, {}, [](const Ref<BagSlotUI>& slot) { return slot->sortOrder; });
  for (int i = 0; i < CountOf(slotList); ++i) {
    slotList[i]->SetIdx(i);
    // Moving each node to the end in turn leaves the nodes in the order of the list: orders 30, 10
    // and 20 become 10, 20 and 30.
    slotList[i]->node()->MoveToLast();
  }
}

void BagUIManager::OnEvent() {
  // A hidden bag can skip this because OpenUI updates the slots anyway.
  if (!node()->active_in_hierarchy()) return;
  for (const auto& slot : slotList) slot->UpdateSlot();
  // A cleared stage may have unlocked the chosen item, so its text and button are drawn again.
  if (curItem) InputData(&*curItem, curSlot);
}

// Only refreshes slots that exist; a slot for a new item is made in OnAdd.
void BagUIManager::OnRewards() {
  if (!node()->active_in_hierarchy()) return;
  for (const auto& slot : slotList) {
    slot->ChangeAmount();
    slot->node()->SetActive(slot->data.Amount > 0);
  }
  UpdateVoid();
}

void BagUIManager::OnAdd(const CommonItemData& item) {
  const cItem* row = ItemDataModel::ItemTable(item.ItemType);
  if (!row) return;
  // An item that has a slot, even a hidden one, gets its amount from the store and keeps its
  // place.
  if (BagSlotUI* slot = SlotOf(item.ItemType)) {
    slot->ChangeAmount();
    if (item.Amount > 0) slot->node()->SetActive(true);
    return UpdateVoid();
  }
  // The new slot goes before the first one of higher order, and so after its equals. With orders
  // 10, 20 and 30, a new 20 goes in at position 2.
  const auto later = std::ranges::find_if(
      slotList, [&](const Ref<BagSlotUI>& slot) { return slot->sortOrder > row->ItemSortingOrder; });
  const int at = static_cast<int>(later - slotList.begin());
  // Slots from `at` on move up by one, so a remembered position there follows its slot: in that
  // example 2 becomes 3. Adding at the end moves nothing.
  if (curSlot >= at && at < CountOf(slotList)) ++curSlot;
  if (prevSlot >= at && at < CountOf(slotList)) ++prevSlot;
  // Renumbers the later slots before the new one is in the list, or it would be counted up as
  // well.
  for (int i = at; i < CountOf(slotList); ++i) slotList[i]->AddIdx(1);
  if (BagSlotUI* slot = CreateBox(item, at)) {
    slot->node()->SetSiblingIndex(at);
    slot->node()->SetActive(item.Amount > 0);
  }
  UpdateVoid();
}

void BagUIManager::OnRemove(const CommonItemData& item) {
  BagSlotUI* slot = SlotOf(item.ItemType);
  if (!slot) return;
  // `item.Amount` is taken as what is left, not as what was removed.
  slot->SetAmount(item.Amount);
  if (item.Amount < 1) {
    // Forgets the spent item, so that a later OnEvent or OnLanguage does not send it through
    // InputData again.
    if (curItem && curItem->ItemType == item.ItemType) curItem.reset();
    ShowEmptyDetail();
  } else {
    amountText->SetText(String_Script::Grouped(item.Amount));
    if (curItem && curItem->ItemType == item.ItemType) curItem->Amount = item.Amount;
  }
  UpdateVoid();
}

void BagUIManager::UpdateVoid() {
  // Judged by the slots' amounts, not by which nodes are visible, so amounts must be updated
  // before this is called.
  voidObj->SetActive(std::ranges::none_of(slotList, [](const Ref<BagSlotUI>& slot) { return slot->data.Amount >= 1; }));
}
