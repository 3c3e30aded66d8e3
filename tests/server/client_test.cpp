/*
 * Runs the client engine against a test server in one process, to check that settings saved while
 * connected reach the server and that a save after the cut queues nothing.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "foundation/save_data.h"
#include "protocol/game_network.h"
#include "server/test_server.h"

namespace server {
namespace {

TEST(RealClient, UploadsItsConfigurationOnlyWhileConnected) {
  TestServer host;
  Engine engine;
  // Server and client take turns, so a message and its answer can both pass within five rounds.
  const auto run_frames = [&] {
    for (int frame = 0; frame < 5; ++frame) {
      host.Settle();
      engine.RunFrame();
    }
  };
  auto& network = NEW_GAME_NETWORK_Script::Instance();
  NEW_NETWORK_Script::Instance().Game_Server_IP = "127.0.0.1";
  NEW_NETWORK_Script::Instance().Game_Server_Port = host->game_port();
  network.Server_Connect();
  run_frames();

  SaveData_Script::End_AD_Tutorial();
  SaveData_Script::End_GuideQuest(7);
  run_frames();
  EXPECT_EQ(host->RequestCount(PacketId::SaveData), 2);

  host->Cut(Service::Game);
  // Gives the client frames to notice the cut before it saves.
  run_frames();
  SaveData_Script::Save(false);
  EXPECT_EQ(network.Send_Queue_Count_Return(), 0);
}

}  // namespace
}  // namespace server
