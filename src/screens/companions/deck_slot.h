// The one widget of the deck editors that shows a skill, a pet or a companion: the five deck slots, the candidate
// grid and the selected companion.
#pragma once

#include "engine/widgets/widgets.h"
#include "screens/companions/deck_model.h"
#include "ui/slots/button_slots.h"

namespace decks {

// The template may say `is-deck` (one of the five deck slots) or `is-select` (the selected companion).
class DeckSlot : public ButtonSlotUI<DeckSlotType> {
 public:
  void Configure(const Attributes& attributes) override;
  void UpdateUI() override;

  // Empties the slot, or shows its picture again.
  void SetVoid(bool on);
  // The arrow that points at an open deck slot while an item waits for its place.
  void SetArrow(bool on) const;
  void SetIconSee(bool on) const;
  // A deck slot that the character level still keeps shut.
  bool isLock() const { return locked_; }

 protected:
  void InitUI() override;

 private:
  void ShowStars(int grade, int first_offset, int vov_offset) const;
  void DrawOwnership();

  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  OPTIONAL_WIDGET(Node, lockImage);
  OPTIONAL_WIDGET(Text, nameText);
  OPTIONAL_WIDGET(Text, levelText);
  OPTIONAL_WIDGET(Text, lockText);
  OPTIONAL_WIDGET(Node, starObj);
  OPTIONAL_WIDGET(Node, RedstarObj);
  OPTIONAL_WIDGET(Node, arrowObj);

  bool isDeck = false;
  bool isSelect = false;
  bool locked_ = false;
  int level = 1;  // the character level that opens the item
  int stage = 1;  // the main stage that opens a companion
};

}  // namespace decks
