#pragma once

#include <optional>
#include <string>

#include "base/big_integer.h"
#include "battle/fighters/core/damage.h"
#include "engine/scene/component.h"

// Over whom a number stands.
enum class DAMAGE_PLAYER_TYPE { PLAYER, ENEMY };

// One floating number. It only moves; its text is worded and drawn when somebody looks.
class DAMAGE_TEXT_Script : public Tracked {
 public:
  struct Content {
    BigInteger value;
    DAMAGE_NUM_KIND kind{};
    DAMAGE_DEBUFF_ADD_Kind added_debuff{};
    DAMAGE_PLAYER_TYPE type{};

    std::string Text() const;
    // Empty for none.
    std::string_view Icon() const;
    // The colour that the table gives the kind over its fighter; none for a level-up, nor for a code that is missing
    // or unreadable.
    std::optional<Color> TextColor() const;
  };

  bool shown() const { return Operation_Check; }
  void DamageText_Off() { Operation_Check = false; }

  Content content;
  // It floats `offset` above this node, in the units of the number's own lettering.
  Ref<Node> anchor;
  Vec2 offset;
  float scale = 1;
  float alpha = 1;
  // Kept from the number this slot showed before where the new one has no colour of its own.
  Color color = colors::kWhite;

 private:
  friend class DAMAGE_NUM_Script;

  // A hit number starts big, shrinks, and fades as it rises through three waypoints.
  void Damage_HIt_Text_Input();
  void Rise(float seconds);
  // Hurries it to its next waypoint, out of the way of a newer number.
  void Move_Speed_UP_Setting();
  void Pass_Waypoint();
  void Text_Color_Setting();
  // Raises it to `height`, out of the way of a newer number; at the top it is gone.
  void Lift(float height);
  // A debuff's tick hops sideways and falls back.
  void Damage_Debuff_Text_Input();
  void Hop(float seconds);

  bool Operation_Check = false;
  // The waypoint it heads for; -1 once past the last.
  int Target_Pos_Index = 0;
  bool Move_Speed_UP = false;
  float Wait_Time = 0;
  float shrink_rate_ = 0;
  Vec2 hop_step_;
  // The scale of the next step.
  float hop_scale_ = 1;
  float hop_time_ = 0;
};
