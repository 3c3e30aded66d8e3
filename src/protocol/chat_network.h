#pragma once

#include "protocol/dispatcher.h"

// The one path to the chat server. It sends a request each frame without waiting for replies.
class NEW_CHAT_NETWORK_Script : public protocol::Dispatcher {
 public:
  static NEW_CHAT_NETWORK_Script& Instance();

  NEW_CHAT_NETWORK_Script() : Dispatcher(SERVER_KIND::CHAT) {}

  // `handler` gets the decoded reply, whatever its code, unless `owner` is gone by then.
  // While the connection is down the request is dropped without a trace.
  template <class Request, class Handler>
  void Send(const Request& request, Lifetime owner, Handler handler) {
    if (IsConnect()) Send_Data(request, owner, std::move(handler));
  }

  // Like `Send`, but queues the request connected or not.
  template <class Request, class Handler>
  void Send_Data(const Request& request, Lifetime owner, Handler handler) {
    Send_Data(Request::kId, request,
              protocol::WhileAlive(owner, protocol::OnReply<typename Request::Reply>(std::move(handler))));
  }

  // Queues any message under any number; `callback` gets the raw frame and may be empty.
  template <class Message>
  void Send_Data(ChatPacketId pid, const Message& message, Delegate_RecvPacket callback) {
    Send_Queue_Add(static_cast<int>(pid), ToMessagePack(message), std::move(callback));
  }

 private:
  void Receive_Queue_Operation() override;
  void Send_Queue_Operation() override { SendOldest(); }

  void Receive_Packet(const RecvPacket& packet);
};
