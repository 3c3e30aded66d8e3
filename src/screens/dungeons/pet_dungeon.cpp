/*
 * Draws the pet dungeon's chapter list and the stage buttons of one chapter, and reports the stage
 * a player picks. Initialize must run first, as it builds the slots and keeps the callback. A tap
 * on a chapter lays out its stages and picks one by progress, and a tap on a stage hands its
 * number to the callback. ShowInfo then marks the slots as chosen, locked or cleared for the stage
 * it is given.
 */
#include "screens/dungeons/pet_dungeon.h"

#include <algorithm>

#include "account/dungeon_model.h"
#include "engine/templates/templates.h"
#include "foundation/text_keys/ui.h"
#include "screens/hud/shorthand.h"

REGISTER_COMPONENT(ChapterSlotUI);
REGISTER_COMPONENT(StageSlotUI);
REGISTER_COMPONENT(DungeonPetInfoUI);

using hud::Tables;
using hud::UiText;

namespace {

constexpr std::string_view kChapterTemplate = "PetChapterSlot";
constexpr std::string_view kStageTemplate = "PetStageSlot";

const Table<cPetDungeon>& Stages() { return Tables().KlvDungeon_DataTable.PetDungeon; }

// Rows keep the table's order, and a row's index here is also its button's position. The pointers
// refer into the table itself, and an unknown chapter gives an empty list.
std::vector<const cPetDungeon*> ChapterRows(int chapter) {
  std::vector<const cPetDungeon*> rows;
  for (const cPetDungeon& row : Stages()) {
    if (row.ChapterIDX == chapter) rows.push_back(&row);
  }
  return rows;
}

int Cleared() { return DungeonDataModel::GetDungeonData(eKlvModeType::KMT_PetDungeon)->MaxClearId; }

}  // namespace

// ---- slots

void ChapterSlotUI::Initialize(int chapter, int num) {
  PrivSlotUI::Initialize(chapter, num);
  const auto rows = ChapterRows(chapter);
  if (!rows.empty()) chapterImage->SetSprite(rows.front()->ChapterImage);
  chapterText->SetText(UiText(ui_text::kChapterText, chapter));
  basicText->SetText(UiText(ui_text::kChapterText, chapter));
  Select(false);
}

void ChapterSlotUI::Select(bool value) const {
  // The lit name lies over the plain one, which always stays.
  chapterText->node()->SetActive(value);
  checkImage->SetActive(value);
}

void StageSlotUI::Initialize(int stage, int num) {
  PrivSlotUI::Initialize(stage, num);
  // The label counts from 1 within the chapter and is not the stage number: the third button reads
  // 3 whatever stage it holds.
  stageText->SetText(UiText(ui_text::kStageNumberText, num + 1));
}

void StageSlotUI::SetStage(StageSlot state) {
  // The looks are locked, plain and chosen; a cleared stage looks plain with its own label.
  constexpr int kLook[] = {1, 2, 1, 0};
  // Indexed by the numeric value of StageSlot, so a change in that enum's order needs the same
  // change in this array.
  const int look = kLook[static_cast<int>(state)];
  for (int i = 0; i < std::ssize(stateImage); ++i) stateImage[i]->SetActive(i == look);
  // The chosen slot keeps the label it already has.
  if (state == StageSlot::Select) return;
  stageText->SetText(UiText(state == StageSlot::Clear ? ui_text::kTickedText : ui_text::kStageNumberText, slotNum + 1));
}

// ---- the panel

void DungeonPetInfoUI::Initialize(Callback<void(int stage)> choose) {
  choose_ = std::move(choose);
  const cPetDungeon* last = Stages().Last();
  // Takes the last row's chapter as the count, which relies on the table ending with the highest
  // chapter and on chapters numbered from 1.
  const int chapter_count = last ? last->ChapterIDX : 0;
  size_t longest = 0;
  for (int chapter = 1; chapter <= chapter_count; ++chapter) {
    auto* slot = Instantiate<ChapterSlotUI>(kChapterTemplate, chapterParent.get());
    slot->Initialize(chapter, chapter - 1);
    slot->SetAction([this](int value, int) { SelectChapter(value); });
    chapters_.emplace_back(slot);
    longest = std::max(longest, ChapterRows(chapter).size());
  }
  // One set of stage buttons serves all chapters, so it is as long as the longest: chapters of 10
  // and 12 stages need 12 buttons, two of them hidden in the first.
  for (size_t i = 0; i < longest; ++i) {
    auto* slot = Instantiate<StageSlotUI>(kStageTemplate, stageParent.get());
    slot->SetAction([this](int, int position) { SelectedStage(position); });
    stageSlotList.emplace_back(slot);
  }
}

void DungeonPetInfoUI::ShowInfo(int stage) {
  const cPetDungeon* row = Stages().Find(&cPetDungeon::StageNumber, stage);
  if (!row) return;
  // The buttons are laid out again only when the chapter changes, which must precede the loop
  // below because it reads each slot's stage.
  if (row->ChapterIDX != curChapter) ShowChapter(row->ChapterIDX);
  const int cleared = Cleared();
  for (const auto& slot : stageSlotList) {
    if (!slot->node()->active()) continue;
    using enum StageSlotUI::StageSlot;
    // The chosen stage wins over the other states. With 12 cleared and 13 chosen, 12 shows as
    // cleared and 14 as locked.
    slot->SetStage(slot->data == stage ? Select : slot->data > cleared ? Lock : Clear);
  }
}

// Lays out the chapter's buttons, and marks it in the list.
void DungeonPetInfoUI::ShowChapter(int chapter) {
  curChapter = chapter;
  for (const auto& slot : chapters_) slot->Select(slot->data == chapter);
  const auto rows = ChapterRows(chapter);
  for (size_t i = 0; i < stageSlotList.size(); ++i) {
    StageSlotUI& slot = *stageSlotList[i];
    slot.node()->SetActive(i < rows.size());
    if (i < rows.size()) slot.Initialize(rows[i]->StageNumber, static_cast<int>(i));
  }
}

void DungeonPetInfoUI::ScrollToStage(int stage) {
  const cPetDungeon* row = Stages().Find(&cPetDungeon::StageNumber, stage);
  if (!row || row->ChapterIDX < 1 || row->ChapterIDX > std::ssize(chapters_)) return;
  const UiRect& slot = *chapters_[row->ChapterIDX - 1]->node()->rect();
  const Rect box =
      (scroll->viewport()->ToScreen().Inverse() * slot.ToScreen()).Bounds({0, 0, slot.width(), slot.height()});
  // Halts any scrolling still under way, so it cannot carry the list off the position set next.
  scroll->StopMovement();
  // The box is the slot measured in the viewport's space, so taking its x off the offset brings
  // the slot to the viewport's origin. A slot at x 240 shifts the offset by -240.
  scroll->SetOffset(scroll->offset() - Vec2{box.x, 0});
}

void DungeonPetInfoUI::SelectChapter(int chapter) {
  const auto rows = ChapterRows(chapter);
  if (rows.empty() || !choose_) return;
  const int cleared = Cleared();
  // Starts from the last stage, which stands when the whole chapter is cleared. A chapter not yet
  // reached opens on its first stage.
  int position = static_cast<int>(rows.size()) - 1;
  if (cleared < rows.front()->StageNumber) {
    position = 0;
  } else if (cleared < rows.back()->StageNumber) {
    // The first uncleared stage, given consecutive stage numbers: for stages 11 to 20 with 14
    // cleared, 14 - 11 + 1 = 4, the position of stage 15.
    position = cleared - rows.front()->StageNumber + 1;
  }
  // Must come before the selection, which reads the stage number from the slot at that position.
  ShowChapter(chapter);
  SelectedStage(position);
}

void DungeonPetInfoUI::SelectedStage(int position) {
  if (!choose_ || position < 0 || position >= std::ssize(stageSlotList)) return;
  const StageSlotUI& slot = *stageSlotList[position];
  // A hidden slot may still hold a stage of an earlier chapter, so it is passed over.
  if (slot.node()->active()) choose_(slot.data);
}
