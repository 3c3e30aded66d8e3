// What the client changed ahead of the server's answer, so that a reply that cannot be read, or never comes, leaves
// the account as it was before the request.
//
// A change that a rule makes at once (`account::ApplyOnly`) keeps the account as it was; the next request to go into
// the game queue takes it over, as the steps of a held button belong to the one request that they end in. A sound
// reply to that request forgets it. An unreadable one puts the account back, together with every later change made
// ahead, since each of those was made on top of it; the notice of the unreadable reply then loads the server's
// account. A new connection, which drops the requests that waited for their replies, puts back the oldest of them.
// A reply handler may put the account back the same way when the server refuses what was applied ahead
// (`PutBackAnswered`).
#pragma once

#include <deque>
#include <optional>

#include "rules/account.h"
#include "rules/quest_state.h"

namespace account {

class Journal {
  struct Before {
    rules::Account account;
    rules::QuestLists quests;
  };

 public:
  static Journal& instance();

  // Held while a rule changes the store ahead of the server. It copies the account unless a change that no request
  // has yet taken over is kept already, and keeps the copy once `Keep` says that the change was made.
  class Change {
   public:
    Change();
    void Keep();

   private:
    std::optional<Before> before_;
  };

  // The game queue took request `tid`, which has a reply to wait for.
  void Queued(int tid);
  // The reply to `tid` came, readable or not. The account as it was before `tid` stays at hand while its handler runs.
  void Answered(int tid, bool readable);
  // For the handler of a refusal: puts the account back as it was before the request just answered, with every later
  // change made ahead, as for an unreadable reply; the refusal's notice then loads the server's account.
  void PutBackAnswered();
  // A new connection has dropped every request that waited for its reply.
  void Dropped();
  // Entering the game has replaced the account.
  void Clear();

  bool empty() const { return !unqueued_ && waiting_.empty(); }

 private:
  struct Entry {
    int tid = 0;
    Before before;
  };

  void PutBack(Before before);

  std::optional<Before> unqueued_;
  std::deque<Entry> waiting_;
  std::optional<Before> answered_;
};

}  // namespace account
