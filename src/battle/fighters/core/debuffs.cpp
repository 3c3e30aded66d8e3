/*
 * Puts debuffs into a fighter's two slots, runs them each frame and turns them into damage. A hit
 * first passes through WithDebuffExtras, which lets the debuffs already borne add to it, then may
 * shatter a petrification, and only then may put on a new debuff. Over time Debuff_Operation deals
 * the ticks and hands a finished slot to Debuff_Expire. Shocks and explosions go out through
 * Indirect_Atk as marked hits that skip the extras, so they cannot set off further ones. A slot
 * counts as empty as soon as its row pointer is null; its other fields stay stale until it is
 * filled again.
 */
#include "base/random.h"
#include "battle/field.h"
#include "battle/fighters/core/fighter.h"
#include "battle/view/effect_budgets.h"

using battle::Multiply_Operation;
using enum eDebuffType;

namespace {

constexpr int kNoGroup = -1;
constexpr float kShatterSeconds = 0.2f;

bool Stops(eDebuffType type) { return type == DT_Stun || type == DT_Freezing || type == DT_Petrification; }
// These types sum up the damage taken while they last. Freezing and explosion pay the sum out when
// they expire, petrification when its hit count is reached.
bool Accumulates(eDebuffType type) { return type == DT_Freezing || type == DT_Petrification || type == DT_Explosion; }

// A type's group is that of its first row.
int Debuff_Type_Group(eDebuffType type) {
  // An empty slot has this type, and its group of -1 never matches the groups 0 and 1 that
  // AcceptsDebuff limits.
  if (type == DT_None) return kNoGroup;
  const cDebuff* row = DataTables::instance().Debuff_DataTable.Debuff.Find(&cDebuff::DebuffType, type);
  return row ? row->DebuffTypeGroup : kNoGroup;
}

DAMAGE_NUM_KIND TickKindOf(eDebuffType type) {
  switch (type) {
    case DT_Burn:
      return DAMAGE_NUM_KIND::Burn;
    case DT_Bleeding:
      return DAMAGE_NUM_KIND::Bleeding;
    case DT_Poison:
      return DAMAGE_NUM_KIND::Poison;
    case DT_Venom:
      return DAMAGE_NUM_KIND::Venom;
    default:
      return DAMAGE_NUM_KIND::Normal;
  }
}

}  // namespace

const cDebuff* CHAR_COMMON_Script::Now_Debuff_Data_Return(eDebuffType type) const {
  const auto slot = std::ranges::find(debuffs_, type, &DebuffSlot::type);
  return slot == debuffs_.end() ? nullptr : slot->Now_Debuff_Data;
}

bool CHAR_COMMON_Script::Stopped_Check() const { return std::ranges::any_of(debuffs_, Stops, &DebuffSlot::type); }

eDebuffType CHAR_COMMON_Script::Mesh_Renderer_Color_Change_Debuff_Type() const {
  for (const DebuffSlot& slot : debuffs_) {
    if (slot.type() == DT_Freezing || slot.type() == DT_Petrification) return slot.type();
  }
  return DT_None;
}

// The chance is drawn last, so a debuff refused by the earlier rules uses up no random number.
// With an AccuracyRate of 0.5 and a resistance of 0.2 the chance is 0.4. The IsEnumMember test
// must stay ahead of the resistance lookup, which throws on an index outside its array.
bool CHAR_COMMON_Script::AcceptsDebuff(const cDebuff& row) const {
  const eDebuffType type = row.DebuffType;
  if (type == DT_None || !IsEnumMember(type) || IsGrowthHero()) return false;
  if (Char_Common_Type() == CHAR_COMMON_TYPE::FRIEND && !Stops(type) && type != DT_Silence) return false;

  // A fighter bears only one debuff of group 0 and one of group 1.
  const int group = Debuff_Type_Group(type);
  const auto of_that_group = [group](const DebuffSlot& slot) { return Debuff_Type_Group(slot.type()) == group; };
  if ((group == 0 || group == 1) && std::ranges::any_of(debuffs_, of_that_group)) return false;
  return GameRandom().NextFloat() < row.AccuracyRate * (1 - Common_Init_Data.Resistance[type]);
}

void CHAR_COMMON_Script::Debuff_Check_Init(const cDebuff* row, const BigInteger& Damage_Value) {
  // With both slots taken the new debuff is dropped; it never replaces a running one. Filling a
  // slot resets its timers, counts and accumulated damage, and carries over only the sound timer
  // and the effect node, which DeBuff_Effect_Make has yet to remove.
  const auto slot = std::ranges::find(debuffs_, DT_None, &DebuffSlot::type);
  if (!row || slot == debuffs_.end() || !AcceptsDebuff(*row)) return;

  *slot = {.Now_Debuff_Data = row,
           .Debuff_HItCycle_Damage = Damage_Value,
           .Sound_Play_Time = slot->Sound_Play_Time,
           .DeBuff_Effect_OJ = slot->DeBuff_Effect_OJ};
  // Sent after the slot is filled, so that a receiver that asks Stopped_Check already gets true.
  if (Stops(row->DebuffType)) Char_Common_Operation_Receive_Delegate(CHAR_COMMON_KIND::STATE_ALL_STOP);
  if (row->DebuffType == DT_Petrification) hub().Sound_SE_Play("Sound_Petrification");
  if (row->DebuffType == DT_Freezing) hub().Sound_SE_Play("Sound_Freezing");
  DeBuff_Effect_Make(*slot);
}

void CHAR_COMMON_Script::Debuff_End_Start() {
  for (DebuffSlot& slot : debuffs_) Debuff_End_Init(slot, false);
}

void CHAR_COMMON_Script::Debuff_End_Init(DebuffSlot& slot, bool Explosion_Make_Check) {
  // The burst depends on the slot's type, so it has to be made before the row pointer is cleared
  // below.
  if (Explosion_Make_Check) DeBuff_Explosion_Make(slot.type());
  // A shattered look stays for its moment, unless the slot takes another debuff first.
  if (slot.DeBuff_Effect_OJ) slot.DeBuff_Effect_OJ->Destroy(Explosion_Make_Check ? kShatterSeconds : 0);
  slot.Now_Debuff_Data = nullptr;
}

void CHAR_COMMON_Script::Debuff_Operation(DebuffSlot& slot) {
  // Refers to the table's row, not to the slot, so it can still be read after a deadly tick has
  // emptied the slot.
  const cDebuff& row = *slot.Now_Debuff_Data;
  slot.Debuff_HItCycle_Timer += Clock::Delta();
  if (row.HItCycle > 0 && slot.Debuff_HItCycle_Timer >= row.HItCycle) {
    // Starting from 0 drops the overshoot, and a frame deals at most one tick. With a cycle of 1
    // second and frames of 0.3, ticks come at 1.2 and 2.4 seconds.
    slot.Debuff_HItCycle_Timer = 0;
    Debuff_Damage(Multiply_Operation(slot.Debuff_HItCycle_Damage, row.CycleDmg), TickKindOf(row.DebuffType));
  }
  slot.Debuff_Duration_Timer += Clock::Delta();
  // The tick may have killed the fighter and ended this slot, hence the second look at the
  // pointer. As the tick runs first, one that falls due in the last frame still lands.
  if (slot.Now_Debuff_Data && slot.Debuff_Duration_Timer >= row.Duration) Debuff_Expire(slot);
}

// Ticks and the freezing payout come here directly instead of through Damage_Operation, so
// accuracy, defence and the lucky bonus play no part.
void CHAR_COMMON_Script::Debuff_Damage(BigInteger damage, DAMAGE_NUM_KIND kind) {
  if (damage.Sign() <= 0) damage = 1;
  HP_Minus(damage);
  // Both slots, or the other debuff would kill the fighter a second time.
  if (!alive()) Debuff_End_Start();
  Report(std::move(damage), kind);
}

void CHAR_COMMON_Script::Report(BigInteger damage, DAMAGE_NUM_KIND kind) const {
  Char_Common_Damage_After_Receive_Delegate(
      {.Damage_Value = std::move(damage), .Hit_Effect_Kind = HIT_EFFECT_KIND::CHAR_SHAKE, .Damage_Num_Kind = kind});
}

void CHAR_COMMON_Script::Debuff_Expire(DebuffSlot& slot) {
  const cDebuff& row = *slot.Now_Debuff_Data;
  if (row.DebuffType == DT_Freezing) {
    // A fighter that took no hit while frozen has 0 accumulated, which Debuff_Damage raises to 1.
    Debuff_Damage(Multiply_Operation(slot.Debuff_Accumulate_Damage, row.AddDmg), DAMAGE_NUM_KIND::Freezing);
    hub().Sound_SE_Play("Sound_Freezing_ex");
  } else if (row.DebuffType == DT_Explosion) {
    // With Figures 1, AddDmg 0.1 and 3 stacks, the blast deals 1.3 times the accumulated damage.
    const float factor = row.Figures + row.AddDmg * slot.Debuff_MaxIncreaseCount_Count;
    Indirect_Atk(DT_Explosion, Multiply_Operation(slot.Debuff_Accumulate_Damage, factor), row.HitArea);
    hub().Sound_SE_Play("Sound_Explosion_ex");
  }
  Debuff_End_Init(slot, false);
}

BigInteger CHAR_COMMON_Script::WithDebuffExtras(BigInteger damage, bool skill) {
  BigInteger extras;
  for (DebuffSlot& slot : debuffs_) {
    // Each slot works from the same incoming damage, so one debuff's extra does not swell the
    // other's. Fragility and then valor multiply the sum: 100 with an extra of 20 is 120, a
    // fragility of 0.5 makes it 180, and a valor of 0.1 makes a skill hit 198.
    if (slot.Now_Debuff_Data) extras += Debuff_Add_Damage_Check(slot, damage);
  }
  damage += extras;
  if (const cDebuff* fragility = Now_Debuff_Data_Return(DT_Fragility)) {
    damage += Multiply_Operation(damage, fragility->Figures);
  }
  if (const cDebuff* valor = Now_Debuff_Data_Return(DT_Valor); valor && skill) {
    damage += Multiply_Operation(damage, valor->Figures2);
  }
  return damage;
}

BigInteger CHAR_COMMON_Script::Debuff_Add_Damage_Check(DebuffSlot& slot, const BigInteger& damage) {
  const cDebuff& row = *slot.Now_Debuff_Data;
  BigInteger extra;
  if (row.AdditionalRate > 0 && GameRandom().NextFloat() <= row.AdditionalRate) {
    extra = Debuff_Chance_Extra(slot, damage);
  }
  // Adding before the condition check lets the hit that completes the count be part of
  // petrification's payout.
  if (Accumulates(row.DebuffType)) slot.Debuff_Accumulate_Damage += damage;
  if (row.AddEffectsCondition >= 1 && ++slot.Debuff_AddEffectsCondition_Count >= row.AddEffectsCondition) {
    slot.Debuff_AddEffectsCondition_Count = 0;
    // Replaces the chance extra of this hit; the two are not added together.
    extra = Debuff_Condition_Extra(slot, damage);
  }
  DeBuff_Hit_Make(row.DebuffType);
  return extra;
}

BigInteger CHAR_COMMON_Script::Debuff_Chance_Extra(DebuffSlot& slot, const BigInteger& damage) {
  const cDebuff& row = *slot.Now_Debuff_Data;
  if (row.DebuffType == DT_Bleeding) {
    Damage_Debuff_Add_Kind = DAMAGE_DEBUFF_ADD_Kind::Bleeding;
    return Multiply_Operation(damage, row.IncreaseAddDmg);
  }
  if (row.DebuffType == DT_Burn || row.DebuffType == DT_Explosion) {
    // Burn and explosion gain a stack here and no damage at once. The stacks raise burn's
    // condition extra and the explosion's final factor.
    if (slot.Debuff_MaxIncreaseCount_Count < row.MaxIncreaseCount) ++slot.Debuff_MaxIncreaseCount_Count;
  } else if (row.DebuffType == DT_Electricshock) {
    // A hit of 100 with AddDmg 0.2 and IncreaseAddDmg 0.5 sends 60 to the others in range; the
    // bearer gets no extra from it.
    const BigInteger charged = damage + Multiply_Operation(damage, row.AddDmg);
    Indirect_Atk(DT_Electricshock, Multiply_Operation(charged, row.IncreaseAddDmg), row.HitArea);
  }
  return 0;
}

BigInteger CHAR_COMMON_Script::Debuff_Condition_Extra(const DebuffSlot& slot, const BigInteger& damage) {
  const float factor = slot.Now_Debuff_Data->AddDmg;
  switch (slot.type()) {
    case DT_Petrification:
      return Multiply_Operation(slot.Debuff_Accumulate_Damage, factor);
    case DT_Burn:
      Damage_Debuff_Add_Kind = DAMAGE_DEBUFF_ADD_Kind::Burn;
      // Without stacks this is 0. With AddDmg 0.1 and 3 stacks, a hit of 100 gains 30.
      return Multiply_Operation(damage, factor * slot.Debuff_MaxIncreaseCount_Count);
    case DT_Poison:
      Damage_Debuff_Add_Kind = DAMAGE_DEBUFF_ADD_Kind::Poison;
      break;
    case DT_Venom:
      Damage_Debuff_Add_Kind = DAMAGE_DEBUFF_ADD_Kind::Venom;
      break;
    default:
      break;
  }
  return Multiply_Operation(damage, factor);
}

void CHAR_COMMON_Script::Debuff_AddEffectsCondition_Count_Operation(const BigInteger& damage) {
  for (DebuffSlot& slot : debuffs_) {
    // A count of 0 after a direct hit means that the condition was just met and the count reset.
    // With a condition of 3, two hits leave 1 and 2, and the third leaves 0 and shatters the
    // stone. TakeHit must call this before it puts on a new debuff, since a fresh petrification
    // also starts at 0.
    if (slot.type() != DT_Petrification || slot.Debuff_AddEffectsCondition_Count != 0) continue;
    Report(damage, DAMAGE_NUM_KIND::Petrification);
    Debuff_End_Init(slot, true);
    hub().Sound_SE_Play("Sound_Petrification_ex");
  }
}

void CHAR_COMMON_Script::Indirect_Atk(eDebuffType type, BigInteger damage, float HitArea) {
  const bool chain = type == DT_Electricshock;
  const DAMAGE_DATA hit{.Damage_Value = std::move(damage),
                        .Debuff_Indirect_Check = true,
                        .Hit_Effect_Kind = HIT_EFFECT_KIND::CHAR_SHAKE,
                        .Damage_Num_Kind = chain ? DAMAGE_NUM_KIND::ElectricShock : DAMAGE_NUM_KIND::Explosion};
  // In this mode a shock looks for targets only in the short-range map of the effect budgets;
  // explosions use the full map in every mode.
  const bool near_only = chain && hub().GamePlay_State == GAMEPLAY_STATE::ANDROID_MODE;
  const FighterMap& targets =
      near_only ? hub().Effect_Budgets()->Short_Range_Enemy_Script_Return() : hub().Enemy_Common_Script;
  if (!chain) Explosion_Effect_Make();

  size_t beams = 0;
  for (CHAR_COMMON_Script* target : targets) {
    if (!target->alive() || Distance(position(), target->position()) > HitArea) continue;
    if (chain && target->Dic_Key == Dic_Key) continue;
    // The two beams are used in turn, so a third target takes over the first beam. Each target in
    // range is hit all the same.
    if (chain) Chain_Effect_Make(beams++ % Chain_Effect_OJ.size(), *target);
    target->Damage_Operation(hit);
  }
}
