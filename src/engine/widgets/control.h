#pragma once

#include "engine/widgets/ui_rect.h"

// A widget that answers the pointer anywhere in its rectangle. A press goes to the controls of the topmost node under
// the pointer or of its nearest ancestor that has any; so does the release, even if that node was hidden meanwhile.
// Points are screen pixels.
class Control : public Component {
 public:
  UiRect* rect() const { return &UiRect::Of(*node()); }

  virtual void OnPress(Vec2 /*point*/) {}
  // Also when a drag takes the pointer away.
  virtual void OnRelease() {}
  // After the release, if the pointer is still on the control and nothing was dragged.
  virtual void OnClick() {}
  // The pointer has left the control while holding it.
  virtual void OnExit() {}

  // A drag goes to the nearest control, from the pressed node upwards, that takes its direction.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
  virtual void OnDragEnd() {}
  // The same for the wheel; false passes it on.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  // False inside a group that is not interactable.
  bool GroupsAllowInput() const;
};
