/*
 * Turns the different forms of a reward into one list of entries and fills a row of pooled slots
 * from it. The Sort overloads end in the one that takes FinanceData and a medal count; it restarts
 * maxIdx, adds slots through InputData and hides the rest.
 */
#include "screens/widgets/sort_item.h"

#include <algorithm>

#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "rules/lookup.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(SortItem);

void SortItem::Configure(const Attributes& attributes) {
  slotList.template_name = attributes.GetString("slot", slotList.template_name);
}

void SortItem::Sort(RewardType type, int idx) {
  const cFixReward* row = type == RewardType::Fix ? rules::FixRewardRow(DataTables::instance(), idx) : nullptr;
  // Returns before maxIdx is reset, so GetList still gives the previous fill.
  if (!row) return;
  std::vector<FinanceData> entries;
  for (const auto& [item, count] : row->RewardItem) {
    if (item != eItemType::IT_None) entries.push_back({item, count});
  }
  Sort(entries, 0);
}

void SortItem::Sort(eGoodsType type) {
  std::vector<FinanceData> entries;
  const auto& mappings = DataTables::instance().Item_DataTable.GoodsItemMapping;
  for (const cGoodsItemMapping* row : mappings.FindAll(&cGoodsItemMapping::GoodsType, type)) {
    entries.push_back({row->ItemType, row->Amount});
  }
  Sort(entries, 0);
}

void SortItem::Sort(const RewardData& reward) { Sort(screens::EntriesOf(reward), 0); }

void SortItem::Sort(const std::vector<CommonItemData>& data) { Sort(RewardData{.ItemRewards = data}); }

void SortItem::Sort(const std::vector<FinanceData>& data, int medal) {
  maxIdx = 0;
  for (const auto& [item, amount] : data) {
    const cItem* row = ItemDataModel::ItemTable(item);
    // A skipped entry leaves no gap, since maxIdx moves on in InputData alone.
    if (!row || ItemDataModel::IsNotItem(item)) continue;
    if (std::ranges::count(ItemDataModel::adList, item) > 0) {
      InputData(
          {.amount = 0, .icon = Sprite::Load(row->ItemImg), .rarity = Sprite::Load(row->ItemBackGroundColorCode)});
    } else {
      InputData({.amount = amount, .itemType = item});
    }
  }
  if (medal > 0) {
    // Medals come without an item type, so their picture and background are given directly.
    InputData({.amount = medal,
               .icon = Sprite::Load(GuildDataModel::GUILD_MEDAL_IMAGE),
               .rarity = UILoader::LoadRarityImage(eEquipmentRarity::ER_Normal)});
  }
  // Clears what a longer fill left behind: after five entries, a fill of three hides slots 3 and
  // 4.
  slotList.HideFrom(maxIdx);
}

void SortItem::InputData(ItemSlotData data) {
  const int idx = maxIdx++;
  // maxIdx has already counted the dropped entry: six entries on four slots leave it at 6.
  if (isSkipAdd && idx >= slotList.size()) return;
  data.gradeTop = true;
  // Shown first, because only then does the layout give it the width that its amount is sized by.
  ItemSlot& slot = slotList.Show(idx);
  slot.Initialize(data, idx);
  if (hideSlot) slot.node()->SetActive(false);
}

std::vector<Ref<ItemSlot>> SortItem::GetList() {
  std::vector<Ref<ItemSlot>> filled;
  // Hence the smaller of the two numbers, which is 4 in that case; indexing further would make new
  // slots.
  for (int i = 0; i < std::min(maxIdx, slotList.size()); ++i) filled.emplace_back(&slotList[i]);
  return filled;
}

void SortItem::Action() {
  for (int i = 0; i < slotList.size(); ++i) slotList[i].Action();
}
