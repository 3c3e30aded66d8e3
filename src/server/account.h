#pragma once

#include "protocol/messages/account.h"

namespace server {

// All that the server knows of one player, stored under the account id. New fields go last.
struct Account {
  static constexpr char kKind[] = "account";

  RspEnterGame snapshot;
  int play_time_count = 0;
  FIELDS(snapshot, play_time_count)
};

}  // namespace server
