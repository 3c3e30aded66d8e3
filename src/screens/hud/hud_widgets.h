// The small parts of the main screen.
#pragma once

#include <array>
#include <optional>

#include "base/big_integer.h"
#include "engine/widgets/widgets.h"
#include "foundation/step_order.h"
#include "foundation/tables/enums.h"

// One row of the resource check popup. A tap explains its item.
class Finance_Assist_Script : public Component {
 public:
  void ClickEvent() const;
  // Writes the amount that is owned.
  void Refresh() const;

  WIDGET(Image, Resource_Img);
  WIDGET(Text, Resource_Amount);
  eItemType Type{};
};

// An amount of gold just spent, which rises from the currency bar and fades.
class Gold_Deduct_Text_Script : public Component {
 public:
  void Text_Input(const BigInteger& amount);

 private:
  void OnCreate() override { text_ = node()->Get<Text>(); }
  int StepOrder() const override { return ::StepOrder(SceneStep::kSpentGold); }
  void OnUpdate() override;

  // Null when a template puts the script on something that is not a text: it then only rises and fades.
  Ref<Text> text_;
  // The stops on the way up, each reached exactly before the next is aimed at.
  std::array<Vec3, 3> Target_Pos{};
  int Target_Pos_Index = -1;  // idle
};

// Keeps its own rectangle on the strip beside the screen's safe area: from the area's right edge, one screen wide, and
// from the bottom of the screen to the area's top. It follows the area when the area changes.
class Reverse_SafeArea : public Component {
 public:
  bool UseBanner() const { return _useBanner; }
  // Lays the rectangle out again on the area last seen.
  void SetUseBanner(bool use);

 private:
  void OnCreate() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kLayout); }
  void OnUpdate() override { Check(); }
  void Check();
  void Apply(const Rect& area);

  bool _useBanner = false;
  // Its own node's, which lives as long as it does.
  UiRect* Panel = nullptr;
  Rect LastSafeArea;
};

// Three places of the scene, kept together for whoever needs them. It does nothing of its own.
class PositionDifference_Script : public Component {
 public:
  OPTIONAL_WIDGET(Node, PositionA);
  OPTIONAL_WIDGET(Node, PositionB);
  OPTIONAL_WIDGET(Node, Parent);
};

// A message that pops up, stays for its `seconds` and fades. With no `seconds` it stays until it is hidden.
class HudBanner : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void Replay();

 private:
  void OnEnable() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kBanner); }
  void OnUpdate() override;

  Ref<Group> group_;
  float seconds_ = 0;
  float age_ = 0;
};

// Draws the eye: swells by `pulse-scale` and dims by `pulse-fade` (which needs a group), again and again. Each
// showing starts the beat again from rest.
class HudPulse : public Component {
 public:
  void Configure(const Attributes& attributes) override;

 private:
  void OnCreate() override { group_ = node()->Get<Group>(); }
  void OnEnable() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kPulses); }
  void OnUpdate() override;

  Ref<Group> group_;
  float swell_ = 0;
  float fade_ = 0;
  double shown_at_ = 0;
};

// A fighter's name, level, picture and hit points. With `trail="false"` the bar shows just the hit points.
class FighterCard : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void SetLevel(int level) const;
  // An empty slot or an unknown item gives the picture that every account starts with.
  void SetPortrait(eItemType portrait, eItemType frame) const;
  void SetOwnPortrait() const;
  // For every frame. A loss leaves a trail, which catches up.
  void HP_Deduction(float hp);

  WIDGET(Text, NickName_Text);

 private:
  void OnCreate() override { hp_Deduct_gauge->SetActive(trail_); }

  WIDGET(Text, Level_Text);
  WIDGET(Image, Portrait_Img);
  WIDGET(Image, Frame_Img);
  WIDGET(Image, hp_gauge);
  WIDGET(Image, hp_Deduct_gauge);
  bool trail_ = true;
  float MaxSave_Hp = 0;  // where the trail stands
  float Deduction_Float = 0;
};

// The gauge that fills towards the hero's transformation, and runs down while that lasts.
class VurAvuriGauge : public Component {
 public:
  // Shows it empty to an owner of the vov crystal, whom it also allows to transform, and hides it from others.
  void Init_Vuravuri() const;
  void Reset() const;
  void Show(float amount, float maximum, bool filling) const;

  WIDGET(Node, Devil_Effect_OJ_a);

 private:
  WIDGET(Image, Vov_gauge);
};

// The time that a run has left.
class RunTimer : public Component {
 public:
  void Time_flow(float seconds);

 private:
  WIDGET(Text, TimeText);
  std::optional<long> shown_hundredths_;
};

// Steps through the three camera presets. With `arena="true"` it keeps the arena's own.
class CameraButton : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  // Shows the saved preset, and moves the camera to it.
  void Init_CameraAngle() const;
  void OnClick_AngleChange() const;

 private:
  int32_t& CameraNum() const;

  WIDGET(Image, camera_Img);
  bool arena_ = false;
};
