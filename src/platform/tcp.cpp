/*
 * Runs the sockets on one worker thread with an Asio context. Public calls post tasks to that
 * thread, and the callers' handlers run on it too, not on the main thread. The Core is shared by
 * the service, its listeners and its streams; its lists keep those alive until they are closed.
 * Streams also count their bytes in atomics, from which `AreLinksQuiet` tells whether two ends
 * have handled all that was sent. `Stop` closes everything and joins the worker.
 */
#include "platform/tcp.h"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include "base/log.h"

namespace platform {

using Protocol = asio::ip::tcp;

// What the service shares with its sockets, which may outlive it.
struct TcpService::Core {
  // Whatever is handed in after the stop is dropped, so that no handler is left holding its socket.
  template <class Task>
  void Post(Task task) {
    // The lock spans the check and the post. `Stop` sets the flag under the same lock, so no task
    // can slip in behind the one that closes everything.
    const std::lock_guard lock(post_mutex);
    if (!stopped) asio::post(context, std::move(task));
  }

  // An exception leaves `run` early without stopping the context, so the loop enters it again
  // after the log entry.
  void Run() {
    while (!context.stopped()) Guarded("A socket handler", [this] { context.run(); });
  }

  asio::io_context context{1};
  // Without this, `run` would return and stop the context whenever no socket had work pending.
  asio::executor_work_guard<asio::io_context::executor_type> keep_running{context.get_executor()};
  std::thread worker;
  std::mutex post_mutex;
  std::atomic<bool> stopped = false;
  // Counts from the call to `Connect` until its handler has returned.
  std::atomic<int> connecting = 0;

  // The worker changes `streams`, while `OpenLinks` reads it from other threads. `listeners` needs
  // no lock, as it is used on the worker alone.
  std::mutex streams_mutex;
  std::vector<std::shared_ptr<Stream>> streams;  // connecting or open
  std::vector<std::shared_ptr<Listener>> listeners;
};

// The Asio socket is touched on the worker thread only.
class TcpService::Stream final : public TcpSocket, public std::enable_shared_from_this<Stream> {
 public:
  // The stream and the Core hold each other from here on, until `CloseNow` takes the stream off
  // the list.
  static std::shared_ptr<Stream> Create(const std::shared_ptr<Core>& core, Protocol::socket socket) {
    auto stream = std::make_shared<Stream>(core, std::move(socket));
    const std::lock_guard lock(core->streams_mutex);
    core->streams.push_back(stream);
    return stream;
  }

  Stream(std::shared_ptr<Core> core, Protocol::socket socket) : core_(std::move(core)), socket_(std::move(socket)) {}

  // A failed stream leaves the list before the handler hears of it, and a connected one has its
  // ports and address set by then.
  void Connect(const Protocol::endpoint& endpoint, ConnectHandler done) {
    socket_.async_connect(endpoint, [self = shared_from_this(), done = std::move(done)](std::error_code error) {
      if (error) {
        self->CloseNow();
      } else {
        self->OnConnected();
      }
      self->Complete(done, error, error ? nullptr : self);
      // Lowered last, so that `IsConnecting` covers the handler's own work. `Complete` catches
      // what the handler throws, so this line is still reached.
      --self->core_->connecting;
    });
  }

  // Turns off the delay that gathers small writes, and saves the ports and address so that other
  // threads can read them without touching the socket.
  void OnConnected() {
    std::error_code ignored;
    socket_.set_option(Protocol::no_delay(true), ignored);
    local_port_ = socket_.local_endpoint(ignored).port();
    const auto remote = socket_.remote_endpoint(ignored);
    remote_port_ = remote.port();
    peer_address_ = remote.address().to_string();
  }

  std::string PeerAddress() const override { return peer_address_; }

  // Reads what is there, up to the size of `into`, and need not fill it. The span owns nothing, so
  // its memory must stay valid until `done` has run.
  void Receive(std::span<uint8_t> into, ReceiveHandler done) override {
    core_->Post([self = shared_from_this(), into, done = std::move(done)]() mutable {
      auto on_read = [self, done = std::move(done)](std::error_code error, size_t byte_count) {
        self->Complete(done, error, byte_count);
        // Counted after the handler, so that the link does not look quiet while the bytes are
        // being handled. If the handler answers 5 bytes with 3, `sent_` has grown by 3 before
        // `received_` grows by 5.
        self->received_ += byte_count;
      };
      self->socket_.async_read_some(asio::buffer(into.data(), into.size()), std::move(on_read));
    });
  }

  // Waits until the socket is readable but takes nothing from it, so no buffer is tied up
  // meanwhile and no bytes are counted.
  void AwaitBytes(std::function<void(std::error_code error)> done) override {
    core_->Post([self = shared_from_this(), done = std::move(done)]() mutable {
      self->socket_.async_wait(Protocol::socket::wait_read,
                               [self, done = std::move(done)](std::error_code error) { self->Complete(done, error); });
    });
  }

  void Send(std::vector<uint8_t> bytes, SendHandler done) override {
    // Counted at the call, before the write, so that the link is unsettled from this moment until
    // the peer has handled the bytes.
    sent_ += bytes.size();
    core_->Post([self = shared_from_this(), next = Outgoing{std::move(bytes), std::move(done)}]() mutable {
      self->outgoing_.push_back(std::move(next));
      // A size of 1 means that no write was under way. Two at once could mix their bytes, so later
      // ones wait for `WriteFirst` to reach them.
      if (self->outgoing_.size() == 1) self->WriteFirst();
    });
  }

  void Close() override {
    closing_ = true;
    core_->Post([self = shared_from_this()] { self->CloseNow(); });
  }

  // Operations still pending end with an error. A second call does no harm: the socket errors are
  // ignored and the list no longer holds the stream. The caller must hold a reference of its own,
  // as the list's may be the last other one.
  void CloseNow() {
    std::error_code ignored;
    socket_.shutdown(Protocol::socket::shutdown_both, ignored);
    socket_.close(ignored);
    const std::lock_guard lock(core_->streams_mutex);
    std::erase(core_->streams, shared_from_this());
  }

  // A closing stream matches no peer, so that the link is not quiet until both ends have gone.
  LinkTraffic Traffic() const {
    if (closing_) return {};
    return {local_port_, remote_port_, sent_, received_};
  }

 private:
  struct Outgoing {
    std::vector<uint8_t> bytes;
    SendHandler done;
  };

  // After the stop, handlers are dropped without being called. An empty handler is allowed.
  template <class Handler, class... Args>
  void Complete(const Handler& handler, Args... args) const {
    if (handler && !core_->stopped) Guarded("A socket handler", [&] { handler(args...); });
  }

  // The write reads straight from the front entry, which therefore stays in place until it has
  // ended; adding to the back of a deque does not move it. After an error the remaining entries
  // are still tried, so their handlers are called as well.
  void WriteFirst() {
    auto on_written = [self = shared_from_this()](std::error_code error, size_t) {
      const SendHandler done = std::move(self->outgoing_.front().done);
      self->outgoing_.pop_front();
      if (!self->outgoing_.empty()) self->WriteFirst();
      self->Complete(done, error);
    };
    asio::async_write(socket_, asio::buffer(outgoing_.front().bytes), std::move(on_written));
  }

  std::shared_ptr<Core> core_;
  Protocol::socket socket_;
  std::deque<Outgoing> outgoing_;
  std::atomic<bool> closing_ = false;
  std::atomic<uint16_t> local_port_ = 0;
  std::atomic<uint16_t> remote_port_ = 0;
  std::atomic<uint64_t> sent_ = 0;
  std::atomic<uint64_t> received_ = 0;
  std::string peer_address_;  // written before the stream is handed out
};

class TcpService::Listener : public std::enable_shared_from_this<Listener> {
 public:
  // Binds to the loopback address and throws if that fails. `core_` is declared first because the
  // acceptor and the timer are built from its context.
  Listener(std::shared_ptr<Core> core, uint16_t port, AcceptHandler accepted)
      : core_(std::move(core)),
        acceptor_(core_->context, {asio::ip::address_v4::loopback(), port}),
        accepted_(std::move(accepted)) {}

  uint16_t Port() const { return acceptor_.local_endpoint().port(); }

  void AcceptNext() {
    acceptor_.async_accept([self = shared_from_this()](std::error_code error, Protocol::socket socket) {
      if (self->core_->stopped) return;
      if (IsOutOfResources(error)) return self->AcceptLater();
      // Asked for before the new stream is handed over, so that an `accepted_` that throws does
      // not end the listening.
      self->AcceptNext();
      if (error) return;
      const auto stream = Stream::Create(self->core_, std::move(socket));
      stream->OnConnected();
      self->accepted_(stream);
    });
  }

  void Close() {
    std::error_code ignored;
    // The cancelled wait ends with an error, so it does not start an accept on the closed
    // acceptor.
    retry_.cancel();
    acceptor_.close(ignored);
  }

 private:
  // Out of descriptors, the waiting connection stays queued and a fresh accept would fail at once.
  static bool IsOutOfResources(std::error_code error) {
    return error == asio::error::no_descriptors || error == std::errc::too_many_files_open_in_system ||
           error == asio::error::no_buffer_space || error == asio::error::no_memory;
  }

  void AcceptLater() {
    retry_.expires_after(kAcceptRetry);
    retry_.async_wait([self = shared_from_this()](std::error_code error) {
      if (!error && !self->core_->stopped) self->AcceptNext();
    });
  }

  static constexpr std::chrono::milliseconds kAcceptRetry{100};

  std::shared_ptr<Core> core_;
  Protocol::acceptor acceptor_;
  asio::steady_timer retry_{core_->context};
  AcceptHandler accepted_;
};

// Blocks the calling thread and throws `std::system_error` when the name cannot be resolved.
std::vector<IpAddress> ResolveHost(const std::string& host) {
  if (host.empty()) throw std::system_error(asio::error::make_error_code(asio::error::host_not_found));
  asio::io_context context;
  std::vector<IpAddress> addresses;
  for (const auto& entry : Protocol::resolver(context).resolve(host, "", Protocol::resolver::flags{})) {
    const auto address = entry.endpoint().address();
    addresses.push_back({address.to_string(), address.is_v4()});
  }
  return addresses;
}

// A link with ports 5000 to 7000, 12 sent and 3 received, needs a peer with 7000 to 5000, 3 sent
// and 12 received. The equal sizes rule out links that only the other side has. Two empty lists
// count as quiet.
bool AreLinksQuiet(const std::vector<LinkTraffic>& one_side, const std::vector<LinkTraffic>& other_side) {
  const auto has_settled_peer = [&](const LinkTraffic& link) {
    return link.local_port != 0 && std::ranges::any_of(other_side, [&](const LinkTraffic& peer) {
             return peer.remote_port == link.local_port && peer.local_port == link.remote_port &&
                    peer.received == link.sent && peer.sent == link.received;
           });
  };
  return one_side.size() == other_side.size() && std::ranges::all_of(one_side, has_settled_peer);
}

TcpService::TcpService() : core_(std::make_shared<Core>()) {
  // A plain pointer will do, because `Stop` joins the worker while `core_` still holds the Core.
  core_->worker = std::thread([core = core_.get()] { core->Run(); });
}

TcpService::~TcpService() { Stop(); }

void TcpService::Connect(const IpAddress& address, int port, ConnectHandler done) {
  if (port < 0 || port > std::numeric_limits<uint16_t>::max()) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), "port");
  }
  // A malformed address throws here, as a bad port does above, before the connect is counted.
  const Protocol::endpoint endpoint(asio::ip::make_address(address.text), static_cast<uint16_t>(port));
  ++core_->connecting;
  core_->Post([core = core_, endpoint, done = std::move(done)]() mutable {
    Stream::Create(core, Protocol::socket(core->context))->Connect(endpoint, std::move(done));
  });
}

uint16_t TcpService::Listen(uint16_t port, AcceptHandler accepted) {
  // Binding on the caller's thread lets a failure reach the caller and makes the port known on
  // return. With port 0 the system picks one, and that is what is returned.
  const auto listener = std::make_shared<Listener>(core_, port, std::move(accepted));
  const uint16_t bound_port = listener->Port();
  core_->Post([core = core_, listener] {
    core->listeners.push_back(listener);
    listener->AcceptNext();
  });
  return bound_port;
}

void TcpService::Stop() {
  // A second call does nothing. The first must not come from a handler, since the worker cannot
  // join itself.
  if (!core_->worker.joinable()) return;
  {
    const std::lock_guard lock(core_->post_mutex);
    core_->stopped = true;
    // Posted directly, since `Core::Post` refuses tasks from now on. `CloseNow` shortens the list,
    // which ends the loop. With the guard gone, `run` returns once the aborted operations have
    // been handled.
    asio::post(core_->context, [core = core_] {
      for (const auto& listener : std::exchange(core->listeners, {})) listener->Close();
      while (!core->streams.empty()) std::shared_ptr(core->streams.back())->CloseNow();
      core->keep_running.reset();
    });
  }
  core_->worker.join();
}

// A connect dropped by the stop never lowers the count, so the flag is checked too.
bool TcpService::IsConnecting() const { return !core_->stopped && core_->connecting > 0; }

std::vector<LinkTraffic> TcpService::OpenLinks() const {
  const std::lock_guard lock(core_->streams_mutex);
  std::vector<LinkTraffic> links;
  for (const auto& stream : core_->streams) links.push_back(stream->Traffic());
  return links;
}

}  // namespace platform
