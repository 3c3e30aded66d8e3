/*
 * Shows and sounds the debuffs that a fighter bears. Lasting and hit looks come from one table by
 * type, while shatters, chain beams and the explosion burst have their own paths. A lasting effect
 * belongs to its slot; the hit effect, the two beams and the burst belong to the fighter, so both
 * slots share them. When effects are off no new effect is started and hit sounds stay silent too,
 * but the lasting sounds go on.
 */
#include "base/random.h"
#include "battle/field.h"
#include "battle/fighters/core/fighter.h"
#include "battle/view/effect_budgets.h"
#include "battle/view/look_at.h"
#include "engine/animation/particles.h"
#include "engine/templates/templates.h"

using enum eDebuffType;

namespace {

using enum CHAR_COMMON_Script::Anchor;

constexpr float kSoundInterval = 2.5f;
constexpr float kHitEffectSeconds = 1.5f;
constexpr float kBurstSeconds = 1;
constexpr float kLongestFlashWait = 0.5f;

// How a debuff shows and sounds while it lasts, and at each hit on its bearer.
struct DebuffLook {
  eDebuffType type;
  std::string_view effect;
  CHAR_COMMON_Script::Anchor on_monster;
  CHAR_COMMON_Script::Anchor on_others;
  std::string_view sound = {};
  std::string_view hit_effect = {};
  std::string_view hit_sound = {};
  CHAR_COMMON_Script::Anchor hit_anchor = kFeet;
};

// Each type that a slot can take needs a row, because LookOf dereferences the search result
// without testing for the end. Rows that give a hit effect but no last field show it at the feet,
// even where the lasting effect sits at the middle, as with burning.
constexpr DebuffLook kLooks[] = {
    {DT_Electricshock, "8_Effect_Prefab/DeBuff_1001", kMiddle, kMiddle, "Sound_Electricshock",
     "8_Effect_Prefab/Debuff_1001_ex", "Sound_Electricshock_ex", kMiddle},
    {DT_Burn, "8_Effect_Prefab/DeBuff_1002", kMiddle, kMiddle, "Sound_Burn", "8_Effect_Prefab/Debuff_1002_ex",
     "Sound_Burn_ex"},
    {DT_Petrification, "8_Effect_Prefab/DeBuff_1003", kFeet, kFeet},
    {DT_Explosion, "8_Effect_Prefab/DeBuff_1004", kFeet, kFeet, "Sound_Explosion"},
    {DT_Stun, "8_Effect_Prefab/DeBuff_1005", kTop, kTop},
    {DT_Freezing, "8_Effect_Prefab/DeBuff_1006", kFeet, kFeet},
    {DT_Bleeding, "8_Effect_Prefab/DeBuff_1007", kMiddle, kMiddle, "Sound_Bleeding", "8_Effect_Prefab/Debuff_1007_ex",
     "Sound_Bleeding_ex"},
    {DT_Silence, "8_Effect_Prefab/DeBuff_1008", kMiddle, kTop},
    {DT_Critical, "8_Effect_Prefab/DeBuff_1009", kMiddle, kTop},
    {DT_Swift, "8_Effect_Prefab/DeBuff_1010", kMiddle, kTop},
    {DT_Valor, "8_Effect_Prefab/DeBuff_1011", kMiddle, kTop},
    {DT_Poison, "8_Effect_Prefab/DeBuff_1012", kFeet, kFeet, "Sound_Poison", "8_Effect_Prefab/Debuff_1012_ex",
     "Sound_Poison_ex"},
    {DT_Venom, "8_Effect_Prefab/DeBuff_1013", kFeet, kFeet, "Sound_Venom", "8_Effect_Prefab/Debuff_1013_ex",
     "Sound_Venom_ex"},
    {DT_Fragility, "8_Effect_Prefab/DeBuff_1014", kMiddle, kTop},
};

// For any type that a slot can hold.
const DebuffLook& LookOf(eDebuffType type) { return *std::ranges::find(kLooks, type, &DebuffLook::type); }

// Apart from the game's source of chance, so that a battle does not depend on whether effects are on.
struct FlashChance : Random {};

}  // namespace

Node* CHAR_COMMON_Script::DeBuff_Effect_OJ_Make(std::string_view path, Anchor anchor) const {
  return Instantiate(path, DeBuff_Pos_OJ[anchor]);
}

void CHAR_COMMON_Script::DeBuff_Effect_Make(DebuffSlot& slot) {
  // A slot that is filled again keeps the node of its former debuff, which may still be waiting
  // out its shatter time. It goes first, and the reference is cleared before the early return, so
  // that nothing old is left when effects are off.
  if (slot.DeBuff_Effect_OJ) slot.DeBuff_Effect_OJ->Destroy();
  slot.DeBuff_Effect_OJ = nullptr;
  if (!battle::EffectsShown()) return;
  const DebuffLook& look = LookOf(slot.type());
  const bool monster = Char_Common_Type() == CHAR_COMMON_TYPE::ENEMY;
  slot.DeBuff_Effect_OJ = DeBuff_Effect_OJ_Make(look.effect, monster ? look.on_monster : look.on_others);
}

// One hit effect exists per fighter, so with two debuffs the later slot's call removes what the
// earlier one has just shown, even if its own type has no hit effect.
void CHAR_COMMON_Script::DeBuff_Hit_Make(eDebuffType type) {
  if (DeBuff_Hit_Effect_OJ) DeBuff_Hit_Effect_OJ->Destroy();
  const DebuffLook& look = LookOf(type);
  if (look.hit_effect.empty() || !battle::EffectsShown()) return;
  DeBuff_Hit_Effect_OJ = DeBuff_Effect_OJ_Make(look.hit_effect, look.hit_anchor);
  DeBuff_Hit_Effect_OJ->Destroy(kHitEffectSeconds);
  hub().Sound_SE_Play(look.hit_sound);
}

void CHAR_COMMON_Script::DeBuff_Explosion_Make(eDebuffType type) const {
  if ((type != DT_Petrification && type != DT_Freezing) || !battle::EffectsShown()) return;
  const char* path = type == DT_Petrification ? "8_Effect_Prefab/Debuff_1003_ex" : "8_Effect_Prefab/Debuff_1006_ex";
  DeBuff_Effect_OJ_Make(path, kFeet)->Destroy(kBurstSeconds);
}

void CHAR_COMMON_Script::DeBuff_Sound_Operation(DebuffSlot& slot) const {
  slot.Sound_Play_Time -= Clock::Delta();
  if (slot.Sound_Play_Time > 0) return;
  // The timer starts again for types without a sound as well, and it outlives the debuff. If 1.5
  // seconds are left when a slot ends, the next debuff in it waits those 1.5 seconds before it is
  // first heard.
  slot.Sound_Play_Time = kSoundInterval;
  if (const std::string_view sound = LookOf(slot.type()).sound; !sound.empty()) hub().Sound_SE_Play(sound);
}

void CHAR_COMMON_Script::Chain_Effect_Make(int index, const CHAR_COMMON_Script& target) {
  if (!battle::EffectsShown()) return;
  Ref<Particles>& beam = Chain_Effect_OJ[index];
  // Made at the first use of this index and kept from then on; later calls only turn, stretch and
  // restart it.
  if (!beam) beam = DeBuff_Effect_OJ_Make("8_Effect_Prefab/DeBuff_1001_chain", kMiddle)->Get<Particles>();
  Node& stretched = *beam->node();
  LookAt_Script::LookAt(&stretched, target.node());
  // Whatever the scale of the anchor that holds it.
  const Vec3 held = stretched.parent()->scale();
  // Dividing by the anchor's scale leaves a world scale of 1, 1 and the distance. With an anchor
  // scaled by 2 and a target 6 away, the local length is 3, and 2 * 3 gives 6 again.
  stretched.local_scale = {1 / held.x, 1 / held.y, Distance(position(), target.position()) / held.z};
  beam->Play();
}

void CHAR_COMMON_Script::Explosion_Effect_Make() {
  // The flag covers the wait, when no burst exists yet, and the reference covers the burst itself.
  // Without the flag, several explosions within the wait would each start one.
  if (Explosion_Effect_OJ || Explosion_Effect_Make_Check || !battle::EffectsShown()) return;
  Explosion_Effect_Make_Check = true;
  After(RunLocal<FlashChance>().Range(0.f, kLongestFlashWait), [this] {
    // The place is read when the wait ends, so the burst appears where the fighter is by then. It
    // hangs under the hub's node for loose effects and does not follow the fighter afterwards.
    Explosion_Effect_OJ =
        Instantiate("8_Effect_Prefab/DeBuff_1004_ex", hub().Loose_Effects_OJ, DeBuff_Pos_OJ[kMiddle]->position());
    Explosion_Effect_OJ->Destroy(kBurstSeconds);
    Explosion_Effect_Make_Check = false;
  });
}
