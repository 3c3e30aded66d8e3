// The client's reply handlers under a hostile server. An input picks a seeded account (a byte: fresh, mid or late),
// which the client enters, and a request that a screen sends (16 bits), with arguments drawn from a seed (64 bits).
// The far end answers it and what follows it with the input's counted bodies, each after a push when its byte says
// so, and the account layer and the asking screen handle them. A reply that cannot be read or that refuses leaves
// the account as it was, and nothing crashes or hangs.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "account/request_kinds.h"
#include "base/files.h"
#include "base/log.h"
#include "fuzz/account_checks.h"
#include "fuzz/input.h"
#include "fuzz/messages.h"
#include "protocol/scripted_peer.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace {

constexpr int kMostExchanges = 4;
// The frames that the client is given to send a request before it is taken to send none.
constexpr int kPatientFrames = 20;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) Fail("the client never took what was sent");
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

// The accounts that the server seeds, as entering the game gives them.
std::vector<std::vector<uint8_t>> SeededSnapshots() {
  server::TestServer host;
  std::vector<std::vector<uint8_t>> snapshots;
  for (const server::Progress progress : {server::Progress::Fresh, server::Progress::Mid, server::Progress::Late}) {
    const uint64_t id = server::SeedAccount(*host.server, "fuzz-" + EnumName(progress), progress);
    RspEnterGame snapshot = *server::ReadSnapshot(*host.server, id);
    snapshot.ServerTime = DateTime(2030, 3, 4, 12);
    snapshots.push_back(ToMessagePack(snapshot));
  }
  return snapshots;
}

struct Client : Tracked {
  Client() {
    network.Game_Server_IP = "localhost";
    network.Game_Server_Port = peer.port();
    Connect();
    hub.SendLogin("guest");
    RspLogin login;
    login.AccId = 7;
    Answer(ToMessagePack(login));
  }

  void Connect() {
    game.Server_Connect();
    peer.Accept();
    WaitUntil([this] { return !game.isConnecting(); });
  }

  // The request that the client sends next, if it sends one within a few frames. A request goes out inside a frame,
  // so the frames run are the same in every run, and it reaches the peer on the socket's own thread.
  std::optional<RecvPacket> NextRequest() {
    for (int frame = 0; frame < kPatientFrames && !HasSent(); ++frame) engine.RunFrame();
    if (!HasSent()) return std::nullopt;
    WaitUntil([this] { return peer.HasInput(1); });
    ++read_;
    return peer.ReadFrame();
  }

  std::optional<RecvPacket> Answer(std::span<const uint8_t> body) {
    auto request = NextRequest();
    if (request) Reply(request->Header, body);
    return request;
  }

  void Reply(PacketHeader header, std::span<const uint8_t> body) {
    const auto session = network.Game_Session_Sript();
    const int64_t received = session->FramesReceived();
    peer.Write(Packet::Frame(header, body));
    WaitUntil([&] { return session->FramesReceived() > received; });
    engine.RunFrame();
  }

  // Whether the client has handed its connection a request that the peer has not read. The peer reads, and answers,
  // every request of the current connection in turn. (The hub's own flag is cleared by a push as well, while the
  // request still waits for its reply.)
  bool HasSent() {
    const auto session = network.Game_Session_Sript();
    if (session != read_from_) {
      read_from_ = session;
      read_ = 0;
    }
    return session && session->FramesSent() > read_;
  }

  bool IsIdle() { return game.Send_Queue_Count_Return() == 0 && !HasSent(); }

  ScopedLogSink quiet{[](LogLevel, std::string_view) {}};
  std::vector<std::vector<uint8_t>> snapshots = SeededSnapshots();
  Engine engine{{.virtual_start = DateTime(2030, 3, 4)}};
  ScriptedPeer peer;
  NEW_NETWORK_Script& network = NEW_NETWORK_Script::Instance();
  NEW_GAME_NETWORK_Script& game = NEW_GAME_NETWORK_Script::Instance();
  DataModelManager& hub = DataModelManager::Instance();
  Screen screen;

 private:
  std::shared_ptr<NEW_SESSION_Script> read_from_;
  int64_t read_ = 0;  // requests of `read_from_` that the peer has read
};

Client& TheClient() {
  static Client client;
  return client;
}

// Whether the reply to `request` would be taken as a success.
bool Succeeds(const RecvPacket& request, std::span<const uint8_t> body) {
  try {
    return FromMessagePack<RspError>(body).Error == ErrorCode::Success &&
           fuzz::VisitRequest(request.Header.pid,
                              [&]<class Request>() { (void)FromMessagePack<typename Request::Reply>(body); });
  } catch (const MessagePackError&) {
    return false;
  }
}

// Enters the game afresh on a seeded account, and answers what entering asks for besides with a bare success.
void EnterAfresh(Client& client, const std::vector<uint8_t>& snapshot) {
  client.hub.SendEnterGame({}, false);
  if (!client.Answer(snapshot)) {
    // What the last input left waiting is dropped with its connection.
    client.Connect();
    client.hub.SendEnterGame({}, false);
    if (!client.Answer(snapshot)) Fail("the client did not enter the game");
  }
  const RspError success{};
  for (int exchange = 0; exchange < kMostExchanges && !client.IsIdle(); ++exchange) {
    client.Answer(ToMessagePack(success));
  }
}

// Refuses whatever is still asked; a client that keeps asking starts a new connection.
void Settle(Client& client) {
  const RspError refusal{ErrorCode::InvalidRequest};
  for (int exchange = 0; exchange < kMostExchanges && !client.IsIdle(); ++exchange) {
    client.Answer(ToMessagePack(refusal));
  }
  if (!client.IsIdle()) client.Connect();
}

}  // namespace

// With KALVORAN_FUZZ_SEEDS set to a folder, writes seeds there for each request on each account, answered with what
// a server that seeded the same accounts answers, and on the mid account also with a refusal, and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("KALVORAN_FUZZ_SEEDS");
  if (!folder) return 0;
  Client& client = TheClient();
  server::TestServer host;
  const auto write = [&](const std::string& name, uint8_t account, uint16_t kind, std::span<const uint8_t> reply) {
    fuzz::Output seed;
    seed.Put(account).Put(kind).Put(uint64_t{kind}).Put(uint8_t{0}).PutBytes(reply);
    WriteFileAtomically(std::filesystem::path(folder) / name, std::string(seed.bytes.begin(), seed.bytes.end()));
  };
  int tid = 1000;
  for (uint8_t account = 0; account < 3; ++account) {
    const std::string login = "seed-" + std::to_string(account);
    server::SeedAccount(*host.server, login, static_cast<server::Progress>(account));
    server::TestConnection far_end(host);
    far_end.Ask(ReqLogin{.Uid = login});
    far_end.Ask(ReqEnterGame{});
    for (uint16_t kind = 0; kind < std::size(kRequests); ++kind) {
      EnterAfresh(client, client.snapshots[account]);
      Random random{kind};
      kRequests[kind].ask(Arguments{random, Store()}, client.screen);
      const auto request = client.NextRequest();
      if (!request) continue;
      far_end.SendBytes(Packet::Frame({request->Header.pid, ++tid}, request->Body));
      std::vector<uint8_t> reply;
      fuzz::VisitRequest(request->Header.pid, [&]<class Request>() {
        reply = ToMessagePack(far_end.Take<typename Request::Reply>().value());
      });
      client.Reply(request->Header, reply);
      Settle(client);
      write(kRequests[kind].name + "-" + std::to_string(account), account, kind, reply);
      if (account == 1)
        write(kRequests[kind].name + "-refused", account, kind, ToMessagePack(RspError{ErrorCode::InvalidRequest}));
    }
  }
  std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Client& client = TheClient();
  fuzz::Input input(data, size);

  EnterAfresh(client, client.snapshots[input.Take<uint8_t>() % client.snapshots.size()]);
  const rules::Account& account = Store();
  fuzz::CheckAccount(Tables(), account);

  const RequestKind& kind = kRequests[input.Take<uint16_t>() % std::size(kRequests)];
  Random random{input.Take<uint64_t>()};
  const Arguments arguments{random, account};
  // A screen that changes the account before the answer puts it back as it was before the ask on a refusal.
  const auto asked = ToMessagePack(Store().Snapshot());
  kind.ask(arguments, client.screen);

  for (int exchange = 0; exchange < kMostExchanges && !input.empty(); ++exchange) {
    if (input.Take<uint8_t>() & 1) client.Reply({.pid = ToInt(PacketId::NoticeMessage), .tid = 0}, input.TakeBytes());
    // The account as it stands before the reply to the request asked, kept as the bytes of its snapshot.
    const auto before = exchange == 0 ? ToMessagePack(Store().Snapshot()) : std::vector<uint8_t>{};
    const auto body = input.TakeBytes();
    const auto request = client.Answer(body);
    if (!request) break;
    // An account of the same bytes differs in nothing; any other is compared by what the player sees.
    const auto now = exchange == 0 ? ToMessagePack(Store().Snapshot()) : std::vector<uint8_t>{};
    if (exchange == 0 && !Succeeds(*request, body) && now != before && now != asked) {
      const auto differences = rules::ListDifferences(Tables(), Store(), FromMessagePack<RspEnterGame>(before));
      if (!differences.empty() &&
          !rules::ListDifferences(Tables(), Store(), FromMessagePack<RspEnterGame>(asked)).empty())
        Fail(protocol::PacketName(request->Header.pid) + " refused, and yet: " + differences.front());
    }
  }

  Settle(client);
  return 0;
}
