#pragma once

#include <functional>
#include <string>

#include "protocol/messages/all.h"
#include "rules/record_search.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace server {

// One seeded account on a server of its own, which the test plays over `game`.
struct SeededPlayer {
  // Seeds the account under the login "guest", logs in and enters the game.
  RspEnterGame Enter(Progress progress) {
    id = SeedAccount(*host.server, "guest", progress);
    ticket = game.Ask(ReqLogin{.Uid = "guest"}).ChatTicket;
    return game.Ask(ReqEnterGame{});
  }
  // A late account that holds tickets for many arena fights.
  void EnterTheArena() {
    Enter(Progress::Late);
    Hold(eItemType::IT_ArenaEntryTicket, 200);
  }
  rules::Account Stored() { return rules::Account(*ReadSnapshot(*host.server, id)); }
  // An edit of the stored account, which the client sees once it enters again.
  void Edit(const std::function<void(rules::Account&)>& edit) {
    EditAccount(*host.server, id, edit);
    game.Ask(ReqEnterGame{});
  }
  void Hold(eItemType item, int64_t amount) {
    Edit([&](rules::Account& account) { rules::FindOrAddItem(account.CommonItemData, item)->Amount = amount; });
  }

  const DataTables& tables = DataTables::BuiltIn();
  TestServer host;
  TestConnection game{host};
  uint64_t id = 0;
  std::string ticket;  // for the chat logins
};

}  // namespace server
