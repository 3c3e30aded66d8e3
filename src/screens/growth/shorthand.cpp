#include "screens/growth/shorthand.h"

namespace growth {
namespace {

constexpr int kLevelText = 27;
constexpr int kCostText = 234;
constexpr int kShortageText = 273;
constexpr int kShortCostText = 460;

}  // namespace

std::string LevelText(int level) { return UiText(kLevelText, level); }

std::string CostText(int64_t owned, int64_t cost) {
  using BigInteger_Script::BigInteger_Text_1;
  return UiText(owned < cost ? kShortCostText : kCostText, BigInteger_Text_1(owned), BigInteger_Text_1(cost));
}

std::string StageText(std::string_view sheet, int key, int stage) {
  const cMainStage& row = Tables().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format(sheet, key, row.ChapterIDX, row.ChapterStageIDX);
}

void ShowShortageToast() { PopupUIManager::Notice().Text(kShortageText); }

void Replay(Node* effect) {
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace growth
