// Rows that show one stat effect. The value setters go by the effect last given to Show_Effect.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"

// An effect with its present value and what the next level brings. Its template is "EffectRow".
class EFFECT_LIST_Script : public Component {
 public:
  // `ET_None` hides the row. An effect that is not `in_force` yet has a padlock for its icon.
  void Show_Effect(eEffectType effectType, bool in_force);
  void Set_Image(bool in_force) const;

  void Set_CurrentValue(float value) const;
  void Set_NextValue(float value) const;
  void Set_CurrentDuration(float value) const;
  void Set_NextDuration(float value) const;
  // In place of the values: the level at which the effect begins.
  void Set_Require_Level(int level) const;

  // What a ring's next grade brings: a higher level cap, and one more option slot.
  void Set_MaxLevel_Ring(int value) const;
  void Set_Benefit_Ring() const;

  void Set_Null_Benefit() const;
  void Set_Null_Both() const;
  void Set_Null_Next() const { Next_Effect->SetText({}); }
  // For a row that never has a next value: the name takes that room, so that a long one stays readable.
  void Drop_Next() const {
    Set_Null_Next();
    Next_Effect->node()->SetActive(false);
  }

  OPTIONAL_WIDGET(Image, Effect_Img);
  WIDGET(Text, Effect_Name);
  WIDGET(Text, Current_Effect);
  WIDGET(Text, Next_Effect);
  eEffectType Type{};
};

// An effect with one value. Its template is "EffectValueRow".
class RESOURCE_LIST_Script : public Component {
 public:
  void Show_Effect(eEffectType effectType);
  void Set_Value(float value) const;
  void Set_CurrentDuration(float value) const;
  // An effect that has a cap is shown beside it.
  void Set_ValueByType(float value) const;

  WIDGET(Text, Resource_Name);
  WIDGET(Text, Resource_Amount);
  OPTIONAL_WIDGET(Button, Button_OJ);  // what the effect reaches, for those rows that tell it
  eEffectType Type{};
};
