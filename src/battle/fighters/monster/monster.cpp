/*
 * Sets a monster up from its table row and the stage's increases, then gives each frame its order.
 * Configure reads the template's attributes; Init then works out the tier, the stats, the shared
 * core, the skill deck and the place, in that order, because the later steps lean on the earlier
 * ones. Until Init has ended, OnUpdate returns at once. After that the action state moves first,
 * and the skill, shake, colour and bar steps work with the state it has just left. The cannon
 * turns in OnLateUpdate.
 */
#include "battle/fighters/monster/monster.h"

#include "base/numbers.h"
#include "battle/field.h"
#include "battle/fighters/core/attacks.h"
#include "engine/templates/attributes.h"

namespace {

// The outer lanes are further from the hero, so their monsters come closer along the road.
constexpr float kOuterLaneReach = 0.8f;
// How far the bigger aerial monsters hang below their spawn point.
constexpr float kUniqueSag = 1.2f;
constexpr float kBossSag = 1.5f;
constexpr std::string_view kCannonPart = "cannon";

// The columns of a stage's increases that apply to one tier.
struct TierColumns {
  using BigColumn = BigInteger (cMonsterStatAd::*)() const;
  // The first three columns are read through getters that give big integers, the other three are
  // plain floats; hence the two overloads of Raised.
  BigColumn attack, defense, hit_points;
  float cMonsterStatAd::*dodge, cMonsterStatAd::*armor, cMonsterStatAd::*speed;
};

// Normal, unique and boss.
constexpr TierColumns kTierColumns[] = {
    {&cMonsterStatAd::NomalATKCorrectionValue_BigInteger, &cMonsterStatAd::NomalMonsterDef_BigInteger,
     &cMonsterStatAd::NomalMonsterHp_BigInteger, &cMonsterStatAd::NomalMonsterDodge, &cMonsterStatAd::NomalMonsterArmor,
     &cMonsterStatAd::NomalMonsterMoveSpped},
    {&cMonsterStatAd::UniqueMonsterATK_BigInteger, &cMonsterStatAd::UniqueMonsterDef_BigInteger,
     &cMonsterStatAd::UniqueMonsterHp_BigInteger, &cMonsterStatAd::UniqueMonsterDodge,
     &cMonsterStatAd::UniqueMonsterArmor, &cMonsterStatAd::UniqueMonsterMoveSpped},
    {&cMonsterStatAd::BossMonsterATK_BigInteger, &cMonsterStatAd::BossMonsterDef_BigInteger,
     &cMonsterStatAd::BossMonsterHp_BigInteger, &cMonsterStatAd::BossMonsterDodge, &cMonsterStatAd::BossMonsterArmor,
     &cMonsterStatAd::BossMonsterMoveSpped},
};

// Monster_Stat_Base_Init walks these pairs to fill the core's resistances, so a debuff without a
// row here gets no value from the tables.
constexpr std::pair<eDebuffType, float cMonsterStatBase::*> kResistanceColumns[] = {
    {eDebuffType::DT_Stun, &cMonsterStatBase::StunResistance},
    {eDebuffType::DT_Silence, &cMonsterStatBase::SilenceResistance},
    {eDebuffType::DT_Critical, &cMonsterStatBase::CriticalResistance},
    {eDebuffType::DT_Burn, &cMonsterStatBase::BurnResistance},
    {eDebuffType::DT_Bleeding, &cMonsterStatBase::BleedResistance},
    {eDebuffType::DT_Poison, &cMonsterStatBase::PoisonResistance},
    {eDebuffType::DT_Venom, &cMonsterStatBase::VenomResistance},
    {eDebuffType::DT_Petrification, &cMonsterStatBase::PetrificationResistance},
    {eDebuffType::DT_Freezing, &cMonsterStatBase::FreezingResistance},
    {eDebuffType::DT_Electricshock, &cMonsterStatBase::ElectricShockResistance},
    {eDebuffType::DT_Explosion, &cMonsterStatBase::ExplosionResistance},
    {eDebuffType::DT_Fragility, &cMonsterStatBase::FragilityResistance},
    {eDebuffType::DT_Valor, &cMonsterStatBase::ValorResistance},
    {eDebuffType::DT_Swift, &cMonsterStatBase::SwiftResistance},
};

// The increase counts in ten-thousandths of the base: a base of 200 with 2500 gives 200 * 2500 /
// 10000 + 200 = 250. The product comes first because 2500 / 10000 alone would be lost in whole
// numbers.
BigInteger Raised(int base, BigInteger per_ten_thousand) { return std::move(per_ten_thousand) * base / 10000 + base; }
// Here the increase is a plain share: a base of 2 with 0.5 gives 3.
float Raised(float base, float share) { return base * share + base; }

// This goes by the order of the enum: any type that stands at or after MDT_NormalRanged counts as
// ranged.
bool IsRanged(eMonsterDefinitionsType type) { return type >= eMonsterDefinitionsType::MDT_NormalRanged; }

}  // namespace

REGISTER_COMPONENT(ENEMY_Script);

// Init reads Cannon_OJ to settle shoots_, so the attributes have to be in place before it runs.
void ENEMY_Script::Configure(const Attributes& attributes) {
  Die_Effect_State = attributes.GetEnum<ENEMY_DIE_EFFECT_STATE>("death");
  Skill_Effect_Type = attributes.GetEnum<ENEMY_SKILL_EFFECT_TYPE>("skill");
  Cannon_OJ = attributes.GetBool("cannon");
}

std::vector<ANI_TYPE> ENEMY_Script::PlayableAttacks() const { return {kMonsterAttacks.begin(), kMonsterAttacks.end()}; }

ENEMY_Script::Tier ENEMY_Script::TierOf(eMonsterDefinitionsType type) {
  using enum eMonsterDefinitionsType;
  switch (type) {
    case MDT_NormalMelee:
    case MDT_NormalRanged:
      return Tier::Normal;
    case MDT_UniqueMelee:
    case MDT_UniqueRanged:
      return Tier::Unique;
    case MDT_BossMelee:
    case MDT_BossRanged:
      return Tier::Boss;
    // With no tier the stage's increases are skipped, so attack and speed stay at zero.
    default:
      return Tier::None;
  }
}

void ENEMY_Script::Init(const ENEMY_INIT_DATA& data) {
  GamePlay_Script = data.GamePlay_Script;
  MonsterStatBase = data.MonsterStatBase;
  tier_ = TierOf(MonsterStatBase->MonsterDefinitionsType);
  // A cannon makes even a monster of a melee type shoot.
  shoots_ = Cannon_OJ || IsRanged(MonsterStatBase->MonsterDefinitionsType);

  CHAR_COMMON_INIT_DATA core{.GamePlay_Script = GamePlay_Script,
                             .Char_Common_Type = CHAR_COMMON_TYPE::ENEMY,
                             .Enemy_Make_Dir = data.Enemy_Make_Dir};
  // This fills the rest of core, so it has to come before core is moved into the next call.
  Monster_Stat_Base_Init(data, core);
  Char_Common_Init(std::move(core));
  Enemy_Common_Script = data.Enemy_Common_Script;
  // Seen from the monster, the enemies are the hero's side. The target may be null, and the code
  // that uses it checks for that.
  Target_Common_Script = Enemy_Common_Script->Find(0);
  Skill_Deck_Init();
  Particle_Set_Script->GamePlay_Script = GamePlay_Script;
  // Kept before any debuff tints the figure, since this is the colour that later tints ease back
  // to.
  Material_Color = figure->tint;

  // The direction is stored before TakePlace, which turns the node along Move_Dir().
  Char_Move_Dir = data.Char_Move_Dir;
  TakePlace(data.Start_Pos);
  Boss_Enemy_Pos_Check = tier_ == Tier::Boss && GamePlay_Script->GamePlay_State != GAMEPLAY_STATE::VOVMINE_MODE;
  Move_Mode_Init();
  Move_Wait_Timer = data.Move_Wait_Timer;
  AndroidDungeonPattern_MonsterGroup = data.AndroidDungeonPattern_MonsterGroup;
  Golem_Mode_Count = data.Golem_Mode_Count;

  HP_UI_Script->size = tier_ == Tier::Unique ? 2 : 1;
  HP_UI_Script->keeps_screen_size = true;
  // Over a boss's head its numbers would rise behind the HUD.
  if (tier_ == Tier::Boss) {
    const auto& anchors = My_Common_Script->DeBuff_Pos_OJ;
    Damage_Num_UI_OJ->node()->SetPosition(
        Mix(anchors[CHAR_COMMON_Script::kMiddle]->position(), anchors[CHAR_COMMON_Script::kTop]->position(), 0.5f));
  }
  Operation_Check = true;
}

// Attack, speed and reach stay with the monster; defence, hit points, dodge, armour and
// resistances go into core, which the caller hands on.
void ENEMY_Script::Monster_Stat_Base_Init(const ENEMY_INIT_DATA& data, CHAR_COMMON_INIT_DATA& core) {
  const cMonsterStatBase& base = *MonsterStatBase;
  if (tier_ != Tier::None) {
    const cMonsterStatAd& stage = *data.MonsterStatAd_Data;
    // The table starts at the normal tier, so a boss reads row 3 - 1 = 2. Tier::None would give
    // -1, which is why the check above keeps it out.
    const TierColumns& columns = kTierColumns[ToInt(tier_) - ToInt(Tier::Normal)];
    MonsterATK = Raised(base.MonsterATK, (stage.*columns.attack)());
    core.DefenseValue = Raised(base.MonsterDef, (stage.*columns.defense)());
    core.HP_MAX = Raised(base.MonsterHP, (stage.*columns.hit_points)());
    // Dodge and armour are whole numbers raised by a float share: 40 with 0.25 becomes 50.
    core.DodgeValue = SaturateCast<int>(Raised(static_cast<float>(base.DodgeValue), stage.*columns.dodge));
    core.ArmorValue = SaturateCast<int>(Raised(static_cast<float>(base.ArmorValue), stage.*columns.armor));
    MoveSpeed = Raised(base.MoveSpped, stage.*columns.speed);
  }
  // This runs without a tier too. The general resistance is added to each single one: 0.1 and 0.2
  // give 0.3.
  for (const auto& [type, column] : kResistanceColumns) core.Resistance[type] = base.AllStatesResistance + base.*column;

  const bool outer = data.Enemy_Make_Dir == ENEMY_MAKE_DIR::LEFT || data.Enemy_Make_Dir == ENEMY_MAKE_DIR::RIGHT;
  // In the two outer lanes a reach of 10 becomes 8; the other lanes keep all of it.
  AttackDistance = base.AttackDistance * (outer ? kOuterLaneReach : 1);
  // The scale multiplies what the node already has, so a second call would enlarge the monster
  // again.
  node()->local_scale = node()->local_scale * base.MonsterScale;
}

// Both handlers are bound before the core starts, so that whatever it reports from then on reaches
// this monster.
void ENEMY_Script::Char_Common_Init(CHAR_COMMON_INIT_DATA core) {
  My_Common_Script->Char_Common_Damage_After_Receive_Delegate.Bind(
      this, [this](const DAMAGE_AFTER_DATA& after) { Damage_After_Operation(after); });
  My_Common_Script->Color_Change_Receive_Delegate.Bind(this, [this] { Mesh_Renderer_Color_Change(); });
  My_Common_Script->Init(std::move(core));
}

// One template serves every tier of a family, so a normal monster has a deck that stays empty.
void ENEMY_Script::Skill_Deck_Init() {
  if (tier_ == Tier::Normal) return Skill_Deck_Script->SetEnabled(false);
  Skill_Deck_Script->Skill_Deck_Init({.Char_Type = SKILL_CHAR_TYPE::ENEMY, .MonsterIDX = MonsterStatBase->MonsterIDX});
}

void ENEMY_Script::TakePlace(Vec3 Start_Pos) {
  // From a spawn height of 5 an aerial boss hangs at 3.5 and an aerial unique at 3.8. The
  // comparison relies on the order of Tier.
  if (MonsterStatBase->AerialMonster && tier_ >= Tier::Unique)
    Start_Pos.y -= tier_ == Tier::Boss ? kBossSag : kUniqueSag;
  node()->SetPosition(Start_Pos);
  node()->SetRotation(Quat::Facing(Move_Dir()));
  // Stored after the sag, or the first shake would lift the monster back to its spawn height.
  Standard_Pos = Start_Pos;
}

void ENEMY_Script::Move_Mode_Init() {
  const eKlvModeType mode = GamePlay_Script->KlvModeType;
  if (mode == eKlvModeType::KMT_MainMode) return;
  const cDungeon* dungeon = DataTables::instance().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode);
  // A mode without a dungeon row leaves the monster free to walk. When the flag is set, StepWait
  // never sets off, and the monster fights only once its target is in reach.
  DungeonMoveStop = dungeon && dungeon->DungeonMoveStop;
}

void ENEMY_Script::OnUpdate() {
  if (!Operation_Check) return;
  Action_Opration();
  Skill_Auto_Use_Operation();
  Char_Shake_Operation();
  Mesh_Renderer_Color_Operation();
  HP_UI_Operation();
  if (Explosion_Damage_Check_Time > 0) Explosion_Damage_Check_Time -= Clock::Delta();
  // The marker is placed after the walk and the shake, so it stands where the boss is in this
  // frame.
  if (Boss_Enemy_Pos_Check) GamePlay_Script->Boss_Pos_OJ->SetPosition(position());
}

// The angle between the road and the line from the hero, signed by the side of the road: on screen a positive turn
// dips the barrel, toward a hero who stands further across.
void ENEMY_Script::OnLateUpdate() {
  if (!Cannon_OJ || !Target_Common_Script) return;
  const Vec3 from_hero = position() - Target_Common_Script->position();
  const float length = from_hero.Length();
  // A zero length would divide by zero, and the clamp keeps a rounding error from pushing acos out
  // of its range. With the monster 3 to the right of the hero and 4 further along z, the length is
  // 5, the cosine 0.8 and the angle about 36.9 degrees, which the next line turns to -36.9.
  float angle = length > 0 ? Degrees(std::acos(std::clamp(from_hero.z / length, -1.f, 1.f))) : 0;
  if (position().x > Target_Common_Script->position().x) angle = -angle;
  figure->SetPartTurn(kCannonPart, angle);
}
