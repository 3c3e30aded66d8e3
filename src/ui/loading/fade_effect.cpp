/*
 * Runs at most one alpha routine at a time on the node's graphic, advanced by the fixed step; a
 * request to start is dropped while the handle still reports one running.
 */
#include "ui/loading/fade_effect.h"

#include "engine/templates/attributes.h"
#include "engine/widgets/graphic.h"

REGISTER_COMPONENT(FadeEffect);

void FadeEffect::Configure(const Attributes& attributes) { fadeSpeed = attributes.GetFloat("fade-speed", fadeSpeed); }

void FadeEffect::FadeOnce(float start, float end) {
  if (!isPlaying() && start != end) fade_ = StartRoutine(Fade(start, end));
}

void FadeEffect::FadeRepeat() {
  if (!isPlaying()) fade_ = StartRoutine(Blink());
}

void FadeEffect::StopFade() {
  fade_.Stop();
  SetAlpha(0);
}

Routine FadeEffect::Fade(float start, float end) {
  for (float t = 0; t < 1;) {
    t += Clock::kFixedStep / fadeSpeed;
    // The last step can carry t past 1, so `end` is written itself instead of a value beyond it.
    SetAlpha(t < 1 ? start + (end - start) * t : end);
    co_await NextFixedStep();
  }
}

Routine FadeEffect::Blink() {
  while (true) {
    co_await Fade(1, 0);
    co_await Fade(0, 1);
  }
}

void FadeEffect::SetAlpha(float alpha) const { Ref(node()->Get<Graphic>())->SetAlpha(alpha); }
