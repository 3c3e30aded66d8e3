// The random options of the selected piece or ring, and the way to the screen that re-rolls them.
#include "openers/equipment.h"
#include "screens/equipment/equipment_popup.h"
#include "screens/equipment/shorthand.h"

using namespace equipment;
using enum ITEM_INFOMATION;
using rules::GearKind;

namespace {

constexpr int kOpensAtLevelText = 227;
constexpr int kOpensAtGradeText = 542;  // and one more for each later slot

}  // namespace

void EQUIPMENT_POPUP_Script::Init_Equipment_Enchant_Tap() {
  for (ENCHANT_LIST_Script* row : Option_Rows) row->SetActive(false);
  No_Option_OJ->SetActive(false);
  Conversion_Button->SetInteractable(false);
  Conversion_Dot->SetActive(false);
  const auto& dots = Kind() == GearKind::Ring ? Tab_List_Dot_Accessory : Tab_List_Dot_Equip;
  if (dots.size() > 2) dots[2]->SetActive(false);
  if (!Current_Inhand || Kind() == GearKind::Costume) return;

  // The slots that the item has, and how many of them are open.
  size_t slots = 0;
  size_t open = 0;
  if (Kind() == GearKind::Ring) {
    const cRingBase* base = rules::RingRow(Tables(), Selected_Itemtype);
    for (const cRingGradeLevel& row : Tables().Ring_DataTable.RingGradeLevel) {
      if (!base || row.EquipmentRarity != base->EquipmentRarity) continue;
      slots = std::max(slots, static_cast<size_t>(std::max(row.OptionSlotCount, 0)));
      if (Current_Inhand->Grade >= row.RingGrade) open = std::max(open, static_cast<size_t>(row.OptionSlotCount));
    }
    for (size_t index = open; index < slots && index < Option_Rows.size(); ++index) {
      Option_Rows[index]->Init_No_Data(kOpensAtGradeText + static_cast<int>(index), 0);
    }
  } else {
    size_t index = 0;
    for (const cAncientEnchantConditionData& row : Tables().Equipment_DataTable.AncientEnchantConditionData) {
      if (row.ItemType != Selected_Itemtype || index >= Option_Rows.size()) continue;
      if (Current_Inhand->SlotLevel >= row.SlotLv) {
        open = index + 1;
      } else {
        Option_Rows[index]->Init_No_Data(kOpensAtLevelText, row.SlotGetLv);
      }
      ++index;
    }
    slots = index;
  }
  for (size_t index = 0; index < slots && index < Option_Rows.size(); ++index) Option_Rows[index]->SetActive(true);
  No_Option_OJ->SetActive(slots == 0 && Kind() != GearKind::Ring);
  if (open == 0) return;
  // An open slot that has never been rolled shows as an empty option; the last slot decides the badges.
  const auto& options = Current_Inhand->OptionEffect;
  bool waiting = false;
  for (size_t index = 0; index < open && index < Option_Rows.size(); ++index) {
    ENCHANT_LIST_Script& row = *Option_Rows[index];
    row.Option = index < options.size() ? options[index] : OptionEffect{};
    row.Init_Listing();
    waiting = row.Option.EffectType == eEffectType::ET_None;
  }
  Conversion_Button->SetInteractable(true);
  Conversion_Dot->SetActive(waiting);
  if (dots.size() > 2) dots[2]->SetActive(waiting);
}

void EQUIPMENT_POPUP_Script::OnClick_ConversionPopup() {
  FlushLevels();
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::EQUIPMENT;
  Hub().Selected_Itemtype = Selected_Itemtype;
  openers::Equipment.Conversion_Popup_Init({this, [this] {
                                              EquipmentList_Reset();
                                              Current_Inhand = Owned(Selected_Itemtype);
                                              if (Show_Information_Type == COSTUME) return Init_Costume_Detail_Tap();
                                              Init_Equipment_Enchant_Tap();
                                            }});
}
