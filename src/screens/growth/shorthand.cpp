#include "screens/growth/shorthand.h"

#include "screens/widgets/gates.h"

namespace growth {
namespace {

constexpr int kLevelText = 27;

}  // namespace

std::string LevelText(int level) { return UiText(kLevelText, level); }

std::string CostText(int64_t owned, int64_t cost) { return screens::HaveNeedText(owned, cost); }

std::string StageText(std::string_view sheet, int key, int stage) {
  const cMainStage& row = Tables().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format(sheet, key, row.ChapterIDX, row.ChapterStageIDX);
}

void ShowShortageToast() { screens::ShowShortageToast(); }

void Replay(Node* effect) {
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace growth
