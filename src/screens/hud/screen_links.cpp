/*
 * Gives the HUD's buttons their lock texts and the guarded ways to the arena, the guild and web
 * pages. The arena and guild checks compare the player's best main stage first and answer an early
 * tap with an introduction popup, so callers need no stage check of their own.
 */
#include "screens/hud/screen_links.h"

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "foundation/game_manager.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "openers/dungeons.h"
#include "screens/hud/shorthand.h"
#include "ui/popups/popup_manager.h"

namespace hud {
namespace {

void SayLinkFailed() { PopupUIManager::Notice().Text(ui_text::kLinkFailedText); }

}  // namespace

std::string StageLockText(int stage) {
  // A stage number that is not in the table gets a default row, so the text is still built, with
  // that row's numbers.
  const auto& row = DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format("UI", 514, row.ChapterIDX, row.ChapterStageIDX);
}

void OpenWebPage(const std::string& url) {
  if (!GameManager::Open_URL(url, SayLinkFailed)) SayLinkFailed();
}

void ShowLevelLock(int level) { PopupUIManager::OpenNotice().InitContent(Localize::Format("EXPLAIN", 1224, level)); }

void GoToArena() {
  if (BestMainStage() < GameConst::ARENA_MODE_OPEN_STAGE_NUMBER) {
    PopupUIManager::OpenPopup(PopupEnum::ARENA_CONTENT_UI_Panel);
  } else if (DataModelManager::Instance().CanUseArena() && NoPopupOpen()) {
    openers::Dungeons.Arena();
  }
}

// Opens no guild screen itself; the caller does that on true. The stage is checked first, so an
// early player sees the introduction even during maintenance.
bool GuildOpens() {
  if (BestMainStage() < GameConst::GUILD_CREATE_STAGE_NUMBER) {
    PopupUIManager::OpenPopup(PopupEnum::GUILD_CONTENT_INTRODUCE_UI_Panel);
    return false;
  }
  if (GuildDataModel::instance().isInseption) {
    PopupUIManager::Notice().Text("ERROR", 45);
    return false;
  }
  return true;
}

}  // namespace hud
