#pragma once

#include <deque>

#include "battle/battle_game.h"
#include "battle/fighters/companion/companion.h"
#include "battle/fighters/monster/monster.h"

// A battle in which nothing happens by itself: no waves come, the hero stands still and has no companions.
class QuietField : public BattleGame {
 public:
  QuietField() : BattleGame(server::Progress::Late) {
    UntilState(RUN_STATE::GAME_PLAY);
    controller().StopAllRoutines();
    controller().SetEnabled(false);
    hub().Enemy_Script_Clear();
    hub().All_Bullet_Clear();
    events().CompanionChange_Gameplay({});
    hero().All_Reset_Init();
    hero().Operation_Check = false;
    Step(2);
  }

  // A harmless normal monster that stands still and outlasts any test.
  static cMonsterStatBase Dummy() {
    return {.MonsterDefinitionsType = eMonsterDefinitionsType::MDT_NormalMelee,
            .PrefabName = "Slime_Green",
            .MonsterHP = 1,
            .MonsterScale = 1,
            .HitEffectScale = 1};
  }
  static cMonsterStatAd Tough() {
    const std::string plenty = "1" + std::string(300, '0');
    return {.NomalMonsterHp = plenty, .UniqueMonsterHp = plenty, .BossMonsterHp = plenty};
  }

  // `offset` is from the hero.
  ENEMY_Script& Spawn(Vec3 offset, const cMonsterStatBase& row = Dummy(), const cMonsterStatAd& stage = Tough(),
                      ENEMY_MAKE_DIR lane = ENEMY_MAKE_DIR::CENTER) {
    return *hub().Enemy_Make({&rows_.emplace_back(row), &stage, lane, hero().position() + offset}, nullptr);
  }

  static FRIEND_Script& Bring(std::initializer_list<eCompanionType> types) {
    CompanionSet deck;
    for (const eCompanionType type : types)
      deck.push_back(std::make_shared<CompanionData>(CompanionData{.Type = type}));
    events().CompanionChange_Gameplay(deck);
    hub().Friend_Skill_CoolTime_Zero();
    hub().Friend_Global_Skill_Time_Reset();
    return *Ref(hub().Friend_Script_Return(0));
  }

  // Collects the hits that the fighter takes, which it then no longer reacts to.
  const std::vector<DAMAGE_AFTER_DATA>& Watch(const Fighter& fighter) {
    std::vector<DAMAGE_AFTER_DATA>& hits = hits_.emplace_back();
    fighter.My_Common_Script->Char_Common_Damage_After_Receive_Delegate.Bind(
        this, [&hits](const DAMAGE_AFTER_DATA& hit) { hits.push_back(hit); });
    return hits;
  }

 private:
  std::deque<cMonsterStatBase> rows_;
  std::deque<std::vector<DAMAGE_AFTER_DATA>> hits_;
};
