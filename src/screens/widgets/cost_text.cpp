/*
 * Builds localized strings for levels, item names and owned-versus-cost amounts, and holds two
 * small helpers for a shortage notice and restarting an effect; nothing here keeps state.
 */
#include "screens/widgets/cost_text.h"

#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "rules/lookup.h"
#include "ui/popups/popup_manager.h"

namespace screens {
namespace {

// Owning exactly the cost counts as enough: 5 of 5 takes the fraction text, 4 of 5 the short one.
int CostKey(int64_t owned, int64_t cost) { return owned < cost ? ui_text::kShortCostText : ui_text::kFractionText; }

}  // namespace

std::string LevelText(int level) { return Localize::Format("UI", ui_text::kLevelText, level); }

std::string CostText(int64_t owned, int64_t cost) {
  using BigInteger_Script::BigInteger_Text_1;
  return Localize::Format("UI", CostKey(owned, cost), BigInteger_Text_1(owned), BigInteger_Text_1(cost));
}

// Skips CostKey, so 4 of 5 reads in the same format as 5 of 5.
std::string UnmarkedCostText(int64_t owned, int64_t cost) {
  using BigInteger_Script::BigInteger_Text_1;
  return Localize::Format("UI", ui_text::kFractionText, BigInteger_Text_1(owned), BigInteger_Text_1(cost));
}

// The cost is passed as a bare number; only the owned amount goes through BigInteger_Text_1.
std::string PlainCostText(int64_t owned, int64_t cost) {
  return Localize::Format("UI", CostKey(owned, cost), BigInteger_Script::BigInteger_Text_1(owned), cost);
}

// Gives an empty string when the item has no table row.
std::string SpentName(eItemType item) {
  const cItem* row = rules::ItemRow(DataTables::instance(), item);
  return row ? Localize::Format("Item", row->ItemName) : std::string();
}

void ShowShortageToast() { PopupUIManager::Notice().Text(ui_text::kNotEnoughResourcesText); }

void Replay(Node* effect) {
  // Switching off first makes the next call a real change even if the effect is already active.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace screens
