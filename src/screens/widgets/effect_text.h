// How stat effects read, on every screen.
#pragma once

#include <string>

#include "foundation/tables/enums.h"

namespace screens {

std::string EffectName(eEffectType effect);
// With two decimals: a plain number or a percentage, as the effect demands.
std::string EffectValueText(eEffectType effect, float value);
// The same, worded as the value that an upgrade will bring.
std::string NextEffectValueText(eEffectType effect, float value);
// As options show it: a plain number is left as it is.
std::string OptionValueText(eEffectType effect, float value);
std::string PercentText(float fraction);
std::string DurationText(float seconds);
// The experience in store, counted in levels: a level and a half reads 150.00 %.
std::string ExperienceText(float levels);

}  // namespace screens
