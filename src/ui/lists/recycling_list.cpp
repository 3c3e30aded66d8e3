/*
 * Keeps a small pool of slots bound to the lines that the window shows. `Measure` works out where
 * each line starts and how long the content is, `MoveWindow` sets a clamped offset, and `Follow`
 * rebinds slots to match. Scrolling runs `Follow` alone and touches only the lines that came into
 * view, while changed entries and jumps run all three in that order. `pool_` stays in display
 * order, with its first line showing `first_line_`.
 */
#include "ui/lists/recycling_list.h"

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"
#include "engine/widgets/ui_rect.h"

namespace mirel {
namespace {

// The window cuts through a line at each end.
constexpr int kSpareLines = 2;

}  // namespace

void RecyclingList::Init() {
  if (std::exchange(isInit, true)) return;
  slotTemplate->SetActive(false);
  Layout layout = Scroll()->content()->layout();
  // `BindLine` places the slots itself; the layout is still read for its padding, gap and columns.
  layout.kind = Layout::Kind::Stack;
  Scroll()->content()->SetLayout(layout);
  // At least one column, since line counts and indices are divided by `line_size_`.
  if (shape_ == Shape::Grid) line_size_ = std::max(layout.columns, 1);

  slot_length_ = Along(slotTemplate->rect()->size());
  // The floor of 1 keeps a template without length from dividing by zero. A window of 600 with
  // slots of 100 and a gap of 20 gives 5 lines, plus the 2 spare ones.
  const float pitch = std::max(slot_length_ + Along(layout.gap), 1.f);
  GrowPool(SaturateCast<int>(WindowLength() / pitch) + kSpareLines);
  Scroll()->scrolled.Add(this, [this](Vec2) { Follow(false); });
}

void RecyclingList::InitView() {
  Measure();
  // Setting the same offset again clamps it to the new content length, which pulls the view back
  // when the list has become shorter.
  MoveWindow(WindowStart());
  Follow(true);
}

void RecyclingList::UpdateSlot() {
  // Walks a copy, so an `UpdateUI` that makes the pool grow or rotate does not upset the loop.
  for (SlotBase* slot : std::vector(pool_)) {
    if (slot && slot->node()->active()) slot->UpdateUI();
  }
}

void RecyclingList::ScrollIndex(int index) {
  Measure();
  Scroll()->StopMovement();
  const int line = std::max(index, 0) / line_size_;
  const int fitting = FittingLines();
  float start = 0;
  if (line > 0 && LineCount() > fitting) {
    const float short_of_edge = index_meets_edge_ ? 0 : Along(Scroll()->content()->layout().gap);
    // With 10 lines of which 4 fit, lines up to 5 use their own start, and lines from 6 on go to
    // the end. An index past the last entry lands there too, so `line_starts_` is not read out of
    // range. `MoveWindow` cuts the full content length down to the last valid start.
    start = line < LineCount() - fitting ? line_starts_[line] - short_of_edge : content_length_;
  }
  MoveWindow(start);
  Follow(true);
}

void RecyclingList::ScrollBottom() {
  Measure();
  Scroll()->StopMovement();
  MoveWindow(content_length_);
  Follow(true);
}

int RecyclingList::FittingLines() {
  // A window of 600 with lines of 100 and a gap of 20 holds 5 lines when the gap counts and 6 when
  // it does not.
  const float pitch = OnHeight(0) + (fit_counts_gap_ ? Along(Scroll()->content()->layout().gap) : 0);
  return pitch > 0 ? SaturateCast<int>(WindowLength() / pitch) : 0;
}

bool RecyclingList::Overflows() const { return content_length_ > WindowLength(); }

// A row's offset runs negative as the window moves right; a column's grows as it moves down.
float RecyclingList::WindowStart() const { return horizontal() ? -Scroll()->offset().x : Scroll()->offset().y; }

void RecyclingList::MoveWindow(float start) {
  // The inner maximum keeps the upper bound from falling below zero when the content is shorter
  // than the window.
  start = std::clamp(start, 0.f, std::max(content_length_ - WindowLength(), 0.f));
  Scroll()->SetOffset(horizontal() ? Vec2{-start, 0} : Vec2{0, start});
}

int RecyclingList::LineAt(float position) const {
  const auto after = std::upper_bound(line_starts_.begin(), line_starts_.end() - 1, position);
  return std::max(static_cast<int>(after - line_starts_.begin()) - 1, 0);
}

void RecyclingList::Measure() {
  Init();
  UiRect& content = *Scroll()->content();
  const Insets padding = content.layout().padding;
  const Vec2 gap = content.layout().gap;

  const float room = Across(Scroll()->viewport()->size()) -
                     (horizontal() ? padding.top + padding.bottom : padding.left + padding.right);
  // A room of 320 with three columns and a gap of 10 gives (320 + 10) / 3 - 10 = 100 each. A
  // narrower template keeps its own breadth.
  const float share = (room + Across(gap)) / static_cast<float>(line_size_) - Across(gap);
  slot_breadth_ = std::min(Across(slotTemplate->rect()->size()), share);

  // Rounds up, so 10 entries in rows of 3 take 4 lines.
  const int lines = (Count() + line_size_ - 1) / line_size_;
  line_starts_.assign(1, horizontal() ? padding.left : padding.top);
  for (int line = 0; line < lines; ++line) line_starts_.push_back(line_starts_.back() + OnHeight(line) + Along(gap));
  // Each start includes the gap before it, so the one after the last line is taken off again.
  // Three lines of 100 with gaps of 20 and padding of 10 end at 370, for a length of 360.
  content_length_ =
      line_starts_.back() - (lines > 0 ? Along(gap) : 0) + (horizontal() ? padding.right : padding.bottom);
  if (horizontal()) {
    content.SetWidth(content_length_);
  } else {
    content.SetHeight(content_length_);
  }
}

void RecyclingList::GrowPool(int lines) {
  while (CountOf(pool_) < lines * line_size_) {
    Node* copy = slotTemplate->Clone(Scroll()->content()->node());
    copy->SetName("Slot");
    pool_.emplace_back(&*Ref(AdoptSlot(*copy)));
  }
}

void RecyclingList::Follow(bool all) {
  const int first = LineAt(WindowStart());
  const int needed = LineAt(WindowStart() + WindowLength()) - first + 1;
  const int shift = first - first_line_;
  // Lines shorter than the template, or a window that has grown, need more slots than the pool was made with.
  all = all || needed > PoolLines() || std::abs(shift) >= PoolLines();
  GrowPool(needed);
  if (!all && shift == 0) return;
  first_line_ = first;

  int from = 0;
  int to = PoolLines();
  if (!all) {
    const int leading = shift > 0 ? shift : PoolLines() + shift;
    std::rotate(pool_.begin(), pool_.begin() + leading * line_size_, pool_.end());
    (shift > 0 ? from : to) = PoolLines() - leading;
    // Puts the nodes in the same order among their siblings as the slots have in the pool.
    for (const SlotBase* slot : pool_) slot->node()->MoveToLast();
  }
  for (int pool_line = from; pool_line < to; ++pool_line) BindLine(pool_line, first + pool_line);
}

void RecyclingList::BindLine(int pool_line, int line) {
  const Layout& layout = Scroll()->content()->layout();
  const float pitch = slot_breadth_ + Across(layout.gap);
  const float lean =
      horizontal() ? layout.padding.top - layout.padding.bottom : layout.padding.left - layout.padding.right;
  const float used = pitch * static_cast<float>(line_size_) - Across(layout.gap);
  // Centres the slots between the paddings. A viewport of 340 with paddings of 30 and 10 and 260
  // used gives (340 + 20 - 260) / 2 = 50.
  const float margin = (Across(Scroll()->viewport()->size()) + lean - used) / 2;

  for (int place = 0; place < line_size_; ++place) {
    SlotBase& slot = *pool_[pool_line * line_size_ + place];
    slot.idx = line * line_size_ + place;
    // Hides spare lines and the empty places of a last grid line. The `continue` below also keeps
    // `line_starts_` from being read past its end.
    const bool shown = line < LineCount() && slot.idx < Count();
    slot.node()->SetActive(shown);
    if (!shown) continue;

    const float start = line_starts_[line];
    // Taken from neighbouring starts, so lines of differing `OnHeight` get their own length.
    const float length = line_starts_[line + 1] - start - Along(layout.gap);
    const float side = margin + pitch * static_cast<float>(place);
    UiRect& rect = *slot.node()->rect();
    rect.SetSize(horizontal() ? Vec2{length, slot_breadth_} : Vec2{slot_breadth_, length});
    rect.SetTopLeft(horizontal() ? Vec2{start, -side} : Vec2{side, -start});
    BindSlot(slot, slot.idx);
  }
}

}  // namespace mirel
