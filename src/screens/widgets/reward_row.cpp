/*
 * Draws one reward tile from its item row and opens the item's explanation on a click. Show stores
 * the item in Itemtype, which the amount text and the click both read later.
 */
#include "screens/widgets/reward_row.h"

#include "account/item_model.h"
#include "foundation/localize.h"
#include "openers/hud.h"
#include "screens/widgets/item_display.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(REWARD_LIST_Script);
REGISTER_ACTIONS(&REWARD_LIST_Script::OnClick_Resource);

void REWARD_LIST_Script::Show(eItemType item, const BigInteger& amount) {
  // The item goes first: this call sets Itemtype and clears the old amount, which the next one
  // then writes.
  Show(item);
  Set_RewardAmount(amount);
}

void REWARD_LIST_Script::Show(eItemType item) {
  Itemtype = item;
  const cItem* row = ItemDataModel::ItemTable(item);
  SetActive(row != nullptr);
  if (!row) return;
  screens::DrawItem(*row, *Reward_Icon, *Icon_Background);
  Reward_Amount->SetText("");
  // The optional widgets are filled where the template has them.
  if (Reward_Grade_Text) Reward_Grade_Text->SetText(screens::GradeText(*row));
  if (Reward_Name) Reward_Name->SetText(Localize::Format("Item", row->ItemName));
  if (Pet_Bg) Pet_Bg->SetActive(screens::IsPetPiece(item));
}

void REWARD_LIST_Script::Set_RewardAmount(const BigInteger& Amount) {
  const std::string text = screens::AmountText(Itemtype, Amount);
  Reward_Amount->SetText(screens::IsWrittenOut(Itemtype) ? Localize::Format("UI", 239, text) : text);
}

void REWARD_LIST_Script::OnClick_Resource() const { openers::Hud.ItemExplanation_Popup_Init(Itemtype); }
