// The requests of the gear screen's buttons. A mount or a merge reaches the account once the server agrees, and
// `settled` hears of it; a slot's opening and a ring's grade are applied at once. Nothing is sent unless the verdict is
// Success.
#pragma once

#include "account/ask.h"
#include "rules/equipment.h"

namespace equipment {

ErrorCode AskMount(rules::GearKind kind, eItemType item, account::Settled settled = {});
ErrorCode AskMerge(rules::GearKind kind, eItemType item, int count, account::Settled settled = {});
ErrorCode AskMergeAll(eItemGroupType group, account::Settled settled = {});
ErrorCode AskSlotLevelUp(eItemType item);
ErrorCode AskRingGradeUp(eItemType item);

}  // namespace equipment
