#pragma once

#include <source_location>
#include <string>
#include <utility>

#include "base/callback.h"
#include "base/log.h"

template <class Shape>
class Slot;

// A callback of that shape with one subscriber, who binds it for as long as it lives. Binding it again while an
// earlier binding is alive is a fault: two parts of the game would each believe that they alone answer it, and one
// of them would silently never hear.
template <class Result, class... Args>
class Slot<Callback<Result(Args...)>> {
 public:
  using Function = typename Callback<Result(Args...)>::Function;

  void Bind(Lifetime owner, Function function, std::source_location where = std::source_location::current()) {
    if (callback_.bound()) {
      ReportFault("An event slot bound at " + Place(bound_at_) + " is bound again at " + Place(where));
    }
    callback_.Bind(std::move(owner), std::move(function));
    bound_at_ = where;
  }
  void Unbind() { callback_.Unbind(); }
  bool bound() const { return callback_.bound(); }
  explicit operator bool() const { return bound(); }

  Result operator()(Args... args) const { return callback_(std::forward<Args>(args)...); }

 private:
  static std::string Place(const std::source_location& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line());
  }

  Callback<Result(Args...)> callback_;
  std::source_location bound_at_;
};
