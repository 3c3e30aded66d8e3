#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/math.h"

class Control;
class Node;

namespace engine {

// Turns presses, moves and releases into calls on the controls under the pointer.
class Pointer {
 public:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Wheel(Vec2 point, float notches);

  bool held() const { return held_; }
  Vec2 position() const { return position_; }

  // The node whose controls a press at this screen point would reach, if any.
  static Node* ReceiverAt(Vec2 point);

 private:
  void TryDrag();
  void ReleaseControls();

  Vec2 position_{0, 0};
  Vec2 press_position_{0, 0};
  bool held_ = false;
  bool inside_ = false;
  Ref<Node> receiver_;
  std::vector<Ref<Control>> pressed_;
  Ref<Control> dragged_;
};

}  // namespace engine
