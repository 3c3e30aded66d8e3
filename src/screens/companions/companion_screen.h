// The allies: every companion in display order on the left, and the chosen one on the right with its level and
// grade, its skill and its options.
#pragma once

#include "account/ask.h"
#include "rules/companions.h"
#include "screens/companions/companion_row.h"
#include "screens/hud/currency_bar.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/effect_rows.h"
#include "screens/widgets/option_rows.h"
#include "ui/widgets/hold_button.h"

class COMPANION_POPUP_UI_Panel_Script : public ScenePopup {
 public:
  static constexpr int kLevelTab = 0;
  static constexpr int kSkillTab = 1;
  static constexpr int kOptionTab = 2;

  void Open(const PopupRequest& request, bool first) override;
  void On_Update() override;
  void OnLanguage() override;
  void OnExit_Check() override;
  void OnUpdate() override;
  void OnClick_Exit() override;

  void OnClick_Companion(eCompanionType companion);
  void OnClick_RightTaps(int tab);
  void Reset_Companion_List();

  // Buttons.
  void OnClick_Acquire();
  // Asks for a companion, which joins once the server agrees; `screen` shows it while it is there.
  static ErrorCode AskAcquire(eCompanionType companion, Ref<COMPANION_POPUP_UI_Panel_Script> screen);
  void OnClick_GradeUp();
  void OnClick_SkillUp();
  void OnClick_Lack() const;
  void OnClick_SkillNumUp();
  void OnClick_SkillNumDown();
  void OnClick_GrowthStoneExplain_Popup() const;
  void OnClick_PromotionStoneExplain_Popup() const;
  void OnClick_SkillStoneExplain_Popup() const;
  void OnClick_ConversionPopup();
  void OnClick_Equip_Companion();
  void OnClick_Deck_Setting();
  void OnClick_Exchange();
  void OnClick_Profile();
  void OnClick_GradeInfo();
  void Onclick_SkillDetail();
  void OnClick_Attribute_Bonus_Detail();

  eCompanionType Selected_Companion = eCompanionType::CT_None;
  int current_type = -1;

 private:
  void UI_Init();
  void Init_Companion_List();
  void ShowRow(Companion_List_Script& row) const;
  void Init_Companion_Info();
  void Init_Companion_Basic_Info();
  void ShowTabStones() const;
  void Effect_Off() const;
  // Brings the screen back on its companion after the grade-up or skill-up popup sent the player elsewhere.
  void Popup_restart();
  // The way back that the grade-up and skill-up popups take.
  Delegate_Void Reopening();
  std::shared_ptr<CompanionData> Selected() const;

  // The level tab.
  void Init_Companion_Upgrade_Tap();
  void Init_Companion_GradeUp_Button_Info();
  void ShowPreview(int level, bool next, bool at_top) const;
  void ShowUpgradeCost(int level) const;
  bool Companion_Upgrade_Check();
  void Companion_Upgrade_Success();
  void DropLevels();

  // The skill and option tabs, and the badges.
  void Init_Companion_SkillUp_Info_Tap() const;
  void Init_Companion_SkillUp_Button_Info();
  void Init_Companion_Enchant_Tap() const;
  void Dot_Operation() const;
  void Right_Dot_Check() const;

  // The list.
  WIDGET_LIST(Companion_List_Script, Main_List);
  WIDGET(TOP_UI_Script, Top_UI_Script);
  // 0 the chosen companion, 1 while none is chosen.
  WIDGET_LIST(Node, Right_Taps);
  WIDGET_LIST(Node, Right_Menu_UI_OJ);
  WIDGET_LIST(Node, Right_Selected_Button_Img_OJ);
  WIDGET_LIST(Node, Right_Selection_Dots);

  // The chosen companion.
  WIDGET(Image, Companion_Img);
  WIDGET(Text, Companion_Name_Text);
  WIDGET(Text, Companion_Level);
  WIDGET(GradeStars, Companion_Grade);
  WIDGET(Button, Equip_Button);
  WIDGET(Node, Equip_Block_Img_OJ);
  WIDGET(Node, Grey_Block_OJ);
  WIDGET(Node, Profile_Dot);
  // 0 the condition, 1 the acquire button.
  WIDGET_LIST(Node, Acquire_Root);
  WIDGET_LIST(Text, Acquire_Condition_Text);
  WIDGET(Node, Acquire_Button_OJ);
  WIDGET(Node, Acquire_Effect);
  WIDGET(Node, LevelUp_Effect);
  WIDGET(Node, LevelUp_Progress_Effect);
  WIDGET(Node, RightPanel_Effect);

  // The level tab: 0 the level-up, 1 the cap.
  WIDGET_LIST(EFFECT_LIST_Script, Companion_Effect_Text_List);
  WIDGET_LIST(EFFECT_LIST_Script, Companion_Own_Text_List);
  WIDGET_LIST(Node, Companion_Upgrade_Types);
  WIDGET(Image, GrowthStone_Img);
  WIDGET(Text, Companion_Upgrade_Amount_Text);
  WIDGET(Text, GrowthStone_Name);
  WIDGET(Button, Companion_Upgrade_button);
  WIDGET(Node, Companion_Upgrade_Lack_button_OJ);
  WIDGET(Node, Upgrade_Dot);
  WIDGET(Node, GradeUp_Tab);
  WIDGET(Text, GradeUp_Amount_Text);
  WIDGET(Text, GradeStone_Name);
  WIDGET(Node, GradeUp_Dot);
  WIDGET(Image, GradeStone_Img);
  WIDGET(Text, Companion_Explain_Text);

  // The skill tab: 0 the skill-up, 1 the highest level.
  WIDGET(Image, Companion_Debuff_Img);
  WIDGET(Text, CompanionSkillUp_Num_Text);
  WIDGET(Text, SkillName_Text);
  WIDGET(Text, Debuff_Name_Text);
  WIDGET(Text, SkillUp_Explain_Text);
  WIDGET(Text, Debuff_Detail_Text);
  WIDGET(Text, Debuff_Explain_Detail_Text);
  WIDGET(Text, SkillLv_Text);
  WIDGET_LIST(Node, Companion_SkillUp_Types);
  WIDGET(Text, SkillUp_Amount_Text);
  WIDGET(Text, SkillUp_Stone_Name);
  WIDGET(Node, SkillUp_Max_Text);
  WIDGET(Node, SkillUp_Dot);
  WIDGET(Image, SkillStone_Img);

  // The option tab: 0 the options, 1 locked.
  WIDGET_LIST(Node, Companion_Conversion_Types);
  WIDGET_LIST(ENCHANT_LIST_Script, Enchant_Effect_List);
  WIDGET(Node, Enchant_Dot);

  int SkillUp_GradeNum = 0;
  // None for an owned effect that no level gives.
  std::optional<int> Own2_Level;
  std::optional<int> Own3_Level;
  eItemType skillStoneType{};
  eItemType gradeStoneType{};
  // Levels taken by the press under way, which reach the account and the server when it ends.
  int Value_Increase = 0;
  // The press reached the grade's cap: the grade-up opens once its levels are in.
  bool grade_up_after_hold_ = false;
  account::HeldAsk<ReqCompanionLvUp, &rules::Merge> held_;
};
