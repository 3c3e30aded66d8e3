/*
 * Advances a progress value each frame and lets each movement turn it into scale, opacity or
 * rotation. Restart applies progress 0 at once, so the widget does not show its former pose first.
 */
#include "screens/widgets/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/attributes.h"
#include "engine/widgets/group.h"

REGISTER_COMPONENT(PopIn);
REGISTER_COMPONENT(Burst);
REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(Pulse);

void Motion::Configure(const Attributes& attributes) { seconds_ = attributes.GetFloat("seconds", seconds_); }

void Motion::Restart() {
  progress_ = 0;
  Apply(progress_);
}

void Motion::OnUpdate() {
  if (progress_ >= 1) return;
  progress_ += Clock::RealDelta() / seconds_;
  // A loop keeps what runs past the end: 1.02 becomes 0.02, so the rhythm does not drift. A single
  // run stops at exactly 1.
  progress_ = loops_ ? std::fmod(progress_, 1.f) : std::min(progress_, 1.f);
  Apply(progress_);
}

void Motion::SetAlpha(float alpha) const { node()->GetOrAdd<Group>()->SetAlpha(alpha); }

void PopIn::Apply(float progress) { SetScale(Lerp(0.85f, 1.f, Eased(Ease::OutBack, progress))); }

void Burst::Apply(float progress) {
  SetScale(Lerp(0.4f, 1.f, Eased(Ease::OutCubic, progress)));
  SetAlpha(1 - Eased(Ease::InQuad, progress));
}

void Spin::Apply(float progress) { node()->local_rotation = Quat::FromAngles({0, 0, -360 * progress}); }

// Progress 0, 0.5 and 1 give alphas of 1, 0.45 and 1, so the loop closes without a jump.
void Pulse::Apply(float progress) { SetAlpha(Lerp(0.45f, 1.f, Eased(Ease::InOutSine, std::abs(2 * progress - 1)))); }
