#pragma once

#include "screens/widgets/item_display.h"
#include "screens/widgets/item_slots.h"
#include "screens/widgets/widget_pool.h"

// Lays a reward out as item slots under its own node. The attribute `slot` names the template of further slots.
class SortItem : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  // Only `Fix` is shown. Any other type, and a missing row, leave the slots as they are.
  void Sort(RewardType type, int idx);
  void Sort(eGoodsType type);
  void Sort(const RewardData& reward);
  void Sort(const std::vector<CommonItemData>& data);
  // Guild medals, if there are any, come last.
  void Sort(const std::vector<FinanceData>& data, int medal);

  // The slots of the last fill.
  std::vector<Ref<ItemSlot>> GetList();
  void SlotDisEnable() { slotList.HideFrom(0); }
  void Action();

  int maxIdx = 0;          // the number of entries of the last fill
  bool hideSlot = false;   // filled slots stay hidden, for the owner to reveal
  bool isSkipAdd = false;  // entries beyond the template's own slots are dropped

 private:
  void InputData(ItemSlotData data);

  WidgetPool<ItemSlot> slotList{this, "ItemTile"};
};
