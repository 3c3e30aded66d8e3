#include <numeric>

#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/draw/screen.h"
#include "ui/hub/ui_manager.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/ui_test.h"

namespace {

class NumberRow : public ScrollButtonSlot<int> {
 public:
  void UpdateUI() override { ++updates; }
  int updates = 0;

 private:
  void InitUI() override {}
};

class PairRow : public ScrollButtonSlot<int> {
 public:
  // What the template wires on its first button.
  void OnTemplateTap() { ++template_taps; }
  int template_taps = 0;

 private:
  void InitUI() override {}
};

class NumberColumn : public mirel::InfiniteScroll<int> {
 public:
  float height = 0;  // 0 for the template's

 private:
  float OnHeight(int line) override { return height > 0 ? height * (1 + line % 2) : InfiniteScroll::OnHeight(line); }
};
class NumberVertical : public mirel::InfiniteVerticalScroll<int> {};
class NumberGrid : public mirel::InfiniteGridScroll<int> {};
class NumberStrip : public mirel::InfiniteHorizontalScroll<int> {};

REGISTER_COMPONENT(NumberRow);
REGISTER_COMPONENT(PairRow);
REGISTER_ACTIONS(&PairRow::OnTemplateTap);
REGISTER_COMPONENT(NumberColumn);
REGISTER_COMPONENT(NumberVertical);
REGISTER_COMPONENT(NumberGrid);
REGISTER_COMPONENT(NumberStrip);

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

std::vector<NumberRow*> Shown(const Component& list) {
  std::vector<NumberRow*> rows = list.node()->GetAllBelow<NumberRow>();
  std::erase_if(rows, [](const NumberRow* row) { return !row->node()->active(); });
  return rows;
}

class Lists : public UiTest {
 protected:
  Lists() { driver.Open("TestLists"); }

  // The shown slots hold consecutive entries, each at its own place, and leave no end of the window empty.
  template <class Place>
  void ExpectSound(const mirel::RecyclingList& list, int count, Place place_of) {
    const std::vector<NumberRow*> rows = Shown(list);
    ASSERT_FALSE(rows.empty());
    for (int i = 0; i < CountOf(rows); ++i) {
      ASSERT_EQ(rows[i]->data, rows[0]->data + i);
      ASSERT_LT(Distance(rows[i]->node()->rect()->TopLeft(), place_of(rows[i]->data)), 0.2f) << rows[i]->data;
    }
    ASSERT_LT(rows.back()->data, count);
    const Vec2 offset = list.Scroll()->offset();
    const Vec2 window = list.Scroll()->viewport()->size();
    const Vec2 first = place_of(rows[0]->data) + offset;
    const Vec2 next = place_of(rows.back()->data + 1) + offset;
    const bool vertical = list.Scroll()->vertical;
    ASSERT_TRUE(rows[0]->data == 0 || (vertical ? first.y >= 0 : first.x <= 0));
    ASSERT_TRUE(rows.back()->data == count - 1 || (vertical ? -next.y >= window.y : next.x >= window.x));
  }

  static Vec2 InColumn(int entry) { return {10, -20.f - 110 * entry}; }
  static Vec2 InGrid(int entry) { return {10.f + 160 * (entry % 4), -10.f - 220 * (entry / 4)}; }
  static Vec2 InStrip(int entry) { return {170.f * entry, 0}; }

  NumberColumn& column() { return *driver.Get("Column").Get<NumberColumn>(); }
  NumberVertical& vertical() { return *driver.Get("Vertical").Get<NumberVertical>(); }
  NumberGrid& grid() { return *driver.Get("Grid").Get<NumberGrid>(); }
  NumberStrip& strip() { return *driver.Get("Row").Get<NumberStrip>(); }
};

// A press that moves less than half a centimetre on the display stays a tap; further, it drags the list. The UI hub
// measures the half centimetre at start-up and again when the screen's resolution is set.
TEST_F(Lists, APressDragsOnceItHasMovedHalfACentimetre) {
  struct Case {
    float dpi;
    float moved;
    bool drags;
  };
  const Case cases[] = {{96, 16, false}, {96, 20, true}, {254, 40, false}, {254, 60, true}};
  column().InitData(Numbers(100));
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  for (const bool at_start : {true, false}) {
    for (const Case& c : cases) {
      Screen::Get().dpi = c.dpi;
      at_start ? hub.Init() : hub.Screen_Resolution_Resize();
      driver.Wait(3);  // the last fling comes to rest
      column().Scroll()->SetOffset({0, 0});
      driver.Drag("Column", {0, -c.moved});
      driver.Step(1);
      EXPECT_EQ(column().Scroll()->offset().y > 0, c.drags) << c.dpi << " dpi, " << c.moved << " px";
    }
  }
}

TEST_F(Lists, TenThousandEntriesScrollWithAConstantNumberOfNodes) {
  constexpr int kCount = 10'000;
  column().InitData(Numbers(kCount));
  grid().InitData(Numbers(kCount));
  strip().InitData(Numbers(kCount));
  const size_t nodes = driver.game().engine.root()->Subtree().size();
  EXPECT_LT(nodes, 70u);

  // Steps of less than a line and of several, both ways, and leaps.
  for (const float start : {0.f, 0.5f, 0.2f, 0.998f}) {
    for (const float step : {0, 1, 2, 3, 9, 30, 29, 22, 21, 0}) {
      const float share = start + step / 30'000;
      for (ScrollView* view : {column().Scroll(), grid().Scroll(), strip().Scroll()}) {
        view->SetNormalizedPosition({share, 1 - share});
      }
      driver.Step();
      ExpectSound(column(), kCount, InColumn);
      ExpectSound(grid(), kCount, InGrid);
      ExpectSound(strip(), kCount, InStrip);
    }
  }
  EXPECT_EQ(driver.game().engine.root()->Subtree().size(), nodes);
}

TEST_F(Lists, ARecycledSlotReportsItsPresentEntryOnce) {
  std::vector<int> tapped;
  column().SetAction([&](int, int) { tapped.push_back(-1); });
  column().SetAction([&](int entry, int) { tapped.push_back(entry); });
  column().InitData(Numbers(100));
  column().ScrollIndex(40);
  EXPECT_EQ(column().Scroll()->offset().y, 20 + 40 * 110 - 10);
  driver.Tap("Column/Slot[3]");  // entry 39 touches the top edge
  EXPECT_EQ(tapped, std::vector{42});
}

// The vertical list brings an entry's top edge to the window's top; the column and the grid stop one gap above it.
TEST_F(Lists, AJumpToAnEntryStopsWhereEachKindOfListSays) {
  column().InitData(Numbers(100));
  vertical().InitData(Numbers(100));
  grid().InitData(Numbers(100));
  column().ScrollIndex(3);
  vertical().ScrollIndex(3);
  grid().ScrollIndex(9);
  EXPECT_EQ(column().Scroll()->offset().y, 20 + 3 * 110 - 10);
  EXPECT_EQ(vertical().Scroll()->offset().y, 20 + 3 * 110);
  EXPECT_EQ(grid().Scroll()->offset().y, 10 + 2 * 220 - 20);
  ExpectSound(vertical(), 100, InColumn);

  vertical().InitData(Numbers(100), 40);
  EXPECT_EQ(vertical().Scroll()->offset().y, 20 + 40 * 110);
  EXPECT_EQ(Shown(vertical()).front()->data, 40);
}

// Lines count as fitting by their length (the plain column) or by length and gap (the vertical list).
TEST_F(Lists, AJumpInAListThatCountsAsFittingOrNearItsEndGoesToAnEnd) {
  column().InitData(Numbers(10));  // ten lines of 100 fit 1000, though their gaps and padding overflow it
  column().ScrollIndex(3);
  EXPECT_EQ(column().Scroll()->offset().y, 0);
  column().ScrollBottom();
  EXPECT_EQ(column().Scroll()->offset().y, 40 + 10 * 100 + 9 * 10 - 1000);

  column().InitData(Numbers(20));
  column().ScrollIndex(10);
  EXPECT_EQ(column().Scroll()->offset().y, 40 + 20 * 100 + 19 * 10 - 1000);
  column().ScrollIndex(9);
  EXPECT_EQ(column().Scroll()->offset().y, 20 + 9 * 110 - 10);

  vertical().InitData(Numbers(9));  // nine lines of 100 and their gaps fit 1000
  vertical().ScrollIndex(3);
  EXPECT_EQ(vertical().Scroll()->offset().y, 0);
}

// A row stops one gap short of the entry it jumps to, and counts as fitting by its entries' widths alone: four of 170
// fit 700, though with their gaps they need 740.
TEST_F(Lists, AJumpInARowStopsOneGapShortOrGoesToAnEnd) {
  driver.Get("Row/slotTemplate").rect()->SetWidth(170);
  strip().InitData(Numbers(20));
  for (const auto& [index, offset] :
       {std::pair{4, -(4 * 170 + 3 * 20)}, {15, -(15 * 170 + 14 * 20)}, {16, 700 - (20 * 170 + 19 * 20)}, {0, 0}}) {
    strip().ScrollIndex(index);
    EXPECT_EQ(strip().Scroll()->offset().x, offset) << index;
    ExpectSound(strip(), 20, [](int entry) { return Vec2{190.f * entry, 0}; });
  }
  strip().InitData(Numbers(4));
  strip().ScrollIndex(2);
  EXPECT_EQ(strip().Scroll()->offset().x, 0);
}

TEST_F(Lists, SpareSlotsAreHiddenAndNotRedrawn) {
  column().InitData(Numbers(100));
  column().ScrollBottom();
  ExpectSound(column(), 100, InColumn);
  column().InitData(Numbers(3));
  column().ScrollBottom();
  column().UpdateSlot();
  EXPECT_EQ(Shown(column()).size(), 3u);
  for (const NumberRow* row : column().node()->GetAllBelow<NumberRow>()) {
    EXPECT_EQ(row->updates, row->node()->active() ? 1 : 0);
  }
  column().RemoveData(1);
  EXPECT_EQ(Shown(column()).back()->data, 2);
  column().InitData();
  EXPECT_TRUE(Shown(column()).empty());
}

// A grid counts its rows: a partial last row is a whole one, and a jump to a row that the last window shows goes to the
// end. Four rows of 200 and their gaps fit 1000; thirty entries make eight rows, 1760 high.
TEST_F(Lists, AJumpInAGridGoesByRows) {
  grid().InitData(Numbers(30));
  for (const auto& [index, offset] : {std::pair{3, 0},
                                      {4, 10 + 220 - 20},
                                      {13, 10 + 3 * 220 - 20},
                                      {15, 650},
                                      {16, 760},
                                      {29, 760},
                                      {40, 760},
                                      {-5, 0}}) {
    grid().ScrollIndex(index);
    EXPECT_EQ(grid().Scroll()->offset().y, offset) << index;
    ExpectSound(grid(), 30, InGrid);
  }
  grid().InitData(Numbers(16));  // four rows fit
  grid().ScrollIndex(13);
  EXPECT_EQ(grid().Scroll()->offset().y, 0);
}

// A list that shrinks while it shows its end comes to rest at its new end, with its last entry in view.
TEST_F(Lists, AListThatShrinksBelowTheWindowShowsItsNewEnd) {
  grid().InitData(Numbers(400), 399);
  grid().InitData(Numbers(43));
  ExpectSound(grid(), 43, InGrid);
  EXPECT_EQ(Shown(grid()).back()->data, 42);

  vertical().InitData(Numbers(100), 99);
  column().InitData(Numbers(100));
  column().ScrollBottom();
  for (int entry = 99; entry >= 60; --entry) {
    vertical().RemoveData(entry);
    column().RemoveData(entry);
  }
  ExpectSound(vertical(), 60, InColumn);
  ExpectSound(column(), 60, InColumn);
  EXPECT_EQ(Shown(vertical()).back()->data, 59);
  EXPECT_EQ(Shown(column()).back()->data, 59);
}

TEST_F(Lists, LinesShorterThanTheTemplateStillFillTheWindowAndAreWired) {
  int tapped = -1;
  column().SetAction([&](int entry, int) { tapped = entry; });
  column().height = 20;
  column().InitData(Numbers(200));
  ExpectSound(column(), 200, [](int entry) { return Vec2{10, -20.f - 80 * (entry / 2) - 30 * (entry % 2)}; });
  driver.Tap("Column/Slot[20]");
  EXPECT_EQ(tapped, 20);
}

// Entries fit by their widths alone: four slots of 170 fit a window of 700, though with their gaps they need 740.
TEST_F(Lists, ARowScrollsOnlyWhenItsEntriesDoNotFit) {
  driver.Get("Row/slotTemplate").rect()->SetWidth(170);
  strip().InitData(Numbers(4));
  EXPECT_FALSE(strip().Scroll()->enabled());
  strip().AddData(4);
  EXPECT_FALSE(strip().Scroll()->enabled());
  strip().InitData(Numbers(5));
  EXPECT_TRUE(strip().Scroll()->enabled());
  strip().InitData(Numbers(4), false);
  EXPECT_FALSE(strip().Scroll()->enabled());
}

// A list of callbacks wires every send button, the single form the first alone; wiring again takes the place of what
// code wired before, but not of what the template wired, and a button past the list's end calls nothing and is
// reported.
class SendButtons : public UiTest {
 protected:
  SendButtons() { driver.Open("TestSendButtons"); }
};

TEST_F(SendButtons, WiringReplacesTheCallbacksOfTheButtonsThatItWires) {
  PairRow& row = *driver.Get("Pair").Get<PairRow>();
  row.Initialize(7, 3);
  const std::vector<Button*> buttons = row.node()->GetAllBelow<Button>();
  ASSERT_EQ(buttons.size(), 2u);
  std::vector<std::string> calls;
  auto tap = [&](size_t button) {
    buttons[button]->Click();
    return std::exchange(calls, {});
  };
  using Action = PairRow::Action;
  auto called = [&](std::string name) {
    return Action([&calls, name](int value, int idx) { calls.push_back(Format("{0} {1} {2}", name, value, idx)); });
  };

  row.SetAction(std::vector<Action>{called("a"), called("b")});
  row.Initialize(12, 12);
  EXPECT_EQ(tap(0), std::vector<std::string>{"a 12 12"});
  EXPECT_EQ(tap(1), std::vector<std::string>{"b 12 12"});

  row.SetAction(called("first"));
  EXPECT_EQ(tap(0), std::vector<std::string>{"first 12 12"});
  EXPECT_EQ(tap(1), std::vector<std::string>{"b 12 12"});

  row.SetAction(std::vector<Action>{called("c")});
  EXPECT_EQ(tap(0), std::vector<std::string>{"c 12 12"});
  EXPECT_THAT(driver.TakeFaults(), testing::IsEmpty());
  EXPECT_THAT(tap(1), testing::IsEmpty());
  EXPECT_THAT(driver.TakeFaults(), testing::SizeIs(1));
  // The template's own callback has run beside every one that code wired on the first button.
  EXPECT_EQ(row.template_taps, 3);
}

}  // namespace
