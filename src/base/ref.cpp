#include "base/ref.h"

#include <stdexcept>

Lifetime::~Lifetime() {
  if (state_ && --state_->holders == 0) delete state_;
}

Lifetime Lifetime::Forever() {
  static State forever{.holders = 1};
  return Lifetime(&forever);
}

void ThrowEmptyRef() { throw std::logic_error("followed a reference to an object that is not there"); }
