/*
 * Runs the real account client in a test against a peer on localhost, with the test writing each
 * reply. A test starts a request through the hub or a model. Answer then runs a frame to send it,
 * reads it from the peer, writes the reply and runs another frame to handle it. Construction only
 * connects, so LogIn and Enter must follow, in that order, before the account holds the snapshot.
 * The network, hub, store and tables are process-wide instances, so their state outlives one
 * fixture.
 */
#pragma once

#include <chrono>
#include <thread>

#include "account/data_model_manager.h"
#include "account/store.h"
#include "engine/scene/engine.h"
#include "protocol/game_network.h"
#include "protocol/hooks.h"
#include "protocol/messages/all.h"
#include "protocol/scripted_peer.h"
#include "rules/small_world.h"

// The account layer on small tables, connected to a peer whose replies the test writes.
class ScriptedGame : public testing::Test, public Tracked {
 protected:
  ScriptedGame() {
    DataTables::SetInstance(std::make_shared<const DataTables>(SmallTables()));
    protocol::hooks::popups::ErrorNotice.Bind(this, [this](ErrorCode code) {
      if (code != ErrorCode::Success) refusals.push_back(code);
    });
    network.Game_Server_IP = "localhost";
    network.Game_Server_Port = peer.port();
    Connect();
    // Equal to the engine's virtual start, so the server and device clocks agree on entering.
    snapshot.ServerTime = DateTime(2030, 5, 15, 12);
    *snapshot.MainStageData = {.IsBreakThrough = true, .LastPlayId = 21, .MaxClearId = 20};
  }

  // Drops whatever is queued or waits for its reply.
  void Connect() {
    game.Server_Connect();
    peer.Accept();
    WaitUntil([this] { return !game.isConnecting(); });
  }

  void Run(double seconds) {
    constexpr int kFramesPerSecond = 50;
    // A part of a frame counts as a whole one: 0.05 seconds gives 2.5, so three frames run.
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) engine.RunFrame(1.0 / kFramesPerSecond);
  }

  // Expects the next request to be of this kind, and lets the client handle `reply`.
  template <class Request>
  Request Answer(const typename Request::Reply& reply = {}) {
    return AnswerOn<Request>(peer, *network.Game_Session_Sript(), reply);
  }

  template <class Request>
  Request AnswerOn(const ScriptedPeer& server, const NEW_SESSION_Script& session,
                   const typename Request::Reply& reply) {
    engine.RunFrame();
    const RecvPacket request = server.ReadFrame();
    EXPECT_EQ(request.Header.pid, ToInt(Request::kId));
    // Read before the reply is written; read later, the count might already include it and the
    // wait would never end.
    const int64_t received = session.FramesReceived();
    server.Write(Packet::MakePacket(request.Header, reply));
    WaitUntil([&] { return session.FramesReceived() > received; });
    engine.RunFrame();
    return FromMessagePack<Request>(request.Body);
  }

  template <class Request>
  void Refuse(ErrorCode code = ErrorCode::InvalidRequest) {
    typename Request::Reply reply;
    reply.Error = code;
    Answer<Request>(reply);
  }

  void LogIn() {
    hub.SendLogin("guest");
    RspLogin reply;
    reply.AccId = 7;
    Answer<ReqLogin>(reply);
  }

  void Enter() {
    hub.SendEnterGame({}, false);
    // Changes a test makes to the snapshot count only if made before this call.
    Answer<ReqEnterGame>(snapshot);
  }

  void ChangeTables(const std::function<void(DataTables&)>& change) {
    // The shared tables are const, so a copy is changed and then put in their place.
    DataTables tables = DataTables::instance();
    change(tables);
    DataTables::SetInstance(std::make_shared<const DataTables>(tables));
  }

  bool IsIdle() const { return game.Send_Queue_Count_Return() == 0 && !hub.isSendGame; }

  ScriptedPeer peer;
  Engine engine{{.virtual_start = DateTime(2030, 5, 15, 12)}};  // the device clock moves only with the frames
  NEW_NETWORK_Script& network = NEW_NETWORK_Script::Instance();
  NEW_GAME_NETWORK_Script& game = NEW_GAME_NETWORK_Script::Instance();
  DataModelManager& hub = DataModelManager::Instance();
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  RspEnterGame snapshot;
  std::vector<ErrorCode> refusals;

  static void WaitUntil(const std::function<bool()>& condition) {
    // Measured in real time, because the engine's clock stands still while no frame runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
};
