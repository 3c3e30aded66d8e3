#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_runner.h"

struct EngineOptions {
  uint64_t seed = 1;
  // With this the calendar clock starts here and moves only with the frames; without, it is the machine's.
  std::optional<DateTime> virtual_start;
};

// A scene that is on its way. Until it is allowed to activate, its progress holds at 0.9.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allow_activation = true;
  bool done = false;
};

// One run of the game: the scene tree and the frame loop. It needs no window. Only one exists at a time, and its
// end is the end of everything RunLocal.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Throws if there is none.
  static Engine& Current();

  // A frame: frame_began, fixed steps, per-frame calls, routines, tweens, late calls, end-of-frame routines, deferred
  // destruction, a scene change, frame_ended. Drawing is up to the caller.
  void RunFrame(double real_seconds = 1.0 / 60);

  // The root holds the persistent root and the root of the current scene.
  Node* root() const { return root_; }
  Node* persistent_root() const { return persistent_root_; }
  Node* scene_root() const { return scene_root_; }
  const std::string& scene_name() const { return scene_root_->name(); }
  // Counts the scenes from 1, the next one at each change.
  int scene_number() const { return scene_number_; }

  // Replaces the scene by the template of that name at the end of this frame. A later request overrides an earlier.
  void LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);

  // Tell every component on an active node.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();
  bool quitting() const { return quitting_; }

  Event<> frame_began;
  Event<> fixed_step_began;
  Event<> fixed_step_ended;
  Event<> frame_ended;
  // After the new scene's components are created and enabled, before they start.
  Event<const std::string&> scene_loaded;

 private:
  friend class Component;
  friend class Node;

  // A component that takes a step, in the place that its order gives it.
  struct Stepped {
    int order;
    Ref<Component> component;
  };

  struct Destruction {
    Ref<Node> node;
    double due;
  };

  void StartNewlyEnabled();
  void RunStep(Component::Step step, void (Component::*call)());
  void RunFixedSteps();
  void DestroyDue();
  void AdvanceSceneLoad();
  void Broadcast(const std::function<void(Component&)>& call);

  Node* root_;
  Node* persistent_root_;
  Node* scene_root_;
  int scene_number_ = 1;
  std::vector<Ref<Component>> newly_enabled_;
  std::vector<Stepped> stepped_[Component::kStepCount];
  std::vector<Ref<Component>> removals_;
  std::vector<Destruction> destructions_;
  engine::RoutineRunner routines_;
  std::shared_ptr<SceneLoad> scene_load_;
  bool quitting_ = false;
};
