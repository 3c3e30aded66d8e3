/*
 * Runs the game frame by frame over a tree of nodes that it owns. Components waiting in
 * newly_enabled_ are sorted into one list per step and started before a step runs; the step then
 * walks its list and drops those that are disabled or no longer want it. Requests to destroy nodes
 * or change the scene are only recorded while game code runs, and RunFrame carries them out after
 * the last routines.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/tween.h"
#include "engine/templates/template_builder.h"

namespace {

using Phase = engine::RoutineRunner::Phase;

constexpr float kLoadedProgress = 0.9f;
// A background load shows 0.25, 0.5, 0.75 and 0.9 at the end of four frames and can activate in
// the fifth.
constexpr float kProgressPerFrame = 0.25f;

Engine* current_engine = nullptr;

void Announce(const Event<>& event) { Guarded("a frame listener", event); }

}  // namespace

Engine::Engine(const EngineOptions& options) {
  if (current_engine) throw std::logic_error("an engine is running already");
  current_engine = this;
  Clock::Get().virtual_start_ = options.virtual_start;
  GameRandom() = Random(options.seed);
  // Node::Create would replace the null parent by the scene root, which does not exist yet, so the
  // root is made directly and activated by hand.
  root_ = new Node("", nullptr);
  root_->RefreshActivity();
  persistent_root_ = Node::Create("", root_);
  scene_root_ = Node::Create("", root_);
}

Engine::~Engine() {
  // The scene goes first, because it calls on what outlives it. Whatever its last calls make goes with the root.
  std::exchange(scene_root_, persistent_root_)->DestroyNow();
  routines_.Clear();
  root_->DestroyNow();
  EndRun();
  // Cleared last, because the final calls of nodes and components may still ask for Current.
  current_engine = nullptr;
}

Engine& Engine::Current() {
  if (!current_engine) throw std::logic_error("no engine is running");
  return *current_engine;
}

// Late updates come after routines and tweens, so they see what those changed in this frame. The
// scene changes before frame_ended, whose listeners therefore already find the new one.
void Engine::RunFrame(double real_seconds) {
  Clock::Get().Advance(real_seconds);
  Announce(frame_began);
  RunFixedSteps();
  RunStep(Component::kUpdate, &Component::OnUpdate);
  routines_.Resume(Phase::Frame);
  engine::AdvanceTweens();
  RunStep(Component::kLateUpdate, &Component::OnLateUpdate);
  routines_.Resume(Phase::EndOfFrame);
  DestroyDue();
  AdvanceSceneLoad();
  Announce(frame_ended);
}

void Engine::RunFixedSteps() {
  Clock& clock = Clock::Get();
  // Components already waiting get their OnStart here, before in_fixed_step_ is set and before any
  // listener hears of a step.
  StartNewlyEnabled();
  while (clock.TakeFixedStep()) {
    clock.in_fixed_step_ = true;
    Announce(fixed_step_began);
    RunStep(Component::kFixedStep, &Component::OnFixedStep);
    routines_.Resume(Phase::FixedStep);
    Announce(fixed_step_ended);
    clock.in_fixed_step_ = false;
  }
}

void Engine::StartNewlyEnabled() {
  // OnStart may enable further components, which lengthens this list, so the loop goes by index
  // and reads the size anew each time.
  for (size_t i = 0; i < newly_enabled_.size(); ++i) {
    Component* component = newly_enabled_[i];
    if (!component || !component->announced_enabled_) continue;
    for (int step = 0; step < Component::kStepCount; ++step) {
      // A component that was disabled and enabled again may still be in the list; listed_ keeps it
      // from being entered twice.
      if (!component->wants_[step] || std::exchange(component->listed_[step], true)) continue;
      std::vector<Stepped>& list = stepped_[step];
      const int order = component->StepOrder();
      // The place is after all entries of equal order, so those run in the order in which they
      // were enabled.
      const auto after = std::upper_bound(list.begin(), list.end(), order,
                                          [](int wanted, const Stepped& listed) { return wanted < listed.order; });
      list.insert(after, {order, component});
    }
    if (!std::exchange(component->started_, true)) component->Guard([component] { component->OnStart(); });
  }
  newly_enabled_.clear();
}

// Nothing is deleted and no list grows during a step, so the list can be walked and pruned in one pass.
void Engine::RunStep(Component::Step step, void (Component::*call)()) {
  // This inserts into the lists, so it has to finish before the walk below begins.
  StartNewlyEnabled();
  std::erase_if(stepped_[step], [step, call](const Stepped& listed) {
    Component* component = listed.component;
    if (!component) return true;
    if (component->announced_enabled_) component->Guard([=] { (component->*call)(); });
    // Read again after the call, which may have disabled the component. The flag must match
    // whether the entry stays, or a later enabling would enter it twice or not at all.
    component->listed_[step] = component->announced_enabled_ && component->wants_[step];
    return !component->listed_[step];
  });
}

void Engine::DestroyDue() {
  // The last calls of a node may queue more destructions, so the loop goes by index. A node queued
  // twice, or deleted along with its parent, leaves a null Ref that is skipped and then erased.
  for (size_t i = 0; i < destructions_.size(); ++i) {
    if (destructions_[i].node && destructions_[i].due <= Clock::Now() + Clock::kSlack)
      destructions_[i].node->DestroyNow();
  }
  std::erase_if(destructions_, [](const Destruction& destruction) { return !destruction.node; });

  // Removals requested during Retire go into the fresh list and wait for the next frame.
  for (Component* component : std::exchange(removals_, {})) {
    if (!component) continue;
    component->Retire();
    component->node()->Erase(component);
  }
}

// Starting at 0.9 skips the gradual progress, so the scene changes in the next AdvanceSceneLoad.
void Engine::LoadScene(std::string_view name) { LoadSceneInBackground(name)->progress = kLoadedProgress; }

std::shared_ptr<SceneLoad> Engine::LoadSceneInBackground(std::string_view name) {
  return scene_load_ = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
}

void Engine::AdvanceSceneLoad() {
  if (!scene_load_) return;
  if (scene_load_->progress < kLoadedProgress) {
    scene_load_->progress = std::min(scene_load_->progress + kProgressPerFrame, kLoadedProgress);
    return;
  }
  if (!scene_load_->allow_activation) return;

  // The request is taken out first, so that a load requested while the new scene is being built is
  // kept for the next frame.
  const std::shared_ptr<SceneLoad> load = std::move(scene_load_);
  load->progress = 1;
  load->done = true;
  const engine::TemplateElement* scene = engine::TemplateLibrary::Current().Load(load->name);
  if (!scene) return;

  scene_root_->SetActive(false);
  // The new root is in place before the old one is destroyed, so nodes that the last calls create
  // without a parent land in the new scene.
  std::exchange(scene_root_, Node::Create(load->name, root_))->DestroyNow();
  ++scene_number_;
  engine::TemplateBuilder::BuildScene(*scene, *scene_root_);
  Guarded("a scene listener", [&] { scene_loaded(load->name); });
}

void Engine::Broadcast(const std::function<void(Component&)>& call) {
  for (const Node* node : root_->Subtree()) {
    // A call may add components or hide the node. The index survives the first, and the repeated
    // check ends the calls after the second.
    for (size_t i = 0; i < node->components_.size() && node->active_in_hierarchy(); ++i) {
      Component& component = *node->components_[i];
      component.Guard([&] { call(component); });
    }
  }
}

void Engine::SetPaused(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Engine::SetFocused(bool focused) {
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::Quit() {
  // The flag is set before the calls, so an OnQuit that calls Quit again does not start another
  // round.
  if (!std::exchange(quitting_, true)) Broadcast([](Component& component) { component.OnQuit(); });
}
