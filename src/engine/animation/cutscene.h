#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"

namespace engine {
struct TemplateElement;
}

// A timeline over the nodes below its node's parent, in seconds of game time. Every moment follows from the time
// alone, so it can be sought freely.
//
//   <cutscene length="4" autoplay="false">
//     <track node="Boss" x="" y="" z="0:12 2:3" scale="" alpha="0:0 1:1" shown="0.5 3.5" states="0:RUN 2:IDLE"/>
//   </cutscene>
class Cutscene : public Component {
 public:
  void Read(const engine::TemplateElement& element);

  // From the beginning.
  void Play();
  void Stop();
  bool playing() const { return playing_; }

  float length() const { return length_; }
  float time() const { return time_; }
  // Seeking beyond the end stops it at the next frame.
  void Seek(float time);

  // Raised once for each Play, at the end or on Stop.
  Event<> stopped;

 private:
  struct Track {
    std::string node;
    Curve x, y, z, scale, alpha;
    Vec2 shown;
    std::vector<std::pair<float, std::string>> states;
  };

  void OnStart() override;
  void OnUpdate() override;
  void Show(const Track& track, Node& target) const;

  std::vector<Track> tracks_;
  float length_ = 0;
  float time_ = 0;
  bool playing_ = false;
  bool autoplay_ = false;
};
