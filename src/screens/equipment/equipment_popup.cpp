// The frame of the gear screen: its tabs, groups and selection, the panel of the selected item, and leaving it.
#include "screens/equipment/equipment_popup.h"

#include "engine/widgets/actions.h"
#include "openers/collection.h"
#include "openers/equipment.h"
#include "screens/hooks.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/stage_gate.h"
#include "ui/widgets/hold_button.h"

REGISTER_COMPONENT(EQUIPMENT_POPUP_Script);
REGISTER_ACTIONS(&EQUIPMENT_POPUP_Script::OnClick_InfoType, &EQUIPMENT_POPUP_Script::OnClick_EquipGroup,
                 &EQUIPMENT_POPUP_Script::OnClick_RightTaps, &EQUIPMENT_POPUP_Script::OnClick_Mount_Slot,
                 &EQUIPMENT_POPUP_Script::OnClick_AutoEquip, &EQUIPMENT_POPUP_Script::OnClick_Summon_Popup,
                 &EQUIPMENT_POPUP_Script::OnClick_Merge_All, &EQUIPMENT_POPUP_Script::OnClick_Ring_Merge_All,
                 &EQUIPMENT_POPUP_Script::OnClick_ConversionPopup);

using namespace equipment;
using enum ITEM_INFOMATION;
using rules::GearKind;

// The first opening chooses the tab, group and item anew. A later one keeps them and only draws
// again what may have changed meanwhile, but the close callback is replaced each time.
void EQUIPMENT_POPUP_Script::Open(const PopupRequest& request, bool first) {
  close_ = request.close;
  if (first) return UI_Init();
  Gear_Grid->Refresh();
  On_Update();
}

void EQUIPMENT_POPUP_Script::UI_Init() {
  Top_UI_Script->Mode_Init(UI_TYPE::UT_EQUIPMENT);
  Ring_Tap_OJ->SetActive(BestMainStage() >= GameConst::RING_SYSTEM_OPEN_STAGE);
  Dot_Init();
  Dot_Operation();
  Gear_Grid->ForgetMark();
  selected_.tab = Hub().Show_Information_Type;
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::EQUIPMENT;
  OnClick_InfoType(static_cast<int>(selected_.tab));
  OnClick_EquipGroup(static_cast<int>(Hub().Selected_ItemGroup) - 4);
}

void EQUIPMENT_POPUP_Script::On_Update() {
  // Checked here as well as in `UI_Init`, since the best stage may have passed the opening stage
  // while the screen was kept.
  Ring_Tap_OJ->SetActive(BestMainStage() >= GameConst::RING_SYSTEM_OPEN_STAGE);
  Dot_Init();
  Dot_Operation();
  Gear_Grid->Refresh();
  if (selected_.item == eItemType::IT_None) return;
  // Read again before any page draws, because the pages take the item's amount and levels from the
  // selection, and it may have been gained since.
  selected_.owned = selected_.Owned(selected_.item);
  ShowHeader();
  if (selected_.tab == COSTUME) {
    ShowTabDots();
    return Costume_Detail_OJ->ShowDetails();
  }
  ShowLevelPages();
  // `Update` rather than `Show`, so that a refresh keeps the number of merges the player has
  // chosen where the copies still allow it.
  Merge_Page->Update();
  Option_Page->Show();
  ShowTabDots();
  TutorialOnUpdate();
}

void EQUIPMENT_POPUP_Script::OnClick_InfoType(int num) {
  // A click on the tab already shown does nothing. `infoInit` lets the first call through, as
  // `UI_Init` has by then set the tab to the one it asks for.
  if (num == static_cast<int>(selected_.tab) && !infoInit) return;
  // Must come before the tab changes, so that levels already taken go out while their item is
  // still the selected one.
  FlushLevels();
  selected_.tab = static_cast<ITEM_INFOMATION>(num);
  Hub().Show_Information_Type = selected_.tab;
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::EQUIPMENT;
  for (const auto* list : {&Left_Button_List_OJ, &Right_Button_List_OJ, &Menu_Tap_Select_Img_OJ}) {
    SetAllActive(*list, false);
  }
  Gear_Grid->ShowArea(num);
  Weapon_Detail_OJ->SetActive(false);
  Costume_Detail_OJ->SetActive(false);
  Tab_Block_OJ->SetActive(false);
  // The button number of each tab's first group: tab 1 starts at 5, which `OnClick_EquipGroup`
  // turns into group value 9.
  constexpr int kFirstGroup[] = {0, 5, 11};
  if (num < 0 || num > 2) return;
  Left_Button_List_OJ.at(num)->SetActive(true);
  Menu_Tap_Select_Img_OJ.at(num)->SetActive(true);
  OnClick_EquipGroup(kFirstGroup[num]);
}

// Moves to another group: drops the old selection, fills the grid, then selects the worn item or,
// failing that, the first one in the grid. `num` is the button's number, 4 below the group's
// value, and a number that names no gear group is ignored.
void EQUIPMENT_POPUP_Script::OnClick_EquipGroup(int num) {
  const auto group = static_cast<eItemGroupType>(num + 4);
  if (!rules::GearSlotOf(group)) return;
  if (group == selected_.group && !infoInit) return;
  FlushLevels();
  Gear_Grid->ForgetMark();
  infoInit = false;
  selected_.item = eItemType::IT_None;
  Hub().Selected_Itemtype = eItemType::IT_None;
  selected_.owned.reset();
  Nothing_OJ->SetActive(true);
  Weapon_Detail_OJ->SetActive(false);
  Costume_Detail_OJ->SetActive(false);
  selected_.group = group;
  Hub().Selected_ItemGroup = group;
  SetAllActive(Right_Button_List_OJ, false);
  SetAllActive(Equipment_Kind_UI_OJ, false);
  Gear_Grid->ClearMarks();
  Tab_Block_OJ->SetActive(false);
  Equipment_Kind_UI_OJ.at(KindIndex())->SetActive(true);
  Tutorial_Check();
  Gear_Grid->Fill();
  Gear_Grid->ScrollToWorn();
  eItemType shown = Store().Return_EquipedItem(group);
  if (selected_.kind() == GearKind::Costume) shown = Store().Equipped(selected_.slot().slot);
  // Needs the grid filled above. If the grid has nothing either, `OnClick_Equipment` gets no item
  // and the empty panel stays up.
  if (shown == eItemType::IT_None) shown = Gear_Grid->FirstShown();
  OnClick_Equipment(shown);
  TutorialAfterGroup();
}

void EQUIPMENT_POPUP_Script::OnClick_Equipment(eItemType item) {
  if (item != selected_.item) FlushLevels();
  // Makes the `OnClick_RightTaps(0)` below count as a change even if the first tab was already
  // open. Until then `ShowRightPage` shows no page.
  currentRightTap = -1;
  Gear_Grid->Mark(item);
  Dot_Init();
  Dot_Operation();
  if (item == eItemType::IT_None) return;
  Nothing_OJ->SetActive(false);
  Init_Equipment_Info(item);
  OnClick_RightTaps(0);
}

void EQUIPMENT_POPUP_Script::OnClick_RightTaps(int type) {
  if (type == currentRightTap) return;
  Effect_Off();
  FlushLevels();
  currentRightTap = type;
  ShowRightPage();
  TutorialOnRightTab();
}

void EQUIPMENT_POPUP_Script::Init_Equipment_Info(eItemType item) {
  // Drawing the same item again leaves a running upgrade effect alone; another item ends it.
  if (item != selected_.item) Effect_Off();
  selected_.item = item;
  Hub().Selected_Itemtype = item;
  selected_.owned = selected_.Owned(item);
  const bool costume = selected_.tab == COSTUME;
  Weapon_Detail_OJ->SetActive(!costume);
  Costume_Detail_OJ->SetActive(costume);
  SetAllActive(Right_Button_List_OJ, false);
  Right_Button_List_OJ.at(static_cast<size_t>(selected_.tab))->SetActive(true);
  ShowHeader();
  // Runs for costumes too, which clears the counts of the item before. It has to precede
  // `ShowTabDots` and `ShowRightPage`, which read its badge and whether there is a next piece.
  Merge_Page->Show();
  if (costume) {
    ShowTabDots();
    return Costume_Detail_OJ->ShowDetails();
  }
  ShowLevelPages();
  Option_Page->Show();
  ShowTabDots();
  ShowRightPage();
}

void EQUIPMENT_POPUP_Script::ShowHeader() {
  if (!rules::ItemRow(Tables(), selected_.item)) return;
  if (selected_.tab == COSTUME) {
    Tab_Block_OJ->SetActive(false);
    return Costume_Detail_OJ->ShowHeader();
  }
  Gear_Header->Show();
  Tab_Block_OJ->SetActive(!selected_.owned);
  TutorialOnItem();
}

void EQUIPMENT_POPUP_Script::ShowLevelPages() const {
  Equip_Level_Page->Show();
  Ring_Level_Page->Show();
}

// Reads the badges that the pages worked out when last drawn, so the pages must be drawn first.
// The dots stand in the order of the right-hand tabs: level, merge, options.
void EQUIPMENT_POPUP_Script::ShowTabDots() const {
  SetAllActive(Tab_List_Dot_Equip, false);
  SetAllActive(Tab_List_Dot_Accessory, false);
  if (selected_.kind() == GearKind::Costume) return;
  const auto& dots = selected_.kind() == GearKind::Ring ? Tab_List_Dot_Accessory : Tab_List_Dot_Equip;
  dots.at(0)->SetActive(LevelPage().Badge());
  dots.at(1)->SetActive(Merge_Page->TabBadge());
  dots.at(2)->SetActive(Option_Page->Badge());
}

// The menu mark of the right-hand tab shown, and its page while the item is owned.
void EQUIPMENT_POPUP_Script::ShowRightPage() const {
  SetAllActive(Right_Menu_Equipement_UI_OJ, false);
  SetAllActive(Right_Menu_Rings_UI_OJ, false);
  Equip_Level_Page->SetActive(false);
  Ring_Level_Page->SetActive(false);
  Merge_Page->SetActive(false);
  No_Next_OJ->SetActive(false);
  Option_Page->SetActive(false);
  if (selected_.tab == COSTUME || currentRightTap < 0) return;
  const auto& menus = selected_.tab == ACCESSORRY ? Right_Menu_Rings_UI_OJ : Right_Menu_Equipement_UI_OJ;
  menus.at(static_cast<size_t>(currentRightTap))->SetActive(true);
  // An item not owned keeps its tab marked but gets no page.
  if (!selected_.owned) return;
  if (currentRightTap == 0) return LevelPage().SetActive(true);
  if (currentRightTap == 2) return Option_Page->SetActive(true);
  // What is left is tab 1, the merge. A ring gets the page even if its rarity cannot merge, with
  // the button off; a piece with nothing above it gets the `No_Next_OJ` notice instead.
  const bool merges = selected_.tab == ACCESSORRY || Merge_Page->HasNext();
  Merge_Page->SetActive(merges);
  No_Next_OJ->SetActive(!merges);
}

// Both clicks are needed: the first does nothing if the tab is already open, and otherwise stops
// at the tab's first group. Going from the rings to (0, 1) passes through group 0 and ends on 1.
void EQUIPMENT_POPUP_Script::ShowPlace(int tab, int group) {
  Dot_Init();
  Dot_Operation();
  OnClick_InfoType(tab);
  OnClick_EquipGroup(group);
  Gear_Grid->Fill();
}

void EQUIPMENT_POPUP_Script::Dot_Init() const {
  SetAllActive(Equipment_Kind_Dot_OJ, false);
  SetAllActive(Menu_Tap_Dot_OJ, false);
}

// Only lights dots and never puts one out, so `Dot_Init` has to run before it.
void EQUIPMENT_POPUP_Script::Dot_Operation() const {
  const auto groups = rules::GearGroups();
  for (size_t index = 0; index < groups.size(); ++index) {
    const rules::GearSlot& group = groups[index];
    bool dot = false;
    switch (group.kind) {
      case GearKind::Equipment:
        dot = Hero().Return_InhandItemCheck(group.group) || Hero().Return_Merge_Available(group.group);
        break;
      case GearKind::Ring:
        // A possible ring merge lights nothing here, in step with `GearMergePage::TabBadge`.
        dot = Hero().Return_InhandItemCheck(group.group);
        break;
      case GearKind::Costume:
        dot = Store().Return_New_Costume_Check(group.group);
        break;
    }
    if (!dot) continue;
    Equipment_Kind_Dot_OJ.at(index)->SetActive(true);
    // One lit group is enough to light its tab. The kind serves as the index, so the order of
    // `GearKind` must match that of the tabs.
    Menu_Tap_Dot_OJ.at(static_cast<size_t>(group.kind))->SetActive(true);
  }
}

void EQUIPMENT_POPUP_Script::FlushLevels() {
  // Both pages are asked, whichever is showing. A button held down that has not taken a level yet
  // is not released.
  if (Equip_Level_Page->Pressing() || Ring_Level_Page->Pressing()) HoldButton::ReleasePress();
}

void EQUIPMENT_POPUP_Script::Effect_Off() const { upgrade_Effect->SetActive(false); }

void EQUIPMENT_POPUP_Script::OnClick_Exit() {
  FlushLevels();
  Effect_Off();
  ScenePopup::OnClick_Exit();
  if (Hub().Tutorial_Progress) screens::hooks::tutorial::Reset_Tutorial();
}

// Any scene popup closing, this one included, first ends a press and sends what it took.
void EQUIPMENT_POPUP_Script::OnExit_Check() { FlushLevels(); }

void EQUIPMENT_POPUP_Script::OnClick_Summon_Popup() {
  // Comes before the stage check, so the press ends even when the summons are still locked and the
  // screen stays open.
  FlushLevels();
  if (!screens::CheckStageGate(GameConst::SUMMON_CONTENT_OPEN_STAGE)) return;
  OnClick_Exit();
  // The screen comes back, as the player left it, when the summons close.
  openers::Collection.Summon(eSummonSystemType::SST_Weapon,
                             {this, [] { openers::Equipment.Equipment_Popup_Init({}, true); }});
}

// The place of the selected group among the gear groups, found by pointer distance: the third
// entry gives 2. This holds only while `slot()` refers to an element of that same array.
int EQUIPMENT_POPUP_Script::KindIndex() const {
  const auto groups = rules::GearGroups();
  return static_cast<int>(&selected_.slot() - groups.data());
}

// Any tab but the rings gives the equipment page, costumes included, so callers rule those out
// first.
GearLevelPage& EQUIPMENT_POPUP_Script::LevelPage() const {
  if (selected_.tab == ACCESSORRY) return *Ring_Level_Page;
  return *Equip_Level_Page;
}
