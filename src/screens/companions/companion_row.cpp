#include "screens/companions/companion_row.h"

#include "foundation/tables/data_tables.h"

REGISTER_COMPONENT(GradeStars);
REGISTER_COMPONENT(Companion_List_Script);

namespace {

// The marks of the first kind; the second kind carries on from there.
constexpr int kFirstMarks = 7;

}  // namespace

// A slot without a mark takes no room, so that the marks stand in the middle of their row.
void GradeStars::Show(int grade) const {
  const int marks = grade - 1;
  for (size_t mark = 0; mark < Star.size(); ++mark) {
    const bool shown = static_cast<int>(mark) < std::min(marks, kFirstMarks);
    Star[mark]->SetActive(shown);
    if (Node* slot = Star[mark]->parent(); slot && slot != node()) slot->SetActive(shown);
  }
  for (size_t mark = 0; mark < Vov_Star.size(); ++mark) {
    Vov_Star[mark]->SetActive(static_cast<int>(mark) < marks - kFirstMarks);
  }
}

void Companion_List_Script::ShowPicture(eCompanionType companion) {
  CompanionType = companion;
  const auto* row =
      DataTables::instance().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, companion);
  if (!row) return;
  Companion_Icon->SetSprite(row->CompanionImage);
  Icon_Background->SetSprite(row->CompanionIconBackGroundColor);
}

void Companion_List_Script::ShowPortrait(eCompanionType companion) const {
  const auto* row =
      DataTables::instance().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, companion);
  if (row) Companion_Icon->SetSprite(row->CompanionImage);
  Block_Img_OJ->SetActive(false);
}
