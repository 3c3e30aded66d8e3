#pragma once

#include "base/callback.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

// A value chosen by pressing or dragging along a track.
class Slider : public Control {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  float value() const { return value_; }
  // Keeps to the range, and raises `changed` when the value is new.
  void SetValue(float value);
  void SetValueSilently(float value);
  float min() const { return min_; }
  float max() const { return max_; }
  void SetRange(float min, float max);

  void OnPress(Vec2 point) override { MoveTo(point); }
  bool TakesDrag(Vec2) const override { return interactable; }
  void OnDrag(Vec2, Vec2 to) override { MoveTo(to); }

  bool interactable = true;
  bool whole_numbers = false;
  Event<float> changed;

 private:
  void MoveTo(Vec2 point);

  Ref<Image> track_;
  Ref<Image> filled_;
  Ref<Image> knob_;
  std::string change_action_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};
