/*
 * Plays an attack timeline on a clock of its own. An update advances the clock by the frame time
 * times Particle_Speed, fires the hits, effects, bullets and sounds that have come due, and then
 * tests for the end. Hits, bullets and the end go out through delegates, whose receivers may stop
 * or replace the timeline in the middle of that update.
 */
#include "battle/fighters/timelines/particle_set.h"

#include "battle/field.h"
#include "battle/view/effect_budgets.h"
#include "battle/view/hero_clearance.h"
#include "engine/animation/particles.h"
#include "engine/templates/attributes.h"
#include "ui/sound_manager.h"

namespace {

constexpr float kMonsterCopySeconds = 5;

}  // namespace

REGISTER_COMPONENT(PARTICLE_SET_Script);

void PARTICLE_SET_Script::Configure(const Attributes& attributes) {
  if (const auto name = attributes.Find("timelines")) SetTimelines(*name);
}

void PARTICLE_SET_Script::Particle_Start(ANI_TYPE Atk_Type, float value) {
  const ATK_ANI_INFO* timeline = Find(Atk_Type);
  if (!timeline) return;
  // The placed effects of an attack cut short play out; only its own end, or a freeze, hides them. A looping one
  // would never end, as no end of its attack is coming, so it goes now.
  HidePlaced(/*loops_only=*/true);
  Atk_Ani_Info_Now = timeline;
  EffectScale_Now = value;
  hits_done_ = effects_done_ = bullets_done_ = 0;
  // Zero means due, so a sound plays on the first update that reaches its Play_Time.
  Repeat_Time_Now.assign(timeline->Sound_Info.size(), 0);
  Ani_Play_Time = 0;
  Ani_Play_Check = true;
}

void PARTICLE_SET_Script::Ani_Play_Time_End_Init() {
  if (!Atk_Ani_Info_Now) return;
  // Must come before Ani_Play_Check is cleared, since HidePlaced does nothing when no timeline is
  // playing.
  Particle_OJ_OFF();
  Ani_Play_Check = false;
  Ani_Play_Time = 0;
  // Stays last: the receiver may start the next timeline, and a reset after it would wipe that
  // start.
  End_Receive_Delegate(Atk_Ani_Info_Now->Ani_Type);
}

template <class Moment>
const Moment* PARTICLE_SET_Script::TakeDue(const std::vector<Moment>& moments, size_t& done) const {
  // Needs a list sorted by time, as `done` is both the count and the next index. With hits at 0.2
  // and 0.3 and a clock that jumps from 0.1 to 0.35, two calls return a hit and the third returns
  // null. Ani_Play_Check ends the caller's loop once a receiver has stopped the timeline.
  const bool due = Ani_Play_Check && done < moments.size() && moments[done].Play_Time <= Ani_Play_Time;
  return due ? &moments[done++] : nullptr;
}

void PARTICLE_SET_Script::OnUpdate() {
  if (!Ani_Play_Check) return;
  // The clock and the counters keep their values, so a later speed above 0 goes on from the same
  // moment.
  if (Particle_Speed == 0) return Particle_OJ_OFF();
  const float step = Clock::Delta() * Particle_Speed;
  Ani_Play_Time += step;

  // A receiver may end this timeline or start another, so the running one is looked up each time.
  while (TakeDue(Atk_Ani_Info_Now->Hit_Info, hits_done_)) Hit_Receive_Delegate(Atk_Ani_Info_Now->Ani_Type);
  while (const PARTICLE_INFO* effect = TakeDue(Atk_Ani_Info_Now->Particle_Info, effects_done_)) StartEffect(*effect);
  while (const BULLET_INFO* bullet = TakeDue(Atk_Ani_Info_Now->Bullet_Info, bullets_done_)) {
    Bullet_Receive_Delegate(*bullet, Atk_Ani_Info_Now->Ani_Type);
  }
  if (!Ani_Play_Check) return;
  PlaySounds(step);
  if (Ani_Play_Time >= Atk_Ani_Info_Now->Ani_Total_Time) Ani_Play_Time_End_Init();
}

void PARTICLE_SET_Script::StartEffect(const PARTICLE_INFO& info) {
  if (!battle::EffectsShown()) return;
  if (GamePlay_Script) {
    OPTIMIZE_PLAY_Script& budgets = *GamePlay_Script->Effect_Budgets();
    // Over the budget the effect is dropped and not postponed, because TakeDue has already counted
    // it as done.
    if (!budgets.Enemy_Particle_Count_Check()) return;
    budgets.Enemy_Particle_Plus();
  }

  Particles* effect = EffectFor(info);
  Node& holder = *effect->node();
  holder.SetPosition(node()->ToWorld(info.position));
  holder.SetRotation(node()->rotation() * info.Offset_Rotation);
  holder.local_scale = info.Init_LocalScale * (1 + EffectScale_Now);
  // A detached effect has no parent to take the fighter's scale from, so it is multiplied in here.
  if (info.Make_Check) holder.local_scale = holder.local_scale * node()->scale();
  holder.SetActive(true);
  if (GamePlay_Script) battle::KeepHeroSeen(*GamePlay_Script, holder);
  effect->SetSpeed(Particle_Speed);
  effect->Play();
}

Particles* PARTICLE_SET_Script::EffectFor(const PARTICLE_INFO& info) {
  // A monster's detached effect is a copy of its own each time, left to play out beside any earlier one.
  if (info.Make_Check && GamePlay_Script) {
    Particles* copy = Node::Create(info.effect)->Add<Particles>();
    copy->SetEffect(info.effect);
    copy->node()->Destroy(kMonsterCopySeconds);
    return copy;
  }
  // The key is the address of the timeline entry, so the timeline data must stay where it is. Two
  // entries with the same effect name get an instance each.
  Ref<Particles>& effect = effects_[&info];
  if (!effect) {
    effect = Node::Create(info.effect, info.Make_Check ? nullptr : node())->Add<Particles>();
    effect->SetEffect(info.effect);
  }
  return effect;
}

void PARTICLE_SET_Script::PlaySounds(float step) {
  for (size_t i = 0; i < Repeat_Time_Now.size(); ++i) {
    const SOUND_INFO& sound = Atk_Ani_Info_Now->Sound_Info[i];
    // The sounds are in order of time, so the later ones are not due either.
    if (sound.Play_Time > Ani_Play_Time) return;
    Repeat_Time_Now[i] -= step;
    if (Repeat_Time_Now[i] > 0) continue;
    // Infinity parks a sound without a period, so it does not play again until Particle_Start
    // resets the timers.
    Repeat_Time_Now[i] = sound.Repeat_Time > 0 ? sound.Repeat_Time : std::numeric_limits<float>::infinity();
    if (!sound.Sound_Name.empty()) SoundManager::i().Sound_SE_Play(sound.Sound_Name);
  }
}

void PARTICLE_SET_Script::Particle_OJ_OFF() { HidePlaced(/*loops_only=*/false); }

void PARTICLE_SET_Script::HidePlaced(bool loops_only) {
  if (!Ani_Play_Check) return;
  for (const PARTICLE_INFO& info : Atk_Ani_Info_Now->Particle_Info) {
    const auto placed = info.Make_Check ? effects_.end() : effects_.find(&info);
    if (placed == effects_.end() || !placed->second || (loops_only && !placed->second->loops())) continue;
    placed->second->SetActive(false);
  }
}

void PARTICLE_SET_Script::Particle_Make_Check_Clear() {
  // Effects below this node stay for reuse. Entries that are detached or whose effect is gone are
  // dropped; a monster's copies are not in this map and go by their own timer.
  std::erase_if(effects_, [this](const auto& entry) {
    const Particles* effect = entry.second;
    if (effect && effect->node()->parent() == node()) return false;
    if (effect) effect->node()->Destroy();
    return true;
  });
}
