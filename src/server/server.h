#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content_archive.h"
#include "platform/services.h"
#include "server/connection.h"
#include "server/content_host.h"
#include "server/faults.h"
#include "server/rate_limit.h"
#include "server/router.h"

namespace server {

struct Options {
  std::filesystem::path data_directory;
  std::filesystem::path archive_directory = ContentArchive::PackedDirectory();
  uint16_t content_port = 0;  // 0 picks a free port
  uint16_t game_port = 0;
  uint16_t chat_port = 0;
  uint64_t seed = 0;
  std::function<DateTime()> utc_now;  // empty for the system's clock
  // Clients ping every half minute in the game and every minute in chat, so a connection silent for this long is gone.
  std::chrono::seconds idle_timeout{300};
  int connections_per_address = 64;
  // A connection whose replies the peer does not take is closed beyond this.
  size_t most_unsent_bytes = 1 << 20;
};

// The local stand-in for the content, game and chat servers, on the loopback address.
//
// Other threads only move bytes. Requests are served, and the clock is read, inside Poll, so the
// server belongs to one thread and may share it with a client.
class Server {
 public:
  explicit Server(Options options);
  ~Server();

  // Serves what has arrived and sends what is due. Returns whether there was anything to do.
  bool Poll();
  void WaitForRequests(std::chrono::milliseconds longest) { inbox_.Wait(longest); }
  // Polls until nothing is under way between the server and its only client, so that a run on a virtual
  // clock does not depend on real timing. Delayed replies are not waited for. Throws after 30 real seconds.
  void Settle(const platform::Services& client);

  // One line of JSON with the content address and the two ports.
  std::string ReadyLine() const;
  uint16_t game_port() const { return game_port_; }
  uint16_t chat_port() const { return chat_port_; }
  // The server's clock: UTC+9.
  DateTime Now() const;

  // What the handlers go by from now on, and what the boot files say.
  void Announce(const Conditions& announced);
  void Cut(Service service);
  void Send(const Push& push);
  void SendNotice(const RspNoticeMessage& notice);
  int RequestCount(MessageId message) const;

  Conditions conditions;  // changed directly, the boot files do not follow
  Faults faults;
  Router router;
  Store store;
  ContentHost content;

 private:
  void Open(const std::shared_ptr<Connection>& connection);
  bool CloseIdle();
  void Serve(Connection& connection, const RecvPacket& request);
  Answer Transact(Connection& connection, const RecvPacket& request, std::vector<Push>& pushes);
  uint16_t Listen(uint16_t port, Service service);

  std::function<DateTime()> utc_now_;
  std::chrono::seconds idle_timeout_;
  int connections_per_address_;
  size_t most_unsent_bytes_;
  Random random_;
  Limits limits_;
  std::map<int, int> request_counts_;
  std::vector<std::shared_ptr<Connection>> connections_;
  std::map<std::string, int> open_per_address_;
  Inbox inbox_;
  platform::TcpService tcp_;
  uint16_t game_port_;
  uint16_t chat_port_;
};

}  // namespace server
