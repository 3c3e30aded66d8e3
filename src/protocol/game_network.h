#pragma once

#include "protocol/dispatcher.h"

namespace account::detail {
template <class Request, class... Handler>
void SendAsked(const Request& request, Handler&&... handler);
}
struct GameNetworkForTests;

// The connection to the game server. A request goes out only when the one before it has been answered.
//
// Only the request path of account/ask.h sends on it, so that every request passes its rule and is counted: the
// sends are private, and a screen that tries one does not compile. Tests that put a request to the server past the
// path define `GameNetworkForTests`.
//
// Requests are encoded at once and queued whether or not the connection is up. Reconnecting drops them, and
// their handlers are then never called.
class NEW_GAME_NETWORK_Script : public protocol::Dispatcher {
 public:
  static NEW_GAME_NETWORK_Script& Instance();

  NEW_GAME_NETWORK_Script() : Dispatcher(SERVER_KIND::GAME) {}

 private:
  template <class Request, class... Handler>
  friend void account::detail::SendAsked(const Request& request, Handler&&... handler);
  friend struct GameNetworkForTests;

  // `handler` gets the decoded reply, whatever its code, unless `owner` is gone by then.
  template <class Request, class Handler>
  void Send(const Request& request, Lifetime owner, Handler handler) {
    using Reply = typename Request::Reply;
    Send_Data(Request::kId, request,
              protocol::OnReply<Reply>([owner = std::move(owner), handler = std::move(handler)](const Reply& reply) {
                if (owner.alive()) handler(reply);
              }));
  }

  // For a handler that must run even if the asking screen has closed. It may hold no plain pointer to one.
  template <class Request, class Handler>
  void Send(const Request& request, Handler handler) {
    Send_Data(Request::kId, request, protocol::OnReply<typename Request::Reply>(std::move(handler)));
  }

  // For a change that is already made locally: a refusal opens the error notice.
  template <class Request>
  void Send(const Request& request) {
    Send(request, &protocol::ShowRefusal);
  }

  // Queues any message under any number; `callback` gets the raw frame and may be empty.
  template <class Message>
  void Send_Data(PacketId pid, const Message& message, Delegate_RecvPacket callback) {
    Queue(pid, ToMessagePack(message), std::move(callback));
  }

  void OnCreate() override;
  void Init() override;
  void Receive_Queue_Operation() override;
  void Send_Queue_Operation() override;

  void Queue(PacketId pid, std::span<const uint8_t> body, Delegate_RecvPacket callback);
  void Receive_Packet(const RecvPacket& packet);
  void ReceivePushes(const std::vector<RecvPacket>& packets);
  void ActOnPush(NotiType kind, const std::string& message);
  void Send_GameNotice();

  // The number of the request that went out and waits for its reply.
  std::optional<int> awaiting_;
};
