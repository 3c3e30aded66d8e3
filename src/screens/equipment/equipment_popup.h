// The gear screen: equipment, rings and costumes, each group's grid of items, and the panel of the one selected.
#pragma once

#include "account/ask.h"
#include "engine/widgets/scroll_view.h"
#include "rules/equipment.h"
#include "screens/hud/currency_bar.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/effect_rows.h"
#include "screens/widgets/equipment_cell.h"
#include "screens/widgets/option_rows.h"
#include "ui/hub/ui_manager.h"

class HoldButton;

// One material of a slot opening or a grade-up.
class GearMaterialRow : public Component {
 public:
  WIDGET(Image, Icon);
  WIDGET(Image, Frame);
  WIDGET(Text, Grade);
  WIDGET(Text, Amount);
};

// The page that levels the selected piece or ring: its effect rows, the cost and the button that steps while held,
// or, at a cap, the materials that open the piece's next slot or raise the ring's grade.
class GearLevelPage : public Component {
 public:
  WIDGET_LIST(EFFECT_LIST_Script, Effect_Rows);
  WIDGET(Node, LevelUp_Page);
  WIDGET(Button, Upgrade_Button);
  WIDGET(Node, Upgrade_Dot);
  WIDGET(Node, Lack_Button);
  WIDGET(Text, Material_Text);
  WIDGET(Text, Capped_Text);
  WIDGET(Node, Material_Page);
  WIDGET_LIST(GearMaterialRow, Material_Rows);
  WIDGET(Button, Material_Button);
  WIDGET(Node, Material_Dot);
  WIDGET(Node, Material_Lack);

  HoldButton& hold() const;
};

// The set that the selected ring belongs to, and what wearing its rings gives at a grade.
class RingSetPanel : public Component {
 public:
  WIDGET_LIST(Node, GradeStars);
  WIDGET(Text, Set_Name_Text);
  WIDGET_LIST(Text, Set_Piece_text);
  WIDGET_LIST(EFFECT_LIST_Script, Set_Ability_Texts);
};

class EQUIPMENT_POPUP_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void On_Update() override;
  void OnExit_Check() override;
  void OnClick_Exit() override;

  void OnClick_InfoType(int num);
  void OnClick_EquipGroup(int num);
  void OnClick_Equipment(eItemType item);
  void OnClick_RightTaps(int type);
  void OnClick_Mount_Slot();
  void OnClick_AutoEquip();
  void OnClick_Summon_Popup();
  void OnClick_Material_Upgrade();
  void OnClick_Ring_Material_Upgrade();
  void OnClick_IncreaseCurrentGrade();
  void OnClick_DecreaseCurrentGrade();
  void OnClick_ConversionPopup();
  void OnClick_Merge();
  void OnClick_Merge_All();
  void OnClick_Ring_Merge_All();
  void OnClick_Increase_Merge_Value();
  void OnClick_Decrease_Merge_Value();
  void OnClick_Lack() const;
  void OnClick_GrowthStone() const;
  // Navigation: the page of the weapons, the armour or the rings.
  void ShowPlace(int tab, int group);

  // The requests of the buttons. A mount or a merge reaches the account once the server agrees, and `settled` hears
  // of it; a slot's opening and a ring's grade are applied at once. Nothing is sent unless the verdict is Success.
  static ErrorCode AskMount(rules::GearKind kind, eItemType item, account::Settled settled = {});
  static ErrorCode AskMerge(rules::GearKind kind, eItemType item, int count, account::Settled settled = {});
  static ErrorCode AskMergeAll(eItemGroupType group, account::Settled settled = {});
  static ErrorCode AskSlotLevelUp(eItemType item);
  static ErrorCode AskRingGradeUp(eItemType item);

 private:
  void OnCreate() override;
  void UI_Init();
  void Effect_Off() const;
  // Sends the levels of a held button before the selection moves.
  void FlushLevels();

  // The grid and the badges.
  void Init_EquipmentList();
  void EquipmentList_Reset();
  void Init_EquipmentReset(eItemType item);
  void FillGearCell(EQUIPMENT_LIST_Script& cell);
  void FillCostumeCell(EQUIPMENT_LIST_Script& cell, const cCostumeData& row, bool built);
  bool GearBadge(const EquipItemData& owned);
  void ShowPossession();
  void ShowMergeAll() const;
  bool RarityCheck() const;
  void ScrollMove() const;
  void Dot_Init() const;
  void Dot_Operation() const;

  // The panel of the selected item.
  void Init_Equipment_Info(eItemType item);
  void Init_Equipment_Basic_Info();
  void Init_Costume_Detail_Tap();
  void Set_Info();
  void ShowEquipButton(eItemType mounted);

  // Levels.
  void Init_Equipment_Upgrade_Tap();
  void ShowRingLevels(int level, int next_level, int grade, int next_grade) const;
  void ShowEquipmentLevels(int level, int next_level) const;
  void ShowLevelPage(int level) const;
  void ShowSlotPage() const;
  void ShowGradePage(const cRingGradeLevel& grade, const cRingGradeLevel& next) const;
  // Shows whether what is held covers what is needed, and lets the page's button act only then.
  void ShowMaterialsReady(bool ready) const;
  bool TakeLevelStep();
  void SendLevels();
  void AfterLevels(eItemType item, rules::GearKind kind);
  // The hero's stats after a piece of gear grew.
  static void RebuildAfterGrowth(eItemType item, rules::GearKind kind, const rules::GearSlot& slot);
  // Options.
  void Init_Equipment_Enchant_Tap();

  // Merges.
  void Init_Equipment_Merge_Tap();
  void Update_Merge_Tap();
  void ShowMergeCounts() const;
  void Merge_Success(rules::GearKind kind, eItemType item, bool accepted, const rules::Paid& paid);
  void Merge_All_Result(eItemGroupType group, bool accepted);
  void ShowRightPage() const;
  // The stats and the panel after the selected piece or ring has changed at once.
  void AfterGrowth(rules::GearKind kind);
  void Mount_Success(eItemType item, eItemGroupType group, bool accepted);

  // The tutorials that this screen moves.
  bool OnWeapons() const;
  void Tutorial_Check() const;
  void TutorialAfterGroup() const;
  void TutorialOnUpdate() const;
  void TutorialOnItem() const;
  void TutorialOnRightTab() const;
  static void TutorialAfterLevels();
  static void TutorialAfterMergeAll();

  rules::GearKind Kind() const;
  const rules::GearSlot& Group() const;
  int KindIndex() const;
  std::vector<const cItem*> GroupItems() const;
  std::shared_ptr<EquipItemData> Owned(eItemType item) const;
  GearLevelPage& LevelPage() const;

  WIDGET(TOP_UI_Script, Top_UI_Script);
  WIDGET_LIST(Node, Menu_Tap_Select_Img_OJ);
  WIDGET_LIST(Node, Menu_Tap_Dot_OJ);
  WIDGET(Node, Ring_Tap_OJ);
  WIDGET_LIST(Node, Equipment_Kind_UI_OJ);
  WIDGET_LIST(Node, Equipment_Kind_Dot_OJ);
  WIDGET_LIST(Node, Left_Button_List_OJ);
  WIDGET_LIST(Node, ContentsArea_Diff);
  WIDGET(ScrollView, Main_Scroll);
  WIDGET(ScrollView, Costume_Scroll);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Main_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Costume_List);
  WIDGET(Node, Nothing_OJ);
  WIDGET(Node, Weapon_Detail_OJ);
  WIDGET(Node, Costume_Detail_OJ);
  WIDGET_LIST(Node, Right_Button_List_OJ);
  WIDGET(Node, Tab_Block_OJ);
  WIDGET(Node, upgrade_Effect);
  WIDGET(Node, Additional_Effect_OJ);
  WIDGET(Text, Additional_Attribute_Text);
  WIDGET(Text, Additional_Attribute_Value_Text);
  WIDGET(Button, AutoEquip_Button);
  WIDGET(Button, Merge_All_Button_Equip);
  WIDGET(Node, Merge_All_Dot_Equip);
  WIDGET(Button, Merge_All_Button_Ring);
  WIDGET(Node, Merge_All_Dot_Ring);

  // The header of equipment and rings.
  WIDGET(EQUIPMENT_LIST_Script, Equipment_Info);
  WIDGET(Text, Equipment_Name_Text);
  WIDGET(Image, Equipment_Rarity);
  WIDGET(Text, Equipment_Rarity_Text);
  WIDGET(Text, Equipment_Level);
  WIDGET(Button, Equipment_Equip_Button);
  WIDGET(Node, Equipment_Equip_Dot_OJ);
  WIDGET(Node, Equipment_Block_Button);  // over the button where it cannot be pressed, saying why:
  WIDGET(Node, Equipment_Worn_OJ);       // the piece is worn
  WIDGET(Node, Equipment_Unowned_OJ);    // or not owned
  WIDGET_LIST(Node, Tab_List_Dot_Equip);
  WIDGET_LIST(Node, Tab_List_Dot_Accessory);
  WIDGET(GearLevelPage, Equip_Level_Page);
  WIDGET(GearLevelPage, Ring_Level_Page);
  WIDGET(RingSetPanel, Set_OJ);
  WIDGET(Node, Grade_Benefit_OJ);
  WIDGET_LIST(Node, Right_Menu_Equipement_UI_OJ);
  WIDGET_LIST(Node, Right_Menu_Rings_UI_OJ);

  // The merge tab.
  WIDGET(Node, Merge_Page);
  WIDGET(Node, No_Next_OJ);
  WIDGET(EQUIPMENT_LIST_Script, Merge_Now_Cell);
  WIDGET(EQUIPMENT_LIST_Script, Merge_Next_Cell);
  WIDGET(Node, Merge_Random_OJ);
  WIDGET(Text, Merge_Now_Text);
  WIDGET(Text, Merge_Next_Text);
  WIDGET(Text, Merge_Need_Text);
  WIDGET(Text, Merge_Count_Text);
  WIDGET(Button, Merge_Button);
  WIDGET(Node, Merge_Dot);

  // The options tab.
  WIDGET(Node, Option_Page);
  WIDGET_LIST(ENCHANT_LIST_Script, Option_Rows);
  WIDGET(Node, No_Option_OJ);  // a piece that has no option slots at all
  WIDGET(Button, Conversion_Button);
  WIDGET(Node, Conversion_Dot);
  WIDGET_LIST(EFFECT_LIST_Script, Benefit_Rows);

  // The costume page.
  WIDGET(EQUIPMENT_LIST_Script, Costume_Info);
  WIDGET(Text, Costume_Name_Text);
  WIDGET(Button, Costume_Equip_Button);
  WIDGET(Node, Costume_Block_Button);  // over the button of a look not owned
  WIDGET(Node, Costume_Worn_OJ);
  WIDGET_LIST(EFFECT_LIST_Script, Costume_Effect_Text_List);
  WIDGET(Node, Default_Costume_Text_OJ);
  WIDGET_LIST(ENCHANT_LIST_Script, Costume_Enchant_Effect_List);
  WIDGET(Node, Costume_Enchant_Area);
  WIDGET(Button, Costume_Enchant_Button);
  WIDGET(Node, Costume_Enchant_Dot_OJ);

  ITEM_INFOMATION Show_Information_Type = ITEM_INFOMATION::EQUIP;
  eItemGroupType Selected_ItemGroup = eItemGroupType::IGT_Weapon;
  eItemType Selected_Itemtype{};
  std::shared_ptr<EquipItemData> Current_Inhand;
  Delegate_Void close_;
  bool infoInit = true;
  int listNum = -1;
  int currentRightTap = -1;
  int CurrentGrade = 3;          // the ring grade whose set effects the set panel shows
  bool Merge_All_Equip = false;  // some piece of the group can be merged
  bool auto_equip_ = false;      // the mount under way was chosen by combat power
  int Equiped_NumSave = 0;
  int Merge_Needs = 0;   // copies that one merge takes
  int Merge_Max = 0;     // merges that the copies held allow
  int Merge_amount = 0;  // merges chosen
  int Item_amount_Now = 0;
  int Item_amount_Next = 0;
  bool has_next_ = false;  // the selected piece merges into a higher one
  int Scroll_Limitation = 0;

  // The levels of the press under way, taken on the store and sent as one request when it ends.
  int Value_Increase = 0;
  eItemType held_item_{};
  rules::GearKind held_kind_ = rules::GearKind::Equipment;
  account::HeldAsk<ReqEquipmentLvUp, &rules::Merge> held_equipment_;
  account::HeldAsk<ReqRingLvUp, &rules::Merge> held_rings_;
};
