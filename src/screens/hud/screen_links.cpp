#include "screens/hud/screen_links.h"

#include "engine/templates/templates.h"
#include "foundation/tables/data_tables.h"
#include "ui/popups/popup_manager.h"

namespace hud {

void OpenScreen(std::string_view name) {
  if (TemplateExists(name)) PopupUIManager::OpenPopup(name);
}

std::string StageLockText(int stage) {
  const auto& row = DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format("UI", 514, row.ChapterIDX, row.ChapterStageIDX);
}

void ShowLevelLock(int level) { PopupUIManager::OpenNotice().InitContent(Localize::Format("EXPLAIN", 1224, level)); }

}  // namespace hud
