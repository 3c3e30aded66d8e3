#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "ui/slots/slot_ui.h"

namespace mirel {

// Shows any number of entries in a scroll view through a small pool of slots. The entries stand in lines (rows, or
// the columns of a horizontal list), and a line that leaves the window is rebound at the other end.
//
// It sits on a <scroll>, whose `padding`, `gap` and `columns` it follows. The child "slotTemplate" is the slot to
// copy; it needs a length along the list, and shares the room across it unless it has a size there.
class RecyclingList : public Component {
 public:
  // Builds the pool. Whatever needs the pool calls it, and a second call does nothing.
  void Init();
  // Binds the slots afresh, after the entries have changed. The view stays where it is.
  void InitView();
  void UpdateView() { InitView(); }
  // Calls `UpdateUI` of the slots that show an entry.
  void UpdateSlot();

  // Jumps take effect at once. While every line fits the window by the list's count (`FittingLines`), any jump goes
  // to the top; a jump to one of the lines that the last window shows goes to the end.
  void ScrollIndex(int index);
  void ScrollTop() { ScrollIndex(0); }
  void ScrollBottom();

  ScrollView* Scroll() const { return node()->Get<ScrollView>(); }

 protected:
  enum class Shape { Column, Grid, Row };

  explicit RecyclingList(Shape shape) : shape_(shape) {}

  virtual int Count() const = 0;
  // Takes a new copy of the template into the pool.
  virtual SlotBase* AdoptSlot(Node& copy) = 0;
  virtual void BindSlot(SlotBase& slot, int idx) = 0;
  // The length of a line along the list. An override gives each line its own.
  virtual float OnHeight(int /*line*/) { return slot_length_; }

  // Whether the entries need more room than the window has.
  bool Overflows() const;
  // How many whole lines of the first line's length the window holds.
  int FittingLines();

  // `ScrollIndex` brings the entry's leading edge to the window's edge; otherwise it stops one gap short of it.
  bool index_meets_edge_ = false;
  // The lines that count as fitting the window are measured with the gap after each; otherwise by their length alone.
  bool fit_counts_gap_ = false;

  WIDGET(Node, slotTemplate);

 private:
  bool horizontal() const { return shape_ == Shape::Row; }
  float Along(Vec2 size) const { return horizontal() ? size.x : size.y; }
  float Across(Vec2 size) const { return horizontal() ? size.y : size.x; }
  float WindowLength() const { return Along(Scroll()->viewport()->size()); }
  float WindowStart() const;
  void MoveWindow(float start);
  int LineCount() const { return static_cast<int>(line_starts_.size()) - 1; }
  int PoolLines() const { return static_cast<int>(pool_.size()) / line_size_; }
  int LineAt(float position) const;

  void Measure();
  void GrowPool(int lines);
  // Binds the lines that have come into the window, or with `all` every line.
  void Follow(bool all);
  void BindLine(int pool_line, int line);

  Shape shape_;
  bool isInit = false;
  int line_size_ = 1;
  float slot_length_ = 0;
  float slot_breadth_ = 0;
  float content_length_ = 0;
  // Where each line starts, and where one more would.
  std::vector<float> line_starts_{0};
  // In display order, from `first_line_` on.
  std::vector<Ref<SlotBase>> pool_;
  int first_line_ = 0;
};

}  // namespace mirel
