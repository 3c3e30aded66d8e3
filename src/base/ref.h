#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

class Tracked;

// Tells whether a Tracked object is still there. Like everything in this file it is for the main thread only.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Tracked* object);
  Lifetime(const Lifetime& other) : Lifetime(other.state_) {}
  Lifetime(Lifetime&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifetime();

  // For callbacks that belong to no object, such as those of a static model.
  static Lifetime Forever();

  bool alive() const { return state_ && state_->alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  struct State {
    int holders = 0;
    bool alive = true;
  };
  explicit Lifetime(State* state) : state_(state) {
    if (state_) ++state_->holders;
  }

  State* state_ = nullptr;
};

// Base of whatever can be the target of a Ref or the owner of a callback. A copy has a life of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { Expire(); }

  // Made when it is first asked for, since most objects are never the target of a Ref.
  const Lifetime& lifetime() const {
    if (!lifetime_.state_) lifetime_ = Lifetime(new Lifetime::State);
    return lifetime_;
  }

 protected:
  // Empties every Ref to this object ahead of its destructor.
  void Expire();

 private:
  mutable Lifetime lifetime_;
};

inline Lifetime::Lifetime(const Tracked* object) : Lifetime(object ? object->lifetime().state_ : nullptr) {}

[[noreturn]] void ThrowEmptyRef();

// A pointer that reads as null once its target is destroyed. Following an empty one throws, which ends the
// current handler and not the game.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), lifetime_(target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.get()), lifetime_(other.lifetime()) {}
  // For an interface that is not itself Tracked.
  Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(std::move(lifetime)) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifetime_.alive()) ThrowEmptyRef();
    return *target_;
  }
  const Lifetime& lifetime() const { return lifetime_; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

template <class T>
Ref(T*) -> Ref<T>;
