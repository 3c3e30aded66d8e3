/*
 * Asks a running test server for things over test connections and checks the replies, pushes,
 * closed connections, served files and stored accounts that follow. Two small handlers defined
 * here take over login and nickname changes, so the name in a request picks how it ends. Server
 * time is a field that the tests move by hand, while the test of idle connections waits on the
 * real clock. The last test works on a store alone, without a server.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/log.h"
#include "server/test_server.h"

namespace server {
namespace {

using testing::HasSubstr;

// The session and the account are touched before the check, so a refused login leaves both to be
// undone. A test then expects NeedLogin and no account 1.
RspLogin LogInAsOne(Context& context, const ReqLogin& request) {
  context.session.account_id = 1;
  context.store.EditOrCreate<Account>(1);
  Require(request.Uid == "known", ErrorCode::Blocked);
  return {};
}

// Changes the account and queues a push, then ends in the way that the name asks for.
RspChangeNickName CountAndEnd(Context& context, const ReqChangeNickName& request) {
  // Both effects come before any failure, so that every way of failing has a count and a push to
  // discard.
  ++context.account().play_time_count;
  context.pushes.push_back(Push::Notice({NotiType::NewMail}, [](const Session&) { return true; }));
  Require(request.NickName != "refuse", ErrorCode::Restriction);
  if (request.NickName == "throw") throw std::runtime_error("broken");
  RspChangeNickName reply;
  // Unlike Require, this fails through a reply that returns normally.
  if (request.NickName == "error") reply.Error = ErrorCode::NotFound;
  // The name alone fills a whole frame, so the failure comes only after the handler has returned.
  if (request.NickName == "huge") reply.SuffixedNickName.resize(PacketDefine::MaxFrameSize);
  return reply;
}

// The log and its sink are declared before the host, so they outlive it and can still take lines
// written while the server shuts down.
class Serving : public testing::Test {
 protected:
  Serving() {
    host->router.Add<ReqLogin>(LogInAsOne, Access::Anyone);
    host->router.Add<ReqChangeNickName>(CountAndEnd);
  }

  platform::Download Get(const std::string& path) {
    const auto download = host.client.http.Get(host->content.Address() + path);
    // The result is read only after the host has settled and the client has pumped.
    host.Settle();
    host.client.Pump();
    return *download;
  }

  std::string log;
  ScopedLogSink sink{[this](LogLevel, std::string_view line) { log += line; }};
  TestServer host;
  TestConnection game{host};
};

TEST_F(Serving, TheChecksFollowTheConditionsAndTheClock) {
  EXPECT_EQ(game.Ask(ReqPing{}).ServerTime, DateTime(2030, 3, 4, 12, 0, 0));
  host->conditions.maintenance_start = host->Now();
  host->conditions.maintenance_end = host->Now().AddSeconds(90);
  host->conditions.accepted_versions = {"2.0"};

  const RspCheckMaintenance during = game.Ask(ReqCheckMaintenance{});
  EXPECT_EQ(during.Error, ErrorCode::IsMaintenance);
  EXPECT_EQ(during.RemainSec, 90);
  // The clock now stands exactly at the end of the window, which no longer counts as maintenance.
  host.utc_now = host.utc_now.AddSeconds(90);
  EXPECT_EQ(game.Ask(ReqCheckMaintenance{}).Error, ErrorCode::Success);
  EXPECT_EQ(game.Ask(ReqVersionCheck{.GameVersion = "2.0"}).Error, ErrorCode::Success);
  EXPECT_EQ(game.Ask(ReqVersionCheck{.GameVersion = "1.0"}).Error, ErrorCode::InvalidVersion);
}

TEST_F(Serving, OnlyASuccessChangesTheAccountAndItLastsARestart) {
  EXPECT_EQ(game.Ask(ReqLogin{.Uid = "stranger"}).Error, ErrorCode::Blocked);
  EXPECT_EQ(game.Ask(ReqChangeNickName{}).Error, ErrorCode::NeedLogin);
  EXPECT_FALSE(host->store.Read<Account>(1));

  game.Ask(ReqLogin{.Uid = "known"});
  EXPECT_EQ(game.Ask(ReqChangeNickName{}).Error, ErrorCode::Success);
  // Takes the push of the one success, so that a notice found in the loop could only come from a
  // failure.
  EXPECT_EQ(game.Take<RspNoticeMessage>().value().NotiType, NotiType::NewMail);
  const std::pair<std::string, ErrorCode> failures[] = {{"refuse", ErrorCode::Restriction},
                                                        {"error", ErrorCode::NotFound},
                                                        {"throw", ErrorCode::FatalError},
                                                        {"huge", ErrorCode::FatalError}};
  for (const auto& [name, code] : failures) {
    EXPECT_EQ(game.Ask(ReqChangeNickName{name}).Error, code);
    EXPECT_FALSE(game.Take<RspNoticeMessage>()) << name;
    // Each failing handler had raised the count to 2; the ping shows that the stored 1 still
    // stands.
    EXPECT_EQ(game.Ask(ReqPing{}).PlayTimeQuestCount, 1) << name;
  }
  host.Restart();
  EXPECT_EQ(host->store.Read<Account>(1)->play_time_count, 1);
}

TEST_F(Serving, RepliesCanBeDelayedDroppedAndRefused) {
  game.Ask(ReqLogin{.Uid = "known"});
  // Both faults wait on the same packet: the first request meets the refusal, the second the drop.
  host->faults.Refuse(PacketId::ChangeNickName, ErrorCode::TableError);
  host->faults.Drop(PacketId::ChangeNickName);
  host->faults.Delay(PacketId::Ping, TimeSpan::FromSeconds(5));

  EXPECT_EQ(game.Ask(ReqChangeNickName{}).Error, ErrorCode::TableError);
  // Sent without waiting, as no reply comes. The push shows that the handler ran and only its
  // reply was lost.
  game.Send(ReqChangeNickName{});
  EXPECT_EQ(game.Take<RspNoticeMessage>().value().NotiType, NotiType::NewMail);
  game.Send(ReqPing{});
  EXPECT_FALSE(game.Take<RspPing>());
  host->SendNotice({NotiType::Expired, "between request and reply"});
  EXPECT_EQ(game.Take<RspNoticeMessage>().value().Message, "between request and reply");
  host.utc_now = host.utc_now.AddSeconds(5);
  // Of the two nickname requests only the dropped one counted, so the refused one never changed
  // the account.
  EXPECT_EQ(game.Take<RspPing>().value().PlayTimeQuestCount, 1);
}

TEST_F(Serving, PushesAndCutsReachOneServiceOnly) {
  TestConnection chat(host, Service::Chat);
  host->SendNotice({NotiType::Expired, "maintenance"});
  EXPECT_EQ(game.Take<RspNoticeMessage>().value().Message, "maintenance");
  EXPECT_FALSE(chat.Take<RspNoticeMessage>());
  host->Cut(Service::Game);
  EXPECT_TRUE(game.IsClosed());
  EXPECT_FALSE(chat.IsClosed());
}

TEST_F(Serving, BadRequestsGetAnErrorAndGarbageClosesItsOwnConnection) {
  // No handler has id 4. This and the unreadable ping body below cost an error reply each, and the
  // connection stays open.
  game.SendBytes(Packet::MakePacket({4, 0}, ReqPing{}));
  EXPECT_EQ(game.Take<RspError>().value().Error, ErrorCode::InvalidRequest);
  EXPECT_THAT(log, HasSubstr("no handler for 4"));
  game.SendBytes(Packet::MakePacket({ToInt(PacketId::Ping), 0}, std::string("text")));
  EXPECT_EQ(game.Take<RspError>().value().Error, ErrorCode::FailedDeserialize);

  TestConnection other(host);
  other.SendBytes(std::vector<uint8_t>(100, 0xFF));
  EXPECT_TRUE(other.IsClosed());
  EXPECT_EQ(game.Ask(ReqPing{7}).tick, 7);
}

TEST_F(Serving, BootFilesCanBeChangedAndMadeToFail) {
  host->Announce({.refused_countries = {"zz"}});
  // Fails one request only: the first download fails, the second succeeds, and both are counted.
  host->content.FailFile("Country.json", 1);
  EXPECT_FALSE(Get("/Version/Country.json").succeeded);
  EXPECT_THAT(Get("/Version/Country.json").body, HasSubstr("\"zz\""));
  EXPECT_EQ(host->content.RequestCount("Country.json"), 2);
  // The escaped dots stand for "..", a path out of the tables to the account database.
  EXPECT_EQ(Get("/DataTable/%2e%2e/server/accounts.sqlite").status, 404);
}

TEST(Connections, OneAddressMayOpenOnlySoManyAndASilentOneIsClosed) {
  TestServer host([](Options& options) {
    options.idle_timeout = std::chrono::seconds(1);
    options.connections_per_address = 3;
  });
  const auto opened = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<TestConnection>> connections;
  for (int count = 0; count < 4; ++count) connections.push_back(std::make_unique<TestConnection>(host));
  // The refused one is closed by the server at once, but its end reaches this side on the socket's own thread.
  const auto refused_by = opened + std::chrono::milliseconds(300);
  // Gives up after 300 ms, well before the idle limit of one second, so that the states read below
  // owe nothing to silence.
  while (!connections[3]->IsClosed() && std::chrono::steady_clock::now() < refused_by) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::vector<bool> closed;
  for (const auto& connection : connections) closed.push_back(connection->IsClosed());
  EXPECT_THAT(closed, testing::ElementsAre(false, false, false, true));

  std::this_thread::sleep_until(opened + std::chrono::milliseconds(600));
  // The ping at 600 ms restarts the idle time of this connection. At about 1200 ms it has been
  // silent for 600 ms, while the second has passed its 1000 ms.
  EXPECT_EQ(connections[0]->Ask(ReqPing{7}).tick, 7);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_TRUE(connections[1]->IsClosed());
  EXPECT_FALSE(connections[0]->IsClosed());
  // The silent connections have given back their places, so the address may open another.
  EXPECT_FALSE(TestConnection(host).IsClosed());
}

TEST(Connections, TheAccountsAreReadableByTheirOwnerAlone) {
  TestServer host;
  using std::filesystem::perms;
  const perms permissions = std::filesystem::status(host.directory.path() / "server" / "accounts.sqlite").permissions();
  EXPECT_EQ(permissions & (perms::group_all | perms::others_all), perms::none);
}

struct Note {
  static constexpr char kKind[] = "note";
  int value = 0;
  FIELDS(value)
};

TEST(Store, ListsErasesAndTakesAnyKey) {
  const TemporaryDirectory directory;
  const auto file = directory.path() / "store.sqlite";
  const std::string hostile = "'; DROP TABLE records; --";
  {
    Store store(file);
    // A file already open in one store cannot be opened by a second, which is why the block closes
    // the first before the file is read again.
    EXPECT_THROW(Store{file}, std::runtime_error);
    store.EditOrCreate<Note>("gone").value = 1;
    store.EditOrCreate<Note>(hostile).value = 2;
    store.Commit();
    store.Erase<Note>(hostile);
    // Brings back the note just erased, since the erasure was not committed.
    store.Rollback();
    store.Erase<Note>("gone");
    store.EditOrCreate<Note>("").value = 3;
    // Reading sees the uncommitted changes: one note erased, one added, two left.
    EXPECT_EQ(store.ReadAll<Note>().size(), 2u);
    store.Commit();
  }
  Store store(file);
  EXPECT_THAT(store.ReadAll<Note>(),
              testing::ElementsAre(testing::Field(&Note::value, 2), testing::Field(&Note::value, 3)));
}

}  // namespace
}  // namespace server
