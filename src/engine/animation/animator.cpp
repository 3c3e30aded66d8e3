/*
 * Plays one clip at a time and turns its progress into poses, cue events and successor states.
 * Every change of state goes through `Enter`, which resets the playhead, applies the speed and
 * lets `FollowClip` start a routine for cues and succession. A counter of entries tells an older
 * routine that it has been replaced. An overlay clip has its own playhead and is merged into the
 * pose only when one is asked for.
 */
#include "engine/animation/animator.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/world/definitions.h"

namespace {

// Whoever times an attack by its own clock asks for the next one within a frame or so of the clip's end.
constexpr float kAllButOver = 0.9f;

// Offsets add and factors multiply, so a part at rest changes nothing. For example, x 3 with width
// 1.2 and x 2 with width 0.5 give x 5 and width 0.6.
Pose Together(const Pose& a, const Pose& b) {
  return {a.x + b.x, a.y + b.y, a.turn + b.turn, a.width * b.width, a.height * b.height};
}

}  // namespace

REGISTER_ELEMENT(
    "animator", +[](Node& node, const Attributes& attributes) { node.Add<Animator>()->Configure(attributes); });

void Animator::Configure(const Attributes& attributes) {
  // Clips come first, because `Play` looks the state up in them.
  if (const auto clips = attributes.Find("clips")) SetClips(*clips);
  if (const auto state = attributes.Find("state")) Play(*state);
}

void Animator::SetClips(std::string_view name) {
  const ClipSet* clips = engine::LoadDefinition<ClipSet>(name);
  // Setting the same set again returns here and does not restart the clip. A new set restarts the
  // state of the same name, or else "IDLE".
  if (!clips || std::exchange(clips_, clips) == clips) return;
  const Clip* same = clips->Find(state());
  if (const Clip* first = same ? same : clips->Find("IDLE")) Enter(*first, 0);
}

void Animator::Play(std::string_view state) {
  // A clip that does not loop goes on at progress 0.5 but starts again at 0.95. One that has ended
  // is past the threshold too.
  if (!clip_ || clip_->name != state || (!clip_->loop && progress() >= kAllButOver)) Restart(state);
}

void Animator::Restart(std::string_view state, float seconds) {
  if (const Clip* clip = clips_ ? clips_->Find(state) : nullptr) {
    Enter(*clip, seconds);
  } else {
    ReportFault(Format("{0} has no state \"{1}\"", Describe(), state));
  }
}

void Animator::SetTrigger(std::string_view trigger) {
  const Clip* clip = clips_ ? clips_->FindByTrigger(trigger) : nullptr;
  if (!clip) return;
  if (clip->overlay) {
    overlay_ = clip;
    overlay_playhead_.Seek(0);
  } else {
    Enter(*clip, 0);
  }
}

void Animator::ResetTrigger(std::string_view trigger) {
  // Ends overlays only. A clip that replaced the state plays on.
  if (overlay_ && overlay_->trigger == trigger) overlay_ = nullptr;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  const auto known = parameters_.find(parameter);
  (known != parameters_.end() ? known->second : parameters_[std::string(parameter)]) = value;
  if (clip_ && clip_->speed == parameter) ApplySpeed();
}

Pose Animator::PoseOf(std::string_view part) const {
  if (!clip_) return {};
  Pose pose = clip_->PoseOf(part, ShownProgress());
  if (overlay_ && overlay_playhead_.time() < overlay_->length) {
    pose = Together(pose, overlay_->PoseOf(part, overlay_playhead_.time() / overlay_->length));
  }
  return pose;
}

void Animator::OnEnable() {
  if (!clip_) return;
  playhead_.Seek(0);
  FollowClip();
}

void Animator::Enter(const Clip& clip, float seconds) {
  clip_ = &clip;
  // Cues and keys are fractions, so they stretch with the length: a 0.5 second clip given 2
  // seconds raises its cue at 0.5 after 1 second, at normal speed.
  length_ = seconds > 0 && !clip.loop ? seconds : clip.length;
  playhead_.Seek(0);
  ApplySpeed();
  FollowClip();
}

void Animator::ApplySpeed() {
  const auto speed = parameters_.find(clip_->speed);
  // Negative speeds become 0, which holds the clip still.
  playhead_.SetSpeed(speed != parameters_.end() ? std::max(speed->second, 0.f) : 1);
}

void Animator::FollowClip() {
  // Counted even if no new routine is needed, so that the routine of the previous clip still ends.
  ++entries_;
  if (running() && (!clip_->cues.empty() || !clip_->next.empty())) StartRoutine(RaiseCues());
}

Routine Animator::RaiseCues() {
  // A listener may start another state, which leaves this routine behind.
  const int entry = entries_;
  const Clip& clip = *clip_;
  // Progress keeps growing over the rounds, so a cue at 0.25 is due at 2.25 in the third. If one
  // frame passes several cues, they are all raised in order.
  for (int round = 0; round == 0 || clip.loop; ++round) {
    for (const Clip::Cue& cue : clip.cues) {
      while (entry == entries_ && progress() < round + cue.at) co_await NextFrame();
      if (entry != entries_) co_return;
      on_event(cue.event);
    }
    while (entry == entries_ && progress() < round + 1) co_await NextFrame();
    if (entry != entries_) co_return;
  }
  // Reached only by a clip that does not loop, so `next` has no effect on a looping one.
  if (!clip.next.empty()) Restart(clip.next);
}

// A loop at 2.25 shows 0.25, while a finished clip that does not loop holds its last pose.
float Animator::ShownProgress() const { return clip_->loop ? std::fmod(progress(), 1) : std::min(progress(), 1.0); }
