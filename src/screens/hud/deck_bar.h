#pragma once

#include "account/battle_event_types.h"
#include "engine/widgets/widgets.h"

// The button of one skill or companion, with its cooldowns.
class DeckSlot : public Component {
 public:
  // A skill has no background.
  void Fill(std::string_view icon, std::string_view background = {});
  void Clear() const { Filled->SetActive(false); }
  bool filled() const { return Filled->active(); }

  // Both are reported in every frame.
  void ShowCooldown(float seconds, float maximum);
  void ShowGlobalCooldown(float share) const { Global_Img->SetFillAmount(share); }

 private:
  WIDGET(Node, Filled);
  WIDGET(Image, Icon_Img);
  WIDGET(Image, Back_Img);
  WIDGET(Image, Cooldown_Img);
  WIDGET(Image, Global_Img);
  WIDGET(Text, Time_Text);
};

// The skill and companion slots of the decks in play. The main screen has one, and the arena another.
class DeckBar : public Component {
 public:
  void SkillSwitchInit(const SkillSet& skills) const;
  void CompanionSwitchInit(const CompanionSet& companions) const;

  // A slot beyond the last is ignored.
  void Skill_Active_Delegate(int idx, float cooldown, float maximum) const;
  void Companion_Skill_Active_Delegate(int idx, float cooldown, float maximum) const;
  void Skill_GlobalCooldown_UI_React(float cooldown);
  void Companion_Skill_GlobalCooldown_UI_React(float cooldown) const;
  void ResetGlobalCooldowns();

  WIDGET_LIST(DeckSlot, Skill_Slot);
  WIDGET_LIST(DeckSlot, Friend_Slot);
  // Skill taps are refused while it is above 0.
  float Skill_Global_Cooldown = 0;
};
