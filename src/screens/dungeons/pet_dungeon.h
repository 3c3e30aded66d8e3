// The pet dungeon's part of the lobby: its stages grouped in chapters, a chapter chosen from the list and a stage from
// the chapter's buttons, in place of the arrows of the other kinds.
#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "ui/slots/priv_slot_ui.h"

// A chapter of the list: its picture, and its name while it is chosen.
class ChapterSlotUI : public PrivSlotUI<int> {
 public:
  void Initialize(int chapter, int num) override;
  void Select(bool value) const;

 private:
  WIDGET(Image, chapterImage);
  WIDGET(Text, chapterText);
  WIDGET(Text, basicText);
  WIDGET(Node, checkImage);
};

// A stage button of the chosen chapter.
class StageSlotUI : public PrivSlotUI<int> {
 public:
  enum class StageSlot { Basic, Select, Clear, Lock };

  void Initialize(int stage, int num) override;
  void SetStage(StageSlot state);

 private:
  WIDGET(Text, stageText);
  WIDGET_LIST(Node, stateImage);
};

class DungeonPetInfoUI : public Component {
 public:
  // Builds the chapter list; `choose` is told of the stage that the player picks.
  void Initialize(Callback<void(int stage)> choose);
  // Draws the chapter of the lobby's stage and the looks of its buttons.
  void ShowInfo(int stage);
  // The list's action: the chapter's next stage to clear, its first when it is out of reach, else its last.
  void SelectChapter(int chapter);
  // A stage button's action, by its place in the chapter.
  void SelectedStage(int position);
  // On opening: the list starts at the chapter of the stage shown.
  void ScrollToStage(int stage);

 private:
  void ShowChapter(int chapter);

  WIDGET(ScrollView, scroll);
  WIDGET(Node, chapterParent);
  WIDGET(Node, stageParent);

  Callback<void(int stage)> choose_;
  std::vector<Ref<ChapterSlotUI>> chapters_;
  std::vector<Ref<StageSlotUI>> stageSlotList;
  int curChapter = 0;
};
