#include "battle/view/damage_numbers.h"

#include "battle/field.h"
#include "battle/view/effect_budgets.h"

REGISTER_COMPONENT(DAMAGE_NUM_Script);

namespace {

constexpr int kWaypoints = 3;
constexpr float Height_Max = 70;
constexpr float Move_Speed = 60;
constexpr float kHurriedSpeed = 5 * Move_Speed;
// The opacity at the start line. It falls by 1 on the way to the top.
constexpr float Alpha_Value = 1.25f;
constexpr float Wait_Time_Max = 0.15f;
constexpr float DOScale_Time = 0.1f;
constexpr float kLongestHop = 2;
// In world units. Over the head of a boss, numbers would rise into the HUD.
constexpr float kHighestStart = 3.8f;
// How tall the digits of a number of scale 1 stand, with their outline, in the units of the lettering.
constexpr float kDigitHeight = 22;

constexpr bool IsDebuffTick(DAMAGE_NUM_KIND kind) {
  return kind >= DAMAGE_NUM_KIND::Burn && kind != DAMAGE_NUM_KIND::LevelUp;
}

}  // namespace

void DAMAGE_TEXT_Script::Damage_HIt_Text_Input() {
  offset = {};
  scale = content.kind == DAMAGE_NUM_KIND::AssaultDamage ? 3.5f : 2.3f;
  alpha = 1;
  shrink_rate_ = (scale - 1) / DOScale_Time;
  Target_Pos_Index = 0;
  Move_Speed_UP = false;
  Wait_Time = Wait_Time_Max;
  Text_Color_Setting();
  Operation_Check = true;
}

void DAMAGE_TEXT_Script::Rise(float seconds) {
  if (Wait_Time > 0) {
    Wait_Time -= seconds;
    return;
  }
  const float waypoint = Height_Max / kWaypoints * static_cast<float>(Target_Pos_Index + 1);
  // A newer number below may have lifted it past its waypoint.
  if (offset.y >= waypoint) {
    Move_Speed_UP = false;
    return Pass_Waypoint();
  }
  scale = StepTowards(scale, 1, shrink_rate_ * seconds);
  offset.y = StepTowards(offset.y, waypoint, (Move_Speed_UP ? kHurriedSpeed : Move_Speed) * seconds);
  alpha = std::min(Alpha_Value - offset.y / Height_Max, 1.f);
  if (offset.y != waypoint) return;
  Move_Speed_UP = false;
  Pass_Waypoint();
}

void DAMAGE_TEXT_Script::Move_Speed_UP_Setting() {
  if (Move_Speed_UP) Pass_Waypoint();
  Move_Speed_UP = true;
  Wait_Time = 0;
}

void DAMAGE_TEXT_Script::Pass_Waypoint() {
  if (++Target_Pos_Index < kWaypoints) return;
  Target_Pos_Index = -1;
  DamageText_Off();
}

void DAMAGE_TEXT_Script::Damage_Debuff_Text_Input() {
  offset = {};
  scale = 2;
  hop_scale_ = 2;
  alpha = 1;
  hop_step_ = {content.type == DAMAGE_PLAYER_TYPE::PLAYER ? 4.f : 6.f, 7};
  hop_time_ = 0;
  Text_Color_Setting();
  Operation_Check = true;
}

// The steps are taken once a frame, whatever its length.
void DAMAGE_TEXT_Script::Hop(float seconds) {
  offset.x += content.type == DAMAGE_PLAYER_TYPE::PLAYER ? hop_step_.x : -hop_step_.x;
  offset.y += hop_step_.y;
  scale = hop_scale_;
  hop_step_ = {std::max(hop_step_.x - 3 * seconds, 1.f), hop_step_.y - 25 * seconds};
  hop_scale_ = std::max(hop_scale_ - 2 * seconds, 1.f);
  hop_time_ += seconds;
  if (offset.y <= 0 || hop_time_ >= kLongestHop) DamageText_Off();
}

void DAMAGE_NUM_Script::Damage_Num_Init(BattleField* hub, Node* debuff_anchor) {
  GamePlay_Script = hub;
  debuff_anchor_ = debuff_anchor;
  const Vec3 start = node()->position();
  node()->SetPosition({start.x, std::min(start.y, kHighestStart), start.z});
}

void DAMAGE_NUM_Script::Damage_Hit_View(const BigInteger& value, DAMAGE_NUM_KIND kind,
                                        DAMAGE_DEBUFF_ADD_Kind added_debuff, DAMAGE_PLAYER_TYPE type) {
  const auto fill = [&](DAMAGE_TEXT_Script& text, Node* anchor) {
    text.content.value = value;
    text.content.kind = kind;
    text.content.added_debuff = added_debuff;
    text.content.type = type;
    text.anchor = anchor;
  };
  if (IsDebuffTick(kind)) {
    DAMAGE_TEXT_Script& text = Spare_Debuff_Text();
    fill(text, debuff_anchor_);
    text.Damage_Debuff_Text_Input();
    return GamePlay_Script->Effect_Budgets()->Damage_Num_Total_Dic_Plus_2(&text);
  }

  Push_Older_Numbers();
  DAMAGE_TEXT_Script& text = Damage_Text_Script[View_Count];
  View_Count = (View_Count + 1) % Damage_Text_Script.size();
  fill(text, node());
  text.Damage_HIt_Text_Input();
  GamePlay_Script->Effect_Budgets()->Damage_Num_Total_Dic_Plus_1(&text);
}

DAMAGE_TEXT_Script& DAMAGE_NUM_Script::Spare_Debuff_Text() {
  const auto spare = std::ranges::find(debuff_texts_, false, &DAMAGE_TEXT_Script::shown);
  return spare == debuff_texts_.end() ? debuff_texts_.emplace_back() : *spare;
}

// The push is handed upwards from waypoint to waypoint, as far as the first one that no slot is heading for. A slot
// that is off keeps the waypoint it last headed for, and one never used heads for the first, so both hand it on.
void DAMAGE_NUM_Script::Push_Older_Numbers() {
  const auto headed_for = [this](int waypoint) {
    return std::ranges::any_of(Damage_Text_Script, [&](const auto& text) { return text.Target_Pos_Index == waypoint; });
  };
  int gap = 0;
  while (gap < kWaypoints && headed_for(gap)) ++gap;
  for (DAMAGE_TEXT_Script& text : Damage_Text_Script) {
    if (text.Target_Pos_Index >= 0 && text.Target_Pos_Index < gap) text.Move_Speed_UP_Setting();
  }
}

// Each number stands clear of the newer one below it, which pops up big, so that both can be read.
void DAMAGE_NUM_Script::Stack_Numbers() {
  const DAMAGE_TEXT_Script* below = nullptr;
  for (size_t age = 1; age <= Damage_Text_Script.size(); ++age) {
    DAMAGE_TEXT_Script& text =
        Damage_Text_Script[(View_Count + Damage_Text_Script.size() - age) % Damage_Text_Script.size()];
    if (!text.shown()) continue;
    if (below) {
      const float floor = below->offset.y + kDigitHeight * (below->scale + text.scale) / 2;
      if (text.offset.y < floor) text.Lift(floor);
    }
    below = &text;
  }
}

void DAMAGE_TEXT_Script::Lift(float height) {
  offset.y = height;
  alpha = std::min(Alpha_Value - offset.y / Height_Max, 1.f);
  // At the top it has passed its last waypoint.
  if (offset.y < Height_Max) return;
  Target_Pos_Index = kWaypoints - 1;
  Pass_Waypoint();
}

void DAMAGE_NUM_Script::OnUpdate() {
  for (DAMAGE_TEXT_Script& text : Damage_Text_Script) {
    if (text.shown()) text.Rise(Clock::Delta());
  }
  Stack_Numbers();
  for (DAMAGE_TEXT_Script& text : debuff_texts_) {
    if (text.shown()) text.Hop(Clock::Delta());
  }
}
