/*
 * Puts together the short messages and labels the guild screens share: the stage gate with its
 * toast, the waiting-time dialog, the rank text and the diamond icon.
 */
#include "screens/guild/guild_notices.h"

#include <algorithm>

#include "account/item_model.h"
#include "account/store.h"
#include "engine/widgets/image.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

bool GuildStageReached() {
  if (Server_Data_Info_Script::instance().MainStageData->MaxClearId >= GameConst::GUILD_CREATE_STAGE_NUMBER) {
    return true;
  }
  // The toast names the stage by chapter and number within it, which only the stage row knows.
  // Without that row both read 0.
  const cMainStage* row = DataTables::instance().MainStage_DataTable.MainStage.Find(
      &cMainStage::StageNumber, GameConst::GUILD_CREATE_STAGE_NUMBER);
  PopupUIManager::Notice().Text("UI", ui_text::kStageLockText, row ? row->ChapterIDX : 0,
                                row ? row->ChapterStageIDX : 0);
  return false;
}

void ShowRejoinWait(TimeSpan wait) { ShowWait("ERROR", error_text::kWaitText, wait); }

void ShowWait(const char* table, int key, TimeSpan wait) {
  constexpr int64_t kMinute = TimeSpan::kTicksPerSecond * 60;
  // The whole hours and the whole minutes left, as the wait's own parts.
  const int64_t minutes = std::max<int64_t>(0, wait.ticks / kMinute);
  // A wait of 7,509 seconds is 125 whole minutes and reads 2 hours 5 minutes; the last 9 seconds
  // are dropped. A negative wait reads 0 and 0.
  PopupUIManager::OpenNotice().InitContent(Localize::Format(table, key, minutes / 60, minutes % 60));
}

std::string GuildRankOf(int rank) { return Localize::Format("UI", ui_text::kNoticeRankText, rank); }

void ShowDiamondIcon(Image& icon) {
  // Without an item row the icon keeps the picture it has.
  if (const cItem* diamond = ItemDataModel::ItemTable(eItemType::IT_Dia)) icon.SetSprite(diamond->ItemImg);
}
