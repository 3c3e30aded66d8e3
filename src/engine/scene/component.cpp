/*
 * Carries a component through its life. Refresh compares the state it should have with the one
 * last announced and makes the calls owed; SetEnabled and Retire both rely on it, while Remove
 * only queues the component.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/log.h"
#include "engine/scene/engine.h"

namespace {

Routine Delayed(double seconds, std::function<void()> action) {
  // `action` is taken by value so that it lives in the coroutine across this wait.
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() { Engine::Current().removals_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (retired_ || !node_->active_in_hierarchy()) return {};
  return Engine::Current().routines_.Start(*this, std::move(routine));
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
  return StartRoutine(Delayed(seconds, std::move(action)));
}

std::string Component::Describe() const {
  // The demangled name is allocated with malloc, hence std::free; it is null on failure.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  return std::string(name ? name.get() : "component") + " on " + node_->Path();
}

void Component::ReportThrown(const std::exception& error) const { ReportException(Describe(), error); }

void Component::BindWidgets() {
  for (engine::WidgetField* field : std::exchange(unbound_widgets_, {})) field->Bind(*this);
}

void Component::Refresh() {
  if (!created_ && !retired_ && node_->active_in_hierarchy()) {
    // Set before OnCreate, which may call SetEnabled and so re-enter Refresh.
    created_ = true;
    BindWidgets();
    Guard([this] { OnCreate(); });
  }
  // Worked out after OnCreate: a component that disables itself there gets no OnEnable.
  const bool should_run = !retired_ && running();
  if (should_run == announced_enabled_) return;
  // Recorded before the handler, so that a nested change is compared with the new state.
  announced_enabled_ = should_run;
  if (should_run) Engine::Current().newly_enabled_.emplace_back(this);
  Guard([&] { should_run ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  StopAllRoutines();
  // With `retired_` set this can only switch off, so OnDisable precedes OnDestroy.
  Refresh();
  if (created_) Guard([this] { OnDestroy(); });
  Expire();
}
