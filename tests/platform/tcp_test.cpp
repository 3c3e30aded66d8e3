#include "platform/tcp.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int ConnectTo(uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return socket;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return socket;
}

// Once the process is out of descriptors, a waiting connection cannot be taken, and trying again at once would
// keep a core busy until one is free.
TEST(Tcp, AnAcceptorOutOfDescriptorsWaitsForOneInsteadOfSpinning) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers check memory through descriptors of their own, which this test uses up";
#endif
  TcpService service;
  std::mutex mutex;
  std::vector<std::shared_ptr<TcpSocket>> accepted;
  const uint16_t port = service.Listen(0, [&](std::shared_ptr<TcpSocket> socket) {
    const std::lock_guard lock(mutex);
    accepted.push_back(std::move(socket));
  });
  const auto accepted_count = [&] {
    const std::lock_guard lock(mutex);
    return accepted.size();
  };

  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
  const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  rlimit tight = usual;
  tight.rlim_cur = static_cast<rlim_t>(open + 16);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);

  // Every connection made, each of which the acceptor must take in the end.
  size_t connected = 0;
  std::vector<int> clients;
  for (int client = ConnectTo(port); client >= 0; client = ConnectTo(port)) clients.push_back(client), ++connected;
  // The last free descriptor, with its connection left waiting. The acceptor may take a freed descriptor first, for
  // a connection that was waiting already, so another is freed until this side gets one.
  int waiting = -1;
  while (waiting < 0 && !clients.empty()) {
    ::close(clients.back());
    clients.pop_back();
    waiting = ConnectTo(port);
  }
  ASSERT_GE(waiting, 0);
  clients.push_back(waiting), ++connected;
  std::this_thread::sleep_for(100ms);

  const double before = ProcessSeconds();
  std::this_thread::sleep_for(500ms);
  const double busy = ProcessSeconds() - before;
  EXPECT_LT(busy, 0.1);

  for (const int client : clients) ::close(client);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (accepted_count() < connected && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(accepted_count(), connected);
  service.Stop();
}

}  // namespace
}  // namespace platform
