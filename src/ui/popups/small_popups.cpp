/*
 * Runs three small popups: one names the stage that unlocks a mode, one quits the game and one
 * sends a coupon code. The first picks its text each time it opens. The coupon popup hands itself
 * to `DataModelManager` along with the code and hears the outcome in `OnEnabled`.
 */
#include "ui/popups/small_popups.h"

#include "account/data_model_manager.h"
#include "base/strings.h"
#include "engine/input/text_entry.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "rules/lookup.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(InfoNoticeVC);
REGISTER_COMPONENT(ExitGameUI);
REGISTER_COMPONENT(CouponVC);
REGISTER_ACTIONS(&InfoNoticeVC::ShutDown, &ExitGameUI::OnClickExit, &CouponVC::UpdateInputField, &CouponVC::Paste,
                 &CouponVC::UseCoupon);

namespace {

// `chapter` and `chapter_stage` stand in for a stage that the table lacks.
std::string OpensAt(int key, int stage, int chapter, int chapter_stage) {
  // A row that is found supplies both numbers; the fallbacks count only without one, so the arena
  // text then names 7 and 30.
  const cMainStage* row = rules::MainStageRow(DataTables::instance(), stage);
  return Localize::Format("UI", key, row ? row->ChapterIDX : chapter, row ? row->ChapterStageIDX : chapter_stage);
}

// The opening stage comes from the first dungeon row of this type; without such a row no stage is
// looked up.
std::string DungeonsOpenAt() {
  const cDungeon* first =
      DataTables::instance().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, eKlvModeType::KMT_AndroidDungeon);
  return first ? OpensAt(803, first->StageOpenNumber, 2, 5) : "";
}

}  // namespace

void InfoNoticeVC::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  type = attributes.GetEnum("info-type", type);
}

void InfoNoticeVC::OpenUI() {
  PopupUIBase::OpenUI();
  switch (type) {
    case InfoType::DungeonOpen:
      return text->SetText(DungeonsOpenAt());
    case InfoType::ArenaOpen:
      return text->SetText(OpensAt(841, GameConst::ARENA_MODE_OPEN_STAGE_NUMBER, 7, 30));
    case InfoType::GuildOpen:
      return text->SetText(OpensAt(894, GameConst::GUILD_CREATE_STAGE_NUMBER, 0, 0));
    // The text stays as it is.
    case InfoType::None:
      return;
  }
}

void InfoNoticeVC::ShutDown() const { PopupUIManager::ShutDown(); }

void ExitGameUI::OnClickExit() const { PopupUIManager::ShutDown(); }

// Popups are kept for reuse, so the field may still hold earlier text; the button is matched to it
// on each opening.
void CouponVC::OpenUI() {
  PopupUIBase::OpenUI();
  UpdateInputField();
}

void CouponVC::UpdateInputField() { confirmBtn->SetActive(!inputField->text().empty() && inputField->text() != " "); }

void CouponVC::Paste() {
  inputField->SetText(engine::ClipboardText());
  UpdateInputField();
}

void CouponVC::UseCoupon() {
  // Spaces are replaced before the check, so the test applies to the code exactly as it would be
  // sent.
  const std::string code = ReplaceAll(inputField->text(), " ", "");
  if (!code.empty()) DataModelManager::Instance().SendUseCoupon(code, this);
}

// A refused code stays in the field for the player to correct.
void CouponVC::OnEnabled(bool accepted) {
  if (accepted) inputField->SetText("");
}
