#include "screens/hud/screen_links.h"

#include "foundation/game_manager.h"
#include "foundation/tables/data_tables.h"
#include "ui/popups/popup_manager.h"

namespace hud {
namespace {

constexpr int kLinkFailedText = 50190;  // a page that the system could not open

void SayLinkFailed() { PopupUIManager::Notice().Text(kLinkFailedText); }

}  // namespace

std::string StageLockText(int stage) {
  const auto& row = DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format("UI", 514, row.ChapterIDX, row.ChapterStageIDX);
}

void OpenWebPage(const std::string& url) {
  if (!GameManager::Open_URL(url, SayLinkFailed)) SayLinkFailed();
}

void ShowLevelLock(int level) { PopupUIManager::OpenNotice().InitContent(Localize::Format("EXPLAIN", 1224, level)); }

}  // namespace hud
