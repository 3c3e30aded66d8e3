// The frame of the gear screen: its tabs, groups and selection, and leaving it.
#include "screens/equipment/equipment_popup.h"

#include "engine/widgets/actions.h"
#include "openers/collection.h"
#include "openers/equipment.h"
#include "openers/hud.h"
#include "screens/equipment/shorthand.h"
#include "screens/hooks.h"
#include "screens/hud/currency_bar.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/stage_gate.h"
#include "ui/widgets/hold_button.h"

REGISTER_COMPONENT(EQUIPMENT_POPUP_Script);
REGISTER_COMPONENT(GearLevelPage);
REGISTER_COMPONENT(RingSetPanel);
REGISTER_COMPONENT(GearMaterialRow);
REGISTER_ACTIONS(&EQUIPMENT_POPUP_Script::OnClick_InfoType, &EQUIPMENT_POPUP_Script::OnClick_EquipGroup,
                 &EQUIPMENT_POPUP_Script::OnClick_RightTaps, &EQUIPMENT_POPUP_Script::OnClick_Mount_Slot,
                 &EQUIPMENT_POPUP_Script::OnClick_AutoEquip, &EQUIPMENT_POPUP_Script::OnClick_Summon_Popup,
                 &EQUIPMENT_POPUP_Script::OnClick_Lack, &EQUIPMENT_POPUP_Script::OnClick_GrowthStone,
                 &EQUIPMENT_POPUP_Script::OnClick_Material_Upgrade,
                 &EQUIPMENT_POPUP_Script::OnClick_Ring_Material_Upgrade,
                 &EQUIPMENT_POPUP_Script::OnClick_IncreaseCurrentGrade,
                 &EQUIPMENT_POPUP_Script::OnClick_DecreaseCurrentGrade, &EQUIPMENT_POPUP_Script::OnClick_Merge,
                 &EQUIPMENT_POPUP_Script::OnClick_Merge_All, &EQUIPMENT_POPUP_Script::OnClick_Ring_Merge_All,
                 &EQUIPMENT_POPUP_Script::OnClick_Increase_Merge_Value,
                 &EQUIPMENT_POPUP_Script::OnClick_Decrease_Merge_Value,
                 &EQUIPMENT_POPUP_Script::OnClick_ConversionPopup);

using namespace equipment;
using enum ITEM_INFOMATION;

HoldButton& GearLevelPage::hold() const { return *Upgrade_Button->node()->Get<HoldButton>(); }

void EQUIPMENT_POPUP_Script::OnCreate() {
  for (EQUIPMENT_LIST_Script* cell : Main_List) {
    cell->Equipment_Button->clicked.Add(this, [this, cell] { OnClick_Equipment(cell->Equipment_ItemType); });
  }
  for (EQUIPMENT_LIST_Script* cell : Costume_List) {
    cell->Equipment_Button->clicked.Add(this, [this, cell] { OnClick_Equipment(cell->Equipment_ItemType); });
  }
  for (GearLevelPage* page : {Equip_Level_Page.get(), Ring_Level_Page.get()}) {
    page->hold().step = {this, [this] { return TakeLevelStep(); }};
    page->hold().finished = {this, [this](int) { SendLevels(); }};
    page->hold().dropped = {this, [this] {
                              Value_Increase = 0;
                              held_equipment_.Drop();
                              held_rings_.Drop();
                            }};
  }
}

void EQUIPMENT_POPUP_Script::Open(const PopupRequest& request, bool first) {
  close_ = request.close;
  if (first) return UI_Init();
  EquipmentList_Reset();
  On_Update();
}

void EQUIPMENT_POPUP_Script::UI_Init() {
  Top_UI_Script->Mode_Init(UI_TYPE::UT_EQUIPMENT);
  Ring_Tap_OJ->SetActive(BestStage() >= GameConst::RING_SYSTEM_OPEN_STAGE);
  Dot_Init();
  Dot_Operation();
  listNum = -1;
  Show_Information_Type = Hub().Show_Information_Type;
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::EQUIPMENT;
  OnClick_InfoType(static_cast<int>(Show_Information_Type));
  OnClick_EquipGroup(static_cast<int>(Hub().Selected_ItemGroup) - 4);
}

void EQUIPMENT_POPUP_Script::On_Update() {
  Ring_Tap_OJ->SetActive(BestStage() >= GameConst::RING_SYSTEM_OPEN_STAGE);
  Dot_Init();
  Dot_Operation();
  EquipmentList_Reset();
  if (Selected_Itemtype == eItemType::IT_None) return;
  Current_Inhand = Owned(Selected_Itemtype);
  Init_Equipment_Basic_Info();
  if (Show_Information_Type == COSTUME) return Init_Costume_Detail_Tap();
  Init_Equipment_Upgrade_Tap();
  Update_Merge_Tap();
  Init_Equipment_Enchant_Tap();
  TutorialOnUpdate();
}

void EQUIPMENT_POPUP_Script::OnClick_InfoType(int num) {
  if (num == static_cast<int>(Show_Information_Type) && !infoInit) return;
  FlushLevels();
  Show_Information_Type = static_cast<ITEM_INFOMATION>(num);
  Hub().Show_Information_Type = Show_Information_Type;
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::EQUIPMENT;
  for (const auto* list : {&Left_Button_List_OJ, &Right_Button_List_OJ, &Menu_Tap_Select_Img_OJ, &ContentsArea_Diff}) {
    SetAllActive(*list, false);
  }
  Weapon_Detail_OJ->SetActive(false);
  Costume_Detail_OJ->SetActive(false);
  Tab_Block_OJ->SetActive(false);
  constexpr int kFirstGroup[] = {0, 5, 11};
  if (num < 0 || num > 2) return;
  Left_Button_List_OJ.at(num)->SetActive(true);
  Menu_Tap_Select_Img_OJ.at(num)->SetActive(true);
  ContentsArea_Diff.at(num == 2 ? 1 : 0)->SetActive(true);
  OnClick_EquipGroup(kFirstGroup[num]);
}

void EQUIPMENT_POPUP_Script::OnClick_EquipGroup(int num) {
  const auto group = static_cast<eItemGroupType>(num + 4);
  if (!rules::GearSlotOf(group)) return;
  if (group == Selected_ItemGroup && !infoInit) return;
  FlushLevels();
  listNum = -1;
  infoInit = false;
  Selected_Itemtype = eItemType::IT_None;
  Hub().Selected_Itemtype = eItemType::IT_None;
  Current_Inhand.reset();
  Nothing_OJ->SetActive(true);
  Weapon_Detail_OJ->SetActive(false);
  Costume_Detail_OJ->SetActive(false);
  Selected_ItemGroup = group;
  Hub().Selected_ItemGroup = group;
  SetAllActive(Right_Button_List_OJ, false);
  SetAllActive(Equipment_Kind_UI_OJ, false);
  for (EQUIPMENT_LIST_Script* cell : Main_List) cell->Click_Img_OJ->SetActive(false);
  Tab_Block_OJ->SetActive(false);
  Equipment_Kind_UI_OJ.at(KindIndex())->SetActive(true);
  Tutorial_Check();
  Init_EquipmentList();
  ScrollMove();
  eItemType shown = Store().Return_EquipedItem(group);
  if (Kind() == rules::GearKind::Costume) shown = Store().Equipped(Group().slot);
  if (shown == eItemType::IT_None && Main_List.at(0)->node()->active()) shown = Main_List.at(0)->Equipment_ItemType;
  OnClick_Equipment(shown);
  TutorialAfterGroup();
}

void EQUIPMENT_POPUP_Script::OnClick_Equipment(eItemType item) {
  if (item != Selected_Itemtype) FlushLevels();
  currentRightTap = -1;
  const bool costume_group = Kind() == rules::GearKind::Costume;
  const auto& cells = costume_group ? Costume_List : Main_List;
  for (size_t index = 0; index < cells.size(); ++index) {
    EQUIPMENT_LIST_Script& cell = *cells[index];
    const bool chosen = cell.node()->active() && cell.Equipment_ItemType == item;
    cell.Click_Img_OJ->SetActive(chosen);
    if (!chosen) continue;
    listNum = static_cast<int>(index);
    const bool weapon_looks = Selected_ItemGroup == eItemGroupType::IGT_WeaponCostume;
    auto& fresh = weapon_looks ? Store().New_WeaponCostume_List : Store().New_Costume_List;
    // A new weapon look loses its badge at once; a new body look keeps it until the grid is drawn again.
    if (std::erase(fresh, item) > 0 && weapon_looks) cell.Dot_OJ->SetActive(false);
  }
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

// The menu mark of the right-hand tab shown, and its page while the item is owned.
void EQUIPMENT_POPUP_Script::ShowRightPage() const {
  SetAllActive(Right_Menu_Equipement_UI_OJ, false);
  SetAllActive(Right_Menu_Rings_UI_OJ, false);
  Equip_Level_Page->SetActive(false);
  Ring_Level_Page->SetActive(false);
  Merge_Page->SetActive(false);
  No_Next_OJ->SetActive(false);
  Option_Page->SetActive(false);
  if (Show_Information_Type == COSTUME || currentRightTap < 0) return;
  const auto& menus = Show_Information_Type == ACCESSORRY ? Right_Menu_Rings_UI_OJ : Right_Menu_Equipement_UI_OJ;
  menus.at(static_cast<size_t>(currentRightTap))->SetActive(true);
  if (!Current_Inhand) return;
  if (currentRightTap == 0) return LevelPage().SetActive(true);
  if (currentRightTap == 2) return Option_Page->SetActive(true);
  const bool merges = Show_Information_Type == ACCESSORRY || has_next_;
  Merge_Page->SetActive(merges);
  No_Next_OJ->SetActive(!merges);
}

void EQUIPMENT_POPUP_Script::ShowPlace(int tab, int group) {
  Dot_Init();
  Dot_Operation();
  OnClick_InfoType(tab);
  OnClick_EquipGroup(group);
  Init_EquipmentList();
}

void EQUIPMENT_POPUP_Script::FlushLevels() {
  if (Value_Increase > 0 || held_equipment_.pending() || held_rings_.pending()) HoldButton::ReleasePress();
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
  FlushLevels();
  if (!screens::CheckStageGate(GameConst::SUMMON_CONTENT_OPEN_STAGE)) return;
  OnClick_Exit();
  // The screen comes back, as the player left it, when the summons close.
  openers::Collection.Summon(eSummonSystemType::SST_Weapon,
                             {this, [] { openers::Equipment.Equipment_Popup_Init({}, true); }});
}

void EQUIPMENT_POPUP_Script::OnClick_Lack() const { screens::ShowShortageToast(); }

void EQUIPMENT_POPUP_Script::OnClick_GrowthStone() const {
  openers::Hud.ItemExplanation_Popup_Init(eItemType::IT_EnchantStone);
}

rules::GearKind EQUIPMENT_POPUP_Script::Kind() const {
  if (Show_Information_Type == ACCESSORRY) return rules::GearKind::Ring;
  return Show_Information_Type == COSTUME ? rules::GearKind::Costume : rules::GearKind::Equipment;
}

const rules::GearSlot& EQUIPMENT_POPUP_Script::Group() const { return *rules::GearSlotOf(Selected_ItemGroup); }

int EQUIPMENT_POPUP_Script::KindIndex() const {
  const auto groups = rules::GearGroups();
  return static_cast<int>(&Group() - groups.data());
}

std::shared_ptr<EquipItemData> EQUIPMENT_POPUP_Script::Owned(eItemType item) const {
  return rules::FindGear(Store(), Kind(), item);
}

GearLevelPage& EQUIPMENT_POPUP_Script::LevelPage() const {
  return Show_Information_Type == ACCESSORRY ? *Ring_Level_Page : *Equip_Level_Page;
}
