#include "screens/equipment/equipment_grid.h"

#include <cmath>

#include "rules/random_options.h"
#include "screens/widgets/effect_text.h"
#include "screens/widgets/item_display.h"

REGISTER_COMPONENT(GearGrid);

using namespace equipment;
using rules::GearKind;

namespace {

constexpr int kFirstAncient = 35;  // the first Ancient piece lies this far above its group's first item

// A grid of four columns.
constexpr int kColumns = 4;
constexpr float kRowGap = 16;  // as the template has it

const cCostumeData* CostumeRow(eItemType item) {
  return Tables().Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, item);
}

// Some option slot of the item is still waiting for its first roll.
bool HasEmptyOption(const EquipItemData& item, size_t slots) {
  for (size_t index = 0; index < slots; ++index) {
    if (index >= item.OptionEffect.size() || item.OptionEffect[index].EffectType == eEffectType::ET_None) return true;
  }
  return false;
}

// Every slot that the piece or ring has opened counts, rolled or not: the options page shows an unrolled one as an
// empty option waiting for its roll.
bool HasEmptyOption(const EquipItemData& item, GearKind kind) {
  const rules::OptionOwner owner{
      .kind = kind == GearKind::Ring ? rules::OptionOwnerKind::Ring : rules::OptionOwnerKind::Equipment,
      .item = item.ItemType};
  const auto open = static_cast<size_t>(std::max(rules::OpenOptionSlots(Tables(), Store(), owner), 0));
  return HasEmptyOption(item, std::max(open, item.OptionEffect.size()));
}

// The group's first item type, from which its items count up.
eItemType FirstOf(eItemGroupType group) {
  for (const cItem& row : Tables().Item_DataTable.Item) {
    if (row.ItemGroupType == group) return row.ItemType;
  }
  return eItemType::IT_None;
}

}  // namespace

// The group's items in the order of their tables; those without a row of the catalogue are left out.
std::vector<const cItem*> GearGrid::GroupItems() const {
  std::vector<const cItem*> items;
  const auto add = [&](eItemType item) {
    if (const cItem* row = rules::ItemRow(Tables(), item)) items.push_back(row);
  };
  switch (Selected().kind()) {
    case GearKind::Equipment:
      for (const auto& row : Tables().Equipment_DataTable.EquipmentBaseData) {
        if (row.ItemGroupType == Selected().group) add(row.ItemType);
      }
      break;
    case GearKind::Ring:
      for (const auto& row : Tables().Ring_DataTable.RingBase) {
        if (row.ItemGroupType == Selected().group) add(row.ItemType);
      }
      break;
    case GearKind::Costume:
      for (const auto& row : Tables().Costume_DataTable.CostumeData) {
        if (row.ItemGroupType == Selected().group) add(row.ItemType);
      }
      break;
  }
  return items;
}

bool GearGrid::RarityCheck() const {
  if (Selected().kind() != GearKind::Equipment) return false;
  const auto first = static_cast<int>(FirstOf(Selected().group));
  return Selected().Owned(static_cast<eItemType>(first + kFirstAncient)) != nullptr;
}

void GearGrid::Fill() {
  Equiped_NumSave = 0;
  Merge_All_Equip = false;
  const std::vector<const cItem*> items = GroupItems();
  Scroll_Limitation = static_cast<int>(items.size()) / kColumns;
  const bool costumes = Selected().kind() == GearKind::Costume;
  const auto& cells = costumes ? Costume_List : Main_List;
  for (size_t index = 0; index < cells.size(); ++index) {
    EQUIPMENT_LIST_Script& cell = *cells[index];
    cell.SetActive(index < items.size());
    if (index >= items.size()) continue;
    const cItem& item = *items[index];
    cell.Equipment_ItemType = item.ItemType;
    screens::DrawItem(item, *cell.Equip_Icon, *cell.Icon_Background);
    cell.Block_Img_OJ->SetSprite(item.ItemImg);
    for (Node* star : cell.Star_OJ) star->SetActive(false);
    for (Node* star : cell.Vov_Star_OJ) star->SetActive(false);
    cell.Weapon_LT_Grade->SetText({});
    if (costumes) {
      FillCostumeCell(cell, *CostumeRow(item.ItemType), true);
      continue;
    }
    const cEquipmentBaseData* base = rules::EquipmentRow(Tables(), item.ItemType);
    if (base && base->EquipmentRarity == eEquipmentRarity::ER_Antiquity && !RarityCheck()) cell.SetActive(false);
    FillGearCell(cell);
  }
  if (costumes) return Additional_Effect_OJ->SetActive(false);
  Additional_Effect_OJ->SetActive(true);
  ShowPossession();
  ShowMergeAll();
}

// Every piece of the group merges at once while one of them has the copies for it.
// Rings merge at once, over all colours, while one rarity has the copies for a merge.
void GearGrid::ShowMergeAll() const {
  const bool rings = Selected().kind() == GearKind::Ring;
  Merge_All_Button_Equip->SetActive(!rings);
  Merge_All_Button_Equip->SetInteractable(Merge_All_Equip);
  Merge_All_Dot_Equip->SetActive(Merge_All_Equip);
  Merge_All_Button_Ring->SetActive(rings);
  bool ring_merges = false;
  for (const auto& [rarity, owned] : rules::RingsByRarity(Tables(), Store())) {
    ring_merges =
        ring_merges || (rules::IsRingRarityMergeable(Tables(), rarity) && owned >= GameConst::RING_MERGE_COST);
  }
  Merge_All_Button_Ring->SetInteractable(ring_merges);
  Merge_All_Dot_Ring->SetActive(ring_merges);
}

void GearGrid::Refresh() {
  Equiped_NumSave = 0;
  Merge_All_Equip = false;
  const bool costumes = Selected().kind() == GearKind::Costume;
  for (EQUIPMENT_LIST_Script* cell : costumes ? Costume_List : Main_List) {
    if (cell->Equipment_ItemType == eItemType::IT_None) continue;
    if (costumes) {
      if (const cCostumeData* row = CostumeRow(cell->Equipment_ItemType)) FillCostumeCell(*cell, *row, false);
      continue;
    }
    // An Antiquity piece appears once its group's first Ancient piece is owned.
    if (!cell->node()->active() && Selected().kind() == GearKind::Equipment && RarityCheck()) cell->SetActive(true);
    FillGearCell(*cell);
  }
  if (costumes) return;
  ShowPossession();
  ShowMergeAll();
}

// The texts and marks of an equipment or ring cell from the account.
void GearGrid::FillGearCell(EQUIPMENT_LIST_Script& cell) {
  const eItemType item = cell.Equipment_ItemType;
  const std::shared_ptr<EquipItemData> owned = Selected().Owned(item);
  const cItem* row = rules::ItemRow(Tables(), item);
  const bool ring = Selected().kind() == GearKind::Ring;
  cell.Weapon_LB_Grade->SetText(!ring && row ? screens::GradeText(*row) : std::string{});
  cell.Equiped_Img_OJ->SetActive(false);
  cell.Costume_Equiped_Img_OJ->SetActive(false);
  cell.Dot_OJ->SetActive(false);
  cell.Block_Img_OJ->SetActive(!owned);
  if (!owned) {
    cell.Weapon_Level->SetText({});
    cell.Weapon_Amount->SetText({});
    return;
  }
  if (ring) {
    for (size_t star = 0; star < cell.Star_OJ.size(); ++star) {
      cell.Star_OJ[star]->SetActive(static_cast<int>(star) < owned->Grade);
    }
  }
  cell.Weapon_Level->SetText(UiText(kLevelText, owned->Level));
  cell.Weapon_Amount->SetText(UiText(kNumberText, owned->Amount));
  if (Store().Return_EquipedItem(Selected().group) == item) {
    cell.Equiped_Img_OJ->SetActive(true);
    const auto& cells = Main_List;
    for (size_t index = 0; index < cells.size(); ++index) {
      if (cells[index].get() == &cell) Equiped_NumSave = static_cast<int>(index);
    }
  }
  cell.Dot_OJ->SetActive(GearBadge(*owned));
}

// Whether an owned piece or ring has something to do: a merge, a better piece than the one worn, a grade to raise,
// or an option slot still to roll.
bool GearGrid::GearBadge(const EquipItemData& owned) {
  const eItemType mounted = Store().Return_EquipedItem(Selected().group);
  if (Selected().kind() == GearKind::Ring) {
    const cRingBase* row = rules::RingRow(Tables(), owned.ItemType);
    if (!row) return false;
    const cRingGradeLevel* grade = rules::RingGradeRow(Tables(), row->EquipmentRarity, owned.Grade);
    if (grade && grade->MaxLevel == owned.Level &&
        rules::RingGradeRow(Tables(), row->EquipmentRarity, owned.Grade + 1) &&
        owned.Amount >= grade->GradeUpMaterialCost) {
      return true;
    }
    const cRingBase* worn = rules::RingRow(Tables(), mounted);
    if (!worn || worn->EquipmentRarity < row->EquipmentRarity) return true;
    return HasEmptyOption(owned, GearKind::Ring);
  }
  const cEquipmentBaseData* row = rules::EquipmentRow(Tables(), owned.ItemType);
  if (!row) return false;
  const bool enough = owned.Amount >= row->CostNum;
  if (enough && row->EquipmentRarity <= eEquipmentRarity::ER_Legend) {
    Merge_All_Equip = true;
    return true;
  }
  if (mounted < owned.ItemType) return true;
  const auto next = static_cast<eItemType>(static_cast<int>(owned.ItemType) + 1);
  if (enough && row->EquipmentRarity > eEquipmentRarity::ER_Legend && rules::EquipmentRow(Tables(), next)) return true;
  return HasEmptyOption(owned, GearKind::Equipment);
}

void GearGrid::FillCostumeCell(EQUIPMENT_LIST_Script& cell, const cCostumeData& row, bool built) {
  const eItemType item = cell.Equipment_ItemType;
  const std::shared_ptr<EquipItemData> owned = Selected().Owned(item);
  cell.Weapon_LB_Grade->SetText({});
  cell.Weapon_Level->SetText({});
  cell.Weapon_Amount->SetText({});
  cell.Block_Img_OJ->SetActive(!owned);
  cell.Equiped_Img_OJ->SetActive(false);
  cell.Costume_Equiped_Img_OJ->SetActive(false);
  if (!owned) return cell.Dot_OJ->SetActive(false);
  // A drawn grid leaves a look's amount out; a refresh writes it in.
  if (!built) cell.Weapon_Amount->SetText(UiText(kNumberText, owned->Amount));
  cell.Equiped_Img_OJ->SetActive(Store().Equipped(Selected().slot().slot) == item);
  const auto& fresh =
      Selected().group == eItemGroupType::IGT_WeaponCostume ? Store().New_WeaponCostume_List : Store().New_Costume_List;
  const bool is_new = std::ranges::find(fresh, item) != fresh.end();
  // A look with option slots is marked while one of them waits for its roll; one without keeps the mark of a new one.
  if (built || !cell.Dot_OJ->active()) cell.Dot_OJ->SetActive(is_new);
  if (row.OptionSlotCount > 0 && (built || !is_new)) {
    cell.Dot_OJ->SetActive(HasEmptyOption(*owned, static_cast<size_t>(row.OptionSlotCount)));
  }
}

void GearGrid::RefreshItem(eItemType item) {
  for (EQUIPMENT_LIST_Script* cell : Main_List) {
    if (cell->Equipment_ItemType != item) continue;
    if (const auto owned = Selected().Owned(item)) {
      cell->Weapon_Level->SetText(UiText(kLevelText, owned->Level));
      cell->Weapon_Amount->SetText(UiText(kNumberText, owned->Amount));
    }
    break;
  }
  Additional_Effect_OJ->SetActive(true);
  ShowPossession();
}

// The summed possession effect of the group's kind, named by the group's first item.
void GearGrid::ShowPossession() {
  const eItemType first = Main_List.at(0)->Equipment_ItemType;
  eEffectType effect = eEffectType::ET_None;
  float value = 0;
  if (Selected().kind() == GearKind::Ring) {
    if (const cRingBase* row = rules::RingRow(Tables(), first)) effect = row->Owned_BasicAbility1;
    value = Hero().Return_RingPossesion_Attribute(effect);
  } else if (const cEquipmentBaseData* row = rules::EquipmentRow(Tables(), first)) {
    effect = row->BasicPossessionAbility;
    value = Hero().Return_EquipPossesion_Attribute(effect);
  }
  Additional_Attribute_Text->SetText(screens::EffectName(effect));
  const bool plain = UI_Manager_Script::Effect_EnumChecker(effect);
  Additional_Attribute_Value_Text->SetText(
      plain ? UiText(kNumberText, String_Script::Format(STRING_FORMAT::INTEGER_1, value))
            : UiText(kPercentText, String_Script::Format(STRING_FORMAT::FLOAT_2, value * 100)));
}

// Leads the window with the worn item's row; near the end of the grid, where a row at the top would leave the
// window part empty, the last rows fill it instead. The window is four whole rows high, so that the end of the grid,
// where the offset of 3.8 rows from the last is held, leaves a whole row at the top as well.
void GearGrid::ScrollToWorn() const {
  Costume_Scroll->SetOffset({Costume_Scroll->offset().x, 0});
  const int p = Equiped_NumSave / kColumns;
  const int last = Scroll_Limitation;
  float y = static_cast<float>(p);
  if (p == last - 1 || p == last) {
    y = static_cast<float>(last - 2);
  } else if (p > last - 4) {
    y = static_cast<float>(last) - 3.8f;
  }
  const float RectHeight = std::floor(Main_List.at(0)->node()->rect()->height()) + kRowGap;
  const float end = Main_Scroll->content()->height() - Main_Scroll->viewport()->height();
  Main_Scroll->SetOffset({Main_Scroll->offset().x, std::clamp(y * RectHeight, 0.f, std::max(end, 0.f))});
}

void GearGrid::OnCreate() {
  for (const auto* cells : {&Main_List, &Costume_List}) {
    for (EQUIPMENT_LIST_Script* cell : *cells) {
      cell->Equipment_Button->clicked.Add(this, [this, cell] { picked(cell->Equipment_ItemType); });
    }
  }
}

void GearGrid::ShowArea(int tab) const {
  SetAllActive(ContentsArea_Diff, false);
  if (tab >= 0 && tab <= 2) ContentsArea_Diff.at(tab == 2 ? 1 : 0)->SetActive(true);
}

void GearGrid::Mark(eItemType item) {
  const bool costume_group = Selected().kind() == GearKind::Costume;
  const auto& cells = costume_group ? Costume_List : Main_List;
  for (size_t index = 0; index < cells.size(); ++index) {
    EQUIPMENT_LIST_Script& cell = *cells[index];
    const bool chosen = cell.node()->active() && cell.Equipment_ItemType == item;
    cell.Click_Img_OJ->SetActive(chosen);
    if (!chosen) continue;
    listNum = static_cast<int>(index);
    const bool weapon_looks = Selected().group == eItemGroupType::IGT_WeaponCostume;
    auto& fresh = weapon_looks ? Store().New_WeaponCostume_List : Store().New_Costume_List;
    // A new weapon look loses its badge at once; a new body look keeps it until the grid is drawn again.
    if (std::erase(fresh, item) > 0 && weapon_looks) cell.Dot_OJ->SetActive(false);
  }
}

void GearGrid::ClearMarks() const {
  for (EQUIPMENT_LIST_Script* cell : Main_List) cell->Click_Img_OJ->SetActive(false);
}

void GearGrid::ShowMarkedLevel(int level) const {
  if (listNum >= 0) Main_List.at(static_cast<size_t>(listNum))->Weapon_Level->SetText(UiText(kLevelText, level));
}

eItemType GearGrid::FirstShown() const {
  const EQUIPMENT_LIST_Script& first = *Main_List.at(0);
  return first.node()->active() ? first.Equipment_ItemType : eItemType::IT_None;
}
