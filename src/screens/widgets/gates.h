// What the growth screens of every family say alike: what is held against what is needed, that it is not enough,
// and which main stage opens a feature.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

// The held amount against the cost, marked when it is short.
std::string HaveNeedText(int64_t held, int64_t cost);
// The toast of a shortage button.
void ShowShortageToast();
// True once that main stage is cleared; otherwise a notice names its chapter and stage.
bool CheckStageGate(int stage);

}  // namespace screens
