// Lists of numbers for the development scene.
#pragma once

#include "ui/lists/infinite_scroll.h"

class GridSlot : public ScrollSlot<int> {
 private:
  // Reads the slot's current `data`, so that must be set before this runs.
  void InitUI() override { text->SetText(std::to_string(data)); }

  WIDGET(Text, text);
};

class GridScrollTest : public mirel::InfiniteGridScroll<int> {
 public:
  // Public because the action registration takes its address from outside the class.
  void UP() { InitView(); }

 private:
  void OnStart() override;
};

class ScrollTest : public mirel::InfiniteHorizontalScroll<int> {
 private:
  void OnStart() override;
};
