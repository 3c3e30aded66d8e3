#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

struct IpAddress {
  std::string text;
  bool is_v4 = true;
};

// Blocks until the resolver answers. Throws std::system_error for an unknown host.
std::vector<IpAddress> ResolveHost(const std::string& host);

// One connected stream. Any thread may call it; completions run on the worker thread of its
// TcpService, never inside the call that asked for them.
class TcpSocket {
 public:
  using ReceiveHandler = std::function<void(std::error_code error, size_t byte_count)>;
  using SendHandler = std::function<void(std::error_code error)>;

  virtual ~TcpSocket() = default;

  // One receive at a time; `into` must stay valid while `done` exists. The end of the stream is an
  // error, and an empty `into` completes with no bytes.
  virtual void Receive(std::span<uint8_t> into, ReceiveHandler done) = 0;
  // Completes once bytes can be received, without taking any, so that an idle stream needs no buffer.
  virtual void AwaitBytes(std::function<void(std::error_code error)> done) = 0;
  // Sends go out whole and in the order of the calls.
  virtual void Send(std::vector<uint8_t> bytes, SendHandler done = {}) = 0;
  // Shuts both directions down. Outstanding operations complete with an error.
  virtual void Close() = 0;
  // The address of the other end, such as "127.0.0.1".
  virtual std::string PeerAddress() const = 0;
};

// What one end of an open connection has handed to Send, and what its receive handlers have finished with.
struct LinkTraffic {
  uint16_t local_port = 0;
  uint16_t remote_port = 0;
  uint64_t sent = 0;
  uint64_t received = 0;
};

// True when both sides know the same connections and each has dealt with all that the other sent.
// Take the snapshot of the side that only answers last.
bool AreLinksQuiet(const std::vector<LinkTraffic>& one_side, const std::vector<LinkTraffic>& other_side);

// Makes TCP connections and runs all their completions, one at a time, on a worker thread.
class TcpService {
 public:
  // The socket is null exactly when there is an error.
  using ConnectHandler = std::function<void(std::error_code error, std::shared_ptr<TcpSocket> socket)>;
  using AcceptHandler = std::function<void(std::shared_ptr<TcpSocket> socket)>;

  TcpService();
  ~TcpService();

  // Throws std::system_error for an address or a port that is not valid.
  void Connect(const IpAddress& address, int port, ConnectHandler done);
  // Listens on the loopback address and returns the port; 0 picks a free one. Throws std::system_error.
  uint16_t Listen(uint16_t port, AcceptHandler accepted);

  // Closes every socket and ends the worker; no handler runs afterwards. Sockets may outlive the service.
  void Stop();

  bool IsConnecting() const;
  std::vector<LinkTraffic> OpenLinks() const;

 private:
  struct Core;
  class Stream;
  class Listener;

  std::shared_ptr<Core> core_;
};

}  // namespace platform
