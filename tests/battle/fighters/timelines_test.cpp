/*
 * Checks the timelines that fire an attack's effects, sounds, bullets, hits and end. One test
 * walks the attacks of the hero, the companions and the monsters and loads what each names; the
 * others start timelines directly and watch which effect nodes are active or count the delegates'
 * calls. They turn on what happens to effects already playing when another attack starts before
 * the first has ended.
 */
#include "battle/fighters/field.h"
#include "engine/animation/effects.h"
#include "ui/sound_manager.h"

namespace {

using Timelines = Field;

// A fighter that plays the hero's timelines.
PARTICLE_SET_Script& HeroTimelines() {
  PARTICLE_SET_Script& set = *Node::Create("Fighter")->Add<PARTICLE_SET_Script>();
  set.SetTimelines("Hero");
  return set;
}

bool Shown(std::string_view effect) { return Node::FindActive(effect) != nullptr; }

// A missing effect or sound is a fault.
void LoadAssets(const ATK_ANI_INFO& attack) {
  for (const PARTICLE_INFO& info : attack.Particle_Info) {
    const engine::Effect* effect = engine::Effect::Load(info.effect);
    // Make_Check marks a detached copy, which the attack's end does not take away, so a looping
    // one would have nothing to stop it.
    EXPECT_FALSE(effect && effect->loop && info.Make_Check) << info.effect << " would be left playing for ever";
  }
  for (const SOUND_INFO& sound : attack.Sound_Info) SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::SE, sound.Sound_Name);
  for (const BULLET_INFO& bullet : attack.Bullet_Info) {
    for (const std::string& name : {bullet.look.effect, bullet.look.explosion}) {
      // An empty name means that the bullet has no such effect, so it is not loaded and raises no
      // fault.
      if (!name.empty()) engine::Effect::Load(name);
    }
  }
}

TEST_F(Timelines, EveryAttackOfEveryFighterHasOne) {
  // A set, so that a prefab named by several monster rows is checked once.
  std::set<std::string> names{"Player_OJ"};
  for (int index = 101; index <= 114; ++index) names.insert("Friend_" + std::to_string(index));
  for (const cMonsterStatBase& row : DataTables::instance().MonsterStatBase_DataTable.MonsterStatBase) {
    names.insert(row.PrefabName);
  }
  for (const std::string& name : names) {
    const Fighter* fighter = Instantiate<Fighter>(name);
    ASSERT_TRUE(fighter) << name;
    for (const ANI_TYPE type : fighter->PlayableAttacks()) {
      const ATK_ANI_INFO* attack = fighter->Particle_Set_Script->Find(type);
      ASSERT_TRUE(attack) << name << " would hang in " << EnumName(type);
      EXPECT_TRUE(fighter->Animator_Component->HasState(EnumName(type))) << name << " " << EnumName(type);
      LoadAssets(*attack);
    }
    for (const ANI_TYPE type : {ANI_TYPE::IDLE, ANI_TYPE::RUN}) EXPECT_FALSE(fighter->Particle_Set_Script->Find(type));
  }
  // Loads that failed in the loop above show up here, as LoadAssets does not check their results
  // itself.
  driver.FailOnFaults();
}

// A monster's detached effect is a fresh copy each time it plays, so a quick second attack does not cut the first.
TEST_F(Timelines, AMonsterLetsEachDetachedEffectPlayOut) {
  for (const cMonsterStatBase& row : DataTables::instance().MonsterStatBase_DataTable.MonsterStatBase) {
    const Fighter* monster = Instantiate<Fighter>(row.PrefabName);
    PARTICLE_SET_Script& set = *monster->Particle_Set_Script;
    for (const ANI_TYPE type : monster->PlayableAttacks()) {
      const ATK_ANI_INFO& attack = *set.Find(type);
      const auto detached = std::ranges::find(attack.Particle_Info, true, &PARTICLE_INFO::Make_Check);
      // Attacks without a detached effect are passed over; the first one found is tested and ends
      // the test, so the skip at the bottom is reached only if there is none.
      if (detached == attack.Particle_Info.end()) continue;
      SCOPED_TRACE(row.PrefabName);
      set.GamePlay_Script = hub;
      const auto copy = [&] { return Node::FindActive(detached->effect); };
      set.Particle_Start(type, 0);
      driver.Until([&] { return copy() != nullptr; }, detached->Play_Time + 1, "the effect");
      const Ref<Node> first = copy();
      // The search goes by name and would find this copy again at once. Renamed, it drops out, and
      // the next wait can end only on a second copy.
      first->SetName("first");
      set.Particle_Start(type, 0);
      driver.Until([&] { return copy() != nullptr; }, detached->Play_Time + 1, "a second copy");
      EXPECT_TRUE(first && first->active());
      return;
    }
  }
  GTEST_SKIP() << "no monster has a detached effect";
}

// The hero's skill may start in the middle of a blow: the slash goes on, and the skill's own end hides only its own.
TEST_F(Timelines, AnAttackCutShortLetsItsPlacedEffectsPlayOut) {
  PARTICLE_SET_Script& set = HeroTimelines();

  set.Particle_Start(ANI_TYPE::ATK_NORMAL_1, 0);
  driver.Until([&] { return Shown("Slash_1"); }, 1, "the slash");
  set.Particle_Start(ANI_TYPE::ATK_NORMAL_2, 0);
  driver.Step(1);
  EXPECT_TRUE(Shown("Slash_1"));

  driver.Until([&] { return Shown("Slash_2"); }, 1, "the second slash");
  // This blow runs to its own end, unlike the first one, and so its slash is hidden with it.
  driver.Until([&] { return !set.playing(); }, 1, "the end of the second blow");
  EXPECT_FALSE(Shown("Slash_2"));
}

// A looping effect of an attack cut short would play for ever, as its attack's end never comes: it goes at once.
TEST_F(Timelines, AnAttackCutShortTakesItsLoopingEffectAlong) {
  PARTICLE_SET_Script& set = HeroTimelines();

  set.Particle_Start(ANI_TYPE::ATK_SKILL_401, 0);
  driver.Until([&] { return Shown("Skill_401"); }, 1, "the flurry");
  set.Particle_Start(ANI_TYPE::ATK_NORMAL_1, 0);
  driver.Step(1);
  EXPECT_FALSE(Shown("Skill_401"));
  driver.Until([&] { return Shown("Slash_1"); }, 1, "the slash");
}

TEST_F(Timelines, RunAtTheAttackSpeedAndStandStillWhenFrozen) {
  PARTICLE_SET_Script& set = HeroTimelines();
  int hits = 0;
  int ends = 0;
  set.Hit_Receive_Delegate.Bind(this, [&](ANI_TYPE) { ++hits; });
  set.End_Receive_Delegate.Bind(this, [&](ANI_TYPE) { ++ends; });
  const float length = set.Find(ANI_TYPE::ATK_SKILL_401)->Ani_Total_Time;

  set.Particle_Start(ANI_TYPE::ATK_SKILL_401, 0);
  set.Particle_Speed = 0;
  // Twice the attack's length: at normal speed every hit would have come by now.
  driver.Wait(2 * length);
  EXPECT_EQ(hits, 0);

  // Idling has no timeline of its own, so starting it leaves the flurry under way, and the hits
  // counted below are still the flurry's.
  set.Particle_Start(ANI_TYPE::IDLE, 0);
  set.Particle_Speed = 1000;
  driver.Step(3);
  // At this speed a single frame can pass many events. Each of the eight hits must still be
  // reported, none dropped or repeated, and the end just once.
  EXPECT_EQ(hits, 8);
  EXPECT_EQ(ends, 1);
}

}  // namespace
