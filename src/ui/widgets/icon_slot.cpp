/*
 * Shows an item's icon and background and lights its first `grade` stars.
 */
#include "ui/widgets/icon_slot.h"

REGISTER_COMPONENT(IconSlotUI);

void IconSlotUI::Initialize(const mirel::IconData& data) {
  iconImage->SetSprite(data.icon);
  backImage->SetSprite(data.back);
  for (int i = 0; i < CountOf(starList); ++i) starList[i]->SetActive(i < data.grade);
}
