#include "server/server.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "server/boot_files.h"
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

Server::Server(Options options)
    : store(DatabaseFile(options.data_directory)),
      content(options.content_port),
      utc_now_(options.utc_now ? std::move(options.utc_now) : DateTime::SystemUtcNow),
      random_(options.seed),
      game_port_(Listen(options.game_port, Service::Game)),
      chat_port_(Listen(options.chat_port, Service::Chat)) {
  AddAllHandlers(router);
  PublishArchive(content, options.archive_directory);
  Announce(conditions);
}

Server::~Server() { tcp_.Stop(); }

uint16_t Server::Listen(uint16_t port, Service service) {
  return tcp_.Listen(port, [this, service](auto socket) { inbox_.Accept(std::move(socket), service); });
}

bool Server::Poll() {
  std::vector<Inbox::Arrival> arrivals = inbox_.Take();
  // The order in which the two sockets were read is chance, and must not reach the seeded handlers.
  std::ranges::stable_sort(arrivals, {}, [](const auto& arrival) { return arrival.connection->session.service; });
  for (const auto& [kind, connection, request] : arrivals) {
    if (kind == Inbox::Kind::Opened) connections_.push_back(connection);
    if (kind == Inbox::Kind::Request && connection->IsOpen()) Serve(*connection, request);
    if (kind == Inbox::Kind::Ended) connection->Close();
  }
  std::erase_if(connections_, [](const auto& connection) { return !connection->IsOpen(); });

  bool worked = !arrivals.empty();
  const DateTime now = Now();
  for (const auto& connection : connections_) worked |= connection->SendDue(now);
  return worked;
}

void Server::Serve(Connection& connection, const RecvPacket& request) {
  ++request_counts_[request.Header.pid];
  const Fault fault = faults.Take(request.Header.pid);
  std::vector<Push> pushes;
  const Answer answer = fault.refusal ? Answer::Refused(*fault.refusal) : Transact(connection, request, pushes);
  if (!fault.drops_reply) {
    connection.Queue(Packet::Frame(request.Header, answer.body), Now() + fault.delay);
    connection.SendDue(Now());
  }
  for (const Push& push : pushes) Send(push);
}

Answer Server::Transact(Connection& connection, const RecvPacket& request, std::vector<Push>& pushes) {
  std::vector<const Session*> sessions;
  for (const auto& other : connections_) {
    if (other->IsOpen()) sessions.push_back(&other->session);
  }
  Context context{store, connection.session, conditions, Now(), random_, std::move(sessions), {}};
  Answer answer = router.Serve(context, request);
  if (answer.error == ErrorCode::Success) {
    connection.session = std::move(context.session);
    pushes = std::move(context.pushes);
  }
  return answer;
}

void Server::Settle(const platform::Services& client) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestSettle;
  while (true) {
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
