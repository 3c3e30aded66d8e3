// The server's handlers under hostile requests. An input is an account to act as (a byte: fresh, mid or late) and a
// short sequence of requests, each a message number (32 bits), minutes to wait (8 bits) and a counted body, served
// as the server serves them, one transaction each. A refused request changes nothing, and at the end the stored
// account is sound and entering the game shows what the store holds.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/account_checks.h"
#include "fuzz/input.h"
#include "fuzz/messages.h"
#include "protocol/reply.h"
#include "rules/differences.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace {

using namespace server;

constexpr int kMostRequests = 6;

struct Seeded {
  uint64_t id = 0;
  Session session;
  std::vector<uint8_t> record;  // the account as it was seeded
};

struct World {
  World() {
    for (const Progress progress : {Progress::Fresh, Progress::Mid, Progress::Late}) {
      Seeded& seeded = accounts[ToInt(progress)];
      const std::string login = "fuzz-" + EnumName(progress);
      seeded.id = SeedAccount(*host.server, login, progress);
      Context login_context = NewContext(Session{.service = Service::Game, .address = "127.0.0.1"});
      Serve(login_context, ReqLogin{.Uid = login});
      Context enter_context = NewContext(login_context.session);
      Serve(enter_context, ReqEnterGame{});
      seeded.session = enter_context.session;
      seeded.record = StoredRecord(seeded.id);
    }
  }

  // The account's record as the database holds it, or nothing once it is deleted: what a request has committed, read
  // without decoding it.
  std::vector<uint8_t> StoredRecord(uint64_t id) {
    return host->store.scores().Read(Account::kKind, std::to_string(id)).value_or(std::vector<uint8_t>{});
  }

  Context NewContext(Session session) {
    return Context{host->store, std::move(session), host->conditions, host->Now(), random, limits, {}, {}};
  }

  template <class Request>
  void Serve(Context& context, const Request& request) {
    const RecvPacket frame{{static_cast<int>(Request::kId), 1}, ToMessagePack(request)};
    if (host->router.Serve(context, frame).error != ErrorCode::Success) {
      std::fprintf(stderr, "the fuzz world could not be set up\n");
      std::abort();
    }
  }

  // Whether the record that the server holds in memory is still `stored`. One read again from the database after a
  // rollback is what the database holds; one kept from before is compared as the database would hold it.
  bool Holds(uint64_t id, const Account* before, const std::vector<uint8_t>& stored) {
    const Account* account = host->store.Read<Account>(id);
    if (account != before) return StoredRecord(id) == stored;
    return (account ? ToMessagePack(*account) : std::vector<uint8_t>{}) == stored;
  }

  // What the store holds of the account, as entering the game now would show it. Its records are those of the store,
  // to be read before the next request.
  std::optional<RspEnterGame> StoredSnapshot(uint64_t id) {
    const Account* account = host->store.Read<Account>(id);
    if (!account) return std::nullopt;
    RspEnterGame snapshot = account->snapshot;
    snapshot.ServerTime = host->Now();
    return snapshot;
  }

  // Puts the account back as it was seeded, unless the last input left it so, and the clock back to the start.
  void Reset(const Seeded& seeded) {
    host.utc_now = start;
    if (StoredRecord(seeded.id) == seeded.record) return;
    // A request may have deleted it.
    host->store.EditOrCreate<Account>(seeded.id) = FromMessagePack<Account>(seeded.record);
    host->store.Commit();
  }

  ScopedLogSink quiet{[](LogLevel, std::string_view) {}};
  TestServer host;
  const DateTime start = host.utc_now;
  Random random{1};
  Limits limits;
  std::array<Seeded, 3> accounts;
};

World& TheWorld() {
  static World world;
  return world;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace

// With KALVORAN_FUZZ_SEEDS set to a folder, writes one seed there for each request, on each account, with the body
// of a request as the game makes it by default, and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("KALVORAN_FUZZ_SEEDS");
  if (!folder) return 0;
  int written = 0;
  const auto write = [&]<class Request>() {
    for (uint8_t account = 0; account < 3; ++account) {
      fuzz::Output seed;
      seed.Put(account).Put(static_cast<uint32_t>(Request::kId)).Put(uint8_t{1}).PutBytes(ToMessagePack(Request{}));
      WriteFileAtomically(
          std::filesystem::path(folder) / (protocol::PacketName(ToInt(Request::kId)) + "-" + std::to_string(account)),
          std::string(seed.bytes.begin(), seed.bytes.end()));
      ++written;
    }
  };
  fuzz::GameRequests::Each(write);
  fuzz::ChatRequests::Each(write);
  std::printf("%d seeds\n", written);
  std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& world = TheWorld();
  fuzz::Input input(data, size);
  const Seeded& seeded = world.accounts[input.Take<uint8_t>() % world.accounts.size()];
  world.Reset(seeded);
  Session session = seeded.session;

  for (int step = 0; step < kMostRequests && !input.empty(); ++step) {
    const int pid = input.Take<int32_t>();
    world.host.utc_now = world.host.utc_now.AddMinutes(input.Take<uint8_t>());
    const auto body = input.TakeBytes();

    // A chat request goes to a chat connection of the same player, as if its login had been taken.
    Session asker = session;
    if (pid >= PacketDefine::ChattingPacket) asker.service = Service::Chat;
    const auto before = world.StoredRecord(seeded.id);
    const Account* held_before = world.host->store.Read<Account>(seeded.id);
    Context context = world.NewContext(asker);
    const Answer answer = world.host->router.Serve(context, RecvPacket{{pid, step + 1}, body});
    if (answer.error == ErrorCode::Success) {
      if (pid < PacketDefine::ChattingPacket) session = context.session;
    } else if (world.StoredRecord(seeded.id) != before || !world.Holds(seeded.id, held_before, before)) {
      Fail("a refused " + protocol::PacketName(pid) + " changed the stored account");
    }
    if (answer.body.empty()) Fail(protocol::PacketName(pid) + " was answered with nothing");
  }

  const auto stored = world.StoredSnapshot(seeded.id);
  if (!stored) return 0;
  fuzz::CheckAccount(DataTables::BuiltIn(), rules::Account(*stored));

  // Entering the game again shows the player what the store holds: a reply of the very bytes that the store holds
  // differs in nothing, and any other is compared field by field.
  Context enter = world.NewContext(session);
  const Answer entered = world.host->router.Serve(enter, RecvPacket{{ToInt(PacketId::EnterGame), 99}, {0x90}});
  if (entered.error != ErrorCode::Success) return 0;
  const auto held = world.StoredSnapshot(seeded.id);
  if (!held) Fail("entering the game deleted the account");
  const auto held_bytes = ToMessagePack(*held);
  if (entered.body == held_bytes) return 0;
  const auto differences =
      rules::ListDifferences(DataTables::BuiltIn(), rules::Account(*held), FromMessagePack<RspEnterGame>(entered.body));
  if (!differences.empty()) Fail("entering the game shows what the store does not hold: " + differences.front());
  return 0;
}
