// Putting gear on, by hand and by combat power, and raising its level by taps and by holding the button.
#include <fmt/format.h>

#include "foundation/debug.h"
#include "protocol/reply.h"
#include "rules/amounts.h"
#include "screens/equipment/equipment_popup.h"
#include "screens/equipment/shorthand.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/item_display.h"
#include "stats/rebuilds.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/hold_button.h"

using namespace equipment;
using enum ITEM_INFOMATION;
using rules::GearKind;

namespace {

constexpr std::string_view kEquipSound = "Sound_Equip";
constexpr std::string_view kLevelUpSound = "Sound_Equipment_LevelUp";
constexpr std::string_view kRingGradeSound = "Sound_Ring_LevelUp";
// The grades that ring sets have effects at.
constexpr int kFirstSetGrade = 3;
constexpr int kTopSetGrade = 6;

// Equipment rows in their places: the first two worn effects, the effect of owning it, the third worn effect.
constexpr int kPossessionRow = 2;
constexpr int kWornRowOf[] = {0, 1, 3};

const cEquipmentEnchantData* EnchantRow(eItemType item) {
  return Tables().Equipment_DataTable.EquipmentEnchantData.Find(&cEquipmentEnchantData::ItemType, item);
}

const cRingEnchant* RingEnchantRow(eItemType item) {
  return Tables().Ring_DataTable.RingEnchant.Find(&cRingEnchant::ItemType, item);
}

int64_t Stones() { return Store().Get_Currency(eItemType::IT_EnchantStone); }

float Grown(float value, float rate, int level) { return value + value * rate * static_cast<float>(level); }

// The effect of owning a piece, written to three decimals where it is a share.
std::string PossessionText(eEffectType effect, float value) {
  if (UI_Manager_Script::Effect_EnumChecker(effect)) {
    return UiText(kNumberText, String_Script::Format(STRING_FORMAT::FLOAT_2, value));
  }
  return UiText(kPercentText, fmt::format("{:.3f}", value * 100));
}

MAIN_R_UI_Script* Hud() { return MAIN_R_UI_Script::Instance(); }

// Why no level can be taken now.
constexpr int kMaxLevelText = 11026;

void ShowCapped(const GearLevelPage& page, int key) {
  page.Capped_Text->SetText(UiText(key));
  page.Capped_Text->SetActive(true);
}

}  // namespace

void EQUIPMENT_POPUP_Script::Init_Equipment_Upgrade_Tap() {
  for (GearLevelPage* page : {Equip_Level_Page.get(), Ring_Level_Page.get()}) {
    page->LevelUp_Page->SetActive(false);
    page->Material_Page->SetActive(false);
    page->Capped_Text->SetActive(false);
  }
  Grade_Benefit_OJ->SetActive(false);
  if (Show_Information_Type == ACCESSORRY) {
    const cRingBase* base = rules::RingRow(Tables(), Selected_Itemtype);
    if (!base) return;
    auto& rows = Ring_Level_Page->Effect_Rows;
    rows.at(0)->Show_Effect(base->MT_BasicAbility1, true);
    rows.at(1)->Show_Effect(base->Owned_BasicAbility1, true);
    if (!Current_Inhand) {
      CurrentGrade = kFirstSetGrade;
      ShowRingLevels(0, -1, 0, 0);
      return Set_Info();
    }
    const int level = Current_Inhand->Level;
    const int grade = Current_Inhand->Grade;
    CurrentGrade = std::max(grade, kFirstSetGrade);
    Set_Info();
    const cRingGradeLevel* cap = rules::RingGradeRow(Tables(), base->EquipmentRarity, grade);
    if (cap && level != cap->MaxLevel) {
      ShowRingLevels(level, level + 1, grade, grade);
      return ShowLevelPage(level);
    }
    const cRingGradeLevel* next = rules::RingGradeRow(Tables(), base->EquipmentRarity, grade + 1);
    ShowRingLevels(level, next ? level : -1, grade, grade + 1);
    if (!cap || !next) return ShowCapped(*Ring_Level_Page, kMaxLevelText);
    ShowGradePage(*cap, *next);
  }
  const cEquipmentBaseData* base = rules::EquipmentRow(Tables(), Selected_Itemtype);
  if (!base) return;
  auto& rows = Equip_Level_Page->Effect_Rows;
  for (size_t effect = 0; effect < std::size(kWornRowOf); ++effect) {
    rows.at(kWornRowOf[effect])->Show_Effect(base->BasicMountingAbility.at(effect).Type, true);
  }
  rows.at(kPossessionRow)->Show_Effect(base->BasicPossessionAbility, true);
  if (!Current_Inhand) return ShowEquipmentLevels(0, -1);
  const int level = Current_Inhand->Level;
  const bool capped = level >= base->MaxLevel;
  ShowEquipmentLevels(level, capped ? -1 : level + 1);
  if (capped) return ShowCapped(*Equip_Level_Page, kMaxLevelText);
  if (rules::WaitingSlot(Tables(), *Current_Inhand, level)) return ShowSlotPage();
  ShowLevelPage(level);
}

// The values at `level` and, unless `next_level` is negative, at `next_level` beside them.
void EQUIPMENT_POPUP_Script::ShowRingLevels(int level, int next_level, int grade, int next_grade) const {
  const cRingBase* base = rules::RingRow(Tables(), Selected_Itemtype);
  const cRingEnchant* enchant = RingEnchantRow(Selected_Itemtype);
  if (!base || !enchant) return;
  const auto worn = [&](int at, int of_grade) {
    return base->MT_BasicAbilityValue1 +
           enchant->MT_GradeIncreaseValue1 * base->MT_GradeAbilityValue1 * static_cast<float>(of_grade) +
           base->MT_BasicAbilityValue1 * enchant->MT_BasicIncreaseValue1 * static_cast<float>(at);
  };
  const auto owned = [&](int at) { return Grown(base->Owned_BasicAbilityValue1, enchant->Owned_IncreaseValue1, at); };
  EFFECT_LIST_Script& worn_row = *Ring_Level_Page->Effect_Rows.at(0);
  EFFECT_LIST_Script& owned_row = *Ring_Level_Page->Effect_Rows.at(1);
  worn_row.Set_CurrentValue(worn(level, grade));
  owned_row.Set_CurrentValue(owned(level));
  if (next_level < 0) {
    worn_row.Set_Null_Next();
    owned_row.Set_Null_Next();
    return;
  }
  worn_row.Set_NextValue(worn(next_level, next_grade));
  owned_row.Set_NextValue(owned(next_level));
}

void EQUIPMENT_POPUP_Script::ShowEquipmentLevels(int level, int next_level) const {
  const cEquipmentBaseData* base = rules::EquipmentRow(Tables(), Selected_Itemtype);
  const cEquipmentEnchantData* enchant = EnchantRow(Selected_Itemtype);
  if (!base || !enchant) return;
  auto& rows = Equip_Level_Page->Effect_Rows;
  for (size_t effect = 0; effect < std::size(kWornRowOf); ++effect) {
    EFFECT_LIST_Script& row = *rows.at(kWornRowOf[effect]);
    const float value = base->BasicMountingAbility.at(effect).Value;
    const float rate = enchant->BasicMountingAbilityIncrease.at(effect).Value;
    row.Set_CurrentValue(Grown(value, rate, level));
    if (next_level < 0) {
      row.Set_Null_Next();
    } else {
      row.Set_NextValue(Grown(value, rate, next_level));
    }
  }
  EFFECT_LIST_Script& owning = *rows.at(kPossessionRow);
  const eEffectType effect = base->BasicPossessionAbility;
  const auto owned = [&](int at) {
    return Grown(base->BasicPossessionAbilityValue, enchant->BasicPossessionAbilityIncreaseValue, at);
  };
  if (!Current_Inhand) {
    owning.Set_CurrentValue(owned(level));
  } else {
    owning.Current_Effect->SetText(PossessionText(effect, owned(level)));
  }
  if (next_level < 0) return owning.Set_Null_Next();
  owning.Next_Effect->SetText(PossessionText(effect, owned(next_level)));
}

// The level-up button and its cost at `level`, usable while the stones are enough.
void EQUIPMENT_POPUP_Script::ShowLevelPage(int level) const {
  GearLevelPage& page = LevelPage();
  const int64_t cost = rules::EnchantCost(Tables(), Kind(), Selected_Itemtype, level);
  const bool affordable = Stones() >= cost;
  page.LevelUp_Page->SetActive(true);
  page.Material_Text->SetText(screens::CostText(Stones(), cost));
  page.Upgrade_Button->SetActive(affordable);
  page.Upgrade_Button->SetInteractable(affordable);
  page.Upgrade_Dot->SetActive(affordable);
  page.Lack_Button->SetActive(!affordable);
  (Kind() == GearKind::Ring ? Tab_List_Dot_Accessory : Tab_List_Dot_Equip).at(0)->SetActive(affordable);
}

void ShowMaterial(GearMaterialRow& row, eItemType item, int64_t held, int64_t needed) {
  row.SetActive(true);
  if (const cItem* shown = rules::ItemRow(Tables(), item)) {
    screens::DrawItem(*shown, *row.Icon, *row.Frame);
    row.Grade->SetText(screens::GradeText(*shown));
  }
  row.Amount->SetText(screens::CostText(held, needed));
}

void EQUIPMENT_POPUP_Script::ShowMaterialsReady(bool ready) const {
  GearLevelPage& page = LevelPage();
  page.Material_Page->SetActive(true);
  page.Material_Button->SetActive(ready);
  page.Material_Dot->SetActive(ready);
  page.Material_Lack->SetActive(!ready);
  (Kind() == GearKind::Ring ? Tab_List_Dot_Accessory : Tab_List_Dot_Equip).at(0)->SetActive(ready);
}

// The materials that open the piece's waiting option slot, each against what is held.
void EQUIPMENT_POPUP_Script::ShowSlotPage() const {
  GearLevelPage& page = *Equip_Level_Page;
  for (GearMaterialRow* row : page.Material_Rows) row->SetActive(false);
  bool ready = true;
  const std::vector<ItemCount> materials = rules::SlotMaterials(Tables(), *Current_Inhand);
  for (size_t index = 0; index < materials.size() && index < page.Material_Rows.size(); ++index) {
    const ItemCount& material = materials[index];
    const int64_t held = rules::ItemAmount(Store(), material.Item);
    ShowMaterial(*page.Material_Rows[index], material.Item, held, material.Count);
    ready = ready && held >= material.Count;
  }
  ShowMaterialsReady(ready);
}

// The ring's own copies against the cost of its next grade, and what that grade brings.
void EQUIPMENT_POPUP_Script::ShowGradePage(const cRingGradeLevel& grade, const cRingGradeLevel& next) const {
  GearLevelPage& page = *Ring_Level_Page;
  for (GearMaterialRow* row : page.Material_Rows) row->SetActive(false);
  ShowMaterial(*page.Material_Rows.at(0), Selected_Itemtype, Current_Inhand->Amount, grade.GradeUpMaterialCost);
  ShowMaterialsReady(Current_Inhand->Amount >= grade.GradeUpMaterialCost);
  Set_OJ->SetActive(false);
  Grade_Benefit_OJ->SetActive(true);
  Benefit_Rows.at(0)->Set_MaxLevel_Ring(next.MaxLevel - grade.MaxLevel);
  const bool more_slots = next.OptionSlotCount > grade.OptionSlotCount;
  Benefit_Rows.at(1)->SetActive(more_slots);
  if (more_slots) {
    Benefit_Rows.at(1)->Set_Benefit_Ring();
  } else {
    Benefit_Rows.at(1)->Set_Null_Benefit();
  }
}

void EQUIPMENT_POPUP_Script::OnClick_Material_Upgrade() {
  if (!Current_Inhand || Kind() != GearKind::Equipment) return;
  if (AskSlotLevelUp(Selected_Itemtype) != ErrorCode::Success) return;
  PlaySound(kLevelUpSound);
  AfterGrowth(GearKind::Equipment);
}

void EQUIPMENT_POPUP_Script::OnClick_Ring_Material_Upgrade() {
  if (!Current_Inhand || Kind() != GearKind::Ring) return;
  if (AskRingGradeUp(Selected_Itemtype) != ErrorCode::Success) return;
  PlaySound(kRingGradeSound);
  AfterGrowth(GearKind::Ring);
}

void EQUIPMENT_POPUP_Script::AfterGrowth(GearKind kind) {
  Value_Increase = 0;
  screens::Replay(upgrade_Effect.get());
  RebuildAfterGrowth(Selected_Itemtype, kind, Group());
  Init_Equipment_Info(Selected_Itemtype);
  EquipmentList_Reset();
  Dot_Init();
  Dot_Operation();
}

void EQUIPMENT_POPUP_Script::OnClick_IncreaseCurrentGrade() {
  if (CurrentGrade >= kTopSetGrade) return;
  ++CurrentGrade;
  Set_Info();
}

void EQUIPMENT_POPUP_Script::OnClick_DecreaseCurrentGrade() {
  if (CurrentGrade <= kFirstSetGrade) return;
  --CurrentGrade;
  Set_Info();
}

// One level, taken on the store at once. The press ends at the first level that cannot be had.
bool EQUIPMENT_POPUP_Script::TakeLevelStep() {
  if (!Current_Inhand || Kind() == GearKind::Costume) return false;
  // A press never carries over to another item or kind: its steps so far go out first.
  if (Value_Increase > 0 && (held_item_ != Selected_Itemtype || held_kind_ != Kind())) return false;
  const eItemType item = Selected_Itemtype;
  const ErrorCode verdict = Kind() == GearKind::Ring ? held_rings_.Step({.ItemType = item, .Count = 1})
                                                     : held_equipment_.Step({.ItemType = item, .Count = 1});
  if (verdict != ErrorCode::Success) return false;
  held_item_ = item;
  held_kind_ = Kind();
  ++Value_Increase;
  PlaySound(kLevelUpSound);
  screens::Replay(upgrade_Effect.get());
  const int level = Current_Inhand->Level;
  Equipment_Level->SetText(UiText(kLevelText, level));
  if (listNum >= 0) Main_List.at(static_cast<size_t>(listNum))->Weapon_Level->SetText(UiText(kLevelText, level));
  // The page stays as it is until the press ends, since hiding the button would end the press.
  if (Kind() == GearKind::Ring) {
    const cRingBase* base = rules::RingRow(Tables(), item);
    const int grade = Current_Inhand->Grade;
    const cRingGradeLevel* cap = base ? rules::RingGradeRow(Tables(), base->EquipmentRarity, grade) : nullptr;
    const bool at_cap = !cap || level >= cap->MaxLevel;
    const bool higher = base && rules::RingGradeRow(Tables(), base->EquipmentRarity, grade + 1);
    ShowRingLevels(level, at_cap ? (higher ? level : -1) : level + 1, grade, at_cap ? grade + 1 : grade);
  } else {
    const cEquipmentBaseData* base = rules::EquipmentRow(Tables(), item);
    ShowEquipmentLevels(level, base && level < base->MaxLevel ? level + 1 : -1);
  }
  LevelPage().Material_Text->SetText(screens::CostText(Stones(), rules::EnchantCost(Tables(), Kind(), item, level)));
  return true;
}

void EQUIPMENT_POPUP_Script::SendLevels() {
  if (Value_Increase <= 0) return;
  const int count = std::exchange(Value_Increase, 0);
  const auto owned = Owned(held_item_);
  Debug::Log(fmt::format("{} , {} , {}", EnumName(held_item_), owned ? owned->Level : 0, count));
  if (held_kind_ == GearKind::Ring) {
    held_rings_.Send();
  } else {
    held_equipment_.Send();
    TutorialAfterLevels();
  }
  AfterLevels(held_item_, held_kind_);
}

void EQUIPMENT_POPUP_Script::RebuildAfterGrowth(eItemType item, GearKind kind, const rules::GearSlot& slot) {
  if (kind == GearKind::Ring) return stats::AfterRingGrowth(Hero());
  const bool worn = Store().Equipped(slot.slot) == item;
  stats::AfterEquipmentGrowth(Hero(), item, worn ? std::optional(slot.slot) : std::nullopt);
}

// The stats follow the levels of a press once it has ended.
void EQUIPMENT_POPUP_Script::AfterLevels(eItemType item, GearKind kind) {
  const eItemGroupType group = rules::GearGroupOfItem(Tables(), kind, item);
  const rules::GearSlot* slot = rules::GearSlotOf(group);
  if (!slot) return;
  RebuildAfterGrowth(item, kind, *slot);
  if (kind != Kind() || item != Selected_Itemtype) return;
  screens::Replay(upgrade_Effect.get());
  Init_EquipmentReset(item);
  Init_Equipment_Info(item);
}

void EQUIPMENT_POPUP_Script::OnClick_Mount_Slot() {
  FlushLevels();
  UI_POPUPMANAGER_Script::Instance()->Block_UI_ON();
  PlaySound(kEquipSound);
  const eItemType item = Selected_Itemtype;
  const eItemGroupType group = Selected_ItemGroup;
  const auto settled = [this, ref = Ref(this), item, group](ErrorCode verdict, const rules::Paid&) {
    if (ref) Mount_Success(item, group, verdict == ErrorCode::Success);
  };
  if (AskMount(Kind(), item, settled) != ErrorCode::Success) UI_POPUPMANAGER_Script::Instance()->Block_UI_OFF();
}

ErrorCode EQUIPMENT_POPUP_Script::AskMount(GearKind kind, eItemType item, account::Settled settled) {
  switch (kind) {
    case GearKind::Equipment:
      return account::AskThenApply(ReqEquipmentMount{item}, std::move(settled));
    case GearKind::Ring:
      return account::AskThenApply(ReqRingMount{item}, std::move(settled));
    case GearKind::Costume:
      return account::AskThenApply(ReqCostumeMount{item}, std::move(settled));
  }
  return ErrorCode::InvalidRequest;
}

ErrorCode EQUIPMENT_POPUP_Script::AskSlotLevelUp(eItemType item) { return account::Ask(ReqEquipmentSlotLvUp{item}); }
ErrorCode EQUIPMENT_POPUP_Script::AskRingGradeUp(eItemType item) { return account::Ask(ReqRingGradeUp{item}); }

void EQUIPMENT_POPUP_Script::Mount_Success(eItemType item, eItemGroupType group, bool accepted) {
  const rules::GearSlot& slot = *rules::GearSlotOf(group);
  if (accepted) {
    switch (slot.kind) {
      case GearKind::Equipment:
        stats::AfterEquipment(Hero(), slot.slot);
        if (group == eItemGroupType::IGT_Weapon) Events().OnChange_ChangeWeaponCostume();
        break;
      case GearKind::Ring:
        stats::AfterRing(Hero(), slot.slot);
        break;
      case GearKind::Costume:
        stats::AfterCostumes(Hero());
        if (group == eItemGroupType::IGT_Costume) Events().OnChange_ChangeBodyCostume();
        if (group == eItemGroupType::IGT_WeaponCostume) Events().OnChange_ChangeWeaponCostume();
        break;
    }
  }
  EquipmentList_Reset();
  if (group == Selected_ItemGroup) {
    if (auto_equip_) {
      OnClick_Equipment(item);
    } else {
      Init_Equipment_Info(item);
    }
  }
  auto_equip_ = false;
  Dot_Init();
  Dot_Operation();
  if (Hud()) Hud()->Init_Character_Info();
  UI_POPUPMANAGER_Script::Instance()->Block_UI_OFF();
}

void EQUIPMENT_POPUP_Script::OnClick_AutoEquip() {
  if (Kind() == GearKind::Costume) return;
  const eItemType best = Hero().Auto_Equip(Selected_ItemGroup);
  if (best == eItemType::IT_None) return;
  Selected_Itemtype = best;
  auto_equip_ = true;
  OnClick_Mount_Slot();
}
