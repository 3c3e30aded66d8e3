// The client's account layer against the real server, over sockets and on the game's own tables.
#pragma once

#include "account/data_model_manager.h"
#include "engine/scene/engine.h"
#include "protocol/game_network.h"
#include "server/test_server.h"

namespace live {

// Lets `frames` quarter seconds pass on both sides.
inline void Run(server::TestServer& host, Engine& engine, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    host.Settle();
    host.client.Pump();
    engine.RunFrame(0.25);
    host.utc_now = host.utc_now.AddSeconds(0.25);
  }
}

// Connects, logs "guest" in and enters the game, with time for each reply.
inline void Enter(server::TestServer& host, Engine& engine, int frames) {
  DataModelManager& hub = DataModelManager::Instance();
  NEW_NETWORK_Script::Instance().Game_Server_IP = "127.0.0.1";
  NEW_NETWORK_Script::Instance().Game_Server_Port = host->game_port();
  NEW_GAME_NETWORK_Script::Instance().Server_Connect();
  hub.InitData();
  Run(host, engine, frames);
  hub.SendLogin("guest");
  Run(host, engine, frames);
  hub.SendEnterGame({}, true);
  Run(host, engine, frames);
}

}  // namespace live
