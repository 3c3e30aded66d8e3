/*
 * Draws the details of the selected gear: a header for equipment and rings, and a panel with
 * header, effects and option slots for costumes. Both read the selection that the gear screen
 * shares with its pages, and look up names, rarity and effects in the tables. They change widgets
 * only, not the account, so they have to be called again after the selection or the owned item
 * changes. An item without a table row ends the drawing early.
 */
#include "screens/equipment/equipment_detail.h"

#include "foundation/text_keys/ui.h"
#include "screens/widgets/item_display.h"

REGISTER_COMPONENT(GearHeader);
REGISTER_COMPONENT(CostumePanel);

using namespace equipment;

namespace {

constexpr std::string_view kNoRarityColour = "#C8C8C8";

// The fallback applies when the colour table has no row for the rarity; the header passes a light
// grey.
Color RarityColour(eEquipmentRarity rarity, std::string_view fallback) {
  const auto* row = Tables().Color_DataTable.ItemRarityColor.Find(&cItemRarityColor::EquipmentRarity, rarity);
  return UI_Manager_Script::Image_Color_Parsing(row ? std::string_view{row->ItemRarityColorCode} : fallback);
}

}  // namespace

void GearHeader::Show() const {
  const GearSelection& selected = Selected();
  const cItem* item = rules::ItemRow(Tables(), selected.item);
  if (!item) return;
  // The header is reused for every item, so dot, stars and amount are cleared first. What the
  // branches below do not set stays blank instead of showing the last item's values.
  Equipment_Equip_Dot_OJ->SetActive(false);
  EQUIPMENT_LIST_Script& face = *Equipment_Info;
  screens::DrawItem(*item, *face.Equip_Icon, *face.Icon_Background);
  face.Block_Img_OJ->SetActive(false);
  for (Node* star : face.Star_OJ) star->SetActive(false);
  face.Weapon_Amount->SetText({});
  face.Weapon_LB_Grade->SetText({});
  Equipment_Name_Text->SetText(Localize::Format("ITEM", item->ItemName));
  Equipment_Rarity_Text->SetText(Localize::Format("ETC", item->ItemRarity));
  const bool ring = selected.kind() == rules::GearKind::Ring;
  if (ring) {
    const cRingBase* row = rules::RingRow(Tables(), selected.item);
    Equipment_Rarity->SetColor(RarityColour(row ? row->EquipmentRarity : eEquipmentRarity{}, kNoRarityColour));
    // Rings carry no grade text; their grade is shown as stars further down.
    face.Weapon_LT_Grade->SetText({});
  } else {
    const cEquipmentBaseData* row = rules::EquipmentRow(Tables(), selected.item);
    Equipment_Rarity->SetColor(RarityColour(row ? row->EquipmentRarity : eEquipmentRarity{}, kNoRarityColour));
    face.Weapon_LT_Grade->SetText(screens::GradeText(*item));
  }
  const EquipItemData* owned = selected.owned.get();
  Equipment_Unowned_OJ->SetActive(!owned);
  Equipment_Worn_OJ->SetActive(owned != nullptr);
  // For an unowned item the work ends here: no level, the equip button dead and its cover shown.
  // Everything below may rely on owned being set.
  if (!owned) {
    Equipment_Level->SetText({});
    Equipment_Equip_Button->SetInteractable(false);
    Equipment_Block_Button->SetActive(true);
    return;
  }
  if (ring) {
    for (size_t star = 0; star < face.Star_OJ.size(); ++star) {
      // A grade of 3 lights the stars 0, 1 and 2. The cast keeps the comparison between signed
      // numbers.
      face.Star_OJ[star]->SetActive(static_cast<int>(star) < owned->Grade);
    }
  }
  ShowLevel(owned->Level);
  face.Weapon_Amount->SetText(UiText(kNumberText, BigInteger_Script::BigInteger_Text_1(owned->Amount)));
  ShowEquipButton(Store().Return_EquipedItem(selected.group));
}

// Separate from Show so that the gear screen can update the number alone while levels are being
// raised.
void GearHeader::ShowLevel(int level) const { Equipment_Level->SetText(UiText(kLevelText, level)); }

// The worn item cannot be put on again; a better one than the worn is marked.
void GearHeader::ShowEquipButton(eItemType mounted) const {
  const bool worn = mounted == Selected().item;
  Equipment_Equip_Button->SetInteractable(!worn);
  Equipment_Block_Button->SetActive(worn);
  // Better means a higher enum value, so items of a group must be declared in rising order. Worn 5
  // against selected 7 shows the mark; 7 against 7 does not.
  Equipment_Equip_Dot_OJ->SetActive(mounted < Selected().item);
}

void CostumePanel::ShowHeader() const {
  const GearSelection& selected = Selected();
  const cItem* item = rules::ItemRow(Tables(), selected.item);
  if (!item) return;
  Costume_Info->Weapon_Amount->SetText({});
  Costume_Info->Weapon_LT_Grade->SetText({});
  Costume_Name_Text->SetText(Localize::Format("ITEM", item->ItemName));
  screens::DrawItem(*item, *Costume_Info->Equip_Icon, *Costume_Info->Icon_Background);
  const bool worn = Store().Equipped(selected.slot().slot) == selected.item;
  Costume_Equip_Button->SetInteractable(selected.owned && !worn);
  // The cover marks only a costume that is not owned. A worn one merely has its button disabled,
  // unlike in GearHeader, where wearing also shows the cover.
  Costume_Block_Button->SetActive(!selected.owned);
}

void CostumePanel::ShowDetails() const {
  Default_Costume_Text_OJ->SetActive(false);
  const cCostumeData* row = Tables().Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, Selected().item);
  if (!row) return;
  // The first effect decides for the whole costume: if it is ET_None, all lines are hidden and the
  // default text appears instead.
  const bool has_effects = row->OwnedEffect[0].Type != eEffectType::ET_None;
  Default_Costume_Text_OJ->SetActive(!has_effects);
  for (size_t index = 0; index < Costume_Effect_Text_List.size(); ++index) {
    EFFECT_LIST_Script& line = *Costume_Effect_Text_List[index];
    // Read for each line, even a hidden one, so the list must not have more lines than the row has
    // effects.
    const EffectValue& effect = row->OwnedEffect.at(index);
    line.SetActive(has_effects);
    if (!has_effects) continue;
    line.Show_Effect(effect.Type, true);
    line.Set_CurrentValue(effect.Value);
    line.Set_Null_Next();
  }
  // Raised to at least 0 before the cast, since -1 as an unsigned number would be huge and show
  // every line.
  const auto slots = static_cast<size_t>(std::max(row->OptionSlotCount, 0));
  const EquipItemData* owned = Selected().owned.get();
  Costume_Enchant_Dot_OJ->SetActive(false);
  for (size_t index = 0; index < Costume_Enchant_Effect_List.size(); ++index) {
    ENCHANT_LIST_Script& line = *Costume_Enchant_Effect_List[index];
    line.SetActive(index < slots);
    if (index >= slots) continue;
    if (!owned) {
      // Players see slots counted from 1, so index 0 is announced as slot 1.
      line.Init_No_Data(ui_text::kNoOptionSlotText, static_cast<int>(index) + 1);
      continue;
    }
    // A slot that has never been rolled shows as an empty option.
    const auto& options = owned->OptionEffect;
    // With 3 slots and 2 stored options, index 2 gets an empty option.
    line.Option = index < options.size() ? options[index] : OptionEffect{};
    line.Init_Listing();
    // One empty slot of an owned costume is enough for the dot, which was switched off before the
    // loop.
    if (line.Option.EffectType == eEffectType::ET_None) Costume_Enchant_Dot_OJ->SetActive(true);
  }
  Costume_Enchant_Area->SetActive(slots > 0);
  Costume_Enchant_Button->SetInteractable(owned && slots > 0);
}
