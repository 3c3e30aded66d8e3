#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/ref.h"

template <class Signature>
class Callback;

// One function tied to an owner. Unbound, or once the owner is gone, a call does nothing and gives the default value.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  Callback() = default;
  Callback(Lifetime owner, Function function) { Bind(std::move(owner), std::move(function)); }

  // Replaces the earlier function, which may be the one that is running.
  void Bind(Lifetime owner, Function function) {
    owner_ = function ? std::move(owner) : Lifetime();
    function_ = std::make_shared<const Function>(std::move(function));
  }
  void Unbind() { *this = {}; }
  bool bound() const { return owner_.alive(); }
  explicit operator bool() const { return bound(); }
  const Lifetime& owner() const { return owner_; }

  Result operator()(Args... args) const {
    if (!bound()) return Result();
    const std::shared_ptr<const Function> running = function_;
    return (*running)(std::forward<Args>(args)...);
  }

 private:
  Lifetime owner_;
  std::shared_ptr<const Function> function_;
};

// Any number of owner-tied functions, called in the order they were added. The list may change during a call.
template <class... Args>
class Event {
 public:
  void Add(Lifetime owner, std::function<void(Args...)> function) {
    std::erase_if(callbacks_, [](const auto& callback) { return !callback.bound(); });
    callbacks_.emplace_back(std::move(owner), std::move(function));
  }
  void Remove(const Lifetime& owner) {
    std::erase_if(callbacks_, [&](const auto& callback) { return callback.owner() == owner; });
  }
  void Clear() { callbacks_.clear(); }
  bool empty() const {
    return std::none_of(callbacks_.begin(), callbacks_.end(), [](const auto& callback) { return callback.bound(); });
  }

  void operator()(Args... args) const {
    for (const auto& callback : std::vector(callbacks_)) callback(args...);
  }

 private:
  std::vector<Callback<void(Args...)>> callbacks_;
};

// Objects that listen through an interface. Each is held once and drops out when it is destroyed.
template <class Interface>
class Listeners {
 public:
  template <class Listener>
  void Add(Listener* listener) {
    std::erase(listeners_, nullptr);
    if (!Contains(listener)) listeners_.emplace_back(listener, Lifetime(listener));
  }
  void Remove(const Interface* listener) { std::erase(listeners_, listener); }
  void Clear() { listeners_.clear(); }
  bool Contains(const Interface* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
  }
  bool empty() const {
    return std::none_of(listeners_.begin(), listeners_.end(), [](const auto& ref) { return ref.get(); });
  }

  // Calls `method` (a member of the interface, or a function that takes it) on each. The list may change meanwhile.
  template <class Method, class... Args>
  void Notify(Method method, Args&&... args) const {
    for (const Ref<Interface>& listener : std::vector(listeners_)) {
      if (listener) std::invoke(method, *listener, args...);
    }
  }

 private:
  std::vector<Ref<Interface>> listeners_;
};
