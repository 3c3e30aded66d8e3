/*
 * Draws the slots of two horizontal item lists. One slot looks its item up in the item table,
 * while the other shows sprites and text prepared by its screen; both pass a tap to
 * ShowWhatItemIs.
 */
#include "screens/widgets/item_scrolls.h"

#include "account/item_model.h"
#include "engine/widgets/actions.h"
#include "screens/widgets/item_display.h"

REGISTER_COMPONENT(ScrollItemSlot);
REGISTER_COMPONENT(ImageItemScroll);
REGISTER_COMPONENT(RewardSlot);
REGISTER_COMPONENT(RewardScroll);
REGISTER_ACTIONS(&ScrollItemSlot::ShowWhatItIs, &RewardSlot::ShowWhatItIs);

// `IT_None` and items unknown to the table hide the slot before any widget is written.
void ScrollItemSlot::InitUI() {
  const cItem* row = data.itemType == eItemType::IT_None ? nullptr : ItemDataModel::ItemTable(data.itemType);
  if (!row) return node()->SetActive(false);
  screens::DrawItem(*row, *iconImage, *rarityImage);
  petPiece->SetActive(row->ItemGroupType == eItemGroupType::IGT_Pet);
  gradeText->SetText(screens::GradeText(*row));
  amountText->SetText(data.amount > 1 ? ItemDataModel::GetItemAmountStr(data.itemType, data.amount) : "");
}

// The item is not looked up, so a reward that is no item, such as guild medals, can be drawn too.
void RewardSlot::InitUI() {
  icon->SetSprite(data.icon);
  rarity->SetSprite(data.rarity);
  amount->SetText(data.amount);
}

void ScrollItemSlot::ShowWhatItIs() const { screens::ShowWhatItemIs(data.itemType); }

void RewardSlot::ShowWhatItIs() const { screens::ShowWhatItemIs(data.item); }
