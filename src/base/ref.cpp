#include "base/ref.h"

#include <stdexcept>

Lifetime::~Lifetime() {
  if (state_ && --state_->holders == 0) delete state_;
}

Lifetime Lifetime::Forever() {
  static State forever{.holders = 1};
  return Lifetime(&forever);
}

void Tracked::Expire() {
  // One that nobody asked about shares a state that is never alive, so that a Ref made from here on stays empty.
  static Lifetime::State expired{.holders = 1, .alive = false};
  if (lifetime_.state_) {
    lifetime_.state_->alive = false;
  } else {
    lifetime_ = Lifetime(&expired);
  }
}

void ThrowEmptyRef() { throw std::logic_error("followed a reference to an object that is not there"); }
