// How strong a hero the tables expect for a stage, and when a win is too unlikely to believe.
#pragma once

#include <optional>

#include "base/big_integer.h"
#include "foundation/tables/data_tables.h"

namespace stats {

// Nothing for a stage without a row.
std::optional<BigInteger> RecommendedPower(const DataTables& tables, eKlvModeType mode, int stage);

// True when a hero of `combat_power` is overwhelmed by the stage: a quarter of its recommended power or less, from
// the stage where the mode's checks begin.
bool IsOverwhelming(const DataTables& tables, eKlvModeType mode, int stage, const BigInteger& combat_power);

// True when a hero of `combat_power` has a quarter of `foe_power` or less: too weak for a win to be believed.
bool IsOutmatched(const BigInteger& foe_power, const BigInteger& combat_power);

}  // namespace stats
