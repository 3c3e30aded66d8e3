// The gear screen: equipment, rings and costumes, each group's grid of items, and the panel of the one selected. The
// screen holds the selection and tells its pages of it; each page draws its own part and answers its own buttons.
#pragma once

#include "screens/equipment/equipment_detail.h"
#include "screens/equipment/equipment_grid.h"
#include "screens/equipment/equipment_growth.h"
#include "screens/equipment/equipment_merge.h"
#include "screens/equipment/equipment_options.h"
#include "screens/equipment/gear_selection.h"
#include "screens/hud/currency_bar.h"
#include "screens/hud/popups/scene_popup.h"

class EQUIPMENT_POPUP_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void On_Update() override;
  void OnExit_Check() override;
  void OnClick_Exit() override;
  // A kept screen is drawn again when it next opens.
  void OnLanguage() override {
    if (node()->active()) On_Update();
  }

  void OnClick_InfoType(int num);
  void OnClick_EquipGroup(int num);
  void OnClick_Equipment(eItemType item);
  void OnClick_RightTaps(int type);
  void OnClick_Mount_Slot();
  void OnClick_AutoEquip();
  void OnClick_Summon_Popup();
  void OnClick_ConversionPopup();
  void OnClick_Merge_All();
  void OnClick_Ring_Merge_All();
  // Navigation: the page of the weapons, the armour or the rings.
  void ShowPlace(int tab, int group);

 private:
  void OnCreate() override;
  void UI_Init();
  void Effect_Off() const;
  // Sends the levels of a held button before the selection moves.
  void FlushLevels();

  // The panel of the selected item, drawn afresh.
  void Init_Equipment_Info(eItemType item);
  void ShowHeader();
  void ShowLevelPages() const;
  // The marks of the panel's tabs, from what their pages show.
  void ShowTabDots() const;
  void ShowRightPage() const;
  // The badges of the groups and tabs.
  void Dot_Init() const;
  void Dot_Operation() const;

  // What follows the pages' requests.
  void AfterStep(int level);
  void AfterLevels(rules::GearKind kind, eItemType item);
  void AfterRaise();
  void AfterMerge(rules::GearKind kind, eItemType item);
  void Mount_Success(eItemType item, eItemGroupType group, bool accepted);
  void Merge_All_Result(eItemGroupType group, bool accepted);
  void MergeAll_effectOff() const;

  // The tutorials that this screen moves.
  bool OnWeapons() const;
  void Tutorial_Check() const;
  void TutorialAfterGroup() const;
  void TutorialOnUpdate() const;
  void TutorialOnItem() const;
  void TutorialOnRightTab() const;
  static void TutorialAfterLevels();
  static void TutorialAfterMergeAll();

  int KindIndex() const;
  GearLevelPage& LevelPage() const;

  WIDGET(TOP_UI_Script, Top_UI_Script);
  WIDGET_LIST(Node, Menu_Tap_Select_Img_OJ);
  WIDGET_LIST(Node, Menu_Tap_Dot_OJ);
  WIDGET(Node, Ring_Tap_OJ);
  WIDGET_LIST(Node, Equipment_Kind_UI_OJ);
  WIDGET_LIST(Node, Equipment_Kind_Dot_OJ);
  WIDGET_LIST(Node, Left_Button_List_OJ);
  WIDGET(Node, Nothing_OJ);
  WIDGET(Node, Weapon_Detail_OJ);
  WIDGET_LIST(Node, Right_Button_List_OJ);
  WIDGET(Node, Tab_Block_OJ);
  WIDGET(Node, upgrade_Effect);
  WIDGET(Node, MergeAll_effect);
  WIDGET_LIST(Node, Tab_List_Dot_Equip);
  WIDGET_LIST(Node, Tab_List_Dot_Accessory);
  WIDGET_LIST(Node, Right_Menu_Equipement_UI_OJ);
  WIDGET_LIST(Node, Right_Menu_Rings_UI_OJ);
  WIDGET(Node, No_Next_OJ);

  // The pages.
  WIDGET(GearGrid, Gear_Grid);
  WIDGET(GearHeader, Gear_Header);
  WIDGET(EquipmentLevelPage, Equip_Level_Page);
  WIDGET(RingLevelPage, Ring_Level_Page);
  WIDGET(GearMergePage, Merge_Page);
  WIDGET(GearOptionsPage, Option_Page);
  WIDGET(CostumePanel, Costume_Detail_OJ);

  GearSelection selected_;
  Delegate_Void close_;
  bool infoInit = true;
  int currentRightTap = -1;
  bool auto_equip_ = false;  // the mount under way was chosen by combat power
  RoutineHandle merge_all_hide_;
};
