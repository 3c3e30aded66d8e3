#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/curve.h"

namespace engine {
struct TemplateElement;
}

// How far a part of a figure is from its rest: pixels of the drawing (y down), degrees clockwise, and factors.
struct Pose {
  float x = 0;
  float y = 0;
  float turn = 0;
  float width = 1;
  float height = 1;
};

// One named state of an animator. Its keys and events are timed in fractions of its length.
struct Clip {
  struct Track {
    std::string part;
    float Pose::*channel;
    Curve curve;
  };
  struct Cue {
    float at;
    std::string event;
  };

  Pose PoseOf(std::string_view part, float progress) const;

  std::string name;
  float length = 1;
  bool loop = false;
  // Plays on top of the state instead of replacing it.
  bool overlay = false;
  // The float parameter that scales its speed, the trigger that starts it, and the state that follows it.
  std::string speed;
  std::string trigger;
  std::string next;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};

// The clips of one file of content/clips, with those of its `base`.
class ClipSet {
 public:
  static constexpr std::string_view kFolder = "clips";

  explicit ClipSet(const engine::TemplateElement& root);

  const Clip* Find(std::string_view name) const;
  const Clip* FindByTrigger(std::string_view trigger) const;

 private:
  Clip Read(const engine::TemplateElement& element) const;

  std::map<std::string, Clip, std::less<>> clips_;
};
