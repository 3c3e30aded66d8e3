#include "screens/companions/shorthand.h"

#include <algorithm>

#include "screens/hooks.h"

namespace companions {

void TutorialAt(std::initializer_list<int> tutorials, int step) {
  namespace tutorial = screens::hooks::tutorial;
  const int running = tutorial::Running();
  if (running == 0) return;
  if (std::ranges::find(tutorials, running) != tutorials.end()) {
    tutorial::Move_Tutorial(step);
  } else {
    tutorial::Pause_Tutorial();
  }
}

}  // namespace companions
