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

  // Answers the request that the client sends next, if it sends one within a few frames.
  std::optional<RecvPacket> Answer(std::span<const uint8_t> body) {
    for (int frame = 0; frame < 20 && !peer.HasInput(0); ++frame) engine.RunFrame();
    if (!peer.HasInput(1)) return std::nullopt;
    const RecvPacket request = peer.ReadFrame();
    Reply(request.Header, body);
    return request;
  }

  void Reply(PacketHeader header, std::span<const uint8_t> body) {
    const auto session = network.Game_Session_Sript();
    const int64_t received = session->FramesReceived();
    peer.Write(Packet::Frame(header, body));
    WaitUntil([&] { return session->FramesReceived() > received; });
    engine.RunFrame();
  }

  bool IsIdle() const { return game.Send_Queue_Count_Return() == 0 && !hub.isSendGame; }

  ScopedLogSink quiet{[](LogLevel, std::string_view) {}};
  std::vector<std::vector<uint8_t>> snapshots = SeededSnapshots();
  Engine engine{{.virtual_start = DateTime(2030, 3, 4)}};
  ScriptedPeer peer;
  NEW_NETWORK_Script& network = NEW_NETWORK_Script::Instance();
  NEW_GAME_NETWORK_Script& game = NEW_GAME_NETWORK_Script::Instance();
  DataModelManager& hub = DataModelManager::Instance();
  Screen screen;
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

}  // namespace

// With KALVORAN_FUZZ_SEEDS set to a folder, writes seeds there for each request on each account, one answered with
// a bare success and one with a refusal, and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("KALVORAN_FUZZ_SEEDS");
  if (!folder) return 0;
  const auto success = ToMessagePack(RspError{});
  const auto refusal = ToMessagePack(RspError{ErrorCode::InvalidRequest});
  for (uint8_t account = 0; account < 3; ++account) {
    for (uint16_t kind = 0; kind < std::size(kRequests); ++kind) {
      for (const auto* reply : {&success, &refusal}) {
        fuzz::Output seed;
        seed.Put(account).Put(kind).Put(uint64_t{kind}).Put(uint8_t{0}).PutBytes(*reply);
        const std::string name =
            kRequests[kind].name + "-" + std::to_string(account) + (reply == &success ? "" : "-refused");
        WriteFileAtomically(std::filesystem::path(folder) / name, std::string(seed.bytes.begin(), seed.bytes.end()));
      }
    }
  }
  std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Client& client = TheClient();
  fuzz::Input input(data, size);

  // Enter the game afresh on one of the seeded accounts.
  const auto& snapshot = client.snapshots[input.Take<uint8_t>() % client.snapshots.size()];
  client.hub.SendEnterGame({}, false);
  if (!client.Answer(snapshot)) {
    // What the last input left waiting is dropped with its connection.
    client.Connect();
    client.hub.SendEnterGame({}, false);
    if (!client.Answer(snapshot)) Fail("the client did not enter the game");
  }
  // What entering asks for besides is answered with nothing more than a success.
  const RspError success{};
  for (int exchange = 0; exchange < kMostExchanges && !client.IsIdle(); ++exchange) {
    client.Answer(ToMessagePack(success));
  }
  const rules::Account& account = Store();
  fuzz::CheckAccount(Tables(), account);

  const RequestKind& kind = kRequests[input.Take<uint16_t>() % std::size(kRequests)];
  Random random{input.Take<uint64_t>()};
  const Arguments arguments{random, account};
  kind.ask(arguments, client.screen);

  for (int exchange = 0; exchange < kMostExchanges && !input.empty(); ++exchange) {
    if (input.Take<uint8_t>() & 1) client.Reply({.pid = ToInt(PacketId::NoticeMessage), .tid = 0}, input.TakeBytes());
    const RspEnterGame before = Store().Clone().Snapshot();
    const auto body = input.TakeBytes();
    const auto request = client.Answer(body);
    if (!request) break;
    if (exchange == 0 && !Succeeds(*request, body)) {
      const auto differences = rules::ListDifferences(Tables(), Store(), before);
      if (!differences.empty())
        Fail(protocol::PacketName(request->Header.pid) + " refused, and yet: " + differences.front());
    }
  }

  // Whatever is still asked is refused, and a client that keeps asking starts a new connection.
  const RspError refusal{ErrorCode::InvalidRequest};
  for (int exchange = 0; exchange < kMostExchanges && !client.IsIdle(); ++exchange) {
    client.Answer(ToMessagePack(refusal));
  }
  if (!client.IsIdle()) client.Connect();
  return 0;
}
