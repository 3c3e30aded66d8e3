// What the gear screen has selected. Each page of the screen reads it, and only the screen changes it.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "rules/equipment.h"
#include "screens/equipment/shorthand.h"
#include "ui/hub/ui_manager.h"

struct GearSelection {
  ITEM_INFOMATION tab = ITEM_INFOMATION::EQUIP;
  eItemGroupType group = eItemGroupType::IGT_Weapon;
  eItemType item{};
  std::shared_ptr<EquipItemData> owned;  // the record of the selected item, while it is owned

  rules::GearKind kind() const {
    if (tab == ITEM_INFOMATION::ACCESSORRY) return rules::GearKind::Ring;
    return tab == ITEM_INFOMATION::COSTUME ? rules::GearKind::Costume : rules::GearKind::Equipment;
  }
  const rules::GearSlot& slot() const { return *rules::GearSlotOf(group); }
  // The record of another item of the selected kind.
  std::shared_ptr<EquipItemData> Owned(eItemType other) const {
    return rules::FindGear(equipment::Store(), kind(), other);
  }
};

// A part of the gear screen, which the screen tells where its selection lies.
class GearPage : public Component {
 public:
  void Follow(const GearSelection& selection) { selection_ = &selection; }

 protected:
  const GearSelection& Selected() const { return *selection_; }

 private:
  const GearSelection* selection_ = nullptr;
};
