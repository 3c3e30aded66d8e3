// A guild member's own claims beside the guild: the boss's step rewards and the day's diamond draw. Both are applied
// to the account once the server agrees, the rewards shown and the medals counted; `done` hears the verdict.
#pragma once

#include <functional>

#include "protocol/messages/ids.h"

namespace account {

// Claims every reached step of the boss up to `step` that is not yet claimed. Nothing is sent while the guild is
// unknown.
void AskGuildBossSteps(int step, std::function<void(ErrorCode)> done);
// Draws from the payback; on a refusal the draw counts as used until the guild is read again, which this asks for.
void AskDiaDraw(std::function<void(ErrorCode)> done);

}  // namespace account
