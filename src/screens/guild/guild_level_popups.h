// The guild's level: what each level gives every member, and the announcement of a new level.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "ui/popups/popup_base.h"

// One of the level's effects, with its value at the level shown.
class GuildLevelEffectSlot : public Component {
 public:
  void Init(eEffectType effect);
  void SetValue(float value);

 private:
  WIDGET(Text, effectText);
  WIDGET(Text, valueText);
  eEffectType effect{};
};

// "GuildLevelEffect_Popup_UI": the effects of any level, from the guild's own.
class GuildLevelEffectVC : public PopupUIBase {
 public:
  void OpenUI() override;
  void OnClickLevel(int left);

 private:
  void OnCreate() override;
  void OnLanguage() override;
  void ShowEffectNames();
  void CheckButton();
  void DisplayData();

  WIDGET(Text, levelText);
  WIDGET(Button, leftBtn);
  WIDGET(Button, rightBtn);
  WIDGET_LIST(GuildLevelEffectSlot, effectArray);
  int curLevel = 1;
  int maxLevel = 1;
};

// "GuildLevelUp_Popup_UI": the guild's mark, its old level and its new one.
class GuildLevelUPVC : public PopupUIBase {
 public:
  void OpenUI() override;
  void LevelUP(int prev, int next);

 private:
  WIDGET(Image, mark);
  WIDGET(Text, prevLevel);
  WIDGET(Text, nextLevel);
};
