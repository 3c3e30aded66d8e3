// Asking for a relic's or an antiquity relic's next level, as the relic screen's rows do.
#pragma once

#include <functional>

#include "account/ask.h"
#include "rules/relics.h"

namespace account {

// Whether the attempt was answered, and whether the level rose.
using RelicSettled = std::function<void(ErrorCode verdict, bool promoted)>;

// One attempt at the relic's next level, which the server rolls. An answered attempt takes the copies either way and
// brings the guild its medals. Gives the verdict of the checks; nothing is sent unless it is Success.
ErrorCode AskRelicLvUp(const rules::RelicFamily& family, eEffectType relic, RelicSettled settled = {});

}  // namespace account
