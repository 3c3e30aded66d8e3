// The one screen that re-rolls the random options of every owner: gear, rings, costumes, companions, pets,
// upgrade-dungeon items and the guild research's decks.
#pragma once

#include <vector>

#include "base/delegates.h"
#include "engine/widgets/widgets.h"
#include "rules/random_options.h"
#include "screens/widgets/effect_rows.h"
#include "screens/widgets/option_rows.h"

class ENCHANT_POPUP_UI_Panel;

// The aim of the automatic re-roll: a lowest grade and up to four wanted effects.
class AUTO_CHANGE_SETTING_POPUP_Script : public Component {
 public:
  void UI_Init(ENCHANT_POPUP_UI_Panel* screen);
  void OnClick_Grade(int num);
  void OnClick_OptionSelection(int idx);
  void OnClick_Apply();
  void OnClick_Exit();

 private:
  void OnCreate() override;
  void ShowChosenCount() const;

  WIDGET(Text, OptionSet_text);
  WIDGET(Text, Cost);
  WIDGET_LIST(Node, option_OJ);
  WIDGET_LIST(Button, Grade_Buttons);
  WIDGET_LIST(Node, Selection_List);
  Ref<ENCHANT_POPUP_UI_Panel> Option_Change_UI;
};

class ENCHANT_POPUP_UI_Panel : public Component {
 public:
  void UI_Init(Delegate_Void del_void);
  void OnClick_Tab(int num);
  void OnClick_Grade_Check();
  void OnClick_Conversion_Button();
  // The re-roll control held down repeats the re-roll, one reply at a time.
  void Conversion_Button_Down();
  void Conversion_Button_Up();
  void OnClick_Lock(int index);
  void OnClick_AutoPopup();
  void OnClick_Exit_Auto();
  void OnClick_Exit();
  // The back key: as the close button, unless a popup lies in front.
  void OnPress_Exit();
  void Force_Exit();

  const rules::OptionOwner& Shown_Owner() const { return Owner; }
  bool AvailableCheck() const;
  int32_t Return_TotalRequire() const;
  int64_t Owned() const;
  std::string CostLine() const;
  void Show_Controls() const;

  int Aim_Rarity = 0;
  std::vector<eEffectType> Random_List;
  std::vector<eEffectType> Effect_List;
  bool Auto_Progress = false;
  bool AutoPopup_On = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  const std::vector<OptionEffect>* Options() const;
  bool Grade_Check() const;
  void Send(bool automatic);
  void Result(ErrorCode verdict, bool automatic);
  void Option_Check();
  void Show_Rows();
  void Show_Own_Effect() const;
  void Own_Effect_Open_Check() const;
  void Show_Cost() const;
  void Init_Info_Tab() const;
  void Tutorial_On_Tab(int num) const;
  void Tutorial_On_Close() const;
  void Close();
  void EndHold();

  WIDGET(Text, Title_Text);
  WIDGET(Text, Equip_Own_Shift_Text);
  WIDGET(Text, Require_Text);
  WIDGET(Text, AutoAmount);
  WIDGET(Text, Autotext);
  WIDGET_LIST(Node, type);
  WIDGET_LIST(Node, Tab_Imgs);
  WIDGET_LIST(Node, Tab_OJs);
  WIDGET_LIST(ENCHANT_LIST_Script, Enchant_List);
  WIDGET_LIST(Enchant_Option_Rank_Info_List, Option_Info_Probability_OJs);
  WIDGET_LIST(EFFECT_LIST_Script, Option_Info_Text_List);
  WIDGET_LIST(Image, Require_Img);
  WIDGET(Node, Own_Effect_Main_OJ);
  WIDGET(Node, Additional_Open_Info_OJ);
  WIDGET(ENCHANT_LIST_Script, Own_Effect);
  WIDGET(Node, OwnEffect_Block_Img_OJ);
  WIDGET_LIST(Text, OwnEffect_Block_Text);
  WIDGET(AUTO_CHANGE_SETTING_POPUP_Script, AutoScript);

  rules::OptionOwner Owner;
  rules::OptionCost Price;
  std::vector<const cRandomOptionData*> Option_List;
  Delegate_Void Del_Void;
  // The rows laid out for the owner, and how many of its slots are open now.
  int Active_Count = 0;
  int Open_Count = 0;
  bool changing = false;
  bool Auto_Delay = false;
  bool Time_Delay = false;
  float Time_Count = 0;
  bool OnClick_Check = false;
  bool OnClick_Conversion_Check = false;
  bool pressDelay = false;
  float Conversion_Time = 0;
};
