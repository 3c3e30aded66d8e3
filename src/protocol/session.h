#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/tcp.h"
#include "protocol/frame_reader.h"

enum class CONNECT_STATE { CONNECT, DISCONNECT };

// One connection to the game server or the chat server. It ends at its first failure and is never reopened.
class NEW_SESSION_Script : public std::enable_shared_from_this<NEW_SESSION_Script> {
 public:
  using ReceivePacketCallback = std::function<void(RecvPacket)>;

  // Either callback may be called on the socket's worker thread; `on_lost` is called once.
  NEW_SESSION_Script(std::shared_ptr<platform::TcpSocket> socket, int first_request_number,
                     ReceivePacketCallback on_packet, std::function<void()> on_lost);

  // Arms the next receive. Called once from outside; from then on each receive arms its successor.
  void OnReceive_Init();

  // Sends a whole frame after those handed over before. The name and the number serve the log.
  void RegSend(std::string_view packet_name, int tid, std::vector<uint8_t> frame);

  // Safe in any state and from any thread.
  void Disconnect();

  CONNECT_STATE Connect_State() const { return state_; }

  // The number that the next queued request will carry. Main thread only.
  int TCP_ID() const { return static_cast<int>(request_number_); }
  void TCP_ID_Add() { ++request_number_; }

  // Frames handed to the socket, and frames handed to the dispatcher.
  int64_t FramesSent() const { return frames_sent_; }
  int64_t FramesReceived() const { return frames_received_; }

 private:
  void Receive_Completed(std::error_code error, size_t byte_count);
  void Send_Completed(std::error_code error);

  const std::shared_ptr<platform::TcpSocket> Session_Socket;
  const ReceivePacketCallback OnRecvPacket;
  const std::function<void()> on_lost_;
  FrameReader reader_;
  uint32_t request_number_;  // unsigned, so that it may wrap
  std::atomic<CONNECT_STATE> state_ = CONNECT_STATE::CONNECT;
  std::atomic<int64_t> frames_sent_ = 0;
  std::atomic<int64_t> frames_received_ = 0;
};
