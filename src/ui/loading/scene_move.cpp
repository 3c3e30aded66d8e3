/*
 * Loads a scene with its activation held back while a smoothed value catches up with the real
 * progress, frame by frame. Two components start the same routine, one after a short delay and
 * with no display, the other passing each value to its text and gauge.
 */
#include "ui/loading/scene_move.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/engine.h"

REGISTER_COMPONENT(Scene_Move_Script);
REGISTER_COMPONENT(SCENE_MOVE_Script);

Routine ui::LoadSceneSmoothly(std::string scene, std::function<void(float)> on_progress) {
  constexpr float kHeldProgress = 0.9f;
  const std::shared_ptr<SceneLoad> load = Engine::Current().LoadSceneInBackground(scene);
  load->allow_activation = false;
  float value = 0;
  float time = 0;
  while (!load->allow_activation) {
    co_await NextFrame();
    time += Clock::Delta();
    const float goal = load->progress >= kHeldProgress ? 1 : load->progress;
    // Eases faster the longer it lasts: from 0 towards 0.5, a `time` of 0.2 gives 0.1. From one
    // second on it takes the goal itself, so the exact comparisons below do come true.
    value = time >= 1 ? goal : std::min(value + (goal - value) * time, goal);
    if (value == goal) time = 0;
    load->allow_activation = value == 1;
    if (on_progress) on_progress(value);
  }
}

void Scene_Move_Script::OnStart() {
  constexpr double Move_Time = 0.2;
  After(Move_Time, [this] { StartRoutine(ui::LoadSceneSmoothly("0_First_Scene", nullptr)); });
}

void SCENE_MOVE_Script::Panel_Init(const std::string& Scene_Name) {
  Show(0);
  node()->MoveToLast();
  StartRoutine(ui::LoadSceneSmoothly(Scene_Name, [this](float value) { Show(value); }));
}

void SCENE_MOVE_Script::Show(float Loading_Value) {
  Loading_Num_Text->SetText(Format("{0}%", SaturateCast<int>(Loading_Value * 100)));
  Loading_Gauge_Img->SetFillAmount(Loading_Value);
}
