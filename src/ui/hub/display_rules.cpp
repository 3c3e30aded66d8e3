/*
 * Decides how values are shown: as number text, as a plain figure or a ratio, by which display
 * row, and in which colour.
 */
#include <algorithm>

#include "foundation/debug.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "ui/hub/ui_manager.h"

namespace {

struct EffectRange {
  int first;
  int last;
};

// Both ends of a range belong to it; 3029 lies between two ranges and is no ratio.
constexpr EffectRange kRatioEffects[] = {{1, 2}, {8, 71}, {2000, 2010}, {3000, 3028}, {3030, 3034}};

// Each companion has a block of effects of its own, which starts with its attack power.
constexpr int kCompanionBlock = 100;
constexpr EffectRange kCompanions{1, 14};
constexpr EffectRange kCompanionRatios{1, 6};

bool Within(int value, EffectRange range) { return value >= range.first && value <= range.last; }

}  // namespace

std::string UI_Manager_Script::BigInteger_Text_4(const BigInteger& value) {
  return BigInteger_Script::WithDecimals(value, 2);
}

bool UI_Manager_Script::Effect_EnumChecker(eEffectType effect) {
  const int value = ToInt(effect);
  // True means a plain figure. Effect 305 is block 3, offset 5, hence a ratio and false; 307 gives
  // true. Blocks 1 to 14 cover 100 to 1499, which kRatioEffects does not touch.
  if (Within(value / kCompanionBlock, kCompanions)) return !Within(value % kCompanionBlock, kCompanionRatios);
  return std::ranges::none_of(kRatioEffects, [value](EffectRange range) { return Within(value, range); });
}

int UI_Manager_Script::ET_EffectNum(eEffectType effect) {
  const auto& rows = DataTables::instance().BaseStatType_DataTable.BaseStateDisplay;
  // An effect without a row is logged and gives 0.
  if (const cBaseStateDisplay* row = rows.Find(&cBaseStateDisplay::EffectType, effect)) return row->IDX;
  Debug::Log("이 이넘이 없다고 표기" + EnumName(effect));
  return 0;
}

Color UI_Manager_Script::Image_Color_Parsing(std::string_view html_colour) {
  // Text that cannot be parsed gives the clear colour instead of an error.
  return Color::Parse(html_colour).value_or(colors::kClear);
}
