// The player's own info: combat power, level, name, title and portrait, guild, stats, and what is worn and fielded.
#pragma once

#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/effect_rows.h"
#include "screens/widgets/equipment_cell.h"
#include "ui/widgets/timed_objects.h"

// A forward declaration is enough, as the header only keeps pointers to these rows.
inline namespace nDataTables {
struct cEffectType;
}

class MY_INFO_UI_Panel_Script : public ScenePopup {
 public:
  // Only the first opening builds the list of stats and resets the tab; a later one refreshes the
  // values and returns to the tab last shown.
  void Open(const PopupRequest& /*request*/, bool first) override { first ? UI_Init() : On_Update(); }
  void On_Update() override;
  void Init_ProfileImg() override;
  void OnClick_Tabs(int idx);
  void OnClick_Change_Nickname();
  void OnClick_Change_Profile() const;
  void OnClick_Bubble(int index);

 private:
  void OnUpdate() override;
  void UI_Init();
  void ShowHeader() const;
  void Init_GuildInfo() const;
  void Init_CharacterDetail_Base() const;
  void Init_CharacterDetail_Add();
  void CharacterDetail_Add_Update() const;
  // Takes an index valid for both Add_ET and Right_Detail_List; the caller checks the bounds.
  void ShowStatRow(size_t idx) const;
  void Equipment_Set() const;
  void Skill_Set() const;
  void Companion_Set() const;
  void Pet_Set() const;
  void Relic_Set() const;
  void Antique_Relic_Set() const;
  void Ring_Set() const;

  // Filled by position with the hero's main figures, unlike the right-hand list, whose stats come
  // from a table.
  WIDGET_LIST(RESOURCE_LIST_Script, Left_Detail_List);
  WIDGET_LIST(RESOURCE_LIST_Script, Right_Detail_List);
  WIDGET(Node, Ring_Roots);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Equipment_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Skill_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Companion_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Pet_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Relic_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Antique_Relic_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Ring_List);
  // Runs parallel to Tab_OJ: one index picks the tab's selected mark and its content.
  WIDGET_LIST(Node, Tab_Select_OJ);
  WIDGET_LIST(Node, Tab_OJ);
  WIDGET(Text, BattlePower_text);
  WIDGET(Text, Level_Text);
  WIDGET(Text, title_Text);
  WIDGET(Text, NickName_Text);
  WIDGET(Image, Portrait_Img);
  WIDGET(Image, Frame_Img);
  WIDGET(Text, GuildName_Text);
  WIDGET(Image, Guild_Emblem);
  // Lit while the store's TitleQuestList has entries.
  WIDGET(Node, Change_Dot);
  // One bubble serves all stat rows, and OnUpdate hides it again.
  WIDGET(Temp_OJ_Script, bubble);

  std::vector<const cEffectType*> Add_ET;  // the stats of the right-hand list, fixed at the first opening
};
