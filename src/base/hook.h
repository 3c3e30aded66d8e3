#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"

// What all hooks share, kept out of the template because hundreds of them are declared in headers.
class HookBase {
 public:
  HookBase(const HookBase&) = delete;
  HookBase& operator=(const HookBase&) = delete;

  bool bound() const { return owner_.alive(); }
  // Whether anything has bound it in this run, even if that has gone since.
  bool ever_bound() const { return ever_bound_; }
  const char* name() const { return name_; }
  void Unbind();

  // The sorted names of the hooks that nothing has bound in this run.
  static std::vector<std::string> NeverBound();
  // Returns every hook to its first state, at the end of a run.
  static void ResetAll();

 protected:
  explicit HookBase(const char* name);
  ~HookBase();
  void Attach(Lifetime owner, std::shared_ptr<const void> function);

  std::shared_ptr<const void> function_;

 private:
  const char* name_;
  Lifetime owner_;
  bool ever_bound_ = false;
};

template <class Signature>
class Hook;

// A named call into a later layer. The object that answers binds it for as long as it lives; unbound, it does
// nothing and gives the default value.
template <class Result, class... Args>
class Hook<Result(Args...)> : public HookBase {
 public:
  using Function = std::function<Result(Args...)>;

  explicit Hook(const char* name) : HookBase(name) {}

  void Bind(Lifetime owner, Function function) {
    Attach(std::move(owner), std::make_shared<const Function>(std::move(function)));
  }

  // Binds a member function of the owner.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Bind(Owner* owner, Method method) {
    Bind(owner, [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); });
  }

  Result operator()(Args... args) const {
    if (!bound()) return Result();
    const std::shared_ptr<const void> running = function_;
    return (*static_cast<const Function*>(running.get()))(std::forward<Args>(args)...);
  }
};
