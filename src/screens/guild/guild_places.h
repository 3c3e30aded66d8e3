// The marks of a place in the guild's rankings: a plain mark, then one each for the first three.
#pragma once

#include "engine/templates/widget_field.h"

// Shows only the mark of `place`, or the plain mark past the third.
inline bool ShowPlaceMark(const engine::WidgetList<Node>& marks, int place) {
  const bool top = place >= 1 && place <= 3;
  for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(top ? static_cast<int>(i) == place : i == 0);
  return top;
}
