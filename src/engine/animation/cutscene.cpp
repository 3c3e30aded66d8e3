/*
 * Moves, scales, fades and shows nodes along a timeline read from a template. While it plays, each
 * frame adds the clock's step to the time and passes it to Seek, which clamps it and hands every
 * track whose node is found to Show. Nodes are looked up from the parent of this node, so it must
 * have one before Play or Seek.
 */
#include "engine/animation/cutscene.h"

#include <ranges>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/widgets/group.h"
#include "engine/world/definitions.h"
#include "engine/world/visual.h"

namespace {

std::vector<std::pair<float, std::string>> ReadStates(const Attributes& attributes) {
  std::vector<std::pair<float, std::string>> states;
  // A word without exactly one colon, or without a number before it, is reported and left out. The
  // order stays as written, and Show relies on it running from early to late.
  for (const std::string_view word : attributes.GetWords("states")) {
    const std::vector<std::string_view> halves = Split(word, ':');
    const std::optional<float> time = ParseNumber<float>(halves.front());
    if (time && halves.size() == 2) {
      states.emplace_back(*time, halves.back());
    } else {
      attributes.FailValue("states");
    }
  }
  return states;
}

}  // namespace

REGISTER_ELEMENT(
    "cutscene", +[](Node& node, const engine::TemplateElement& element) { node.Add<Cutscene>()->Read(element); });

void Cutscene::Read(const engine::TemplateElement& element) {
  length_ = element.attributes.GetFloat("length");
  autoplay_ = element.attributes.GetBool("autoplay");
  for (const engine::TemplateElement& child : element.children) {
    const Attributes& track = child.attributes;
    tracks_.push_back({track.GetString("node"), track.GetCurve("x"), track.GetCurve("y"), track.GetCurve("z"),
                       track.GetCurve("scale"), track.GetCurve("alpha"), track.GetVec2("shown"), ReadStates(track)});
    track.ReportUnread();
  }
}

void Cutscene::Play() {
  playing_ = true;
  for (const Track& track : tracks_) {
    // Reported here because Seek, which runs on each frame of play, passes over a missing node in
    // silence.
    if (!node()->parent()->Find(track.node)) ReportFault(Format("{0} finds no node \"{1}\"", Describe(), track.node));
  }
  Seek(0);
}

void Cutscene::Stop() {
  // The flag falls before the event is raised, so a listener that calls Stop raises nothing more,
  // and one that calls Play is not undone.
  if (std::exchange(playing_, false)) stopped();
}

void Cutscene::Seek(float time) {
  time_ = std::clamp(time, 0.f, length_);
  for (const Track& track : tracks_) {
    if (Node* target = node()->parent()->Find(track.node)) Show(track, *target);
  }
}

void Cutscene::OnStart() {
  if (autoplay_) Play();
}

void Cutscene::OnUpdate() {
  if (!playing_) return;
  Seek(time_ + Clock::Delta());
  // Checked after Seek, so the final moment is on show before listeners hear of the end.
  if (time_ >= length_) Stop();
}

void Cutscene::Show(const Track& track, Node& target) const {
  const auto follow = [this](const Curve& curve, float& value) {
    if (!curve.keys().empty()) value = curve.Evaluate(time_);
  };
  follow(track.x, target.local_position.x);
  follow(track.y, target.local_position.y);
  follow(track.z, target.local_position.z);
  if (!track.scale.keys().empty()) target.local_scale = Vec3{1, 1, 1} * track.scale.Evaluate(time_);
  if (!track.alpha.keys().empty()) {
    if (Visual* visual = target.Get<Visual>()) {
      follow(track.alpha, visual->tint.a);
    } else {
      target.GetOrAdd<Group>()->SetAlpha(track.alpha.Evaluate(time_));
    }
  }
  // With "0.5 3.5" the node is active from 0.5 until just before 3.5. Equal ends leave its
  // activity alone.
  if (track.shown.y > track.shown.x) target.SetActive(time_ >= track.shown.x && time_ < track.shown.y);

  const auto latest_first = track.states | std::views::reverse;
  // The last state already begun wins: of 0:RUN and 2:IDLE, time 1 finds RUN and time 2 finds
  // IDLE.
  const auto current = std::ranges::find_if(latest_first, [this](const auto& state) { return state.first <= time_; });
  Animator* animator = target.Get<Animator>();
  // Restarting a state that already runs would hold its clip at the beginning on every frame.
  if (animator && current != latest_first.end() && animator->state() != current->second)
    animator->Restart(current->second);
}
