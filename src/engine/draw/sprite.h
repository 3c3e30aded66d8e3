#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {
struct SpriteSource;
}

// A picture known by name: a drawing under content/art, by its path from there or its file name alone (without
// ".svg"), a row of a "*.sprites.csv" sheet there (name, source, tint), or "emoji:" followed by an emoji. A cheap
// handle; nothing is rasterised until it is drawn.
class Sprite {
 public:
  Sprite() = default;

  // Empty when there is no such sprite.
  static Sprite Find(std::string_view name);
  // The same, but reports a name that is missing. The empty name stands for no sprite.
  static Sprite Load(std::string_view name);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& name() const;
  // The size the drawing was made at.
  Vec2 size() const;
  const engine::SpriteSource* source() const { return source_; }

 private:
  explicit Sprite(const engine::SpriteSource* source) : source_(source) {}

  const engine::SpriteSource* source_ = nullptr;
};
