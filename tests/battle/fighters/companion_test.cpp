/*
 * Puts companions on a QuietField and checks their skills, buffs, targets and withdrawal, and how
 * a skill that waits for its hit holds back the hero's. Bring fills the slots in the order given
 * and sends away whoever stood there, so the tests that follow a leaving companion keep a Ref to
 * it. Skill_Pending marks the span between a skill's start and its hit, and several tests wait for
 * it before they interfere.
 */
#include <gtest/gtest.h>

#include "battle/fighters/quiet_field.h"
#include "ui/hub/ui_manager.h"

namespace {

using enum eCompanionType;
using enum FRIEND_ACTION_STATE;

TEST(Companion, EachUsesItsSkillGrantsItsBuffAndGoesOnShooting) {
  QuietField field;
  for (int number = ToInt(CT_Andy); number <= ToInt(CT_Aurora); ++number) {
    const auto type = static_cast<eCompanionType>(number);
    SCOPED_TRACE(EnumName(type));
    field.hub().Enemy_Script_Clear();
    cMonsterStatBase row = field.Dummy();
    row.AllStatesResistance = 1;
    const auto& hits = field.Watch(field.Spawn({0, 0, 5}, row));
    const auto& far_hits = field.Watch(field.Spawn({0, 0, 12.5f}, row));
    const FRIEND_Script& companion = field.Bring({type});

    field.Until([&] { return companion.Skill_Pending(); }, 2, "the skill");
    // Ends at the first hit that is not the skill's, so the count below is right only if the skill
    // comes first and all its hits land before that shot.
    field.Until([&] { return !hits.empty() && !hits.back().Skill_Damage_Check; }, 4, "a shot");
    EXPECT_FALSE(companion.Skill_Pending());
    EXPECT_EQ(std::ranges::count(hits, true, &DAMAGE_AFTER_DATA::Skill_Damage_Check), type == CT_Eri ? 6 : 1);
    for (const DAMAGE_AFTER_DATA& hit : hits) EXPECT_GT(hit.Damage_Value, BigInteger(1));
    EXPECT_TRUE(far_hits.empty());

    const eDebuffType granted = companion.Skill_Deck_Script->Skill(0).Debuff_Data->DebuffType;
    EXPECT_EQ(field.hub().Friend_Buff_Critical_Check(SKILL_CHAR_TYPE::FRIEND), granted == eDebuffType::DT_Critical);
    EXPECT_EQ(field.hub().Friend_Buff_Valor_Check(SKILL_CHAR_TYPE::FRIEND), granted == eDebuffType::DT_Valor);
    EXPECT_EQ(field.hub().Friend_Buff_Swift_Check(SKILL_CHAR_TYPE::FRIEND), granted == eDebuffType::DT_Swift);
    // The buffs belong to the side and not to the companion: one left running would spoil the
    // three checks of the next round.
    field.hub().Friend_Buff_Reset();
  }
}

TEST(Companion, AnInterruptedSkillDoesNotHoldTheHeroBack) {
  QuietField field;
  field.Spawn({0, 0, 5});
  // DT_None is no debuff here but stands for an interruption by Reset_Init.
  for (const eDebuffType type : {eDebuffType::DT_Stun, eDebuffType::DT_Freezing, eDebuffType::DT_None}) {
    FRIEND_Script& companion = field.Bring({CT_Andy});
    field.Until([&] { return companion.Skill_Pending(); }, 2, "the skill");
    const cDebuff debuff{.DebuffType = type, .AccuracyRate = 1, .Duration = 1, .HItCycle = 10};
    if (type == eDebuffType::DT_None) {
      companion.Reset_Init();
    } else {
      companion.My_Common_Script->Debuff_Check_Init(&debuff, 1);
    }
    field.Step(2);
    EXPECT_FALSE(field.hub().Friend_Skill_Pending(SKILL_CHAR_TYPE::FRIEND));
    field.Until([&] { return companion.Action_State == ACTION_ATK_NORMAL; }, 3, "the next attack");
  }
}

// The hero holds a ready skill while a companion's skill waits for its hit, whichever deck slot that companion is in.
TEST(Companion, APendingSkillBehindAnEmptySlotHoldsTheHerosSkill) {
  QuietField field;
  field.Spawn({0, 0, 3});
  PLAYER_Script& hero = field.hero();
  hero.Player_Skill_Deck_Change({0});
  hero.Operation_Check = true;
  field.Until([&] { return hero.Action_State == PLAYER_ACTION_STATE::ACTION_ATK_NORMAL_1; }, 3, "the hero's fight");

  field.Bring({CT_Andy, CT_None, CT_Maria});
  const FRIEND_Script& first = *field.hub().Friend_Script_Return(0);
  const FRIEND_Script& last = *field.hub().Friend_Script_Return(2);
  // The first companion must be done, so that the one pending skill sits behind the empty slot 1.
  // A scan that stopped at that slot would miss it.
  field.Until([&] { return last.Skill_Pending() && !first.Skill_Pending(); }, 5, "the last companion's skill");
  // Without this, the side's pause between skills could be what holds the hero, and the check
  // below would say nothing about the pending skill.
  field.hub().Friend_Global_Skill_Time_Reset();
  UI_Manager_Script::instance().Auto_Operation = true;
  field.Step();
  EXPECT_EQ(hero.Skill_Deck_Script->Skill(0).CoolTime_NOW, 0);
  field.Until([&] { return hero.Skill_Deck_Script->Skill(0).CoolTime_NOW > 0; }, 3, "the hero's skill after the hit");
  EXPECT_FALSE(last.Skill_Pending());
  UI_Manager_Script::instance().Auto_Operation = false;
}

// A companion sent away runs towards the middle of the road and keeps turning to it as it goes.
TEST(Companion, KeepsFacingTheOriginAsItWithdraws) {
  QuietField field;
  const Ref<FRIEND_Script> leaving = &field.Bring({CT_Andy});
  leaving->node()->SetPosition({3, 0, 5});
  field.Bring({CT_Maria});
  field.Wait(0.2);
  // The Ref is null once the companion is gone, so this has to come before it is read.
  ASSERT_TRUE(leaving);
  const Vec3 here = leaving->position();
  ASSERT_LT(here.z, 2);
  // It turns before it steps, so it looks from where it stood a frame ago.
  const Vec3 facing = leaving->node()->forward();
  // The expected facing is the unit vector to the origin along the ground: from x 0.6 and z 0.8
  // the length is 1 and the facing is (-0.6, -0.8).
  const float length = std::hypot(here.x, here.z);
  EXPECT_NEAR(facing.x, -here.x / length, 0.15f);
  EXPECT_NEAR(facing.z, -here.z / length, 0.15f);
}

// A skill under way when its companion is sent away still lands. The side's pause between skills keeps the
// newcomer's own back.
TEST(Companion, ASkillUnderWayLandsAsItsCompanionLeaves) {
  QuietField field;
  const auto& hits = field.Watch(field.Spawn({0, 0, 5}));
  const Ref<FRIEND_Script> leaving = &field.Bring({CT_Andy});
  field.Until([&] { return leaving->Skill_Pending(); }, 2, "the skill");
  // A skill hit that had landed already would satisfy the wait below without showing anything
  // about the withdrawal.
  ASSERT_EQ(std::ranges::count(hits, true, &DAMAGE_AFTER_DATA::Skill_Damage_Check), 0);
  field.Bring({CT_Maria});
  field.hub().Friend_Global_Skill_Time_Start(SKILL_CHAR_TYPE::FRIEND);
  ASSERT_EQ(leaving->Action_State, CHANGE_BACK);
  field.Until([&] { return std::ranges::count(hits, true, &DAMAGE_AFTER_DATA::Skill_Damage_Check) > 0; }, 0.9,
              "the skill's hit");
}

TEST(Companion, SpreadsItsFireAndSharesTheLastFoe) {
  QuietField field;
  // The far foe is spawned first, so that the order of spawning and the order of distance
  // disagree. Slot 0 takes the near foe, slot 1 the one still free, and slot 2, with none free,
  // the near one again.
  const ENEMY_Script& far = field.Spawn({0, 0, 7});
  const ENEMY_Script& near = field.Spawn({0, 0, 4});
  field.Bring({CT_Andy, CT_Maria, CT_Mina});
  field.Wait(0.5);
  const ENEMY_Script* expected[] = {&near, &far, &near};
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(field.hub().Friend_Script_Return(slot)->Target_Common_Script, expected[slot]->My_Common_Script);
  }
}

}  // namespace
