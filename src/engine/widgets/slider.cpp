/*
 * Builds a track with a fill and a knob on it, and keeps both in step with a value held within a
 * range. Presses and drags become a share of the track's width and pass through SetValue, which
 * reports a change only if the value that results is new. Loading and copying use the silent path.
 */
#include "engine/widgets/slider.h"

#include "base/format.h"
#include "engine/templates/template_library.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/image.h"

namespace {

constexpr float kHeight = 56;

Image* AddPart(Node& parent, std::string_view name, std::string_view style) {
  Node& node = *Node::Create(name, &parent);
  UiRect::Of(node).ReadPlace(engine::TemplateLibrary::Current().Style(style));
  Image* image = node.Add<Image>();
  image->SetStyle(style);
  return image;
}

}  // namespace

void Slider::Configure(const Attributes& attributes) {
  if (!attributes.Has("height") && !attributes.Has("size")) rect()->SetHeight(kHeight);
  track_ = AddPart(*node(), "Track", "slider-track");
  filled_ = AddPart(*track_->node(), "Fill", "gauge-gold");
  knob_ = AddPart(*track_->node(), "Knob", "knob");
  change_action_ = attributes.GetString("change");
  whole_numbers = attributes.GetBool("whole");
  min_ = attributes.GetFloat("min");
  max_ = attributes.GetFloat("max", 1);
  // Comes last because it needs the parts, the range and the rounding to be in place.
  SetValueSilently(attributes.GetFloat("value"));
}

void Slider::CopyFrom(const Component& original) {
  const auto& slider = static_cast<const Slider&>(original);
  interactable = slider.interactable;
  whole_numbers = slider.whole_numbers;
  min_ = slider.min_;
  max_ = slider.max_;
  SetValueSilently(slider.value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compares after rounding and clamping, so a drag within one step or past an end reports
  // nothing.
  if (value_ == before) return;
  engine::RunActions(*node(), change_action_, Format("{0}", value_));
  changed(value_);
}

void Slider::SetValueSilently(float value) {
  value_ = std::max(min_, std::min(whole_numbers ? std::round(value) : value, max_));
  // An empty range counts as full and avoids dividing by zero.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 1;
  filled_->SetFillAmount(share);
  knob_->rect()->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Even if the value stays the same, this moves the fill and knob to their place in the new
  // range.
  SetValue(value_);
}

void Slider::MoveTo(Vec2 point) {
  const Rect track = track_->rect()->ScreenBounds();
  if (interactable && track.width > 0 && GroupsAllowInput())
    SetValue(Lerp(min_, max_, (point.x - track.x) / track.width));
}
