// Puts a request to the game server past the request path, as the server's side of a test does: the reply is the
// server's own answer, with no rule applied on the client and nothing counted as asked.
#pragma once

#include <utility>

#include "protocol/game_network.h"

struct GameNetworkForTests {
  template <class Request, class... Handler>
  static void Send(const Request& request, Handler&&... handler) {
    NEW_GAME_NETWORK_Script::Instance().Send(request, std::forward<Handler>(handler)...);
  }
};
