#pragma once

#include <deque>
#include <map>
#include <optional>

#include "base/date_time.h"
#include "protocol/messages/ids.h"

namespace server {

// A message of either service; their numbers do not overlap.
struct MessageId {
  MessageId(PacketId id) : number(static_cast<int>(id)) {}
  MessageId(ChatPacketId id) : number(static_cast<int>(id)) {}

  int number;
};

struct Fault {
  TimeSpan delay;
  bool drops_reply = false;
  std::optional<ErrorCode> refusal;
  bool garbles_reply = false;     // its body cannot be read
  bool misnumbers_reply = false;  // it answers a request that was never made
};

// Mishaps that tests order. Each call spoils one exchange: the next one not already spoken for.
class Faults {
 public:
  // The request is carried out at once; its reply waits on the server's clock, while pushes go out meanwhile.
  void Delay(MessageId message, TimeSpan delay) { waiting_[message.number].push_back({delay, false, {}}); }
  // The request is carried out, and its reply is lost.
  void Drop(MessageId message) { waiting_[message.number].push_back({{}, true, {}}); }
  // The request is not carried out.
  void Refuse(MessageId message, ErrorCode code = ErrorCode::InvalidRequest) {
    waiting_[message.number].push_back({{}, false, code});
  }

  // The request is carried out, and its reply comes unreadable or under a request number of its own.
  void Garble(MessageId message) { waiting_[message.number].push_back({.garbles_reply = true}); }
  void Misnumber(MessageId message) { waiting_[message.number].push_back({.misnumbers_reply = true}); }

  // A harmless one when none is waiting.
  Fault Take(int message_number) {
    const auto found = waiting_.find(message_number);
    if (found == waiting_.end() || found->second.empty()) return {};
    const Fault fault = found->second.front();
    found->second.pop_front();
    return fault;
  }

 private:
  std::map<int, std::deque<Fault>> waiting_;
};

}  // namespace server
