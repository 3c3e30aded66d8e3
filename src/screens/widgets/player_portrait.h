// A player's portrait in its frame, as the profile, the rankings and other players' info show it.
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/records/items.h"
#include "protocol/messages/records/record_list.h"

class PlayerPortrait : public Component {
 public:
  // `IT_None` stands for the default portrait or frame.
  void Show(eItemType portrait, eItemType frame);
  // From what a snapshot has equipped.
  void Show(const Records<EquipSlotData>& equipped);

 private:
  WIDGET(Image, profileImage);
  WIDGET(Image, profileRarity);
  WIDGET(Image, frameImage);
};

namespace screens {
// "Stage 3-20": a player's furthest main stage by its chapter, the last stage of the table for one beyond it.
std::string StageLabel(int stage_number);
// The item in a slot of a snapshot's equipment; `IT_None` when the slot is empty.
eItemType EquippedIn(const Records<EquipSlotData>& equipped, eEquipmentSlotType slot);
}  // namespace screens
