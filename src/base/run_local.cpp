#include "base/run_local.h"

#include <vector>

#include "base/hook.h"

namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void run_local_detail::OnEndOfRun(void (*destroy)()) { Destroyers().push_back(destroy); }

void EndRun() {
  HookBase::ResetAll();
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}
