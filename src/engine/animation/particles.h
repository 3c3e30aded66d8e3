#pragma once

#include <limits>

#include "engine/animation/playhead.h"
#include "engine/world/visual.h"

namespace engine {
struct Effect;
}

// Shows one effect of content/effects at its node, and starts it whenever the node is shown. No particle is stored:
// each is worked out from the time when it is drawn. <particles effect="Hit" autoplay="true" tint="#fff"/>
class Particles : public Visual {
 public:
  // A new node that plays the effect. One that does not loop removes itself when it is over.
  static Particles* Spawn(std::string_view effect, Node* parent, Vec3 world_position, Quat world_rotation = {});

  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;
  void SetEffect(std::string_view name);

  // From the beginning; a loop is in full flow at once.
  void Play();
  // No more particles are born; those in flight live out their time.
  void Stop();
  bool playing() const;
  // Plays until it is stopped or hidden.
  bool loops() const;
  void SetSpeed(float speed) { playhead_.SetSpeed(speed); }

 private:
  void OnEnable() override;
  void Paint(Painter& painter, const Placement& placement) const override;

  const engine::Effect* effect_ = nullptr;
  Playhead playhead_;
  double stop_time_ = -std::numeric_limits<double>::infinity();
  uint32_t seed_ = 0;
  bool autoplay_ = true;
};
