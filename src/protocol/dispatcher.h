#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/step_order.h"
#include "protocol/connector.h"
#include "protocol/reply.h"

// A request that waits to go out. Its frame was built, and numbered, when it was queued.
struct SEND_QUEUE_DATA {
  int Packet_ID = 0;
  int TCP_ID = 0;
  std::vector<uint8_t> Send_Data;
  Delegate_RecvPacket RecvPacket_Del;
};

namespace protocol {

// What the game and the chat dispatcher share: the send queue, the callbacks that wait for replies, and a step
// each frame that handles one received frame and then sends one request.
class Dispatcher : public Component {
 public:
  // Drops everything queued, in flight or received, and starts an attempt; nothing while one is running.
  void Server_Connect();

  bool isConnecting() const { return Link().isConnecting; }
  CONNECT_STATE Connect_State() const;
  bool IsConnect() const { return Connect_State() == CONNECT_STATE::CONNECT; }
  int Send_Queue_Count_Return() const { return static_cast<int>(Send_Queue.size()); }

 protected:
  explicit Dispatcher(SERVER_KIND kind) : kind_(kind) {}

  int StepOrder() const override { return ::StepOrder(SceneStep::kConnections); }
  void OnUpdate() override;

  virtual void Init();
  virtual void Receive_Queue_Operation() = 0;
  virtual void Send_Queue_Operation() = 0;

  // Numbers the request and builds its frame, and gives its number. Without any session there is no number, and it
  // is dropped.
  std::optional<int> Send_Queue_Add(int pid, std::span<const uint8_t> body, Delegate_RecvPacket callback);

  // Takes the oldest request, sends it if the connection is up, and files its callback either way.
  std::optional<PacketHeader> SendOldest();

  // Calls and forgets the callback filed under the frame's request number, if there is one.
  void Delegate_RecvPacket_Call(const RecvPacket& packet);

  ServerLink& Link() const { return NEW_NETWORK_Script::Instance().Link(kind_); }

 private:
  const SERVER_KIND kind_;
  std::deque<SEND_QUEUE_DATA> Send_Queue;
  std::unordered_map<int, Delegate_RecvPacket> RecvPacket_Dic;
};

}  // namespace protocol
