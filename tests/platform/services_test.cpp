/*
 * Exercises the platform services against real files, child processes and loopback sockets rather
 * than mocks. Storage tests end one object and build another on the same directory to imitate a
 * new run of the program. Results of sign-in, adverts, openers and downloads arrive only when the
 * test pumps or drains, so many tests check the state both before and after that step. The network
 * tests bring their own small servers, which must have seen the request before they are told to
 * answer.
 */
#include "platform/services.h"

#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "base/files.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Preferences, KeepsEachKindAcrossRuns) {
  const TemporaryDirectory directory;
  const auto file = directory.path() / "values.json";
  Preferences written(file);
  written.SetInt("int", -7);
  written.SetFloat("float", 2);
  written.SetString("text", "한글");
  // A second object reads the file itself, so this shows that a set value stays in memory until it
  // is flushed.
  EXPECT_FALSE(Preferences(file).Contains("int"));
  written.Flush();

  const Preferences read(file);
  EXPECT_EQ(read.GetInt("int"), -7);
  EXPECT_EQ(read.GetFloat("float"), 2);
  EXPECT_EQ(read.GetString("text"), "한글");
  // Asking for a value as another kind gives the default, here 0, instead of an error.
  EXPECT_EQ(read.GetInt("text"), 0);
}

// The copy stands in for a damaged file, and the file is mended from it; only when both are lost is that told.
TEST(Preferences, ADamagedFileIsReadFromItsCopyAndOnlyBothLostAreTold) {
  const TemporaryDirectory directory;
  const auto file = directory.path() / "values.json";
  // Appending with += extends the file name to values.json.last; the / operator would look for an
  // entry below it.
  const auto copy = std::filesystem::path(file) += ".last";
  EXPECT_FALSE(Preferences(file).damaged());
  // The temporary ends with this statement and nothing calls Flush, so the values reach the disk
  // through its destructor.
  Preferences(file).SetInt("level", 3);

  // This stream is also a temporary: it truncates the file, writes half an object and closes
  // before the next line reads.
  std::ofstream(file) << "{\"level\": ";
  {
    const Preferences read(file);
    EXPECT_EQ(read.GetInt("level"), 3);
    EXPECT_FALSE(read.damaged());
  }
  // With the copy spoiled, the 3 read next can come only from the main file, which proves that the
  // read above mended it.
  std::ofstream(copy) << "garbage";
  EXPECT_EQ(Preferences(file).GetInt("level"), 3);

  // The copy is still garbage from the step above, so now neither of the two can be read.
  std::ofstream(file) << "{\"level\": ";
  const Preferences lost(file);
  EXPECT_FALSE(lost.Contains("level"));
  EXPECT_TRUE(lost.damaged());
  // The unreadable text is kept word for word under another name, so that it is not lost when the
  // file is written anew.
  EXPECT_EQ(ReadFile(std::filesystem::path(file) += ".damaged"), "{\"level\": ");
}

// A write that was cut short leaves only its draft beside the file, which the next run ignores and the next write
// replaces.
TEST(Preferences, AnInterruptedWriteKeepsTheEarlierFile) {
  const TemporaryDirectory directory;
  const auto file = directory.path() / "values.json";
  Preferences(file).SetInt("level", 3);
  // The draft holds a 4 so that a wrong read of it would show: the next line must still give 3,
  // and the write after that must give 5 despite the leftover.
  std::ofstream(std::filesystem::path(file) += ".new") << "{\"level\": 4, \"na";
  EXPECT_EQ(Preferences(file).GetInt("level"), 3);
  Preferences(file).SetInt("level", 5);
  EXPECT_EQ(Preferences(file).GetInt("level"), 5);
}

// Plays one run of the program: builds the services on the directory, asks for the guest and
// returns the id. Nothing is carried over between calls except the directory, so equal ids from
// two calls mean that the id was stored there. It also checks that the answer waits for Pump.
std::optional<std::string> GuestIdIn(const std::filesystem::path& directory) {
  Services services(directory);
  std::optional<std::string> id;
  services.sign_in.AsGuest([&](auto result) { id = result; });
  EXPECT_FALSE(id);
  services.Pump();
  return id;
}

TEST(SignIn, TheGuestIdStaysWithTheInstallation) {
  const TemporaryDirectory first;
  const TemporaryDirectory second;
  const auto id = GuestIdIn(first.path());
  ASSERT_TRUE(id);
  EXPECT_EQ(GuestIdIn(first.path()), id);
  EXPECT_NE(GuestIdIn(second.path()), id);
}

TEST(SignIn, ADamagedRecordLeadsToTheSameGuestThroughItsCopyAndIsToldOfWithout) {
  const TemporaryDirectory installation;
  const auto file = installation.path() / "sign_in.json";
  const auto id = GuestIdIn(installation.path());
  std::ofstream(file) << "{";
  EXPECT_EQ(GuestIdIn(installation.path()), id);
  // The run before this one has met the damaged file, yet nothing counts as lost, because the copy
  // was whole.
  EXPECT_FALSE(Services(installation.path()).sign_in.lost());

  std::ofstream(file) << "{";
  // Opening the copy for writing empties it, and an empty copy counts as unreadable too. Both
  // files have to be spoiled before the services are built.
  std::ofstream(std::filesystem::path(file) += ".last") << "";
  EXPECT_TRUE(Services(installation.path()).sign_in.lost());
}

TEST(SignIn, ALinkedProviderLeadsToTheGuestAndOneInUseCannotBeLinked) {
  const TemporaryDirectory directory;
  Services services(directory.path());
  std::vector<std::optional<std::string>> ids;
  const auto note = [&](auto id) { ids.push_back(id); };
  services.sign_in.WithProvider(Provider::Apple, note);
  services.sign_in.AsGuest(note);
  services.sign_in.Link(Provider::Apple, note);
  services.sign_in.Link(Provider::Google, note);
  services.sign_in.WithProvider(Provider::Google, note);
  services.Pump();
  // In the order of the calls: Apple first gets an id of its own, then the guest gets another.
  // Linking Apple gives nothing because it already leads elsewhere, linking Google gives the
  // guest's id, and signing in with Google then leads to that guest.
  EXPECT_THAT(ids, ElementsAre(testing::Ne(ids[1]), testing::Ne(std::nullopt), std::nullopt, ids[1], ids[1]));
}

TEST(Adverts, EachOutcomeRaisesItsEventsInOrder) {
  // An advert closed early is still paid for but brings no reward, and showing one that never
  // loaded raises the same event as a failed display.
  const std::pair<AdvertOutcome, std::string> cases[] = {{AdvertOutcome::Watched, "loaded paid rewarded hidden "},
                                                         {AdvertOutcome::ClosedEarly, "loaded paid hidden "},
                                                         {AdvertOutcome::DisplayFails, "loaded unshown "},
                                                         {AdvertOutcome::LoadFails, "unloaded unshown "}};
  for (const auto& [outcome, expected] : cases) {
    MainQueue queue;
    Adverts adverts(queue);
    std::string seen;
    // Makes a handler that takes whatever arguments an event has and only appends its name, so the
    // order of events can be compared as one string.
    const auto note = [&](const char* name) { return [&seen, name](const auto&...) { seen += name; }; };
    adverts.events = {note("loaded "), note("unloaded "), note("unshown "),
                      note("paid "),   note("rewarded "), note("hidden ")};
    adverts.outcome = outcome;
    adverts.Load("unit");
    // The outcome of loading has to arrive before the advert is shown, hence a drain after each of
    // the two calls.
    queue.Drain();
    adverts.Show("unit");
    queue.Drain();
    EXPECT_EQ(seen, expected);
    // Whatever the outcome, nothing stays ready: an advert that was shown is used up and has to be
    // loaded again.
    EXPECT_FALSE(adverts.IsReady("unit"));
  }
}

TEST(Device, OpensOnlyWebAddresses) {
  Device device;
  // In turn: another scheme, a text that an opener could take for an option, an address with a
  // space, and nothing at all. Only the last one may be recorded.
  for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ x", "", "https://a.example/?q=1"}) {
    device.OpenUrl(url);
  }
  EXPECT_THAT(device.opened_urls(), ElementsAre("https://a.example/?q=1"));
}

TEST(Device, TellsOfAnOpenerThatFailsAfterItStarted) {
  struct Case {
    const char* opener;
    bool started;
    bool failed_late;
  };
  // The command true ends with success and false with failure, so only the second is reported
  // late. A command that does not exist fails at once through the return value, and the callback
  // stays silent.
  for (const Case& c :
       {Case{"true", true, false}, Case{"false", true, true}, Case{"no-such-opener-here", false, false}}) {
    Device device;
    device.launches_browser = true;
    device.opener = c.opener;
    int failures = 0;
    EXPECT_EQ(device.OpenUrl("https://a.example/", [&] { ++failures; }), c.started) << c.opener;
    // Waits for the child processes to end, so that the counts below do not depend on timing.
    device.AwaitOpeners();
    EXPECT_EQ(failures, 0) << "nothing is told before the main thread asks";
    device.Pump();
    // The second call shows that a failure is told once and not again.
    device.Pump();
    EXPECT_EQ(failures, c.failed_late ? 1 : 0) << c.opener;
  }
}

TEST(Http, ReadsNoLocalFile) {
  MainQueue queue;
  HttpClient http(queue);
  const auto download = http.Get("file:///etc/passwd");
  while (http.IsBusy()) std::this_thread::yield();
  // The client is idle by now, yet the download changes only when the queue is drained on this
  // thread.
  EXPECT_FALSE(download->done);
  queue.Drain();
  EXPECT_TRUE(download->done);
  EXPECT_FALSE(download->succeeded);
}

// A server on the loopback address that answers one request with the given bytes.
class OneAnswer {
 public:
  OneAnswer() {
    // Port 0 lets the system choose a free port, so tests do not collide over a fixed one.
    port_ = tcp_.Listen(0, [this](std::shared_ptr<TcpSocket> socket) {
      // The socket is stored before the promise is set, so a test that has waited for the request
      // can use it from its own thread.
      peer_ = socket;
      socket->Receive(request_, [this](std::error_code, size_t) { asked_.set_value(); });
    });
  }
  // Stops the service before the members go, since its handlers use the buffer, the promise and
  // the socket, which are destroyed ahead of it.
  ~OneAnswer() { tcp_.Stop(); }

  std::string Address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + std::string(path);
  }
  // To be called once for each server, since a promise hands out its future only once, and before
  // Send, which needs the connected socket.
  void WaitForRequest() { asked_.get_future().wait(); }
  void Send(std::string_view bytes, bool last) {
    // The handler holds its own reference to the socket and closes it only after the bytes have
    // been sent, so the end of an answer is not cut off.
    peer_->Send({bytes.begin(), bytes.end()}, [peer = peer_, last](std::error_code) {
      if (last) peer->Close();
    });
  }

 private:
  TcpService tcp_;
  uint16_t port_ = 0;
  std::array<uint8_t, 4096> request_{};
  std::promise<void> asked_;
  std::shared_ptr<TcpSocket> peer_;
};

// Gives up after 20 seconds without failing by itself; the expectations after the call then show
// what did not happen.
template <class Condition>
void DrainUntil(MainQueue& queue, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition() && std::chrono::steady_clock::now() < deadline) {
    queue.Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Http, ReportsProgressBetweenFramesAndTheWholeBodyAtTheEnd) {
  OneAnswer server;
  MainQueue queue;
  HttpClient http(queue);
  const auto download = http.Get(server.Address("archive"));
  server.WaitForRequest();
  const std::string body(200000, 'k');
  // The header promises 200000 bytes and 100000 follow, so progress must come to rest at 0.5.
  server.Send("HTTP/1.1 200 OK\r\nContent-Length: 200000\r\n\r\n" + body.substr(0, 100000), false);
  // The first half may come in several reads; once all of it is in, the download is half done and no more.
  DrainUntil(queue, [&] { return download->progress >= 0.5f; });
  EXPECT_FLOAT_EQ(download->progress, 0.5f);
  EXPECT_FALSE(download->done);

  server.Send(std::string_view(body).substr(100000), true);
  DrainUntil(queue, [&] { return download->done; });
  EXPECT_TRUE(download->succeeded);
  EXPECT_EQ(download->status, 200);
  EXPECT_EQ(download->body, body);
}

TEST(Http, AnErrorStatusOrARedirectAwayFromTheWebFails) {
  // The 404 carries the body "gone", which must not be handed on as a result; the redirect must
  // fail at the file scheme instead of reading the local file.
  const std::pair<const char*, const char*> cases[] = {
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", "HTTP 404"},
      {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", "Unsupported protocol"},
  };
  for (const auto& [answer, error] : cases) {
    SCOPED_TRACE(answer);
    OneAnswer server;
    MainQueue queue;
    HttpClient http(queue);
    const auto download = http.Get(server.Address("file"));
    server.WaitForRequest();
    server.Send(answer, true);
    DrainUntil(queue, [&] { return download->done; });
    EXPECT_FALSE(download->succeeded);
    EXPECT_EQ(download->body, "");
    EXPECT_EQ(download->error, error);
  }
}

// A TLS server on the loopback address whose certificate nobody vouches for.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    {
      // Finds a free port by listening on one for a moment, then lets it go so that the openssl
      // process can take it.
      TcpService probe;
      port_ = probe.Listen(0, [](std::shared_ptr<TcpSocket>) {});
      probe.Stop();
    }
    const std::string key = (folder_ / "key.pem").string(), certificate = (folder_ / "cert.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                             " -out " + certificate + " >/dev/null 2>&1";
    ready_ = std::system(make.c_str()) == 0;
    if (!ready_) return;
    pid_ = fork();
    if (pid_ == 0) {
      const std::string accept = "127.0.0.1:" + std::to_string(port_);
      execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(), "-cert",
             certificate.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
      // Reached only if openssl could not be started. It ends the child at once, without running
      // the exit handlers it inherited from the test process.
      _exit(127);
    }
  }
  ~SelfSignedServer() {
    // Without a child the id is -1 or 0, and a signal sent to those would go to many processes
    // instead of one.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Collects the child so that no zombie remains, and does so before the directory with its
      // key and certificate is destroyed.
      waitpid(pid_, nullptr, 0);
    }
  }

  // Says that the certificate was made and the process forked, not that the server is listening
  // yet.
  bool ready() const { return ready_ && pid_ > 0; }
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  // Must stay above the reference that is bound to its path, as members are initialized in the
  // order of declaration.
  TemporaryDirectory directory_;
  const std::filesystem::path& folder_ = directory_.path();
  uint16_t port_ = 0;
  bool ready_ = false;
  pid_t pid_ = -1;
};

TEST(Http, RefusesAServerWhoseCertificateCannotBeTrusted) {
  SelfSignedServer server;
  ASSERT_TRUE(server.ready()) << "openssl could not make or serve a certificate";
  MainQueue queue;
  HttpClient http(queue);
  // The server takes a moment to listen; until then the connection is refused.
  std::string error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto download = http.Get(server.Address());
    DrainUntil(queue, [&] { return download->done; });
    EXPECT_FALSE(download->succeeded);
    error = download->error;
    // Any error that does not speak of connecting means that the server was reached. The 100
    // attempts allow about 5 seconds of waiting between them.
    if (error.find("connect") == std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_THAT(error, HasSubstr("certificate"));
}

TEST(Tcp, ARefusedConnectIsReportedAndASocketMayOutliveItsService) {
  std::shared_ptr<TcpSocket> survivor;
  uint16_t port = 0;
  const auto connect = [&](TcpService& tcp) {
    std::promise<std::shared_ptr<TcpSocket>> result;
    tcp.Connect({"127.0.0.1"}, port, [&](std::error_code, auto socket) { result.set_value(socket); });
    // The handler refers to the local promise, so the result is awaited here before the service is
    // stopped and the function returns.
    auto socket = result.get_future().get();
    tcp.Stop();
    return socket;
  };
  {
    TcpService tcp;
    port = tcp.Listen(0, [](auto) {});
    survivor = connect(tcp);
  }
  ASSERT_TRUE(survivor);
  // The service is gone by now, so the handler must never run. It holds a reference to the socket
  // itself, which makes the count below tell whether it was let go.
  survivor->Send({1}, [survivor](std::error_code) { FAIL(); });
  survivor->Close();
  // Only the test's own reference is left, so the unsent handler was dropped and does not keep the
  // socket alive.
  EXPECT_EQ(survivor.use_count(), 1);

  // The listener ended with the first service, so the same port now refuses and the handler
  // receives an empty socket.
  TcpService tcp;
  EXPECT_FALSE(connect(tcp));
}

}  // namespace
}  // namespace platform
