/*
 * Turns effects and raw numbers into localized text. Effect_EnumChecker decides whether an effect
 * is flat; otherwise its value is a fraction, which is multiplied by 100 here. Callers must
 * therefore pass the raw fraction, never a ready percentage.
 */
#include "screens/widgets/effect_text.h"

#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/text_keys/ui.h"
#include "ui/hub/ui_manager.h"

namespace screens {
namespace {

bool IsFlat(eEffectType effect) { return UI_Manager_Script::Effect_EnumChecker(effect); }

std::string WithTwoDecimals(int key, float value) {
  return Localize::Format("UI", key, String_Script::Format(STRING_FORMAT::FLOAT_2, value));
}

}  // namespace

std::string EffectName(eEffectType effect) { return Localize::Format("ET", UI_Manager_Script::ET_EffectNum(effect)); }

std::string EffectValueText(eEffectType effect, float value) {
  return IsFlat(effect) ? WithTwoDecimals(ui_text::kNumberText, value) : PercentText(value);
}

// PercentText is not reused for the fraction because the next value has its own wording, so the
// scaling by 100 is repeated here.
std::string NextEffectValueText(eEffectType effect, float value) {
  return IsFlat(effect) ? WithTwoDecimals(ui_text::kNextNumberText, value)
                        : WithTwoDecimals(ui_text::kNextPercentText, value * 100);
}

std::string OptionValueText(eEffectType effect, float value) {
  return IsFlat(effect) ? Localize::Format("UI", ui_text::kNumberText, value)
                        : WithTwoDecimals(ui_text::kRateText, value * 100);
}

std::string PercentText(float fraction) { return WithTwoDecimals(ui_text::kPercentText, fraction * 100); }

std::string DurationText(float seconds) { return WithTwoDecimals(ui_text::kSecondsText, seconds); }

std::string ExperienceText(float levels) { return WithTwoDecimals(ui_text::kExperienceText, levels * 100); }

}  // namespace screens
