/*
 * Logs the unbound opener's name, then raises a localized toast through a hook.
 */
#include "openers/opener.h"

#include "base/log.h"
#include "foundation/localize.h"

namespace openers {

void Unanswered(const HookBase& opener) {
  LogInfo(std::string("No screen answers ") + opener.name() + " yet");
  ComingSoonNotice(Localize::Format("UI", 50200));
}

}  // namespace openers
