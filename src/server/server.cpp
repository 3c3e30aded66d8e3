/*
 * Runs the game and chat ports over one store, on the thread that calls Poll. The network side
 * fills the inbox; Poll takes the arrivals, passes requests through Serve and Transact to the
 * router, and then drops closed connections and sends what is due. Replies and pushes share each
 * connection's queue. Closing a connection only marks it, and the sweep in Poll removes it from
 * the list and from the count of its address.
 */
#include "server/server.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "base/log.h"
#include "foundation/tables/data_tables.h"
#include "server/accounts/directory.h"
#include "server/accounts/profiles.h"
#include "server/boot_files.h"
#include "server/guild/season.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

constexpr int kHoursAheadOfUtc = 9;
constexpr std::chrono::seconds kLongestSettle{30};

std::filesystem::path DatabaseFile(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  return directory / "accounts.sqlite";
}

}  // namespace

// The ports are opened last because the accept callback uses inbox_ and tcp_, which must exist by
// then. A client that connects before the handlers are added waits in the inbox until the first
// Poll.
Server::Server(Options options)
    : store(DatabaseFile(options.data_directory)),
      content(options.content_port),
      utc_now_(options.utc_now ? std::move(options.utc_now) : DateTime::SystemUtcNow),
      idle_timeout_(options.idle_timeout),
      connections_per_address_(options.connections_per_address),
      most_unsent_bytes_(options.most_unsent_bytes),
      random_(options.seed),
      game_port_(Listen(options.game_port, Service::Game)),
      chat_port_(Listen(options.chat_port, Service::Chat)) {
  IndexProfiles(store);
  if (store.NextNumber("recount of reported powers") == 1) RecountReportedPowers(store, Now());
  IndexNames(store);
  AddAllHandlers(router);
  PublishArchive(content, options.archive_directory);
  // The boot files carry both port numbers, which are known only after Listen, since port 0 picks
  // a free one.
  Announce(conditions);
}

// Stops the network before any member is destroyed, because its callback reaches inbox_ through
// `this`.
Server::~Server() { tcp_.Stop(); }

uint16_t Server::Listen(uint16_t port, Service service) {
  return tcp_.Listen(port, [this, service](auto socket) { inbox_.Accept(std::move(socket), service); });
}

bool Server::Poll() {
  std::vector<Inbox::Arrival> arrivals = inbox_.Take();
  // The order in which the two sockets were read is chance, and must not reach the seeded handlers.
  std::ranges::stable_sort(arrivals, {}, [](const auto& arrival) { return arrival.connection->session.service; });
  // The sort is stable, so within one service the order of arrival holds and a connection is
  // opened before its requests are served.
  for (const auto& [kind, connection, request] : arrivals) {
    if (kind == Inbox::Kind::Opened) Open(connection);
    // Open may just have closed this connection for exceeding the limit, and then its request is
    // dropped.
    if (kind == Inbox::Kind::Request && connection->IsOpen()) {
      Serve(*connection, request);
      Inbox::ReadNext(*connection);
    }
    if (kind == Inbox::Kind::Ended) connection->Close();
  }
  AdvanceGuildWorld(store, DataTables::BuiltIn(), Now());
  const bool closed_idle = CloseIdle();
  bool worked = !arrivals.empty() || closed_idle;
  // The one place that shrinks connections_, so closing inside a loop over it does not disturb the
  // loop. Open counted refused connections too, so each removal takes off exactly one; with a
  // limit of 64, the 65th is counted, closed and uncounted here.
  std::erase_if(connections_, [this](const auto& connection) {
    if (connection->IsOpen()) return false;
    if (--open_per_address_[connection->address] == 0) open_per_address_.erase(connection->address);
    return true;
  });

  const DateTime now = Now();
  for (const auto& connection : connections_) {
    worked |= connection->SendDue(now);
    if (connection->UnsentBytes() > most_unsent_bytes_) {
      LogWarning("Server: closing a connection that takes none of its replies");
      connection->Close();
      worked = true;
    }
  }
  return worked;
}

void Server::Open(const std::shared_ptr<Connection>& connection) {
  connections_.push_back(connection);
  if (++open_per_address_[connection->address] > connections_per_address_) {
    LogWarning("Server: refusing one connection too many from " + connection->address);
    connection->Close();
  }
}

// Measured on the connections' own clock, not on Now(), so a replaced utc_now does not make them
// idle. With 300 seconds, one heard exactly 300 seconds ago still stays.
bool Server::CloseIdle() {
  const auto heard_since = Connection::Clock::now() - idle_timeout_;
  bool closed = false;
  for (const auto& connection : connections_) {
    if (!connection->IsOpen() || connection->LastHeard() >= heard_since) continue;
    connection->Close();
    closed = true;
  }
  return closed;
}

void Server::Serve(Connection& connection, const RecvPacket& request) {
  ++request_counts_[request.Header.pid];
  const Fault fault = faults.Take(request.Header.pid);
  std::vector<Push> pushes;
  // An injected refusal skips the handler, while a dropped reply below does not: the handler has
  // run, its changes are committed and its pushes still go out.
  const Answer answer = fault.refusal ? Answer::Refused(*fault.refusal) : Transact(connection, request, pushes);
  if (!fault.drops_reply) {
    constexpr int kNeverAsked = 1 << 30;
    constexpr uint8_t kUnreadable[] = {0xc1};  // a byte that MessagePack never uses
    PacketHeader header = request.Header;
    // Flips bit 30, so the reply to tid 5 carries 1073741829, which matches no request with a
    // small number.
    if (fault.misnumbers_reply) header.tid ^= kNeverAsked;
    const std::span<const uint8_t> body = fault.garbles_reply ? std::span(kUnreadable) : std::span(answer.body);
    connection.Queue(Packet::Frame(header, body), Now() + fault.delay);
    connection.SendDue(Now());
  }
  for (const Push& push : pushes) Send(push);
}

Answer Server::Transact(Connection& connection, const RecvPacket& request, std::vector<Push>& pushes) {
  std::vector<const Session*> sessions;
  for (const auto& other : connections_) {
    if (other->IsOpen()) sessions.push_back(&other->session);
  }
  Context context{store, connection.session, conditions, Now(), random_, limits_, std::move(sessions), {}};
  Answer answer = router.Serve(context, request);
  // Pushes leave the context only on Success, so nobody hears of a change that was rolled back.
  // The handler's session replaces the whole old one, so the connection's address is put back
  // afterwards.
  if (answer.error == ErrorCode::Success) {
    connection.session = std::move(context.session);
    connection.session.address = connection.address;
    pushes = std::move(context.pushes);
  }
  return answer;
}

void Server::Settle(const platform::Services& client) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestSettle;
  while (true) {
    // The client is sampled before Poll, and quiet counts only if that Poll then finds nothing to
    // do. Otherwise work that Poll has just caused could be missed.
    const bool client_busy = client.IsBusy();
    const auto client_links = client.tcp.OpenLinks();
    const bool quiet = !client_busy && platform::AreLinksQuiet(client_links, tcp_.OpenLinks());
    const bool worked = Poll();
    if (quiet && !worked) return;
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("The server and its client never settled");
    if (!worked) std::this_thread::yield();
  }
}

std::string Server::ReadyLine() const {
  return nlohmann::ordered_json{{"content", content.Address()}, {"game", game_port_}, {"chat", chat_port_}}.dump();
}

// The day changes nine hours before UTC's: 20:00 UTC is 05:00 on the next day here.
DateTime Server::Now() const { return utc_now_().AddHours(kHoursAheadOfUtc); }

void Server::Announce(const Conditions& announced) {
  conditions = announced;
  PublishBootFiles(content, conditions, game_port_, chat_port_);
}

void Server::Cut(Service service) {
  for (const auto& connection : connections_) {
    if (connection->session.service == service) connection->Close();
  }
}

// Only queues the frame; the sending pass at the end of Poll moves it on.
void Server::Send(const Push& push) {
  for (const auto& connection : connections_) {
    if (connection->session.service == push.service && push.to(connection->session)) connection->Queue(push.frame, {});
  }
}

void Server::SendNotice(const RspNoticeMessage& notice) {
  Send(Push::Notice(notice, [](const Session&) { return true; }));
}

int Server::RequestCount(MessageId message) const {
  const auto found = request_counts_.find(message.number);
  return found == request_counts_.end() ? 0 : found->second;
}

}  // namespace server
