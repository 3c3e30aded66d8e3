#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/run_local.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/templates/widget_field.h"

class Attributes;

// A behaviour on a node.
//
// When the node first becomes active in the hierarchy, OnCreate runs at once and then OnEnable, parents before their
// children. OnStart follows before the component's first step. Steps come only while the component is enabled and
// its node active in the hierarchy, and those it does not override cost nothing. Whatever one of these calls throws
// is reported and ends only that call.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Set once the constructor has run.
  Node* node() const { return node_; }
  // Shows or hides the whole node.
  void SetActive(bool active) const { node_->SetActive(active); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool running() const { return enabled_ && node_->active_in_hierarchy(); }
  // Removes just this component, at the end of the frame.
  void Remove();

  // Runs the routine up to its first wait. It dies when the node is hidden or destroyed, and on a hidden node it does
  // not start at all.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routine_epoch_; }
  // A routine that only waits for so many game seconds and calls `action`.
  RoutineHandle After(double seconds, std::function<void()> action);

  // Class and node path, for messages.
  std::string Describe() const;

  // Where the component takes its steps in a frame: one of a lower order before every one of a higher, whichever
  // was switched on first; those of one order in the order they were switched on. Most leave it at 0. Read once, when
  // the component is switched on.
  virtual int StepOrder() const { return 0; }
  // Whether the engine steps it in any of the steps of a frame.
  bool stepped() const { return listed_[kFixedStep] || listed_[kUpdate] || listed_[kLateUpdate]; }

  // Reads the attributes of the template element that names this component. Widgets are not bound yet.
  virtual void Configure(const Attributes&) {}
  // On a clone, takes over what has changed in the original since it was configured.
  virtual void CopyFrom(const Component&) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only for a component that was created. Its node and the node's children are still whole.
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Engine;
  friend class Node;
  friend class engine::TemplateBuilder;
  friend class engine::WidgetField;
  friend struct engine::RoutineState;

  enum Step : uint8_t { kFixedStep, kUpdate, kLateUpdate, kStepCount };

  // These are private so that no override calls them: reaching one tells the engine that the step is not wanted.
  virtual void OnFixedStep() { wants_[kFixedStep] = false; }
  virtual void OnUpdate() { wants_[kUpdate] = false; }
  virtual void OnLateUpdate() { wants_[kLateUpdate] = false; }

  template <class Call>
  void Guard(const Call& call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportThrown(error);
    }
  }
  void ReportThrown(const std::exception& error) const;
  void BindWidgets();
  // Makes the calls that a change of the enabled or active state owes.
  void Refresh();
  void Retire();

  Node* node_ = nullptr;
  std::unique_ptr<Component> (*make_another_)() = nullptr;
  std::vector<engine::WidgetField*> unbound_widgets_;
  unsigned routine_epoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool announced_enabled_ = false;
  bool started_ = false;
  bool retired_ = false;
  bool wants_[kStepCount] = {true, true, true};
  bool listed_[kStepCount] = {};
};

namespace engine {
bool RegisterComponent(std::string_view name, Component* (*add)(Node&));
}

// Lets templates name the class in their `component` attribute. It stands in the class's source file.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)
#define REGISTER_COMPONENT_AS(Class, name)                               \
  [[maybe_unused]] static const bool KALVORAN_UNIQUE_NAME(__COUNTER__) = \
      engine::RegisterComponent(name, [](Node& node) -> Component* { return node.Add<Class>(); })
#define KALVORAN_UNIQUE_NAME(number) KALVORAN_PASTE(registered_, number)
#define KALVORAN_PASTE(a, b) a##b

// The registered instance of a class that has only one, or null.
template <class T>
Ref<T>& InstanceOf() {
  return RunLocal<Ref<T>>();
}

// For OnCreate: registers `self` as the instance. If there is one already, destroys this copy and gives false.
template <class T>
bool ClaimInstance(T* self) {
  Ref<T>& instance = InstanceOf<T>();
  if (!instance) instance = self;
  if (instance == self) return true;
  self->SetEnabled(false);
  self->node()->Destroy();
  return false;
}

// The instance, made on first use on a node of its own that lasts for the whole run.
template <class T>
T* EnsureInstance(std::string_view node_name) {
  Ref<T>& instance = InstanceOf<T>();
  if (!instance) {
    Node* node = Node::Create(node_name, Node::PersistentRoot());
    node->SetActive(false);
    instance = node->Add<T>();
    node->SetActive(true);
  }
  return instance;
}
