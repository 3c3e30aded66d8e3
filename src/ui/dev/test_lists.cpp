/*
 * Fills the two test lists with ascending numbers when they start.
 */
#include "ui/dev/test_lists.h"

#include <numeric>

#include "engine/widgets/actions.h"

REGISTER_COMPONENT(GridSlot);
REGISTER_COMPONENT(GridScrollTest);
REGISTER_COMPONENT(ScrollTest);
REGISTER_ACTIONS(&GridScrollTest::UP);

namespace {

// `end` itself is left out: 7 gives 0 to 6. It becomes the vector's size, so it must not be
// negative.
std::vector<int> NumbersBelow(int end) {
  std::vector<int> numbers(end);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

}  // namespace

void GridScrollTest::OnStart() { InitData(NumbersBelow(1000)); }

void ScrollTest::OnStart() { InitData(NumbersBelow(7)); }
