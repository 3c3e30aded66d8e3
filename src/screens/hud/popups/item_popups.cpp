/*
 * Fills two popups from the finance display table, which links items to the places that supply
 * them. The holdings popup reads it by goods category and lists each item once with the amount
 * held; the explanation popup reads it by item and lists each source. Both reuse pooled rows, so a
 * refill has to hide the rows left from a longer list.
 */
#include "screens/hud/popups/item_popups.h"

#include <set>

#include "account/item_model.h"
#include "account/model_support.h"
#include "foundation/number_text.h"
#include "screens/widgets/item_display.h"

REGISTER_COMPONENT(RESOURCE_CHECK_Popup_Script);
REGISTER_COMPONENT(ItemExplanation_Assist_Script);
REGISTER_COMPONENT(ItemExplanation_Popup_UI_Script);
REGISTER_ACTIONS(&ItemExplanation_Assist_Script::OnClick_Move);

namespace {

enum GoodsCategory { kCurrencies = 1, kTickets = 2, kMaterials = 3 };

const Table<cFinance_Display>& SourceRows() { return account::Tables().Item_DataTable.Finance_Display; }

std::string HeldText(const cItem& item, GoodsCategory category) {
  const auto& store = account::Store();
  // Currencies and other items are counted in separate parts of the account, so the item's group
  // decides where to look.
  const int64_t held = item.ItemGroupType == eItemGroupType::IGT_Finance ? store.Get_Currency(item.ItemType)
                                                                         : store.Get_CommonItemData(item.ItemType);
  return category == kTickets ? String_Script::Format(STRING_FORMAT::INTEGER_1, held)
                              : screens::AmountText(item.ItemType, held);
}

void FillGroup(WidgetPool<Finance_Assist_Script>& rows, GoodsCategory category) {
  std::set<eItemType> listed;
  for (const cFinance_Display* source : SourceRows().FindAll(&cFinance_Display::GoodsCategory, category)) {
    const cItem* item = ItemDataModel::ItemTable(source->ItemType);
    if (!item || !listed.insert(item->ItemType).second) continue;
    Finance_Assist_Script& row = rows.Show(CountOf(listed) - 1);
    row.Type = item->ItemType;
    row.Resource_Img->SetSprite(item->ItemImg);
    row.Resource_Amount->SetText(HeldText(*item, category));
  }
  rows.HideFrom(CountOf(listed));
}

}  // namespace

void RESOURCE_CHECK_Popup_Script::UI_Init() {
  // While this is set, DisturbEffect_ON and the dungeon marker and pointer hold back, so nothing
  // lights up behind the popup.
  UI_Manager_Script::instance().Resource_On = true;
  FillGroup(Finance_Lists, kCurrencies);
  FillGroup(Ticket_Lists, kTickets);
  FillGroup(Miscellaneous_Lists, kMaterials);
}

void RESOURCE_CHECK_Popup_Script::OnClick_Exit() {
  // Cleared before the base class closes the popup, so the flag no longer blocks effects that are
  // restored during the close.
  UI_Manager_Script::instance().Resource_On = false;
  HubDialog::OnClick_Exit();
}

void ItemExplanation_Popup_UI_Script::UI_Init(eItemType item) {
  const cItem* row = ItemDataModel::ItemTable(item);
  const std::vector<const cFinance_Display*> sources = SourceRows().FindAll(&cFinance_Display::ItemType, item);
  if (!row || sources.empty()) return OnClick_Exit();

  Item_Name->SetText(Localize::Format("Item", row->ItemName));
  Item_Description->SetText(Localize::Format("Explain", row->ItemExplain));
  Item_Info->Show(item);
  for (int i = 0; i < CountOf(sources); ++i) {
    ItemExplanation_Assist_Script& line = Currency_Assist.Show(i);
    line.Destination_Name->SetText(Localize::Format("Name", sources[i]->SupplyContentName));
    line.destination = sources[i]->NaviPositionType;
  }
  Currency_Assist.HideFrom(CountOf(sources));
}
