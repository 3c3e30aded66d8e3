#pragma once

#include <functional>

#include "engine/scene/component.h"

// One press of the back key closes one thing. The popup manager reads the key and hands it to whatever lies in front:
// its own top popup, or a panel that has asked for it here.
class BackKey {
 public:
  // From now on `on_back` gets the presses that come while the panel is showing and in front. For OnCreate.
  static void Listen(Component* panel, std::function<void()> on_back);

  // Gives a press to the front-most listener, unless `rival` (may be null) lies in front of it. True if one got it.
  static bool Offer(const Node* rival);

  // True for the first caller in a frame in which the key went down.
  static bool Take();
};

// The order of panels among their siblings.
class OBJECT_SIBLING_Script {
 public:
  static void OJ_View(Node* panel, bool front);
  // For a panel that reads the back key itself, every frame: true in the frame of a press when the panel is its
  // parent's last child, or with `resource` when the resource popup alone comes after it. A hidden sibling counts
  // too. A panel that answers true is brought to the front; any other keeps its place.
  static bool ESC_Key_Event(Node* panel, bool resource = false);
};
