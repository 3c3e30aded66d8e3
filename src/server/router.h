#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <type_traits>
#include <vector>

#include "base/message_pack.h"
#include "server/context.h"

namespace server {

enum class Access { LoggedIn, Anyone };

// An encoded reply.
struct Answer {
  static Answer Refused(ErrorCode code) { return {code, ToMessagePack(RspError{code})}; }

  ErrorCode error;
  std::vector<uint8_t> body;
};

// Finds the handler of a request and runs it as one transaction.
class Router {
 public:
  template <class Request>
  using Handler = typename Request::Reply (*)(Context&, const Request&);

  // Replaces an earlier handler of the same request.
  template <class Request>
  void Add(Handler<Request> handler, Access access = Access::LoggedIn) {
    constexpr bool is_chat = std::is_same_v<decltype(Request::kId), const ChatPacketId>;
    const auto run = [handler](Context& context, std::span<const uint8_t> body) {
      const auto reply = handler(context, Decode<Request>(body));
      if (reply.Error == ErrorCode::Success) context.Finish();
      return Answer{reply.Error, ToMessagePack(reply)};
    };
    routes_[{is_chat ? Service::Chat : Service::Game, static_cast<int>(Request::kId)}] = {access, run};
  }

  // On Success the store has been committed; on anything else it is as it was.
  Answer Serve(Context& context, const RecvPacket& request) const;

 private:
  struct Route {
    Access access;
    std::function<Answer(Context&, std::span<const uint8_t>)> run;
  };

  template <class Request>
  static Request Decode(std::span<const uint8_t> body) {
    try {
      return FromMessagePack<Request>(body);
    } catch (const MessagePackError&) {
      throw Refusal{ErrorCode::FailedDeserialize};
    }
  }

  Answer Run(Context& context, const RecvPacket& request) const;

  std::map<std::pair<Service, int>, Route> routes_;
};

}  // namespace server
