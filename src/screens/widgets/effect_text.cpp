#include "screens/widgets/effect_text.h"

#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "ui/hub/ui_manager.h"

namespace screens {
namespace {

constexpr int kSecondsText = 46;
constexpr int kOptionPercentText = 213;
constexpr int kNumberText = 239;
constexpr int kExperienceText = 26;
constexpr int kPercentText = 268;
constexpr int kNextNumberText = 503;
constexpr int kNextPercentText = 504;

bool IsFlat(eEffectType effect) { return UI_Manager_Script::Effect_EnumChecker(effect); }

std::string WithTwoDecimals(int key, float value) {
  return Localize::Format("UI", key, String_Script::Format(STRING_FORMAT::FLOAT_2, value));
}

}  // namespace

std::string EffectName(eEffectType effect) { return Localize::Format("ET", UI_Manager_Script::ET_EffectNum(effect)); }

std::string EffectValueText(eEffectType effect, float value) {
  return IsFlat(effect) ? WithTwoDecimals(kNumberText, value) : PercentText(value);
}

std::string NextEffectValueText(eEffectType effect, float value) {
  return IsFlat(effect) ? WithTwoDecimals(kNextNumberText, value) : WithTwoDecimals(kNextPercentText, value * 100);
}

std::string OptionValueText(eEffectType effect, float value) {
  return IsFlat(effect) ? Localize::Format("UI", kNumberText, value) : WithTwoDecimals(kOptionPercentText, value * 100);
}

std::string PercentText(float fraction) { return WithTwoDecimals(kPercentText, fraction * 100); }

std::string DurationText(float seconds) { return WithTwoDecimals(kSecondsText, seconds); }

std::string ExperienceText(float levels) { return WithTwoDecimals(kExperienceText, levels * 100); }

}  // namespace screens
