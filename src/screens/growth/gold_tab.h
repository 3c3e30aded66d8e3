#pragma once

#include <optional>

#include "account/ask.h"
#include "base/big_integer.h"
#include "rules/growth.h"
#include "screens/growth/stat_list.h"

inline namespace nDataTables {
struct cGrowthLv;
}

// The stats that gold raises. Each step takes its gold at once.
class Upgrade_Gold_UI_Script : public StatListTab {
 public:
  void UI_Init_Base();
  // The rows' icons and names.
  void Basic_Set() const;
  void OnClick_Lack() const;

 private:
  void Redraw() override;
  Row::Values RowValues(const cGrowthLv& growth) const;
  bool TakeStep(Row& row) override;
  void Commit(eEffectType stat, int levels) override;
  void Forget() override;

  int ShownLevel(eEffectType stat) const;
  // The levels of the next step, which stops short at the highest level, and their price.
  int Return_Value_Interval(const cGrowthLv& growth) const;
  std::optional<BigInteger> Return_Calculated_Gold(const cGrowthLv& growth) const;

  BigInteger Gold_Interval;  // paid for the levels that are not sent yet
  account::HeldAsk<ReqGrowthStatusUp, &rules::Merge> held_;
};
