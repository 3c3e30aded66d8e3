/*
 * Reads clip definitions into a map by name and evaluates their tracks into poses. A set starts
 * with a copy of its base's clips, then reads its own elements in order, each of which may build
 * on a clip already in the map. Lookups return pointers into that map, or null when nothing
 * matches.
 */
#include "engine/animation/clips.h"

#include "engine/world/definitions.h"

namespace {

constexpr std::pair<std::string_view, float Pose::*> kChannels[] = {
    {"x", &Pose::x}, {"y", &Pose::y}, {"turn", &Pose::turn}, {"width", &Pose::width}, {"height", &Pose::height}};

void ReadTracks(const Attributes& attributes, Clip& clip) {
  for (const std::string_view part : attributes.GetWords("part")) {
    for (const auto& [name, channel] : kChannels) {
      // Makes one track for each pair of part and channel: two parts with `x` and `turn` give four
      // tracks.
      if (attributes.Has(name)) clip.tracks.push_back({std::string(part), channel, attributes.GetCurve(name)});
    }
  }
}

}  // namespace

Pose Clip::PoseOf(std::string_view part, float progress) const {
  Pose pose;
  for (const Track& track : tracks) {
    // The last matching track wins, which lets a clip override a curve it took over through
    // `like`. Channels without a track stay at rest.
    if (track.part == part) pose.*track.channel = track.curve.Evaluate(progress);
  }
  return pose;
}

ClipSet::ClipSet(const engine::TemplateElement& root) {
  if (const auto base_name = root.attributes.Find("base")) {
    if (const ClipSet* base = engine::LoadDefinition<ClipSet>(*base_name)) clips_ = base->clips_;
  }
  for (const engine::TemplateElement& element : root.children) {
    Clip clip = Read(element);
    for (const std::string_view name : element.attributes.GetWords("names")) {
      clip.name = name;
      // Replaces a clip of the same name from the base as a whole. An element with several names
      // stores a full copy under each.
      clips_[clip.name] = clip;
    }
  }
}

Clip ClipSet::Read(const engine::TemplateElement& element) const {
  const Attributes& attributes = element.attributes;
  // Finds only clips of the base and of earlier elements, so the order in the file matters.
  const Clip* like = Find(attributes.GetString("like"));
  if (!like && attributes.Has("like")) attributes.FailValue("like");
  Clip clip = like ? *like : Clip{};
  // The minimum keeps the length above 0, since the animator divides by it.
  clip.length = std::max(attributes.GetFloat("length", clip.length), 0.01f);
  clip.loop = attributes.GetBool("loop", clip.loop);
  // Overlay, trigger and successor are not taken over from the `like` clip, whereas length, loop,
  // speed, tracks and cues are.
  clip.overlay = attributes.GetBool("overlay");
  clip.speed = attributes.GetString("speed", clip.speed);
  clip.trigger = attributes.GetString("trigger");
  clip.next = attributes.GetString("next");
  for (const engine::TemplateElement& child : element.children) {
    if (child.tag == "event") {
      clip.cues.push_back({child.attributes.GetFloat("at"), child.attributes.GetString("name")});
    } else {
      ReadTracks(child.attributes, clip);
    }
  }
  // The animator waits for cues in list order, so a late one ahead of an early one would delay it.
  // The stable sort keeps cues at the same moment in order, inherited ones first.
  std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::at);
  return clip;
}

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = clips_.find(name);
  return found != clips_.end() ? &found->second : nullptr;
}

const Clip* ClipSet::FindByTrigger(std::string_view trigger) const {
  // If several clips share a trigger, the first by name is taken, because the map is sorted by
  // name.
  const auto found = std::ranges::find_if(clips_, [&](const auto& entry) { return entry.second.trigger == trigger; });
  return found != clips_.end() ? &found->second : nullptr;
}
