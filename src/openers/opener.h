// "Open that": the calls that reach a screen of another family. Each family's openers are one struct of this folder,
// which the family binds once, in one place, for as long as it lives.
#pragma once

#include <string>

#include "base/callback.h"
#include "base/hook.h"

namespace openers {

// Shows the player that the screen asked for is still to come, and logs the opener's name.
void Unanswered(const HookBase& opener);

// Answered by `PopupUIManager`: the toast that an unanswered opener shows.
inline Hook<void(const std::string& text)> ComingSoonNotice{"popups.ComingSoonNotice"};

}  // namespace openers

// A call with one answerer. Until something has bound it in this run it shows that its screen is coming and gives
// the default value; the driver's `hooks` lists it with the hooks never bound. Once its answerer has gone, as when
// the game scene is left, it does nothing.
template <class Signature>
class Opener;

template <class Result, class... Args>
class Opener<Result(Args...)> : public Hook<Result(Args...)> {
 public:
  using Hook<Result(Args...)>::Hook;

  Result operator()(Args... args) const {
    if (!this->ever_bound()) openers::Unanswered(*this);
    return Hook<Result(Args...)>::operator()(std::forward<Args>(args)...);
  }
};
