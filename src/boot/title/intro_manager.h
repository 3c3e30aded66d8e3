#pragma once

#include <memory>

#include "engine/animation/cutscene.h"
#include "engine/scene/engine.h"
#include "engine/widgets/widgets.h"

// Plays the story of the scene "Intro" while the game scene loads behind it. `skip-time` is where a skip lands.
class IntroManager : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  void OnClickSkip();

 private:
  void OnStart() override;
  void End();

  WIDGET(Cutscene, director);
  WIDGET_LIST(Text, text);
  WIDGET(Node, skipObj);
  float skipTime = 0;
  std::shared_ptr<SceneLoad> operation;
};
