// Features that a main stage opens.
#pragma once

#include <string>

namespace screens {

// True once that main stage is cleared; otherwise a notice names its chapter and stage.
bool CheckStageGate(int stage);
// The "UI" text `key` with the chapter and stage numbers of that main stage.
std::string StageGateText(int key, int stage);

}  // namespace screens
