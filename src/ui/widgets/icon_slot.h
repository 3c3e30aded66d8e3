#pragma once

#include <string>

#include "base/numbers.h"
#include "engine/widgets/image.h"

namespace mirel {
struct IconData {
  Sprite icon;
  Sprite back;
  std::string name;
  int grade = 0;
};
}  // namespace mirel

// An icon on a background, with a star for each grade.
class IconSlotUI : public Component {
 public:
  void Initialize(const mirel::IconData& data);

 private:
  WIDGET(Image, iconImage);
  WIDGET(Image, backImage);
  WIDGET_LIST(Node, starList);
};
