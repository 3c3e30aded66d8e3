#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/math.h"

namespace engine {

// Particles of one kind. Lengths are units of the effect's node, with +z ahead; angles are degrees.
struct Emitter {
  Sprite sprite;
  // Without a colour of its own it takes the effect's.
  std::optional<Color> color;
  float alpha = 1;
  bool add = false;

  // They are born over `span` seconds after `delay`. A looping effect repeats that span, or their life if it is longer.
  int count = 1;
  float delay = 0;
  float span = 0;
  float life = 1;
  // Does not fade in and out, and lasts until the effect is stopped if that loops.
  bool steady = false;

  // Each starts at `at`, anywhere within `radius` of it and up to `rise` above it.
  Vec3 at;
  float radius = 0;
  float rise = 0;
  // Over its life it travels by `move`, by `burst` in a direction of its own, and by `fall` ever faster downwards.
  Vec3 move;
  float burst = 0;
  float fall = 0;
  // They stand evenly on a circle, of this radius at birth and at death, that revolves.
  Vec2 orbit;
  float revolve = 0;

  // The height at birth and at death, and the width as a share of it.
  Vec2 size{1, 1};
  float aspect = 1;
  float turn = 0;
  float spin = 0;
  // Turned at random, along its burst, or the way the node points.
  bool tumble = false;
  bool align = false;
  bool aim = false;
  // Lying on the ground under everything, or level in the air.
  bool flat = false;
  bool level = false;
};

struct Effect {
  // One of the files of content/effects; an unknown name is a fault and gives null.
  static const Effect* Load(std::string_view name);

  // Until its last particle has died, unless it loops.
  float Length() const;

  Color color;
  float scale = 1;
  Vec3 at;
  bool loop = false;
  std::vector<Emitter> emitters;
};

}  // namespace engine
