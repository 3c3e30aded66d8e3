/*
 * Holds the shared rules for drawing an item, wording its amount and explaining it on a tap. It
 * also flattens a reward, which keeps experience, currencies and items apart, into one list of
 * type and amount that a screen can walk through.
 */
#include "screens/widgets/item_display.h"

#include <algorithm>

#include "account/item_model.h"
#include "base/numbers.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

namespace screens {

using enum eItemType;

// Relies on the order of the enumerators: a value placed between these two bounds counts as a pet
// piece.
bool IsPetPiece(eItemType item) { return item >= IT_PetPiece_Normal_6 && item <= IT_PetPiece48; }

std::string GradeText(const cItem& item) { return item.ItemGrade != 0 ? Localize::Format("ETC", item.ItemGrade) : ""; }

void DrawItem(const cItem& item, Image& icon, Image& frame) {
  icon.SetSprite(item.ItemImg);
  frame.SetSprite(item.ItemBackGroundColorCode);
}

// `IT_None` is handled first because it has a text of its own but no table row. An item unknown to
// the table shows nothing.
void ShowWhatItemIs(eItemType item) {
  if (item == IT_None) return PopupUIManager::Notice().Text(ui_text::kMedalText);
  const cItem* row = ItemDataModel::ItemTable(item);
  if (!row) return;
  if (DataTables::instance().Item_DataTable.Finance_Display.Find(&cFinance_Display::ItemType, item)) {
    return openers::Hud.ItemExplanation_Popup_Init(item);
  }
  std::string words = Localize::Format("Item", row->ItemName);
  // The explanation is added only when its key exists, so an item without one shows its name
  // alone.
  if (Localize::Has("Explain", row->ItemExplain)) words += "\n" + Localize::Format("Explain", row->ItemExplain);
  PopupUIManager::Notice().Text(words);
}

bool IsWrittenOut(eItemType item) { return item == IT_Dia || item == IT_Mileage || item == IT_FreeCoin; }

std::string AmountText(eItemType item, const BigInteger& amount) {
  return IsWrittenOut(item) ? String_Script::Format(STRING_FORMAT::INTEGER_1, amount)
                            : BigInteger_Script::BigInteger_Text_1(amount);
}

std::vector<FinanceData> EntriesOf(const RewardData& reward) {
  std::vector<FinanceData> entries;
  if (reward.ExpReward > 0) entries.push_back({IT_Exp, reward.ExpReward});
  entries.insert(entries.end(), reward.FinanceRewards.begin(), reward.FinanceRewards.end());
  for (const CommonItemData& item : reward.ItemRewards) entries.push_back({item.ItemType, item.Amount});
  // Runs last, so that entries without a type are dropped from the currencies and the items alike.
  std::erase_if(entries, [](const FinanceData& entry) { return entry.ItemType == IT_None; });
  return entries;
}

// A type keeps the place of its first entry: amounts A 5, B 1, A 7 become A 12, B 1. The search is
// linear for each entry, which suits short reward lists.
std::vector<FinanceData> MergedEntriesOf(const RewardData& reward) {
  std::vector<FinanceData> merged;
  for (const FinanceData& entry : EntriesOf(reward)) {
    const auto earlier = std::ranges::find(merged, entry.ItemType, &FinanceData::ItemType);
    if (earlier == merged.end()) {
      merged.push_back(entry);
    } else {
      // The sum stops at the limit of its type instead of wrapping round.
      earlier->Amount = SaturateAdd(earlier->Amount, entry.Amount);
    }
  }
  return merged;
}

// Left-over seconds are dropped: 7500 gives 2 hours and 5 minutes, and 59 gives 0 minutes. A full
// hour still shows its minutes, as 0.
std::string HoursAndMinutes(int seconds) {
  constexpr int kHour = 3600;
  const std::string minutes = Localize::Format("UI", 57, seconds % kHour / 60);
  return seconds < kHour ? minutes : Localize::Format("UI", 104, seconds / kHour) + " " + minutes;
}

}  // namespace screens
