#include "base/hook.h"

#include <algorithm>

namespace {

std::vector<HookBase*>& AllHooks() {
  static std::vector<HookBase*> hooks;
  return hooks;
}

}  // namespace

HookBase::HookBase(const char* name) : name_(name) { AllHooks().push_back(this); }

HookBase::~HookBase() { std::erase(AllHooks(), this); }

void HookBase::Attach(Lifetime owner, std::shared_ptr<const void> function) {
  owner_ = std::move(owner);
  function_ = std::move(function);
  ever_bound_ = true;
}

void HookBase::Unbind() {
  owner_ = {};
  function_.reset();
}

std::vector<std::string> HookBase::NeverBound() {
  std::vector<std::string> names;
  for (const HookBase* hook : AllHooks()) {
    if (!hook->ever_bound_) names.emplace_back(hook->name_);
  }
  std::ranges::sort(names);
  return names;
}

void HookBase::ResetAll() {
  for (HookBase* hook : AllHooks()) {
    hook->Unbind();
    hook->ever_bound_ = false;
  }
}
