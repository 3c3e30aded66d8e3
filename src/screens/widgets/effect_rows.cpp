/*
 * Fills the labels and icons of two kinds of row, one with a present and a next value and one with
 * a single value. Show_Effect stores the effect in Type, and the value setters read Type to choose
 * between a plain number and a percentage, so it has to run before them. The wording comes from
 * the effect_text functions, and the code here decides which label receives it. A setter writes
 * only some of the labels, so a reused row keeps its older text in the rest.
 */
#include "screens/widgets/effect_rows.h"

#include <map>

#include "foundation/localize.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "screens/widgets/effect_text.h"

REGISTER_COMPONENT(EFFECT_LIST_Script);
REGISTER_COMPONENT(RESOURCE_LIST_Script);

namespace {

using enum eEffectType;

// An effect without an entry here gets no sprite from Set_Image.
const std::map<eEffectType, std::string_view> kIcons = {
    {ET_Accuracy, "icon_companion_Accuracya"},
    {ET_ArmorPiercing, "icon_companion_ArmorPiercing"},
    {ET_CriticalDamageIncrease, "icon_companion_CriticalDmg"},
    {ET_SuperCriticalDamageIncrease, "icon_companion_SuperCriticalDmg"},
    {ET_SkillAttackPowerIncrease, "icon_Skill_AttackPower_Increase"},
    {ET_AttackPowerAmplifyx11, "icon_companion_AttackPowerAmplifyx11"},
    {ET_HitPointAmplifyx11, "icon_companion_HitPointAmplifyx11"},
    {ET_DefenseAmplifyx11, "icon_companion_DefenseAmplifyx11"},
};

// Caps are in the same unit as the values, fractions of one, because Set_ValueByType passes both
// through PercentText. An effect without an entry is shown as uncapped.
const std::map<eEffectType, float> kCaps = {
    {ET_CriticalChance, GameConst::CRITICAL_CHANCE_MAX_PER},
    {ET_SuperCriticalChance, GameConst::SUPERCRITICAL_CHANCE_MAX_PER},
    {ET_SkillCooltimeDecrease, GameConst::SKILL_COOLTIME_MAX_PER},
    {ET_AttackSpeedIncrease, GameConst::ATTACK_SPEED_MAX_PER},
    {ET_MoveSpeedIncrease, GameConst::MOVE_SPEED_MAX_PER},
    {ET_PetDungeonSweepRewardIncrease, GameConst::PETDUNGEONSWEEPREWARDINCREASE_MAX},
    {ET_VovMineSweepRewardIncrease, GameConst::VOVMINESWEEPREWARDINCREASE_MAX},
    {ET_ResearchCenterDungeonSweepRewardIncrease, GameConst::RESEARCHCENTERDUNGEONSWEEPREWARDINCREASE_MAX},
    {ET_UnjuHeavyIndustryDungeonSweepRewardIncrease, GameConst::UNJUHEAVYINDUSTRYDUNGEONSWEEPREWARDINCREASE_MAX},
    {ET_GoldDropIncrease, GameConst::GOLDDROPINCREASE_MAX},
    {ET_ExpDropIncrease, GameConst::EXPDROPINCREASE_MAX},
    {ET_GrowthStoneDropIncrease, GameConst::GROWTHSTONEDROPINCREASE_MAX},
    {ET_ItemDropIncrease, GameConst::ITEMDROPINCREASE_MAX},
    {ET_AccessoryDropIncrease, GameConst::ACCESSORYDROPINCREASE_MAX},
    {ET_SkillBookDropIncrease, GameConst::SKILLBOOKDROPINCREASE_MAX},
    {ET_DungeonAllSweepRewardIncrease, GameConst::DUNGEONALLSWEEPREWARDINCREASE_MAX},
    {ET_AllStatesResistance, GameConst::ALLSTATES_RESISTANCE_MAX_PER},
    {ET_StunResistance, GameConst::STUN_RESISTANCE_MAX_PER},
    {ET_SilenceResistance, GameConst::SILENCE_RESISTANCE_MAX_PER},
    {ET_CriticalResistance, GameConst::CRITICAL_RESISTANCE_MAX_PER},
    {ET_BurnResistance, GameConst::BURN_RESISTANCE_MAX_PER},
    {ET_BleedResistance, GameConst::BLEED_RESISTANCE_MAX_PER},
    {ET_PoisonResistance, GameConst::POISON_RESISTANCE_MAX_PER},
    {ET_VenomResistance, GameConst::VENOM_RESISTANCE_MAX_PER},
    {ET_PetrificationResistance, GameConst::PETRIFICATION_RESISTANCE_MAX_PER},
    {ET_FreezingResistance, GameConst::FREEZING_RESISTANCE_MAX_PER},
    {ET_ElectricShockResistance, GameConst::ELECTRICSHOCK_RESISTANCE_MAX_PER},
    {ET_ExplosionResistance, GameConst::EXPLOSION_RESISTANCE_MAX_PER},
    {ET_FragilityResistance, GameConst::FRAGILITY_RESISTANCE_MAX_PER},
    {ET_ValorResistance, GameConst::VALOR_RESISTANCE_MAX_PER},
    {ET_SwiftResistance, GameConst::SWIFT_RESISTANCE_MAX_PER},
};

}  // namespace

// A call with `ET_None` returns before Type is assigned, so the hidden row still holds its earlier
// effect and texts.
void EFFECT_LIST_Script::Show_Effect(eEffectType effectType, bool in_force) {
  SetActive(effectType != ET_None);
  if (effectType == ET_None) return;
  Type = effectType;
  Effect_Name->SetText(screens::EffectName(Type));
  Set_Image(in_force);
}

// Works from the stored Type, so the padlock can be changed later without giving the effect again.
// An effect missing from kIcons leaves the image with the sprite it already has.
void EFFECT_LIST_Script::Set_Image(bool in_force) const {
  if (!Effect_Img) return;
  if (!in_force) return Effect_Img->SetSprite("icon_lock_line");
  if (const auto icon = kIcons.find(Type); icon != kIcons.end()) Effect_Img->SetSprite(icon->second);
}

// Type is `ET_None` until a real effect has been shown, and the label is then blank. For a
// percentage effect the value is a fraction: 0.125 reads as 12.50 percent.
void EFFECT_LIST_Script::Set_CurrentValue(float value) const {
  Current_Effect->SetText(Type == ET_None ? "" : screens::EffectValueText(Type, value));
}

// Takes the same raw value as Set_CurrentValue, and only the wording differs.
void EFFECT_LIST_Script::Set_NextValue(float value) const {
  Next_Effect->SetText(Type == ET_None ? "" : screens::NextEffectValueText(Type, value));
}

// Durations are seconds for whatever effect is shown, so Type plays no part here.
void EFFECT_LIST_Script::Set_CurrentDuration(float value) const {
  Current_Effect->SetText(screens::DurationText(value));
}

void EFFECT_LIST_Script::Set_NextDuration(float value) const { Next_Effect->SetText(screens::DurationText(value)); }

// The present value is cleared because the required level is written into the label of the next
// one. Setting both values later replaces the two texts.
void EFFECT_LIST_Script::Set_Require_Level(int level) const {
  Current_Effect->SetText({});
  Next_Effect->SetText(Localize::Format("UI", ui_text::kRequiredLevelText, level));
}

// Replaces the name without changing Type, so a later value setter would still word its number for
// the effect last shown. Current_Effect is left alone.
void EFFECT_LIST_Script::Set_MaxLevel_Ring(int value) const {
  Effect_Name->SetText(Localize::Format("UI", ui_text::kRingLevelCapText));
  Next_Effect->SetText(Localize::Format("UI", ui_text::kNextNumberText, value));
}

// The "+1" is text, while Set_MaxLevel_Ring gives the same wording a number, so that wording has
// to suit both.
void EFFECT_LIST_Script::Set_Benefit_Ring() const {
  Effect_Name->SetText(Localize::Format("UI", ui_text::kRingOptionSlotText));
  Next_Effect->SetText(Localize::Format("UI", ui_text::kNextNumberText, "+1"));
}

// Current_Effect keeps its text.
void EFFECT_LIST_Script::Set_Null_Benefit() const {
  Effect_Name->SetText({});
  Next_Effect->SetText({});
}

// Next_Effect keeps its text, and Set_Null_Next clears it when the whole row should be blank.
void EFFECT_LIST_Script::Set_Null_Both() const {
  Effect_Name->SetText({});
  Current_Effect->SetText({});
}

// Unlike the two-value row, this one does not hide itself for `ET_None`: the name is looked up
// whatever the effect is.
void RESOURCE_LIST_Script::Show_Effect(eEffectType effectType) {
  Type = effectType;
  Resource_Name->SetText(screens::EffectName(Type));
}

void RESOURCE_LIST_Script::Set_Value(float value) const {
  Resource_Amount->SetText(screens::EffectValueText(Type, value));
}

void RESOURCE_LIST_Script::Set_CurrentDuration(float value) const {
  Resource_Amount->SetText(screens::DurationText(value));
}

// With a value of 0.3 and a cap of 0.5, the label joins the texts for 30.00 and 50.00 percent with
// a slash. The value is not clamped, so one above its cap is shown in full.
void RESOURCE_LIST_Script::Set_ValueByType(float value) const {
  const auto cap = kCaps.find(Type);
  if (cap == kCaps.end()) return Set_Value(value);
  Resource_Amount->SetText(screens::PercentText(value) + " / " + screens::PercentText(cap->second));
}
