// The bag: every consumable item that the player can use by hand, with the detail of the one chosen.
#pragma once

#include <vector>

#include "account/listeners.h"
#include "base/ref.h"
#include "engine/widgets/widgets.h"
#include "foundation/tables/rows/items.h"
#include "protocol/messages/records/items.h"
#include "screens/social/bag_parts.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/priv_slot_ui.h"

namespace social {

// The chapter and stage of a main stage, counting 50 stages a chapter past the end of the table.
std::pair<int, int> StagePlace(int stage);
// "UI" 514 with that place.
std::string LockText(int stage);

}  // namespace social

// One item of the bag. Locked until the main stage that the item names has been cleared.
class BagSlotUI : public PrivSlotUI<CommonItemData> {
 public:
  void Initialize(CommonItemData value, int num) override;
  void UpdateSlot() override;
  // Reads the amount of its item from the account again.
  void ChangeAmount();
  void SetAmount(int amount);
  void Check(bool value) { checkImage->SetActive(value); }
  void SetIdx(int idx) { slotNum = idx; }
  void AddIdx(int n) { slotNum += n; }
  bool CheckUseItem() const;
  std::string LockCondiText() const { return social::LockText(stage); }

  int sortOrder = 0;
  int stage = 0;

 private:
  void InitData();
  void ShowAmount();

  WIDGET(Image, backImage);
  WIDGET(Text, gradeText);
  WIDGET(Text, amountText);
  WIDGET(Node, checkImage);
  WIDGET(Image, lockImage);
  WIDGET(Node, vovDot);
};

// "BAG_UI_Panel". The slots follow the account through the hub's bag listener; they are hidden, never destroyed,
// when their amount runs out.
class BagUIManager : public PopupUIBase, public IItemUpdate, public IEvent {
 public:
  static BagUIManager* Open();

  void OpenUI() override;
  void CloseUI() override;
  void InitUI() override;
  void OnLanguage() override;
  void InputData(const CommonItemData* record, int index);
  void OnClickUseItem();
  void SortBag();

  void OnEvent() override;
  void OnAdd(const CommonItemData& item) override;
  void OnRemove(const CommonItemData& item) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Initialize();
  void OnRewards();
  BagSlotUI* CreateBox(const CommonItemData& record, int index);
  BagSlotUI* SlotOf(eItemType item) const;
  void UpdateVoid();
  void ShowEmptyDetail();

  WIDGET(Node, selectPanel);
  WIDGET(Node, noSelectPanel);
  WIDGET(Image, iconImage);
  WIDGET(Image, backImage);
  WIDGET(Text, gradeText);
  WIDGET(Text, amountText);
  WIDGET(Button, useButton);
  WIDGET(Text, itemNameText);
  WIDGET(Text, rarityText);
  WIDGET(Image, rarityImage);
  WIDGET(Text, descriptText);
  WIDGET(Node, slotParent);
  WIDGET(Node, voidObj);

  std::vector<Ref<BagSlotUI>> slotList;
  std::optional<CommonItemData> curItem;
  int curSlot = 0;
  int prevSlot = 0;
  int maxCount = 0;
  RewardUpdates rewardsApplied{[this] { OnRewards(); }};
};
