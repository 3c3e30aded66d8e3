/*
 * Sends re-rolls and lock toggles for random options and keeps a list of the re-rolls in flight.
 * `AskReroll` adds an entry before it asks, and a token held by the reply handler takes it out
 * again. The price check and the refusal of locks both read that list, so an entry left behind
 * would go on counting against both.
 */
#include "account/random_options.h"

#include <algorithm>
#include <memory>

#include "rules/amounts.h"

namespace account {
namespace {

using rules::OptionOwner;
using enum rules::OptionOwnerKind;

struct Awaited {
  OptionOwner owner;
  eItemType currency{};
  int64_t price = 0;
};

// The re-rolls in flight. Entering the game again drops their replies, and with them the tokens that hold them here.
std::vector<std::shared_ptr<Awaited>>& InFlight() {
  static std::vector<std::shared_ptr<Awaited>> awaited;
  return awaited;
}

// Leaves the list when its reply has come or will never come.
struct AwaitToken {
  std::shared_ptr<Awaited> entry;
  // Runs when the last handler copy that holds the token is destroyed, so a dropped reply clears
  // its entry too.
  ~AwaitToken() { Release(); }
  void Release() {
    if (!entry) return;
    // Compares pointers, so of two re-rolls with the same owner and price only this one goes.
    std::erase(InFlight(), entry);
    entry.reset();
  }
};

int64_t PriceAwaited(eItemType currency) {
  int64_t total = 0;
  for (const auto& entry : InFlight()) {
    // Other currencies are skipped, since their prices draw on a different stock.
    if (entry->currency == currency) rules::AddSaturating(total, entry->price);
  }
  return total;
}

// The re-roll request that names the owner, handed to `ask`.
template <class Ask>
ErrorCode WithReroll(const OptionOwner& owner, Ask ask) {
  switch (owner.kind) {
    case Equipment:
      return ask(ReqEquipmentOptionChange{owner.item});
    case Ring:
      return ask(ReqRingOptionChange{owner.item});
    case Costume:
      return ask(ReqCostumeOptionChange{owner.item});
    case Companion:
      return ask(ReqCompanionOptionChange{owner.companion});
    case Pet:
      return ask(ReqPetOptionChange{owner.item});
    case UpgradeDungeonItem:
      return ask(ReqUpgradeDungeonItemOptionChange{owner.item});
    case Research:
      return ask(ReqResearchOptionChange{owner.research, owner.deck});
  }
  // Reached only by a kind outside the cases, for which nothing is asked.
  return ErrorCode::InvalidRequest;
}

template <class Ask>
ErrorCode WithLock(const OptionOwner& owner, int slot, Ask ask) {
  switch (owner.kind) {
    case Equipment:
      return ask(ReqEquipmentOptionLock{owner.item, slot});
    case Ring:
      return ask(ReqRingOptionLock{owner.item, slot});
    case Costume:
      return ask(ReqCostumeOptionLock{owner.item, slot});
    case Companion:
      return ask(ReqCompanionOptionLock{owner.companion, slot});
    case Pet:
      return ask(ReqPetOptionLock{owner.item, slot});
    case UpgradeDungeonItem:
      return ask(ReqUpgradeDungeonItemOptionLock{owner.item, slot});
    case Research:
      return ask(ReqResearchOptionLock{owner.research, owner.deck, slot});
  }
  return ErrorCode::InvalidRequest;
}

}  // namespace

ErrorCode AskReroll(const OptionOwner& owner, Settled settled) {
  const Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  if (const ErrorCode refused = rules::CheckReroll(Asking(), store, owner); refused != ErrorCode::Success) {
    return refused;
  }
  // `CheckReroll` must come first, as both lookups here are dereferenced on the strength of it.
  const rules::OptionCost cost = *rules::CostOf(Asking().tables, owner);
  const int64_t price = rules::RerollPrice(cost, *rules::OptionsOf(store, owner));
  int64_t total = PriceAwaited(cost.currency);
  rules::AddSaturating(total, price);
  // With two re-rolls awaited at 30 each and a third priced at 30, the account must be able to pay
  // 90.
  if (!rules::CanAfford(store, cost.currency, total)) return ErrorCode::NotEnoughResource;

  auto token = std::make_shared<AwaitToken>(std::make_shared<Awaited>(owner, cost.currency, price));
  InFlight().push_back(token->entry);
  const ErrorCode verdict = WithReroll(owner, [&](const auto& request) {
    return AskThenApply(request, [token, settled](ErrorCode result, const rules::Paid& paid) {
      // Released first, so that `settled` can ask for the next re-roll or a lock without this one
      // still counting.
      token->Release();
      if (settled) settled(result, paid);
    });
  });
  // No reply is awaited after a refusal, so the price stops counting at once.
  if (verdict != ErrorCode::Success) token->Release();
  return verdict;
}

ErrorCode AskLock(const OptionOwner& owner, int slot) {
  if (RerollsAwaited(owner) > 0) return ErrorCode::InvalidRequest;
  return WithLock(owner, slot, [](const auto& request) { return Ask(request); });
}

int RerollsAwaited(const OptionOwner& owner) {
  return static_cast<int>(std::ranges::count_if(InFlight(), [&](const auto& entry) { return entry->owner == owner; }));
}

}  // namespace account
