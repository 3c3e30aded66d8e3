/*
 * Carries frames between client sockets and the serving thread. Accept starts a chain on the
 * socket thread in which Read fills the source's frames and HandOnOrRead passes one on as an
 * arrival. The serving thread collects arrivals with Take, and calls ReadNext after serving a
 * request to get the next. Replies wait in the connection until SendDue finds them due.
 */
#include "server/connection.h"

#include <utility>

#include "base/log.h"

namespace server {

Connection::Connection(std::shared_ptr<platform::TcpSocket> socket, Service service)
    : session{.service = service, .address = socket->PeerAddress()},
      address(session.address),
      socket_(std::move(socket)) {
  // Silence is counted from the opening, as `last_heard_` has no value before this.
  Heard();
}

void Connection::Queue(std::vector<uint8_t> frame, DateTime due) {
  queued_bytes_ += frame.size();
  outgoing_.push_back({std::move(frame), due});
}

bool Connection::SendDue(DateTime now) {
  bool sent = false;
  // Frames that are not due are stepped over: with due times 10 and 5 at time 7, the second goes
  // out and the first stays.
  for (auto frame = outgoing_.begin(); open_ && frame != outgoing_.end();) {
    if (frame->due > now) {
      ++frame;
      continue;
    }
    const size_t size = frame->frame.size();
    queued_bytes_ -= size;
    *in_flight_bytes_ += size;
    // The callback shares the counter and not the connection, so it may run after the connection
    // is gone.
    socket_->Send(std::move(frame->frame),
                  [in_flight = in_flight_bytes_, size](std::error_code) { *in_flight -= size; });
    frame = outgoing_.erase(frame);
    sent = true;
  }
  return sent;
}

void Connection::Close() {
  if (!std::exchange(open_, false)) return;
  socket_->Close();
  outgoing_.clear();
  // Lets go of the source, which `read_next_` keeps alive.
  read_next_ = {};
}

void Inbox::Accept(std::shared_ptr<platform::TcpSocket> socket, Service service) {
  const auto source = std::make_shared<Source>();
  const auto connection = std::make_shared<Connection>(socket, service);
  source->connection = connection;
  source->socket = std::move(socket);
  // The connection owns the source through this closure, while the source holds it only weakly, so
  // they form no cycle.
  connection->read_next_ = [this, source] { HandOnOrRead(source); };
  // Added before the first read, so Opened comes ahead of any request.
  Add({Kind::Opened, connection, {}});
  Read(source);
}

void Inbox::ReadNext(Connection& connection) {
  if (connection.open_ && connection.read_next_) connection.read_next_();
}

// Runs on either thread. If one receive brings three frames, the first is handed on and the others
// wait for ReadNext; the socket is read again only when none are left.
void Inbox::HandOnOrRead(const std::shared_ptr<Source>& source) {
  std::unique_lock lock(source->mutex);
  const auto connection = source->connection.lock();
  if (!connection) return;
  if (source->frames.empty()) {
    // Read's callback takes this same mutex, which is not recursive.
    lock.unlock();
    return source->broken ? End(source) : Read(source);
  }
  RecvPacket frame = std::move(source->frames.front());
  source->frames.pop_front();
  lock.unlock();
  Add({Kind::Request, connection, std::move(frame)});
}

void Inbox::Read(const std::shared_ptr<Source>& source) {
  source->socket->AwaitBytes([this, source](std::error_code error) {
    if (error) return End(source);
    const std::lock_guard lock(source->mutex);
    source->socket->Receive(source->reader.Space(), [this, source](std::error_code error, size_t byte_count) {
      if (error) return End(source);
      if (const auto connection = source->connection.lock()) connection->Heard();
      try {
        const std::lock_guard lock(source->mutex);
        source->reader.OnReceived(byte_count,
                                  [&](RecvPacket request) { source->frames.push_back(std::move(request)); });
        source->reader.Release();
      } catch (const FrameError& fault) {
        LogWarning(std::string("Server: closing a connection: ") + fault.what());
        // Frames read before the fault are still served; End follows once they have run out.
        source->broken = true;
      }
      HandOnOrRead(source);
    });
  });
}

void Inbox::End(const std::shared_ptr<Source>& source) {
  if (const auto connection = source->connection.lock()) Add({Kind::Ended, connection, {}});
}

void Inbox::Add(Arrival arrival) {
  const std::lock_guard lock(mutex_);
  arrivals_.push_back(std::move(arrival));
  arrived_.notify_one();
}

std::vector<Inbox::Arrival> Inbox::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(arrivals_, {});
}

void Inbox::Wait(std::chrono::milliseconds longest) {
  std::unique_lock lock(mutex_);
  // Something that arrived before the call ends the wait at once; after a timeout, Take may return
  // nothing.
  arrived_.wait_for(lock, longest, [this] { return !arrivals_.empty(); });
}

}  // namespace server
