/*
 * Drives a skill deck on a node of its own, changing, starting and polling its slots while time
 * runs. The first test follows a hero's cooldowns through deck changes, the second the turns that
 * a monster's two skills take.
 */
#include "battle/fighters/field.h"

namespace {

class SkillDeck : public Field {
 protected:
  SKILL_DECK_Script& deck = *Node::Create("Fighter")->Add<SKILL_DECK_Script>();
};

TEST_F(SkillDeck, ASkillThatEntersTakesOverTheCooldownOfOneThatLeaves) {
  deck.Skill_Deck_Init({SKILL_CHAR_TYPE::PLAYER});
  deck.Skill_Deck_Change({0, 1, -1});
  deck.Skill_Use_Start(0);
  EXPECT_FALSE(deck.Skill_Use_Check(1)) << "the global cooldown";
  driver.Wait(0.25);
  EXPECT_TRUE(deck.Skill_Use_Check(1));
  EXPECT_FALSE(deck.Skill_Use_Check(2));
  const float left = deck.Skill(0).CoolTime_NOW;
  ASSERT_GT(left, 0);

  deck.Skill_Deck_Change({1, 5, 6});
  // Skill 1 moves from slot 1 to slot 0 and keeps its own 0; skill 5 gets what skill 0 had left;
  // skill 6 fills the slot that -1 left empty, so it inherits nothing.
  EXPECT_EQ(deck.Skill(0).CoolTime_NOW, 0);
  EXPECT_EQ(deck.Skill(1).CoolTime_NOW, left);
  EXPECT_EQ(deck.Skill(2).CoolTime_NOW, 0);

  // The pause between two skills runs on while the deck is empty.
  deck.Skill_Use_Start(2);
  deck.Skill_Deck_Change({});
  driver.Wait(0.25);
  deck.Skill_Deck_Change({1, 5, 6});
  EXPECT_TRUE(deck.Skill_Use_Check(0));
}

TEST_F(SkillDeck, AMonsterWaitsToBeHitAndThenUsesItsFirstSkillOnce) {
  cMonsterSkillType row = *DataTables::instance().MonsterSkill_DataTable.MonsterSkillType.begin();
  row.FirstSkillCoolTime = 1;
  row.SecondSkillCoolTime = 2;
  EditTables([&](DataTables& tables) { tables.MonsterSkill_DataTable.MonsterSkillType.Assign({row}); });
  deck.Skill_Deck_Init({.Char_Type = SKILL_CHAR_TYPE::ENEMY, .MonsterIDX = row.MonsterIDX});
  driver.Wait(3);
  EXPECT_FALSE(deck.Skill_Use_Check(0));

  deck.Enemy_Skill_CoolTime_Check = true;
  for (const int slot : {0, 1, 1}) {
    // Longer than both cooldowns, 1 s and 2 s, so the other slot is refused because it is not its
    // turn.
    driver.Wait(2.1);
    EXPECT_TRUE(deck.Skill_Use_Check(slot));
    EXPECT_FALSE(deck.Skill_Use_Check(1 - slot));
    deck.Skill_Use_Start(slot);
  }
}

}  // namespace
