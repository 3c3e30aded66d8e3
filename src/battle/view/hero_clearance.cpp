#include "battle/view/hero_clearance.h"

#include "battle/field.h"
#include "battle/fighters/core/fighter_core.h"
#include "battle/view/camera_move.h"
#include "engine/animation/particles.h"
#include "engine/world/camera.h"

namespace {

// How much nearer an effect is drawn than its place, in units of depth.
constexpr float kEffectLead = 1.5f;
// How far along the ground an effect reaches that may cover the hero.
constexpr float kCoverReach = 5;
constexpr float kSeeThrough = 0.45f;

}  // namespace

void battle::KeepHeroSeen(const BattleField& hub, Node& effect) {
  const Camera* camera = hub.Camera_Rig() ? static_cast<const Camera*>(hub.Camera_Rig()->GamePlay_Camera) : nullptr;
  const CHAR_COMMON_Script* hero = hub.Player_Hero();
  if (!camera || !camera->enabled() || !hero) return;
  Particles* particles = effect.Get<Particles>();
  if (!particles) return;
  const Projection view = camera->projection();
  const Vec3 place = effect.position();
  const Vec3 gap = place - hero->position();
  const float behind = view.Depth(place) - view.Depth(hero->position());
  const bool covers = behind < kEffectLead && gap.x * gap.x + gap.z * gap.z < kCoverReach * kCoverReach;
  particles->tint.a = covers ? kSeeThrough : 1;
}
