// Random options: the short list of rolled effects that gear, rings, costumes, companions, pets, upgrade-dungeon items
// and the guild research's decks hold, one per open slot. Every owner is re-rolled and locked the same way; what
// differs between them (the record, the price row, the slot count) is data of `OptionOwner`.
#pragma once

#include <optional>
#include <vector>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/companions.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/growth.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

enum class OptionOwnerKind { Equipment, Ring, Costume, Companion, Pet, UpgradeDungeonItem, Research };

// One owner of random options. `item` names the equipment piece, ring, costume, pet or upgrade-dungeon item;
// `research` and `deck` name a research's option deck.
struct OptionOwner {
  OptionOwnerKind kind{};
  eItemType item{};
  eCompanionType companion{};
  eResearchSystemType research{};
  int deck = 0;

  bool operator==(const OptionOwner&) const = default;
};

// What a re-roll of an owner costs and which option pool it draws from.
struct OptionCost {
  eItemType currency{};  // conversion stones, or research books for the research
  int32_t change = 0;    // the price with nothing locked
  int32_t increase = 0;  // added for each locked option
  int32_t pool = 0;      // `RandomOption_ID` of the pool
};

// Null when the account does not hold the owner (or the research's deck).
const std::vector<OptionEffect>* OptionsOf(const Account& account, const OptionOwner& owner);
std::vector<OptionEffect>* OptionsOf(Account& account, const OptionOwner& owner);

// Nothing for an owner without a price row.
std::optional<OptionCost> CostOf(const DataTables& tables, const OptionOwner& owner);

// The slots that the owner has open now, from its growth; 0 for an owner that the account lacks.
int OpenOptionSlots(const DataTables& tables, const Account& account, const OptionOwner& owner);

// The price of the next re-roll: the base price and one increase for each locked option, in 32 bits as it is shown.
int32_t RerollPrice(const OptionCost& cost, const std::vector<OptionEffect>& options);
int64_t LockedCount(const std::vector<OptionEffect>& options);

// The rows of the pool, rarity 1 first, and the effects that its options can get.
std::vector<const cRandomOptionData*> OptionPool(const DataTables& tables, int32_t pool);
std::vector<eEffectType> PoolEffects(const std::vector<const cRandomOptionData*>& pool);
// The effect columns of those effects, in the same order: the used columns of the first row that name an effect.
std::vector<size_t> PoolColumns(const std::vector<const cRandomOptionData*>& pool);

// Whether a re-roll may be asked: the owner is held, has an open slot that is not locked, and the price is held.
ErrorCode CheckReroll(const Asking& asking, const Account& account, const OptionOwner& owner);
// A re-roll whose new list the server has drawn: one option per open slot, the locked ones as they were. The price
// is taken by the locks before the change.
ErrorCode ApplyReroll(const Asking& asking, Account& account, const OptionOwner& owner,
                      const std::vector<OptionEffect>& rolled);
// A lock is a free toggle of the option at a position.
ErrorCode ApplyLock(const Asking& asking, Account& account, const OptionOwner& owner, int slot);

// The owner that each request names.
OptionOwner OwnerOf(const ReqEquipmentOptionChange& request);
OptionOwner OwnerOf(const ReqRingOptionChange& request);
OptionOwner OwnerOf(const ReqCostumeOptionChange& request);
OptionOwner OwnerOf(const ReqCompanionOptionChange& request);
OptionOwner OwnerOf(const ReqPetOptionChange& request);
OptionOwner OwnerOf(const ReqUpgradeDungeonItemOptionChange& request);
OptionOwner OwnerOf(const ReqResearchOptionChange& request);
OptionOwner OwnerOf(const ReqEquipmentOptionLock& request);
OptionOwner OwnerOf(const ReqRingOptionLock& request);
OptionOwner OwnerOf(const ReqCostumeOptionLock& request);
OptionOwner OwnerOf(const ReqCompanionOptionLock& request);
OptionOwner OwnerOf(const ReqPetOptionLock& request);
OptionOwner OwnerOf(const ReqUpgradeDungeonItemOptionLock& request);
OptionOwner OwnerOf(const ReqResearchOptionLock& request);

template <class Request>
concept OptionChangeRequest = requires(const Request& request, const typename Request::Reply& reply) {
  { OwnerOf(request) } -> std::same_as<OptionOwner>;
  reply.OptionEffect;
};
template <class Request>
concept OptionLockRequest = requires(const Request& request) {
  { OwnerOf(request) } -> std::same_as<OptionOwner>;
  request.OptionSlotIdx;
};

// The re-roll requests of every owner: the server draws the list and names it in its reply.
template <OptionChangeRequest Request>
ErrorCode Check(const Asking& asking, const Account& account, const Request& request) {
  return CheckReroll(asking, account, OwnerOf(request));
}
template <OptionChangeRequest Request>
ErrorCode Apply(const Asking& asking, Account& account, const Request& request, const typename Request::Reply& reply) {
  if (!reply.OptionEffect) return ErrorCode::InvalidRequest;
  return ApplyReroll(asking, account, OwnerOf(request), *reply.OptionEffect);
}

// The lock requests of every owner, which reach the account at once.
template <OptionLockRequest Request>
ErrorCode Apply(const Asking& asking, Account& account, const Request& request) {
  return ApplyLock(asking, account, OwnerOf(request), request.OptionSlotIdx);
}

}  // namespace rules
