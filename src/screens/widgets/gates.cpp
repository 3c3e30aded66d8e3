/*
 * Words the comparison of held and needed amounts, shows the shortage toast and checks whether a
 * main stage has been cleared.
 */
#include "screens/widgets/gates.h"

#include "account/store.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

namespace screens {
namespace {

constexpr int kHaveText = 234;
constexpr int kShortText = 460;
constexpr int kShortageToast = 273;
constexpr int kStageGateText = 514;

}  // namespace

// Holding exactly the cost is enough: 100 against 100 takes the unmarked text, 99 against 100 the
// marked one.
std::string HaveNeedText(int64_t held, int64_t cost) {
  using BigInteger_Script::BigInteger_Text_1;
  return Localize::Format("UI", held < cost ? kShortText : kHaveText, BigInteger_Text_1(held), BigInteger_Text_1(cost));
}

void ShowShortageToast() { PopupUIManager::Notice().Text(kShortageToast); }

// Compares with the highest cleared stage, so stage numbers have to rise in the order of play. A
// refusal also opens the notice, so calling this merely to query the state would show a popup.
bool CheckStageGate(int stage) {
  if (Server_Data_Info_Script::instance().MainStageData->MaxClearId >= stage) return true;
  const cMainStage& row =
      DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  PopupUIManager::OpenNotice().InitContent(Localize::Format("UI", kStageGateText, row.ChapterIDX, row.ChapterStageIDX),
                                           false);
  return false;
}

}  // namespace screens
