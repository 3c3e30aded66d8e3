/*
 * Plays the remote side of a TCP connection on the loopback interface, so that a client under test
 * talks to a real socket. Constructing it opens the listener and makes `port()` valid; after the
 * client connects, `Accept` must run before frames can be read or written. Accepting and reading
 * share one wait of at most 20 seconds and throw `std::runtime_error` when it runs out, so a stuck
 * client fails the test instead of hanging it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <span>
#include <stdexcept>

#include "hex.h"
#include "protocol/packet.h"

// The far end of a connection, worked by the test one blocking call at a time.
class ScriptedPeer {
 public:
  ScriptedPeer() {
    // The port is left at zero, so the system picks a free one and `getsockname` below reads it
    // back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    Check(bind(listener_, generic, size) == 0 && listen(listener_, 4) == 0, "listen");
    getsockname(listener_, generic, &size);
    port_ = ntohs(address.sin_port);
  }
  ScriptedPeer(const ScriptedPeer&) = delete;
  ~ScriptedPeer() {
    HangUp();
    close(listener_);
  }

  int port() const { return port_; }

  void Accept() {
    // One connection is held at a time, so a reconnecting client replaces the earlier one.
    HangUp();
    AwaitInput(listener_);
    connection_ = accept(listener_, nullptr, nullptr);
    const int on = 1;
    setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }

  void HangUp() {
    if (connection_ >= 0) close(connection_);
    connection_ = -1;
  }

  // The client may close before all of it is written; the tests judge by what arrived.
  void Write(std::span<const uint8_t> bytes) const { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // Whether bytes from the client wait to be read, within `patience_ms`.
  bool HasInput(int patience_ms) const {
    // Without a connection the descriptor is -1, which `poll` skips, so the answer is false after
    // the full wait.
    pollfd watch{.fd = connection_, .events = POLLIN};
    return poll(&watch, 1, patience_ms) == 1;
  }

  RecvPacket ReadFrame() const {
    const Bytes head = Read(PacketDefine::HeaderSize);
    const auto header = PacketHeader::Unpack(std::span(head).first<PacketDefine::HeaderSize>());
    // The size in the header counts the header too: a size of 14 leaves a body of 2 bytes after
    // the 12 of the header.
    return {header, Read(static_cast<size_t>(header.size - PacketDefine::HeaderSize))};
  }

 private:
  static void Check(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error("the peer could not " + what);
  }

  static void AwaitInput(int descriptor) {
    constexpr int kPatienceMs = 20'000;
    pollfd watch{.fd = descriptor, .events = POLLIN};
    Check(poll(&watch, 1, kPatienceMs) == 1, "wait any longer");
  }

  Bytes Read(size_t count) const {
    Bytes bytes(count);
    AwaitInput(connection_);
    // TCP may split a frame, so `MSG_WAITALL` gathers the pieces; a shorter count means that the
    // client closed or the read failed.
    Check(recv(connection_, bytes.data(), count, MSG_WAITALL) == static_cast<ssize_t>(count), "read");
    return bytes;
  }

  const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int connection_ = -1;
  int port_ = 0;
};
