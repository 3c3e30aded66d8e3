// The panel of the selected item: its header and equip button, the costume page and the ring's set.
#include "screens/equipment/equipment_popup.h"
#include "screens/equipment/shorthand.h"
#include "screens/widgets/item_display.h"

using namespace equipment;
using enum ITEM_INFOMATION;
using rules::GearKind;

namespace {

constexpr int kSetPiecesText = 317;
constexpr int kNoOptionSlotText = 648;
constexpr std::string_view kNoRarityColour = "#C8C8C8";

Color RarityColour(eEquipmentRarity rarity, std::string_view fallback) {
  const auto* row = Tables().Color_DataTable.ItemRarityColor.Find(&cItemRarityColor::EquipmentRarity, rarity);
  return UI_Manager_Script::Image_Color_Parsing(row ? std::string_view{row->ItemRarityColorCode} : fallback);
}

}  // namespace

void EQUIPMENT_POPUP_Script::Init_Equipment_Info(eItemType item) {
  if (item != Selected_Itemtype) Effect_Off();
  Selected_Itemtype = item;
  Hub().Selected_Itemtype = item;
  Merge_amount = 0;
  Default_Costume_Text_OJ->SetActive(false);
  Current_Inhand = Owned(item);
  const bool costume = Show_Information_Type == COSTUME;
  Weapon_Detail_OJ->SetActive(!costume);
  Costume_Detail_OJ->SetActive(costume);
  SetAllActive(Right_Button_List_OJ, false);
  Right_Button_List_OJ.at(static_cast<size_t>(Show_Information_Type))->SetActive(true);
  Init_Equipment_Basic_Info();
  if (costume) return Init_Costume_Detail_Tap();
  Init_Equipment_Upgrade_Tap();
  Init_Equipment_Merge_Tap();
  Init_Equipment_Enchant_Tap();
  ShowRightPage();
}

void EQUIPMENT_POPUP_Script::Init_Equipment_Basic_Info() {
  const cItem* item = rules::ItemRow(Tables(), Selected_Itemtype);
  if (!item) return;
  SetAllActive(Tab_List_Dot_Equip, false);
  Equipment_Equip_Dot_OJ->SetActive(false);
  if (Show_Information_Type == COSTUME) {
    Tab_Block_OJ->SetActive(false);
    Costume_Info->Weapon_Amount->SetText({});
    Costume_Info->Weapon_LT_Grade->SetText({});
    Costume_Name_Text->SetText(Localize::Format("ITEM", item->ItemName));
    screens::DrawItem(*item, *Costume_Info->Equip_Icon, *Costume_Info->Icon_Background);
    const bool worn = Store().Equipped(Group().slot) == Selected_Itemtype;
    Costume_Equip_Button->SetInteractable(Current_Inhand && !worn);
    Costume_Block_Button->SetActive(!Current_Inhand);
    Costume_Worn_OJ->SetActive(Current_Inhand && worn);
    return;
  }
  EQUIPMENT_LIST_Script& face = *Equipment_Info;
  screens::DrawItem(*item, *face.Equip_Icon, *face.Icon_Background);
  face.Block_Img_OJ->SetActive(false);
  for (Node* star : face.Star_OJ) star->SetActive(false);
  face.Weapon_Amount->SetText({});
  face.Weapon_LB_Grade->SetText({});
  Equipment_Name_Text->SetText(Localize::Format("ITEM", item->ItemName));
  Equipment_Rarity_Text->SetText(Localize::Format("ETC", item->ItemRarity));
  const bool ring = Show_Information_Type == ACCESSORRY;
  if (ring) {
    const cRingBase* row = rules::RingRow(Tables(), Selected_Itemtype);
    Equipment_Rarity->SetColor(RarityColour(row ? row->EquipmentRarity : eEquipmentRarity{}, kNoRarityColour));
    face.Weapon_LT_Grade->SetText({});
  } else {
    const cEquipmentBaseData* row = rules::EquipmentRow(Tables(), Selected_Itemtype);
    Equipment_Rarity->SetColor(RarityColour(row ? row->EquipmentRarity : eEquipmentRarity{}, kNoRarityColour));
    face.Weapon_LT_Grade->SetText(screens::GradeText(*item));
  }
  Tab_Block_OJ->SetActive(!Current_Inhand);
  Equipment_Unowned_OJ->SetActive(!Current_Inhand);
  Equipment_Worn_OJ->SetActive(Current_Inhand != nullptr);
  if (!Current_Inhand) {
    Equipment_Level->SetText({});
    Equipment_Equip_Button->SetInteractable(false);
    Equipment_Block_Button->SetActive(true);
    return TutorialOnItem();
  }
  if (ring) {
    for (size_t star = 0; star < face.Star_OJ.size(); ++star) {
      face.Star_OJ[star]->SetActive(static_cast<int>(star) < Current_Inhand->Grade);
    }
  }
  Equipment_Level->SetText(UiText(kLevelText, Current_Inhand->Level));
  face.Weapon_Amount->SetText(UiText(kNumberText, BigInteger_Script::BigInteger_Text_1(Current_Inhand->Amount)));
  ShowEquipButton(Store().Return_EquipedItem(Selected_ItemGroup));
  TutorialOnItem();
}

// The worn item cannot be put on again; a better one than the worn is marked.
void EQUIPMENT_POPUP_Script::ShowEquipButton(eItemType mounted) {
  const bool worn = mounted == Selected_Itemtype;
  Equipment_Equip_Button->SetInteractable(!worn);
  Equipment_Block_Button->SetActive(worn);
  Equipment_Equip_Dot_OJ->SetActive(mounted < Selected_Itemtype);
}

void EQUIPMENT_POPUP_Script::Init_Costume_Detail_Tap() {
  const cCostumeData* row = Tables().Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, Selected_Itemtype);
  if (!row) return;
  const bool has_effects = row->OwnedEffect[0].Type != eEffectType::ET_None;
  Default_Costume_Text_OJ->SetActive(!has_effects);
  for (size_t index = 0; index < Costume_Effect_Text_List.size(); ++index) {
    EFFECT_LIST_Script& line = *Costume_Effect_Text_List[index];
    const EffectValue& effect = row->OwnedEffect.at(index);
    line.SetActive(has_effects);
    if (!has_effects) continue;
    line.Show_Effect(effect.Type, true);
    line.Set_CurrentValue(effect.Value);
    line.Set_Null_Next();
  }
  const auto slots = static_cast<size_t>(std::max(row->OptionSlotCount, 0));
  Costume_Enchant_Dot_OJ->SetActive(false);
  for (size_t index = 0; index < Costume_Enchant_Effect_List.size(); ++index) {
    ENCHANT_LIST_Script& line = *Costume_Enchant_Effect_List[index];
    line.SetActive(index < slots);
    if (index >= slots) continue;
    if (!Current_Inhand) {
      line.Init_No_Data(kNoOptionSlotText, static_cast<int>(index) + 1);
      continue;
    }
    // A slot that has never been rolled shows as an empty option.
    const auto& options = Current_Inhand->OptionEffect;
    line.Option = index < options.size() ? options[index] : OptionEffect{};
    line.Init_Listing();
    if (line.Option.EffectType == eEffectType::ET_None) Costume_Enchant_Dot_OJ->SetActive(true);
  }
  Costume_Enchant_Area->SetActive(slots > 0);
  Costume_Enchant_Button->SetInteractable(Current_Inhand && slots > 0);
}

void EQUIPMENT_POPUP_Script::Set_Info() {
  RingSetPanel& panel = *Set_OJ;
  const cRingSetGroup* set = Tables().Ring_DataTable.RingSetGroup.Find(&cRingSetGroup::ItemType, Selected_Itemtype);
  SetAllActive(panel.GradeStars, false);
  const auto clear_lines = [&] {
    for (size_t line = 0; line < panel.Set_Piece_text.size(); ++line) {
      panel.Set_Piece_text[line]->SetText({});
      panel.Set_Ability_Texts[line]->Set_Null_Both();
      panel.Set_Ability_Texts[line]->SetActive(false);
    }
  };
  if (!set) {
    panel.SetActive(false);
    return clear_lines();
  }
  for (size_t star = 0; star < panel.GradeStars.size(); ++star) {
    panel.GradeStars[star]->SetActive(static_cast<int>(star) < CurrentGrade);
  }
  panel.SetActive(true);
  panel.Set_Name_Text->SetText(Localize::Format("NAME", set->SetName));
  // Each line shows what one more worn ring of the set adds, so the old grade's lines never stay behind.
  clear_lines();
  size_t line = 0;
  for (const cRingSetAbility& row : Tables().Ring_DataTable.RingSetAbility) {
    if (row.RingGrade != CurrentGrade || row.SetItemGroup != set->SetItemGroup) continue;
    if (line >= panel.Set_Piece_text.size()) break;
    panel.Set_Piece_text[line]->SetText(UiText(kSetPiecesText, row.MountingCount));
    EFFECT_LIST_Script& effect = *panel.Set_Ability_Texts[line];
    effect.Show_Effect(row.MT_SetAbility.at(line).Type, true);
    effect.Set_CurrentValue(row.MT_SetAbility.at(line).Value);
    effect.Set_Null_Next();
    ++line;
  }
}
