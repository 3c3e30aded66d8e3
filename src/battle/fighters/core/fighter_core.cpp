/*
 * Resolves hits on a fighter and keeps its hit points. Damage_Operation tests accuracy, TakeHit
 * works out the damage, takes it off and updates the debuffs, and the controller then gets a
 * report, for a miss as well. OnUpdate runs the debuff slots once Init has been called. The end of
 * the file keeps the map of fighters by key and picks a random one near a point.
 */
#include "battle/fighters/core/fighter_core.h"

#include "base/numbers.h"
#include "base/random.h"
#include "battle/field.h"
#include "foundation/tables/game_const.h"
#include "stats/best_damage.h"

using battle::Multiply_Operation;

namespace {

// The order must match the Anchor enum, because OnCreate stores each node under the index of its
// name. A missing node is replaced by the fighter's own, so an effect still has a place to hang.
constexpr std::array kAnchorNames{"Top", "Middle", "Feet"};
// The balance constants are in hundredths of a percent point.
constexpr float kHundredth = 0.01f;

// How far one stat outweighs the other, from -100 to 100. Two zeros give NaN, which the callers' rules count on.
using stats::Advantage;

// NaN gives the floor.
float WithinPercent(float value, float floor) { return std::min(value > floor ? value : floor, 100.f); }

BigInteger WithLuckyBonus(BigInteger damage) {
  // Draws from 0 up to and including 10 win, and add 1 to 3 percent: 1000 becomes 1010 to 1030.
  if (GameRandom().Range(0, 100) <= 10) damage += Multiply_Operation(damage, GameRandom().Range(0.01f, 0.03f));
  return damage;
}

}  // namespace

REGISTER_COMPONENT(CHAR_COMMON_Script);

void CHAR_COMMON_Script::OnCreate() {
  for (size_t i = 0; i < kAnchorNames.size(); ++i) {
    Node* anchor = node()->Find(kAnchorNames[i]);
    DeBuff_Pos_OJ[i] = anchor ? anchor : node();
  }
}

void CHAR_COMMON_Script::Init(CHAR_COMMON_INIT_DATA data) {
  Common_Init_Data = std::move(data);
  HP_NOW = HP_MAX = Common_Init_Data.HP_MAX;
  Debuff_End_Start();
  // Ending a debuff leaves the sound timer as it was, so it is cleared here to let the first sound
  // of the new life play at once.
  for (DebuffSlot& slot : debuffs_) slot.Sound_Play_Time = 0;
  Operation_Check = true;
}

void CHAR_COMMON_Script::OnUpdate() {
  if (!Operation_Check) return;
  for (DebuffSlot& slot : debuffs_) {
    if (slot.Now_Debuff_Data && !No_Damage_Check) Debuff_Operation(slot);
  }
  // After both slots have run, so that a slot that the other ended this frame stays silent.
  for (DebuffSlot& slot : debuffs_) {
    // This loop does not ask for No_Damage_Check, so the sound goes on while the debuff's own
    // timers are held.
    if (slot.Now_Debuff_Data) DeBuff_Sound_Operation(slot);
  }
}

BattleField& CHAR_COMMON_Script::hub() const { return *Common_Init_Data.GamePlay_Script; }

bool CHAR_COMMON_Script::IsArenaHero() const {
  return Char_Common_Type() == CHAR_COMMON_TYPE::PLAYER && hub().GamePlay_State == GAMEPLAY_STATE::PVP_MODE;
}

bool CHAR_COMMON_Script::IsGrowthHero() const { return Common_Init_Data.Hero_Side == Side::Growth; }

void CHAR_COMMON_Script::Damage_Operation(const DAMAGE_DATA& Damage_Data) {
  if (No_Damage_Check || IsDead()) return;
  DAMAGE_AFTER_DATA after{.Skill_Damage_Check = Damage_Data.Skill_Damage_Check,
                          .Damage_Num_Kind = DAMAGE_NUM_KIND::Miss};
  if (Accuracy_Check_Operation(Damage_Data)) TakeHit(Damage_Data, after);
  // Taking the mark also clears it, so that one hit's debuff extra is not reported again with the
  // next. If both slots set it, the later slot's kind is the one reported.
  after.Debuff_Add_Damage_Kind = std::exchange(Damage_Debuff_Add_Kind, DAMAGE_DEBUFF_ADD_Kind::None);
  Char_Common_Damage_After_Receive_Delegate(after);
}

void CHAR_COMMON_Script::TakeHit(const DAMAGE_DATA& hit, DAMAGE_AFTER_DATA& after) {
  hub().Player_Passive_901_Check(hit.Player_Normal_Atk_Char_Type);
  after.Hit_Effect_Kind = hit.Hit_Effect_Kind;
  after.Damage_Num_Kind = hit.Damage_Num_Kind;

  BigInteger damage = hit.Damage_Value;
  // Hits passed on by a debuff skip defence and debuff extras, but still get the lucky bonus and
  // the minimum of 1.
  if (!hit.Debuff_Indirect_Check) {
    const float piercing = ArmorPiercing(hit);
    damage = WithDebuffExtras(AfterDefense(std::move(damage), piercing), hit.Skill_Damage_Check);
    if (Char_Common_Type() == CHAR_COMMON_TYPE::ENEMY && piercing <= GameConst::ACCURACY_LOW_DMG_FONT_VALUE) {
      after.Damage_Num_Kind = DAMAGE_NUM_KIND::ArmorPiercingDearth;
    }
  }
  damage = WithLuckyBonus(std::move(damage));
  if (damage.Sign() <= 0) damage = 1;

  HP_Minus(damage);
  // Runs before the new debuff is put on, or a petrification that this very hit brings would be
  // shattered at once.
  Debuff_AddEffectsCondition_Count_Operation(damage);
  if (alive()) {
    Debuff_Check_Init(hit.Debuff_Data, damage);
  } else {
    Debuff_End_Start();
  }
  after.Damage_Value = std::move(damage);
}

bool CHAR_COMMON_Script::Accuracy_Check_Operation(const DAMAGE_DATA& hit) const {
  if (Common_Init_Data.Hero_Transformed() && !IsGrowthHero()) return false;
  if (hit.Debuff_Indirect_Check) return true;

  int dodge = Common_Init_Data.DodgeValue;
  if (const cDebuff* valor = Now_Debuff_Data_Return(eDebuffType::DT_Valor)) {
    // Valor lowers the bearer's dodge: Figures 0.3 turns 200 into 140.
    dodge -= SaturateCast<int>(valor->Figures * dodge);
  }
  const bool arena_hero = IsArenaHero();
  float accuracy =
      hit.Base_Accuracy + Advantage(hit.Char_Accuracy, arena_hero ? Common_Init_Data.PVP_MY_Accuracy : dodge);
  // Must come before the floors below. std::max would keep the NaN, and the final comparison with
  // NaN is false, so such a hit would always miss.
  if (std::isnan(accuracy)) accuracy = 100;
  if (arena_hero) {
    // Despite its name the constant is a lower bound here: 2000 would mean that at least 20
    // percent of hits land. Companions, and heroes outside the arena, have no such floor.
    accuracy = std::max(accuracy, GameConst::PVP_LEADER_COMPANION_ACCURACY_VALUE_MAX * kHundredth);
  } else if (Char_Common_Type() == CHAR_COMMON_TYPE::ENEMY) {
    accuracy = std::max(accuracy, GameConst::LEADER_COMPANION_ACCURACY_VALUE_MAX * kHundredth);
  }
  return GameRandom().Range(0.f, 100.f) <= accuracy;
}

float CHAR_COMMON_Script::ArmorPiercing(const DAMAGE_DATA& hit) const {
  const float armor = Common_Init_Data.ArmorValue;
  if (IsArenaHero()) {
    return stats::PiercingOnArenaHero(hit.Base_ArmorPiercing, hit.Char_ArmorPiercing,
                                      Common_Init_Data.PVP_MY_ArmorPiercing, armor);
  }
  if (Char_Common_Type() == CHAR_COMMON_TYPE::ENEMY) {
    return stats::PiercingOnMonster(hit.Base_ArmorPiercing, hit.Char_ArmorPiercing, armor);
  }
  float piercing = hit.Base_ArmorPiercing;
  float floor = 0;
  // With both values at 0 the advantage would be NaN, so the base piercing stands alone and the
  // floor stays 0.
  if (hit.Char_ArmorPiercing + armor != 0) {
    piercing += Advantage(hit.Char_ArmorPiercing, armor);
    floor = GameConst::MINIMUM_ARMORPIERCING_VALUE * 100;
  }
  return WithinPercent(piercing, floor);
}

BigInteger CHAR_COMMON_Script::AfterDefense(BigInteger damage, float piercing) const {
  return stats::ThroughDefense(damage, Common_Init_Data.DefenseValue, piercing);
}

void CHAR_COMMON_Script::HP_Minus(const BigInteger& Minus_Value) {
  const std::optional<Side> hero = Common_Init_Data.Hero_Side;
  if (Char_Common_Type() == CHAR_COMMON_TYPE::ENEMY || (hero && *hero != Side::Player)) {
    // Credited before the mode check and the clamp to 0, so a guild boss that loses no hit points
    // still earns credit, and a hit of 80 on a fighter with 50 left counts as 80.
    hub().Credit_Damage(*this, Minus_Value);
  }
  // A guild-boss run ends by time alone.
  if (hub().GamePlay_State == GAMEPLAY_STATE::GUILDBOSS_MODE) return;
  HP_NOW -= Minus_Value;
  if (!alive()) HP_NOW = 0;
}

BigInteger CHAR_COMMON_Script::VurAvuri_HP_UP(float Plus_HP) {
  BigInteger heal = Multiply_Operation(HP_MAX, Plus_HP);
  HP_NOW += heal;
  if (HP_NOW > HP_MAX) HP_NOW = HP_MAX;
  return heal;
}

float CHAR_COMMON_Script::HP_Gauge_Value() const {
  if (gauge_.now != HP_NOW || gauge_.max != HP_MAX) {
    gauge_.now = HP_NOW;
    gauge_.max = HP_MAX;
    // Multiplying by 100 first keeps the integer division from giving 0 for any share below the
    // whole. The result is cut, not rounded: 999 of 1000 gives 0.99, and a living fighter with
    // less than 1 percent gives 0.
    gauge_.value = HP_MAX.IsZero() ? 0 : (HP_NOW * 100 / HP_MAX).ToInt32() * kHundredth;
  }
  return gauge_.value;
}

void CHAR_COMMON_Script::Operation_Pause(bool Pause_Check) const {
  Char_Common_Operation_Receive_Delegate(Pause_Check ? CHAR_COMMON_KIND::PAUSE_ON : CHAR_COMMON_KIND::PAUSE_OFF);
}

// The fighters' map is declared below them, so that what holds one need not know a fighter.
void FighterMap::Add(int key, CHAR_COMMON_Script* fighter) {
  erase(key);
  // Indirect_Atk compares these keys to keep a shock from striking its own bearer.
  fighter->Dic_Key = key;
  Registry::Add(key, fighter);
}

CHAR_COMMON_Script* FighterMap::PickNear(Vec3 point, float distance) const {
  const auto is_near = [&](const CHAR_COMMON_Script* fighter) {
    return fighter->alive() && Distance(fighter->position(), point) < distance;
  };
  int count = 0;
  for (const CHAR_COMMON_Script* fighter : *this) count += is_near(fighter);
  if (count == 0) return nullptr;

  // Each near fighter is equally likely. The counter falls only at near ones: with three near and
  // a draw of 1, the first is passed over and the second returned.
  int to_skip = GameRandom().Range(0, count);
  for (CHAR_COMMON_Script* fighter : *this) {
    if (is_near(fighter) && to_skip-- == 0) return fighter;
  }
  return nullptr;
}
