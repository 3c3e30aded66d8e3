/*
 * Turns a stage number into the chapter and chapter stage that a localized text shows.
 */
#include "screens/growth/shorthand.h"

namespace growth {

std::string StageText(std::string_view sheet, int key, int stage) {
  const cMainStage& row = Tables().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format(sheet, key, row.ChapterIDX, row.ChapterStageIDX);
}

}  // namespace growth
