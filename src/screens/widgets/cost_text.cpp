#include "screens/widgets/cost_text.h"

#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "rules/lookup.h"
#include "ui/popups/popup_manager.h"

namespace screens {
namespace {

constexpr int kLevelText = 27;
constexpr int kCostText = 234;
constexpr int kShortageText = 273;
constexpr int kShortCostText = 460;

int CostKey(int64_t owned, int64_t cost) { return owned < cost ? kShortCostText : kCostText; }

}  // namespace

std::string LevelText(int level) { return Localize::Format("UI", kLevelText, level); }

std::string CostText(int64_t owned, int64_t cost) {
  using BigInteger_Script::BigInteger_Text_1;
  return Localize::Format("UI", CostKey(owned, cost), BigInteger_Text_1(owned), BigInteger_Text_1(cost));
}

std::string PlainCostText(int64_t owned, int64_t cost) {
  return Localize::Format("UI", CostKey(owned, cost), BigInteger_Script::BigInteger_Text_1(owned), cost);
}

std::string SpentName(eItemType item) {
  const cItem* row = rules::ItemRow(DataTables::instance(), item);
  return row ? Localize::Format("Item", row->ItemName) : std::string();
}

void ShowShortageToast() { PopupUIManager::Notice().Text(kShortageText); }

void Replay(Node* effect) {
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace screens
