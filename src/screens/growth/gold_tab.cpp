/*
 * Raises stats for gold, where each step of a press is paid and shown at once but sent only when
 * the press is committed. A step joins a held request and counts as pending levels; Commit sends
 * that request and Forget drops it. The account's level lags behind in between, so values, prices
 * and limits are worked out from its level plus the pending ones.
 */
#include "screens/growth/gold_tab.h"

#include <limits>

#include "foundation/text_keys/ui.h"
#include "rules/growth.h"
#include "screens/growth/shorthand.h"
#include "screens/widgets/effect_text.h"
#include "stats/rebuilds.h"

REGISTER_COMPONENT(Upgrade_Gold_UI_Script);
REGISTER_ACTIONS(&Upgrade_Gold_UI_Script::OnClick_Lack);

using namespace growth;

namespace {

const Table<cGrowthLv>& Upgrades() { return Tables().GrowthStatus_DataTable.GrowthLv; }

bool CanPay(const std::optional<BigInteger>& price) {
  // A missing price counts as one that cannot be paid.
  return price && *price <= Store().Get_Currency(eItemType::IT_Gold);
}

std::string ValueText(eEffectType stat, int level) {
  const auto row = rules::GoldLevelOf(Tables(), stat, level);
  if (!row) return {};
  // Ratios are kept as fractions, so 0.05 is shown as 5. Other values are shown whole.
  if (!row->is_ratio) return UiText(ui_text::kNumberText, String_Script::Format(STRING_FORMAT::INTEGER_1, row->value));
  return UiText(ui_text::kRateText,
                String_Script::Format(STRING_FORMAT::FLOAT_2, static_cast<float>(row->value) * 100));
}

std::string RequirementText(eEffectType stat) {
  const cGrowthLvOpen* lock = rules::GoldLock(Tables(), Store(), stat);
  if (!lock) return {};
  return Localize::Format("explain", lock->OpenExplain, screens::EffectName(lock->OpenEffectType), lock->OpenLv);
}

}  // namespace

void Upgrade_Gold_UI_Script::UI_Init_Base() {
  // The rows must exist before Basic_Set, which looks each one up by the order in its table row.
  AddRows(static_cast<int>(Upgrades().size()), "GoldUpgradeRow", "Gold_Row_");
  Basic_Set();
}

void Upgrade_Gold_UI_Script::Basic_Set() const {
  for (const cGrowthLv& growth : Upgrades()) RowAt(growth.order).ShowStat(growth.EffectType, growth.EffectIcon);
}

void Upgrade_Gold_UI_Script::Redraw() {
  for (const cGrowthLv& growth : Upgrades()) RowAt(growth.order).Show(RowValues(growth));
  badge_changed(AnyRowCanRise());
}

UPGRADE_GOLD_LIST_R_Script::Values Upgrade_Gold_UI_Script::RowValues(const cGrowthLv& growth) const {
  // A missing price is written as 0, but CanPay still reports the row as not affordable.
  const int level = ShownLevel(growth.EffectType);
  const auto price = Return_Calculated_Gold(growth);
  return {.level = level,
          .max_level = growth.MaxLv,
          .value = ValueText(growth.EffectType, level),
          .price = BigInteger_Script::BigInteger_Text_1(price.value_or(0)),
          .affordable = CanPay(price),
          .requirement = RequirementText(growth.EffectType)};
}

void Upgrade_Gold_UI_Script::OnClick_Lack() const { PopupUIManager::Notice().Text(ui_text::kNoGoldText); }

// The account's level moves only when the press ends; until then the row shows the levels paid for.
int Upgrade_Gold_UI_Script::ShownLevel(eEffectType stat) const {
  return Store().sStatGrowthData.ValueOr(stat) + PendingOf(stat);
}

int Upgrade_Gold_UI_Script::Return_Value_Interval(const cGrowthLv& growth) const {
  // With 100 selected, a maximum of 1,000 and 950 shown, the step is 50. At the maximum it is 0,
  // which TakeStep refuses.
  return std::min(Value_Selected, growth.MaxLv - ShownLevel(growth.EffectType));
}

std::optional<BigInteger> Upgrade_Gold_UI_Script::Return_Calculated_Gold(const cGrowthLv& growth) const {
  return rules::GoldPrice(Tables(), growth.EffectType, ShownLevel(growth.EffectType), Return_Value_Interval(growth));
}

bool Upgrade_Gold_UI_Script::TakeStep(Row& row) {
  const cGrowthLv& growth = *Upgrades().Find(&cGrowthLv::EffectType, row.stat);
  const int levels = Return_Value_Interval(growth);
  // Levels and price are fixed before anything is added, because AddPending moves the shown level
  // that both depend on.
  const auto price = Return_Calculated_Gold(growth);
  // A hold that has reached the highest level ends with its next step.
  if (levels < 1 || !CanPay(price)) return false;

  // One request never costs more than a purse can hold.
  if (Gold_Interval + *price > std::numeric_limits<int64_t>::max()) CommitPending();
  // A refused step returns before the gold, the sound and the pending levels change.
  if (held_.Step({.EffectType = row.stat, .Count = levels}) != ErrorCode::Success) return false;
  // With no levels pending the sum starts again at this price; otherwise it grows, as from 300 by
  // 120 to 420. It has to be set before AddPending counts this step.
  Gold_Interval = pending_levels() == 0 ? *price : Gold_Interval + *price;

  Hud().Gold_Deduct(*price);
  PlaySound("Sound_Gold_LevelUP");
  // Pending first, so that RowValues already gives the new level and the price of the step after
  // it.
  AddPending(row, levels);
  row.ShowStep(RowValues(growth));
  return true;
}

void Upgrade_Gold_UI_Script::Commit(eEffectType stat, int) {
  // The levels of the press arrive with the sound and the effect once more.
  PlaySound("Sound_Gold_LevelUP");
  // The effect is skipped when the stat has no row; the request is sent all the same.
  if (Row* row = RowOf(stat)) Replay(row->Effect_OJ);
  held_.Send();
  stats::AfterGoldGrowth(Hero());
}

// The held levels are given up unsent.
void Upgrade_Gold_UI_Script::Forget() { held_.Drop(); }
