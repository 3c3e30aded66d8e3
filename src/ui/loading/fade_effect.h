#pragma once

#include "engine/scene/component.h"

// Fades the text or image of its node. `fade-speed` is the game seconds that one fade takes.
class FadeEffect : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  // These two do nothing while a fade is playing.
  void FadeOnce(float start, float end);
  // Out and in, without end.
  void FadeRepeat();
  // Leaves the target transparent.
  void StopFade();

  bool isPlaying() const { return fade_.running(); }

 private:
  Routine Fade(float start, float end);
  Routine Blink();
  void SetAlpha(float alpha) const;

  float fadeSpeed = 1;
  RoutineHandle fade_;
};
