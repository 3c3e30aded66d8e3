/*
 * Runs one socket's receive loop and hands on the frames it yields. Each completed receive feeds
 * `reader_`, which calls back with the frames, and then arms the next receive. Failures on either
 * the sending or the receiving side end in `Disconnect`, which also stops the loop through
 * `state_`.
 */
#include "protocol/session.h"

#include <utility>

#include "foundation/debug.h"

// The cast keeps the bits of a negative number: -1 becomes 4294967295, and the next increment
// gives 0.
NEW_SESSION_Script::NEW_SESSION_Script(std::shared_ptr<platform::TcpSocket> socket, int first_request_number,
                                       ReceivePacketCallback on_packet, std::function<void()> on_lost)
    : Session_Socket(std::move(socket)),
      OnRecvPacket(std::move(on_packet)),
      on_lost_(std::move(on_lost)),
      request_number_(static_cast<uint32_t>(first_request_number)) {}

void NEW_SESSION_Script::OnReceive_Init() {
  // This is what ends the loop: `Receive_Completed` calls here even after its own catch block has
  // disconnected.
  if (state_ == CONNECT_STATE::DISCONNECT) return;
  try {
    // The bound shared pointer keeps the session, and `reader_` with it, alive for as long as the
    // handler exists.
    Session_Socket->Receive(reader_.Space(),
                            std::bind_front(&NEW_SESSION_Script::Receive_Completed, shared_from_this()));
  } catch (const std::exception& error) {
    Debug::LogFormat("OnReceive_Init() : {0}", error.what());
    Disconnect();
  }
}

void NEW_SESSION_Script::Receive_Completed(std::error_code error, size_t byte_count) {
  // Bytes that were under way when the session was closed must not reach the next session's queue.
  if (error || byte_count == 0 || state_ == CONNECT_STATE::DISCONNECT) {
    Disconnect();
    return;
  }
  try {
    reader_.OnReceived(byte_count, [this](RecvPacket packet) {
      OnRecvPacket(std::move(packet));
      // Counted after the callback returns, so a frame whose callback throws is not included.
      ++frames_received_;
    });
  } catch (const std::exception& failure) {
    Debug::LogFormat("OnReceive() : {0}", failure.what());
    Disconnect();
  }
  OnReceive_Init();
}

void NEW_SESSION_Script::RegSend(std::string_view packet_name, int tid, std::vector<uint8_t> frame) {
  Debug::LogFormat("보낸 데이터 pid = {0}, TCP_ID = {1}", packet_name, tid);
  try {
    Session_Socket->Send(std::move(frame), std::bind_front(&NEW_SESSION_Script::Send_Completed, shared_from_this()));
    ++frames_sent_;
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("보낸 데이터 실패 pid = {0}, TCP_ID = {1}, ex.Message = {2}", packet_name, tid, error.what());
    Disconnect();
  }
}

void NEW_SESSION_Script::Send_Completed(std::error_code error) {
  if (!error) return;
  Debug::LogErrorFormat("보내기 완료 호출 실패!!! Send_Completed() SocketError = {0}", error.message());
  Disconnect();
}

void NEW_SESSION_Script::Disconnect() {
  // The exchange lets one caller through when several threads fail at once, so the loss is
  // reported once. A deliberate call reports it too.
  if (state_.exchange(CONNECT_STATE::DISCONNECT) == CONNECT_STATE::DISCONNECT) return;
  // Comes before the close, so the owner hears of the loss even if closing throws.
  on_lost_();
  try {
    Session_Socket->Close();
  } catch (const std::exception& error) {
    Debug::LogFormat("Disconnect() : {0}", error.what());
  }
}
