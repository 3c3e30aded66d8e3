#include "screens/equipment/equipment_options.h"

#include "foundation/text_keys/ui.h"

REGISTER_COMPONENT(GearOptionsPage);

using namespace equipment;
using rules::GearKind;

namespace {

// A ring by the last grade row of its rarity, a piece by its slot conditions.
bool HasOptionSlots(const GearSelection& selected) {
  if (selected.kind() == GearKind::Ring) {
    const cRingBase* base = rules::RingRow(Tables(), selected.item);
    const cRingGradeLevel* last = nullptr;
    for (const cRingGradeLevel& row : Tables().Ring_DataTable.RingGradeLevel) {
      if (base && row.EquipmentRarity == base->EquipmentRarity) last = &row;
    }
    return last && last->OptionSlotCount != 0;
  }
  if (selected.kind() != GearKind::Equipment) return false;
  const auto& conditions = Tables().Equipment_DataTable.AncientEnchantConditionData;
  return conditions.Find(&cAncientEnchantConditionData::ItemType, selected.item) != nullptr;
}

}  // namespace

void GearOptionsPage::Show() {
  for (ENCHANT_LIST_Script* row : Option_Rows) row->SetActive(false);
  Conversion_Button->SetInteractable(false);
  Conversion_Dot->SetActive(false);
  badge_ = false;
  const GearSelection& selected = Selected();
  // The re-roll is offered only for an item that some growth gives option slots, owned or not.
  Conversion_Button->SetActive(HasOptionSlots(selected));
  if (!selected.owned || selected.kind() == GearKind::Costume) return;

  // The slots that the item has, and how many of them are open.
  size_t slots = 0;
  size_t open = 0;
  if (selected.kind() == GearKind::Ring) {
    const cRingBase* base = rules::RingRow(Tables(), selected.item);
    for (const cRingGradeLevel& row : Tables().Ring_DataTable.RingGradeLevel) {
      if (!base || row.EquipmentRarity != base->EquipmentRarity) continue;
      slots = std::max(slots, static_cast<size_t>(std::max(row.OptionSlotCount, 0)));
      if (selected.owned->Grade >= row.RingGrade) open = std::max(open, static_cast<size_t>(row.OptionSlotCount));
    }
    for (size_t index = open; index < slots && index < Option_Rows.size(); ++index) {
      Option_Rows[index]->Init_No_Data(ui_text::kClosedText + static_cast<int>(index), 0);
    }
  } else {
    size_t index = 0;
    for (const cAncientEnchantConditionData& row : Tables().Equipment_DataTable.AncientEnchantConditionData) {
      if (row.ItemType != selected.item || index >= Option_Rows.size()) continue;
      if (selected.owned->SlotLevel >= row.SlotLv) {
        open = index + 1;
      } else {
        Option_Rows[index]->Init_No_Data(ui_text::kLevelLockText, row.SlotGetLv);
      }
      ++index;
    }
    slots = index;
  }
  for (size_t index = 0; index < slots && index < Option_Rows.size(); ++index) Option_Rows[index]->SetActive(true);
  if (open == 0) return;
  // An open slot that has never been rolled shows as an empty option; the last slot decides the badges.
  const auto& options = selected.owned->OptionEffect;
  bool waiting = false;
  for (size_t index = 0; index < open && index < Option_Rows.size(); ++index) {
    ENCHANT_LIST_Script& row = *Option_Rows[index];
    row.Option = index < options.size() ? options[index] : OptionEffect{};
    row.Init_Listing();
    waiting = row.Option.EffectType == eEffectType::ET_None;
  }
  Conversion_Button->SetInteractable(true);
  Conversion_Dot->SetActive(waiting);
  badge_ = waiting;
}
