/*
 * Draws the pages on which the selected piece or ring grows, takes the levels of a held button,
 * and fills the panel of a ring's set effects. Show clears the page flags, lets the Draw of the
 * item's kind turn at most one page on, then switches the page nodes to match. A held button takes
 * levels one by one into Value_Increase, and the end of the press settles them together in
 * SendLevels. A ring's grade or a piece's option slot goes through Raise instead, with one request
 * for each press. Both ways rebuild the hero's stats before the page's callbacks run.
 */
#include "screens/equipment/equipment_growth.h"

#include <fmt/format.h>

#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/amounts.h"
#include "screens/equipment/gear_requests.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/item_display.h"
#include "stats/rebuilds.h"
#include "ui/widgets/hold_button.h"

REGISTER_COMPONENT(GearMaterialRow);
REGISTER_COMPONENT(EquipmentLevelPage);
REGISTER_COMPONENT(RingLevelPage);
REGISTER_COMPONENT(RingSetPanel);
REGISTER_ACTIONS(&GearLevelPage::OnClick_Lack, &GearLevelPage::OnClick_GrowthStone,
                 &EquipmentLevelPage::OnClick_Material_Upgrade, &RingLevelPage::OnClick_Ring_Material_Upgrade,
                 &RingLevelPage::OnClick_IncreaseCurrentGrade, &RingLevelPage::OnClick_DecreaseCurrentGrade);

using namespace equipment;
using rules::GearKind;

namespace {

constexpr std::string_view kLevelUpSound = "Sound_Equipment_LevelUp";
constexpr std::string_view kRingGradeSound = "Sound_Ring_LevelUp";
// The grades that ring sets have effects at.
constexpr int kFirstSetGrade = 3;
constexpr int kTopSetGrade = 6;

// Equipment rows in their places: the first two worn effects, the effect of owning it, the third worn effect.
constexpr int kPossessionRow = 2;
// The index is an effect's place in BasicMountingAbility and the value its row on the page, so the
// effect at index 2 goes to row 3. Effect_Rows must hold at least four rows.
constexpr int kWornRowOf[] = {0, 1, 3};

const cEquipmentEnchantData* EnchantRow(eItemType item) {
  return Tables().Equipment_DataTable.EquipmentEnchantData.Find(&cEquipmentEnchantData::ItemType, item);
}

const cRingEnchant* RingEnchantRow(eItemType item) {
  return Tables().Ring_DataTable.RingEnchant.Find(&cRingEnchant::ItemType, item);
}

int64_t Stones() { return Store().Get_Currency(eItemType::IT_EnchantStone); }

// Growth is linear on the base value and does not compound: 100 at a rate of 0.05 gives 150 at
// level 10 and 155 at level 11. Level 0 gives the base value itself.
float Grown(float value, float rate, int level) { return value + value * rate * static_cast<float>(level); }

// The effect of owning a piece, written to three decimals where it is a share.
std::string PossessionText(eEffectType effect, float value) {
  if (UI_Manager_Script::Effect_EnumChecker(effect)) {
    return UiText(kNumberText, String_Script::Format(STRING_FORMAT::FLOAT_2, value));
  }
  // The third decimal keeps a small step visible: 0.01231 and 0.01234 read 1.231 and 1.234, where
  // two decimals would show 1.23 for both.
  return UiText(kPercentText, fmt::format("{:.3f}", value * 100));
}

// The hero's stats after a piece of gear grew: by levels, or else by a ring's grade or a piece's option slot.
void RebuildAfterGrowth(eItemType item, GearKind kind, const rules::GearSlot& slot, bool levels) {
  // Rings leave here, so the slot and the choice between levels and option slot matter for
  // equipment alone.
  if (kind == GearKind::Ring) return stats::AfterRingGrowth(Hero());
  // Stays empty for a piece that is not worn. The stats are rebuilt in that case too, since a
  // piece also has an effect by being owned.
  const std::optional<eEquipmentSlotType> worn =
      Store().Equipped(slot.slot) == item ? std::optional(slot.slot) : std::nullopt;
  if (!levels) return stats::AfterEquipmentSlotLevel(Hero(), worn);
  stats::AfterEquipmentGrowth(Hero(), item, worn);
}

}  // namespace

void GearMaterialRow::Show(eItemType item, int64_t held, int64_t needed) {
  SetActive(true);
  if (const cItem* shown = rules::ItemRow(Tables(), item)) {
    screens::DrawItem(*shown, *Icon, *Frame);
    Grade->SetText(screens::GradeText(*shown));
  }
  Amount->SetText(screens::PlainCostText(held, needed));
}

// The node of Upgrade_Button must carry a HoldButton, as the result is dereferenced unchecked.
HoldButton& GearLevelPage::hold() const { return *Upgrade_Button->node()->Get<HoldButton>(); }

void GearLevelPage::OnCreate() {
  hold().pressed = {this, [this] { press_began(); }};
  hold().step = {this, [this] { return TakeLevelStep(); }};
  // The number handed over is ignored; SendLevels goes by Value_Increase, which counts the steps
  // that succeeded.
  hold().finished = {this, [this](int) { SendLevels(); }};
  hold().dropped = {this, [this] {
                      // With the count at zero, a later SendLevels returns at once and does
                      // nothing for the dropped levels.
                      Value_Increase = 0;
                      DropHeld();
                    }};
}

void GearLevelPage::ShareHoldTime(const GearLevelPage& other) const { hold().ShareCarriedTime(other.hold()); }

void GearLevelPage::OnClick_Lack() const { screens::ShowShortageToast(); }

void GearLevelPage::OnClick_GrowthStone() const { openers::Hud.ItemExplanation_Popup_Init(eItemType::IT_EnchantStone); }

void GearLevelPage::Show() {
  // Draw and its helpers only turn the page flags on, so they are cleared first. A Draw that
  // returns early, for an item of another kind or one that cannot grow further, then leaves both
  // pages hidden and no badge.
  level_page_shown_ = material_page_shown_ = badge_ = false;
  Draw();
  LevelUp_Page->SetActive(level_page_shown_);
  Material_Page->SetActive(material_page_shown_);
}

void GearLevelPage::ShowLevelPage(int level) {
  // The cost is looked up by the level the item has now, not by the one it would reach. Holding
  // exactly the cost is enough.
  const int64_t cost = rules::EnchantCost(Tables(), Kind(), Selected().item, level);
  const bool affordable = Stones() >= cost;
  level_page_shown_ = true;
  Material_Name->SetText(screens::SpentName(eItemType::IT_EnchantStone));
  Material_Text->SetText(screens::CostText(Stones(), cost));
  Upgrade_Button->SetActive(affordable);
  Upgrade_Button->SetInteractable(affordable);
  Upgrade_Dot->SetActive(affordable);
  Lack_Button->SetActive(!affordable);
  badge_ = affordable;
}

void GearLevelPage::ShowMaterialsReady(bool ready) {
  material_page_shown_ = true;
  Material_Button->SetActive(ready);
  Material_Dot->SetActive(ready);
  Material_Lack->SetActive(!ready);
  badge_ = ready;
}

// Called before the rows are filled, so that a row left from an item with more materials does not
// stay on; GearMaterialRow::Show turns the needed ones back on.
void GearLevelPage::HideMaterials() const {
  for (GearMaterialRow* row : Material_Rows) row->SetActive(false);
}

void GearLevelPage::Raise(ErrorCode (*ask)(eItemType), std::string_view sound) {
  if (!Selected().owned || Selected().kind() != Kind()) return;
  // A refused request changes nothing here: no sound, no rebuild, and raised is not called.
  if (ask(Selected().item) != ErrorCode::Success) return;
  PlaySound(sound);
  Value_Increase = 0;
  // False says that a grade or option slot grew, not levels. The rebuild comes before raised, so
  // whoever listens finds the new stats.
  RebuildAfterGrowth(Selected().item, Kind(), Selected().slot(), false);
  raised();
}

// One level, taken on the store at once. The press ends at the first level that cannot be had.
bool GearLevelPage::TakeLevelStep() {
  const GearSelection& selected = Selected();
  if (!selected.owned || selected.kind() != Kind()) return false;
  // A press never carries over to another item: its steps so far go out first.
  if (Value_Increase > 0 && held_item_ != selected.item) return false;
  const eItemType item = selected.item;
  // A refusal ends the press, but the steps taken before it stay counted and are settled by
  // SendLevels.
  if (StepHeld(item) != ErrorCode::Success) return false;
  // Set only once a step has succeeded, so it names the item that the counted levels belong to,
  // even if the selection moves on before the press is settled.
  held_item_ = item;
  ++Value_Increase;
  PlaySound(kLevelUpSound);
  // Read after StepHeld, so this is the level just reached, and the cost written below is that of
  // the level after it.
  const int level = selected.owned->Level;
  stepped(level);
  // The page stays as it is until the press ends, since hiding the button would end the press.
  ShowStepLevels(*selected.owned);
  // A step writes the next cost plainly; the page marks a shortage once it is drawn again after the press.
  Material_Text->SetText(screens::UnmarkedCostText(Stones(), rules::EnchantCost(Tables(), Kind(), item, level)));
  return true;
}

// The stats follow the levels of a press once it has ended.
void GearLevelPage::SendLevels() {
  // A press whose first step failed has nothing to settle.
  if (Value_Increase <= 0) return;
  // The count is cleared before the calls below, so that a call coming back into SendLevels cannot
  // settle the same levels twice.
  const int count = std::exchange(Value_Increase, 0);
  const auto owned = rules::FindGear(Store(), Kind(), held_item_);
  Debug::Log(fmt::format("{} , {} , {}", EnumName(held_item_), owned ? owned->Level : 0, count));
  SendHeld();
  // The slot is found from the held item's own group and not from Selected, which may already be
  // another item.
  const rules::GearSlot* slot = rules::GearSlotOf(rules::GearGroupOfItem(Tables(), Kind(), held_item_));
  if (!slot) return;
  RebuildAfterGrowth(held_item_, Kind(), *slot, true);
  levels_sent(held_item_);
}

// Names the effects, writes their numbers, then picks the page. A piece not owned or at MaxLevel
// gets no page and no next values; a slot that WaitingSlot finds comes before further levels;
// otherwise the level page is shown. With a MaxLevel of 100, level 99 shows 100 as next, and level
// 100 passes -1.
void EquipmentLevelPage::Draw() {
  const GearSelection& selected = Selected();
  if (selected.kind() != GearKind::Equipment) return;
  const cEquipmentBaseData* base = rules::EquipmentRow(Tables(), selected.item);
  if (!base) return;
  for (size_t effect = 0; effect < std::size(kWornRowOf); ++effect) {
    Effect_Rows.at(kWornRowOf[effect])->Show_Effect(base->BasicMountingAbility.at(effect).Type, true);
  }
  Effect_Rows.at(kPossessionRow)->Show_Effect(base->BasicPossessionAbility, true);
  if (!selected.owned) return ShowLevels(0, -1);
  const int level = selected.owned->Level;
  const bool capped = level >= base->MaxLevel;
  ShowLevels(level, capped ? -1 : level + 1);
  if (capped) return;
  if (rules::WaitingSlot(Tables(), *selected.owned, level)) return ShowSlotPage();
  ShowLevelPage(level);
}

// Chooses the next level as Draw does but leaves the pages alone, because the press is still
// running.
void EquipmentLevelPage::ShowStepLevels(const EquipItemData& owned) {
  const cEquipmentBaseData* base = rules::EquipmentRow(Tables(), owned.ItemType);
  ShowLevels(owned.Level, base && owned.Level < base->MaxLevel ? owned.Level + 1 : -1);
}

// A negative next_level means that there is no next level, and blanks the next column. Without a
// row in both tables nothing is written.
void EquipmentLevelPage::ShowLevels(int level, int next_level) const {
  const eItemType item = Selected().item;
  const cEquipmentBaseData* base = rules::EquipmentRow(Tables(), item);
  const cEquipmentEnchantData* enchant = EnchantRow(item);
  if (!base || !enchant) return;
  for (size_t effect = 0; effect < std::size(kWornRowOf); ++effect) {
    EFFECT_LIST_Script& row = *Effect_Rows.at(kWornRowOf[effect]);
    const float value = base->BasicMountingAbility.at(effect).Value;
    const float rate = enchant->BasicMountingAbilityIncrease.at(effect).Value;
    row.Set_CurrentValue(Grown(value, rate, level));
    if (next_level < 0) {
      row.Set_Null_Next();
    } else {
      row.Set_NextValue(Grown(value, rate, next_level));
    }
  }
  EFFECT_LIST_Script& owning = *Effect_Rows.at(kPossessionRow);
  const eEffectType effect = base->BasicPossessionAbility;
  // The possession effect's value at a level, unlike Selected().owned, which is the item itself.
  const auto owned = [&](int at) {
    return Grown(base->BasicPossessionAbilityValue, enchant->BasicPossessionAbilityIncreaseValue, at);
  };
  if (!Selected().owned) {
    owning.Set_CurrentValue(owned(level));
  } else {
    owning.Current_Effect->SetText(PossessionText(effect, owned(level)));
  }
  if (next_level < 0) return owning.Set_Null_Next();
  owning.Next_Effect->SetText(PossessionText(effect, owned(next_level)));
}

void EquipmentLevelPage::ShowSlotPage() {
  HideMaterials();
  // One short material is enough to clear this: holding 5 of 3 and 2 of 4 is not ready. An empty
  // list counts as ready.
  bool ready = true;
  const std::vector<ItemCount> materials = rules::SlotMaterials(Tables(), *Selected().owned);
  for (size_t index = 0; index < materials.size() && index < Materials(); ++index) {
    const ItemCount& material = materials[index];
    const int64_t held = rules::ItemAmount(Store(), material.Item);
    Material(index).Show(material.Item, held, material.Count);
    ready = ready && held >= material.Count;
  }
  ShowMaterialsReady(ready);
}

void EquipmentLevelPage::OnClick_Material_Upgrade() { Raise(AskSlotLevelUp, kLevelUpSound); }

void RingLevelPage::Draw() {
  // Only ShowGradePage turns the benefits on, so hiding them first covers each way out of this
  // method.
  Grade_Benefit_OJ->SetActive(false);
  const GearSelection& selected = Selected();
  if (selected.kind() != GearKind::Ring) return;
  const cRingBase* base = rules::RingRow(Tables(), selected.item);
  if (!base) return;
  Effect_Rows.at(0)->Show_Effect(base->MT_BasicAbility1, true);
  Effect_Rows.at(1)->Show_Effect(base->Owned_BasicAbility1, true);
  if (!selected.owned) {
    CurrentGrade = kFirstSetGrade;
    ShowLevels(0, -1, 0, 0);
    return Set_Info();
  }
  const int level = selected.owned->Level;
  const int grade = selected.owned->Grade;
  // CurrentGrade is the grade that the set panel displays, not the ring's own. A ring of grade 1
  // starts the panel at 3, one of grade 5 at 5.
  CurrentGrade = std::max(grade, kFirstSetGrade);
  Set_Info();
  const cRingGradeLevel* cap = rules::RingGradeRow(Tables(), base->EquipmentRarity, grade);
  if (cap && level != cap->MaxLevel) {
    ShowLevels(level, level + 1, grade, grade);
    return ShowLevelPage(level);
  }
  const cRingGradeLevel* next = rules::RingGradeRow(Tables(), base->EquipmentRarity, grade + 1);
  // At the level cap the next step is a grade, so the level stays and the grade goes up by one in
  // the preview. At the top grade there is no next row, and -1 blanks the preview.
  ShowLevels(level, next ? level : -1, grade, grade + 1);
  if (!cap || !next) return;
  ShowGradePage(*cap, *next);
}

// Follows Draw's preview during a press. With a cap of 20, level 19 previews level 20 at the same
// grade; level 20 previews the same level one grade higher, or nothing if no higher grade exists.
void RingLevelPage::ShowStepLevels(const EquipItemData& owned) {
  const cRingBase* base = rules::RingRow(Tables(), owned.ItemType);
  const int level = owned.Level;
  const int grade = owned.Grade;
  const cRingGradeLevel* cap = base ? rules::RingGradeRow(Tables(), base->EquipmentRarity, grade) : nullptr;
  const bool at_cap = !cap || level >= cap->MaxLevel;
  const bool higher = base && rules::RingGradeRow(Tables(), base->EquipmentRarity, grade + 1);
  ShowLevels(level, at_cap ? (higher ? level : -1) : level + 1, grade, at_cap ? grade + 1 : grade);
}

void RingLevelPage::ShowLevels(int level, int next_level, int grade, int next_grade) const {
  const cRingBase* base = rules::RingRow(Tables(), Selected().item);
  const cRingEnchant* enchant = RingEnchantRow(Selected().item);
  if (!base || !enchant) return;
  // Grade and level add to the base separately. A base of 10, a grade part of 1 * 2 and a level
  // rate of 0.1 give, at grade 3 and level 5, 10 + 6 + 5 = 21.
  const auto worn = [&](int at, int of_grade) {
    return base->MT_BasicAbilityValue1 +
           enchant->MT_GradeIncreaseValue1 * base->MT_GradeAbilityValue1 * static_cast<float>(of_grade) +
           base->MT_BasicAbilityValue1 * enchant->MT_BasicIncreaseValue1 * static_cast<float>(at);
  };
  // Grade has no part in the possession value, so a preview of the next grade shows the same
  // number on both sides.
  const auto owned = [&](int at) { return Grown(base->Owned_BasicAbilityValue1, enchant->Owned_IncreaseValue1, at); };
  EFFECT_LIST_Script& worn_row = *Effect_Rows.at(0);
  EFFECT_LIST_Script& owned_row = *Effect_Rows.at(1);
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

// The ring must be owned, which Draw has checked. The material for a grade is further copies of
// the same ring, counted by its Amount.
void RingLevelPage::ShowGradePage(const cRingGradeLevel& grade, const cRingGradeLevel& next) {
  const EquipItemData& owned = *Selected().owned;
  HideMaterials();
  Material(0).Show(Selected().item, owned.Amount, grade.GradeUpMaterialCost);
  ShowMaterialsReady(owned.Amount >= grade.GradeUpMaterialCost);
  // The benefits take the place of the set panel. Draw calls Set_Info earlier, which may show that
  // panel, so this has to come after it.
  Set_OJ->SetActive(false);
  Grade_Benefit_OJ->SetActive(true);
  // The row gets the gain, not the new cap: from 20 to 30 it is given 10.
  Benefit_Rows.at(0)->Set_MaxLevel_Ring(next.MaxLevel - grade.MaxLevel);
  if (next.OptionSlotCount > grade.OptionSlotCount) {
    Benefit_Rows.at(1)->Set_Benefit_Ring();
  } else {
    Benefit_Rows.at(1)->Set_Null_Benefit();
  }
}

void RingLevelPage::OnClick_Ring_Material_Upgrade() { Raise(AskRingGradeUp, kRingGradeSound); }

void RingLevelPage::OnClick_IncreaseCurrentGrade() {
  // Browsing stops at both ends of the set grades, 3 and 6, and changes the panel alone, never the
  // ring.
  if (CurrentGrade >= kTopSetGrade) return;
  ++CurrentGrade;
  Set_Info();
}

void RingLevelPage::OnClick_DecreaseCurrentGrade() {
  if (CurrentGrade <= kFirstSetGrade) return;
  --CurrentGrade;
  Set_Info();
}

void RingLevelPage::Set_Info() const {
  RingSetPanel& panel = *Set_OJ;
  const cRingSetGroup* set = Tables().Ring_DataTable.RingSetGroup.Find(&cRingSetGroup::ItemType, Selected().item);
  SetAllActive(panel.GradeStars, false);
  const auto clear_lines = [&] {
    // One index runs over both lists, so Set_Ability_Texts must be at least as long as
    // Set_Piece_text.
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
    // Lights as many stars as the displayed grade: at 4, the stars at index 0 to 3.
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
    panel.Set_Piece_text[line]->SetText(UiText(ui_text::kSetPiecesText, row.MountingCount));
    EFFECT_LIST_Script& effect = *panel.Set_Ability_Texts[line];
    // The line number also picks the ability within the row: the first matching row gives its
    // ability 0, the second its ability 1. The order of the rows in RingSetAbility therefore
    // decides what is shown, and each row needs an ability at its own place.
    effect.Show_Effect(row.MT_SetAbility.at(line).Type, true);
    effect.Set_CurrentValue(row.MT_SetAbility.at(line).Value);
    effect.Set_Null_Next();
    ++line;
  }
}
