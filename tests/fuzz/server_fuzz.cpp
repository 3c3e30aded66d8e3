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
      seeded.record = ToMessagePack(*host->store.Read<Account>(seeded.id));
    }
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

  // Puts the account back as it was seeded, and the clock back to the start.
  void Reset(const Seeded& seeded) {
    host.utc_now = start;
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

std::vector<uint8_t> StoredBytes(World& world, uint64_t id) {
  const auto snapshot = ReadSnapshot(*world.host.server, id);
  return snapshot ? ToMessagePack(*snapshot) : std::vector<uint8_t>{};  // nothing once the account is deleted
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
    const auto before = StoredBytes(world, seeded.id);
    Context context = world.NewContext(asker);
    const Answer answer = world.host->router.Serve(context, RecvPacket{{pid, step + 1}, body});
    if (answer.error == ErrorCode::Success) {
      if (pid < PacketDefine::ChattingPacket) session = context.session;
    } else if (StoredBytes(world, seeded.id) != before) {
      Fail("a refused " + protocol::PacketName(pid) + " changed the stored account");
    }
    if (answer.body.empty()) Fail(protocol::PacketName(pid) + " was answered with nothing");
  }

  const auto stored = ReadSnapshot(*world.host.server, seeded.id);
  if (!stored) return 0;
  fuzz::CheckAccount(DataTables::BuiltIn(), rules::Account(*stored));

  // Entering the game again shows the player what the store holds.
  Context enter = world.NewContext(session);
  const Answer entered = world.host->router.Serve(enter, RecvPacket{{ToInt(PacketId::EnterGame), 99}, {0x90}});
  if (entered.error == ErrorCode::Success) {
    const auto reply = FromMessagePack<RspEnterGame>(entered.body);
    const rules::Account held(FromMessagePack<RspEnterGame>(StoredBytes(world, seeded.id)));
    const auto differences = rules::ListDifferences(DataTables::BuiltIn(), held, reply);
    if (!differences.empty()) Fail("entering the game shows what the store does not hold: " + differences.front());
  }
  return 0;
}
