#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "base/files.h"
#include "server/server.h"

namespace server {

// A server on a clock that the test moves, and the client side's services.
struct TestServer {
  explicit TestServer(std::function<void(Options&)> adjust = {}) : adjust_(std::move(adjust)) { Restart(); }

  // The same accounts under a new server.
  void Restart() {
    Options options{.data_directory = directory.path() / "server", .utc_now = [this] { return utc_now; }};
    if (adjust_) adjust_(options);
    server.emplace(std::move(options));
  }
  void Settle() { server->Settle(client); }
  Server* operator->() { return &*server; }

  TemporaryDirectory directory;
  DateTime utc_now{2030, 3, 4, 3, 0, 0};
  std::optional<Server> server;
  platform::Services client{directory.path() / "client"};

 private:
  std::function<void(Options&)> adjust_;
};

// A bare connection to a TestServer. Each call returns once nothing is under way.
class TestConnection {
 public:
  explicit TestConnection(TestServer& host, Service service = Service::Game) : host_(host) {
    const int port = service == Service::Game ? host->game_port() : host->chat_port();
    host.client.tcp.Connect({"127.0.0.1"}, port, [link = link_](std::error_code, auto socket) {
      link->socket = socket;
      Read(link);
    });
    host.Settle();
  }

  void SendBytes(std::vector<uint8_t> bytes) {
    link_->socket->Send(std::move(bytes));
    host_.Settle();
  }

  template <class Request>
  void Send(const Request& request) {
    SendBytes(Packet::MakePacket({static_cast<int>(Request::kId), ++tid_}, request));
  }

  // The oldest frame not yet taken.
  template <class Message>
  std::optional<Message> Take() {
    host_.Settle();
    if (link_->frames.empty()) return std::nullopt;
    const RecvPacket frame = std::move(link_->frames.front());
    link_->frames.pop_front();
    return FromMessagePack<Message>(frame.Body);
  }

  template <class Request>
  typename Request::Reply Ask(const Request& request) {
    Send(request);
    return Take<typename Request::Reply>().value();
  }

  bool IsClosed() {
    host_.Settle();
    return link_->closed;
  }

 private:
  // Written by the socket thread, and read only once the links have settled.
  struct Link {
    std::shared_ptr<platform::TcpSocket> socket;
    FrameReader reader;
    std::deque<RecvPacket> frames;
    bool closed = false;
  };

  static void Read(const std::shared_ptr<Link>& link) {
    link->socket->Receive(link->reader.Space(), [link](std::error_code error, size_t byte_count) {
      if (error) {
        link->closed = true;
        return link->socket->Close();
      }
      link->reader.OnReceived(byte_count, [&](RecvPacket frame) { link->frames.push_back(std::move(frame)); });
      Read(link);
    });
  }

  TestServer& host_;
  std::shared_ptr<Link> link_ = std::make_shared<Link>();
  int tid_ = 0;
};

}  // namespace server
