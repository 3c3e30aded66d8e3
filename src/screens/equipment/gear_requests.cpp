/*
 * Turns a button's choice into the typed request for its gear kind, hands it to the account layer
 * and returns the verdict unchanged. Mounts and merges pass the caller's `settled` along; a slot's
 * level-up and a ring's grade-up have no callback to pass.
 */
#include "screens/equipment/gear_requests.h"

namespace equipment {

using rules::GearKind;

ErrorCode AskMount(GearKind kind, eItemType item, account::Settled settled) {
  switch (kind) {
    case GearKind::Equipment:
      return account::AskThenApply(ReqEquipmentMount{item}, std::move(settled));
    case GearKind::Ring:
      return account::AskThenApply(ReqRingMount{item}, std::move(settled));
    case GearKind::Costume:
      return account::AskThenApply(ReqCostumeMount{item}, std::move(settled));
  }
  // Reached only by a kind that no case names; nothing is asked then.
  return ErrorCode::InvalidRequest;
}

ErrorCode AskMerge(GearKind kind, eItemType item, int count, account::Settled settled) {
  if (kind == GearKind::Ring) return account::AskThenApply(ReqRingMerge{item, count}, std::move(settled));
  return account::AskThenApply(ReqEquipmentMerge{item, count}, std::move(settled));
}

ErrorCode AskMergeAll(eItemGroupType group, account::Settled settled) {
  return account::AskThenApply(ReqEquipmentMergeAll{group}, std::move(settled));
}

ErrorCode AskSlotLevelUp(eItemType item) { return account::Ask(ReqEquipmentSlotLvUp{item}); }
ErrorCode AskRingGradeUp(eItemType item) { return account::Ask(ReqRingGradeUp{item}); }

}  // namespace equipment
