/*
 * Compares the highest cleared main stage with the one a feature needs, and opens a notice when it
 * falls short.
 */
#include "screens/widgets/stage_gate.h"

#include "account/store.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

namespace screens {

bool CheckStageGate(int stage) {
  if (Server_Data_Info_Script::instance().MainStageData->MaxClearId >= stage) return true;
  PopupUIManager::OpenNotice().InitContent(StageGateText(ui_text::kStageLockText, stage), false);
  return false;
}

// FindOrDefault supplies a row for an unknown stage number too, so the text can still be
// formatted.
std::string StageGateText(int key, int stage) {
  const cMainStage& row =
      DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format("UI", key, row.ChapterIDX, row.ChapterStageIDX);
}

}  // namespace screens
