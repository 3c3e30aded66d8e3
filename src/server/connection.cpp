#include "server/connection.h"

#include <utility>

#include "base/log.h"

namespace server {

bool Connection::SendDue(DateTime now) {
  bool sent = false;
  for (auto frame = outgoing_.begin(); open_ && frame != outgoing_.end();) {
    if (frame->due > now) {
      ++frame;
      continue;
    }
    socket_->Send(std::move(frame->frame));
    frame = outgoing_.erase(frame);
    sent = true;
  }
  return sent;
}

void Connection::Close() {
  if (std::exchange(open_, false)) socket_->Close();
}

void Inbox::Accept(std::shared_ptr<platform::TcpSocket> socket, Service service) {
  const auto source = std::make_shared<Source>();
  source->connection = std::make_shared<Connection>(socket, service);
  source->socket = std::move(socket);
  Add({Kind::Opened, source->connection, {}});
  Read(source);
}

void Inbox::Read(const std::shared_ptr<Source>& source) {
  source->socket->Receive(source->reader.Space(), [this, source](std::error_code error, size_t byte_count) {
    if (error) return Add({Kind::Ended, source->connection, {}});
    try {
      source->reader.OnReceived(byte_count, [&](RecvPacket request) {
        Add({Kind::Request, source->connection, std::move(request)});
      });
      Read(source);
    } catch (const FrameError& fault) {
      LogWarning(std::string("Server: closing a connection: ") + fault.what());
      Add({Kind::Ended, source->connection, {}});
    }
  });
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
  arrived_.wait_for(lock, longest, [this] { return !arrivals_.empty(); });
}

}  // namespace server
