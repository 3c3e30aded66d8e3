#pragma once

#include <functional>
#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace ui {

// Loads a scene in the background behind a progress that eases up to exactly 1, and then lets it activate.
// `on_progress` hears each value.
Routine LoadSceneSmoothly(std::string scene, std::function<void(float)> on_progress);

}  // namespace ui

// Stands in a scene that only forwards to the first scene.
class Scene_Move_Script : public Component {
 private:
  void OnStart() override;
};

// A panel that shows the load of a scene.
class SCENE_MOVE_Script : public Component {
 public:
  void Panel_Init(const std::string& Scene_Name);

 private:
  void Show(float Loading_Value);

  WIDGET(Text, Loading_Num_Text);
  WIDGET(Image, Loading_Gauge_Img);
};
