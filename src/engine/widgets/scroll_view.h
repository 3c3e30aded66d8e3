#pragma once

#include "base/callback.h"
#include "engine/widgets/control.h"

// A clipped window on a larger content rectangle, moved by dragging and the wheel. The template's children go into
// the content, which is as large as they need until the code gives it a size.
class ScrollView : public Control {
 public:
  void Configure(const Attributes& attributes) override;

  UiRect* viewport() const { return rect(); }
  UiRect* content() const { return content_; }

  // The content's position: (0, d) is scrolled down by d, and (-d, 0) right by d.
  Vec2 offset() const { return content()->anchored_position(); }
  // An offset beyond the ends is brought back at the end of the frame.
  void SetOffset(Vec2 offset) { content()->SetAnchoredPosition(offset); }
  // x runs from 0 at the left end to 1 at the right, y from 0 at the bottom to 1 at the top.
  Vec2 normalized_position() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity_ = {0, 0}; }
  // Scrolls just far enough to show a rectangle inside the content.
  void Reveal(const UiRect& target);
  bool dragging() const { return dragging_; }

  void OnPress(Vec2) override { StopMovement(); }
  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(Vec2 from, Vec2 to) override;
  void OnDragEnd() override { dragging_ = false; }
  bool OnWheel(float notches) override;

  bool horizontal = false;
  bool vertical = true;
  // Raised with the normalised position, at the end of a frame in which the offset or a size has changed.
  Event<Vec2> scrolled;

 protected:
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  // How far the content can move along each axis.
  Vec2 Range() const;
  Vec2 Clamped(Vec2 offset) const;
  void Glide(float seconds);

  Ref<UiRect> content_;
  Vec2 velocity_{0, 0};
  Vec2 reported_offset_{0, 0};
  Vec2 reported_range_{0, 0};
  bool dragging_ = false;
};
