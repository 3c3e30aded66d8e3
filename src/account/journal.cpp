/*
 * Carries a copy of the account through three places: `unqueued_` until a request enters the
 * queue, `waiting_` until that request is answered, and `answered_` after a readable reply, until
 * the next answer. Putting a copy back empties all three, then restores the store and has the
 * stats, the quest display and the decks follow.
 */
#include "account/journal.h"

#include <utility>

#include "account/hooks.h"
#include "account/notifications.h"
#include "account/store.h"
#include "base/run_local.h"
#include "foundation/debug.h"
#include "protocol/messages/account.h"

namespace account {

Journal& Journal::instance() { return RunLocal<Journal>(); }

Journal::Change::Change() {
  if (Journal::instance().unqueued_) return;
  const Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  before_ = Before{store.Clone(), store};
}

void Journal::Change::Keep() {
  if (before_) Journal::instance().unqueued_ = std::move(before_);
}

void Journal::Queued(int tid) {
  if (!unqueued_) return;
  waiting_.push_back({tid, std::move(*unqueued_)});
  unqueued_.reset();
}

void Journal::Answered(int tid, bool readable) {
  answered_.reset();
  std::optional<Before> before;
  // Entries leave from the front, which relies on rising numbers. With 4 and 6 waiting, an answer
  // to 5 drops 4 and finds no copy, so nothing is put back for it.
  while (!waiting_.empty() && waiting_.front().tid <= tid) {
    if (waiting_.front().tid == tid) before = std::move(waiting_.front().before);
    waiting_.pop_front();
  }
  if (!before) return;
  if (readable) {
    answered_ = std::move(before);
    return;
  }
  PutBack(std::move(*before));
}

void Journal::PutBackAnswered() {
  if (answered_) PutBack(*std::exchange(answered_, std::nullopt));
}

void Journal::Dropped() {
  // A change that no request has taken over yet goes out on the new connection.
  if (!waiting_.empty()) PutBack(std::move(waiting_.front().before));
}

void Journal::Clear() {
  unqueued_.reset();
  waiting_.clear();
  answered_.reset();
}

// Taken by value because `Clear` destroys the places that the copy may come from.
void Journal::PutBack(Before before) {
  Clear();
  Debug::LogWarning("The changes made ahead of the server are put back");
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  store.Adopt(before.account.Snapshot());
  static_cast<rules::QuestLists&>(store) = std::move(before.quests);
  hooks::stats::All_Status_Set();
  hooks::hud::Quest_Update();
  notify::DecksPutBack(store.NowDungeonModeType);
}

}  // namespace account
