// Features that a main stage opens.
#pragma once

namespace screens {

// True once that main stage is cleared; otherwise a notice names its chapter and stage.
bool CheckStageGate(int stage);

}  // namespace screens
