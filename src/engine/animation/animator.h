#pragma once

#include "base/callback.h"
#include "engine/animation/clips.h"
#include "engine/animation/playhead.h"
#include "engine/scene/component.h"

// Plays one state of a set of clips at a time, in game time. A <figure> has one, and <animator clips="" state=""/>
// stands alone for the sake of its events. It takes steps only in a state that has events or a successor.
class Animator : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  // Keeps the state if the new set has one of its name.
  void SetClips(std::string_view name);

  // A state that is already playing goes on, unless it is all but over. An unknown state is a fault.
  void Play(std::string_view state);
  // Starts from the beginning in any case. With `seconds`, a clip that does not loop is stretched to last that long.
  void Restart(std::string_view state, float seconds = 0);
  bool HasState(std::string_view state) const { return clips_ && clips_->Find(state); }
  std::string_view state() const { return clip_ ? std::string_view(clip_->name) : ""; }
  // How many times over the state has played.
  double progress() const { return playhead_.time() / length_; }

  // Starts the clip that names the trigger. Resetting it ends that clip if it plays on top of the state.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  // A clip that names the parameter runs at that speed; one never set is 1.
  void SetFloat(std::string_view parameter, float value);

  Pose PoseOf(std::string_view part) const;

  Event<const std::string&> on_event;

 private:
  void OnEnable() override;
  void Enter(const Clip& clip, float seconds);
  void ApplySpeed();
  void FollowClip();
  Routine RaiseCues();
  float ShownProgress() const;

  const ClipSet* clips_ = nullptr;
  const Clip* clip_ = nullptr;
  float length_ = 1;
  Playhead playhead_;
  std::map<std::string, float, std::less<>> parameters_;
  int entries_ = 0;

  const Clip* overlay_ = nullptr;
  Playhead overlay_playhead_;
};
