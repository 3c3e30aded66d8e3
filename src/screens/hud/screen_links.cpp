#include "screens/hud/screen_links.h"

#include "foundation/tables/data_tables.h"
#include "ui/popups/popup_manager.h"

namespace hud {

std::string StageLockText(int stage) {
  const auto& row = DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format("UI", 514, row.ChapterIDX, row.ChapterStageIDX);
}

void ShowLevelLock(int level) { PopupUIManager::OpenNotice().InitContent(Localize::Format("EXPLAIN", 1224, level)); }

}  // namespace hud
