// Asking for the re-roll and the locks of any owner's random options, as the re-roll screen and its automatic run do.
#pragma once

#include "account/ask.h"
#include "rules/random_options.h"

namespace account {

// Asks the server to re-roll the owner's unlocked options. The price must be held on top of what the re-rolls still
// awaited will take, so that quick taps never ask for more than the stones pay for. `settled` hears the verdict once
// the reply has been applied to the owner that was asked about, whichever the screen shows by then. Gives the
// verdict of the checks; nothing is sent unless it is Success.
ErrorCode AskReroll(const rules::OptionOwner& owner, Settled settled = {});

// Toggles the lock of the owner's option at `slot` at once and tells the server. Refused while a re-roll of the owner
// is awaited, whose reply would overwrite the toggle.
ErrorCode AskLock(const rules::OptionOwner& owner, int slot);

// Re-rolls of the owner sent and not yet answered.
int RerollsAwaited(const rules::OptionOwner& owner);

}  // namespace account
