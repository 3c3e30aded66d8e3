/*
 * Draws an effect's particles straight from the play time, keeping no list of them. Play rewinds
 * the playhead and takes a new seed, Stop notes a time after which births no longer count, and
 * Paint works out the age of each particle from those. EmitterPainter then turns an age and a
 * seeded Dice into position, size, turn and fade. Since Play touches only times and the seed, it
 * may run before an effect is set.
 */
#include "engine/animation/particles.h"

#include "engine/animation/effects.h"
#include "engine/templates/templates.h"
#include "engine/world/dice.h"
#include "engine/world/painter.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// An effect is drawn over the figure that it plays on.
constexpr float kNearerBy = 1.5f;
// Both fades are shares of a particle's life, not seconds.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.45f;

struct PlayCount {
  uint32_t plays = 0;
};

// 0 degrees is straight ahead along +z, and 90 is +x.
Vec3 LevelDirection(float degrees) { return {std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))}; }

struct EmitterPainter {
  Painter& painter;
  const Placement& placement;
  const engine::Emitter& emitter;
  Color color;

  // `age` runs from 0 at the particle's birth to 1 at its death.
  void Paint(int index, float age, Dice dice) const {
    const float eased = Eased(Ease::OutCubic, age);
    // An even spread of the sine gives an even spread over the sphere, here cut off about 53
    // degrees below level. The rolls must keep their order and not depend on age, or a particle
    // would jump between frames; the tumble's roll comes last, so it shifts no other.
    const float pitch = std::asin(dice.Between(-0.8f, 1));
    const Vec3 outward = LevelDirection(dice.Between(0, 360)) * std::cos(pitch) + kUp * std::sin(pitch);
    const Vec3 burst = outward * (emitter.burst * dice.Between(0.6f, 1) * eased);
    const Vec3 point = placement(Start(dice) + Path(index, age) + burst);
    const Projection& view = painter.projection();
    if (!view.IsInFront(point)) return;

    const float size = Mix(emitter.size.x, emitter.size.y, emitter.steady ? age : eased) * placement.scale.y;
    const Rect area{-size * emitter.aspect / 2, -size / 2, size * emitter.aspect, size};
    const float turn = emitter.turn + emitter.spin * age + (emitter.tumble ? dice.Between(0, 360) : 0);
    // Starts at half strength, is full at age 0.04, and sinks from age 0.55 to nothing at 1; at
    // 0.775 it is half gone.
    const float fade = emitter.steady ? 1 : Clamp01(std::min(0.5f + age / kFadeIn, (1 - age) / kFadeOut));
    const SpritePaint paint{.tint = color.WithAlpha(color.a * emitter.alpha * fade),
                            .blend = emitter.add ? Blend::Additive : Blend::Normal};
    if (emitter.flat) {
      painter.AddFlat(Painter::kGroundEffectLayer, emitter.sprite, painter.LevelQuad(point, area, turn), paint);
      return;
    }
    const DrawList::Quad corners =
        emitter.level ? painter.LevelQuad(point, area, turn)
                      : DrawList::Corners(view.Billboard(point) * Heading(outward) * Affine::Turned(turn), area);
    painter.AddUpright(view.Depth(placement.position) - kNearerBy, emitter.sprite, corners, paint);
  }

  Vec3 Start(Dice& dice) const {
    const Vec3 aside = LevelDirection(dice.Between(0, 360));
    // The root spreads the points evenly over the disc: a roll of 0.25 gives half the radius, and
    // that inner circle holds a quarter of the area.
    const float distance = emitter.radius * std::sqrt(dice.Roll());
    return emitter.at + aside * distance + kUp * (emitter.rise * dice.Roll());
  }

  Vec3 Path(int index, float age) const {
    // Four particles stand at 0, 90, 180 and 270 degrees, and `revolve` is the turn made over one
    // life.
    const Vec3 spoke = LevelDirection(360.f * index / emitter.count + emitter.revolve * age);
    const float orbit = Mix(emitter.orbit.x, emitter.orbit.y, Eased(Ease::OutQuad, age));
    return emitter.move * age - kUp * (emitter.fall * age * age) + spoke * orbit;
  }

  // Sprites point right. One that points left is mirrored, so that it never stands on its head.
  Affine Heading(Vec3 outward) const {
    const Vec2 ahead =
        painter.projection().Across(placement.rotation * (emitter.align ? outward : kForward)).Normalized();
    const float side = ahead.x < 0 ? -1 : 1;
    if (!emitter.aim && !emitter.align) return Affine::Scaled({side, 1});
    // The second axis is flipped along with the side: heading (1, 0) and heading (-1, 0) both give
    // it as (0, 1).
    return {ahead, Vec2{-ahead.y, ahead.x} * side};
  }
};

}  // namespace

REGISTER_ELEMENT(
    "particles", +[](Node& node, const Attributes& attributes) { node.Add<Particles>()->Configure(attributes); });

Particles* Particles::Spawn(std::string_view effect, Node* parent, Vec3 world_position, Quat world_rotation) {
  Node* node = Node::Create(effect, parent);
  node->SetPosition(world_position);
  node->SetRotation(world_rotation);
  Particles* particles = node->Add<Particles>();
  particles->SetEffect(effect);
  const engine::Effect* shown = particles->effect_;
  // An effect that was not found has nothing to show, so its node goes without delay. A looping
  // one stays until something else destroys it.
  if (!shown || !shown->loop) node->Destroy(shown ? shown->Length() : 0);
  return particles;
}

void Particles::Configure(const Attributes& attributes) {
  if (const auto effect = attributes.Find("effect")) SetEffect(*effect);
  autoplay_ = attributes.GetBool("autoplay", true);
  tint = attributes.GetColor("tint");
}

void Particles::CopyFrom(const Component& original) {
  const auto& particles = static_cast<const Particles&>(original);
  effect_ = particles.effect_;
  tint = particles.tint;
}

void Particles::SetEffect(std::string_view name) { effect_ = engine::Effect::Load(name); }

void Particles::Play() {
  playhead_.Seek(0);
  stop_time_ = kNever;
  // A new number for each play makes two plays of one effect scatter differently.
  seed_ = ++RunLocal<PlayCount>().plays;
}

// The earliest stop holds, so a second call lets no further births through.
void Particles::Stop() { stop_time_ = std::min(stop_time_, playhead_.time()); }

bool Particles::loops() const { return effect_ && effect_->loop; }

bool Particles::playing() const {
  // False as soon as it is stopped, even while particles in flight are still drawn.
  return effect_ && running() && stop_time_ == kNever && (effect_->loop || playhead_.time() < effect_->Length());
}

void Particles::OnEnable() {
  if (autoplay_) Play();
}

void Particles::Paint(Painter& painter, const Placement& placement) const {
  const double time = playhead_.time();
  if (!effect_ || (!effect_->loop && time >= effect_->Length())) return;
  const Placement origin{placement(effect_->at), placement.rotation, placement.scale * effect_->scale};
  uint32_t particle = 0;
  for (const engine::Emitter& emitter : effect_->emitters) {
    if (emitter.steady && time >= stop_time_) continue;
    const EmitterPainter emitter_painter{painter, origin, emitter, emitter.color.value_or(effect_->color) * tint};
    const float period = std::max(emitter.life, emitter.span);
    // A loop spreads its births over the whole period, so that they follow one another evenly
    // across the seam.
    const float span = effect_->loop && !emitter.steady ? period : emitter.span;
    for (int index = 0; index < emitter.count; ++index) {
      ++particle;
      const double since_first_birth = time - emitter.delay - span * index / emitter.count;
      // Negative generations are what fill a loop from the start. With life 2, span 0 and count 4,
      // particle 1 is first due at 0.5; at time 0 it is in generation -1, at age 0.75.
      const double generation = effect_->loop ? std::floor(since_first_birth / period) : 0;
      const float age = (since_first_birth - generation * period) / emitter.life;
      // The last test compares the moment of birth with the stop. Before the first Play the stop
      // time is minus infinity, so nothing is drawn.
      if (age < 0 || age >= 1 || time - age * emitter.life > stop_time_) continue;
      // Each rebirth rolls anew, except for steady particles, which repeat themselves. The cast
      // goes through int because a negative double has no defined conversion to an unsigned type.
      const uint32_t birth = emitter.steady ? 0 : static_cast<int>(generation);
      emitter_painter.Paint(index, age, Dice(seed_, birth << 10 | particle));
    }
  }
}
