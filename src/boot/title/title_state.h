#pragma once

#include <memory>

#include "boot/title/title_manager.h"

namespace tfs {

// A state of the boot.
class BaseState : public MachineState {
 public:
  using MachineState::MachineState;

  TitleManager* title = nullptr;
  State nextState = State::Language;
  // True for a state that gives up a reply owed too long by itself, in its own way.
  virtual bool WatchesItsReply() const { return false; }

 protected:
  void Proceed() const { title->ChangeState(nextState); }
  // True when the need is not met. The machine has then gone to `Network`.
  bool FellBack(NetworkType need) const {
    if (IsMet(need)) return false;
    title->ChangeState(State::Network);
    return true;
  }
};

// Each makes the states of one stretch of the boot, and gives null for the others.
std::unique_ptr<BaseState> MakeDeviceState(State state);
std::unique_ptr<BaseState> MakeContentState(State state);
std::unique_ptr<BaseState> MakeAccountState(State state);
std::unique_ptr<BaseState> MakeTitleScreenState(State state);

}  // namespace tfs
