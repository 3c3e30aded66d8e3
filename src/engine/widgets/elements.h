#pragma once

#include "engine/widgets/ui_rect.h"

namespace engine {
// Reads the attributes that every element of the user interface takes: its place, size and fading.
UiRect& AddPlace(Node& node, const Attributes& attributes);
}  // namespace engine
