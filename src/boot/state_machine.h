// The state machine that both the title and the connection supervisor are.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace tfs {

// What a state needs in order to be stepped: nothing, a reachable network, or the game connection.
enum class NetworkType { Local, Internet, Server };

bool IsMet(NetworkType need);
inline bool IsReachable() { return IsMet(NetworkType::Internet); }
inline bool IsConnected() { return IsMet(NetworkType::Server); }

// The real seconds that the present fixed step stands for, whatever the frame rate and the speed of the game.
float RealStep();

// One state. It is made once and entered any number of times.
class MachineState {
 public:
  explicit MachineState(NetworkType need) : network(need) {}
  virtual ~MachineState() = default;

  const NetworkType network;

 protected:
  // An entry may itself change the state, and must then do nothing more.
  virtual void Enter() = 0;
  virtual void Update() {}
  virtual void Exit() {}

  // Ends when the state is left. What the state waits for is tied to this, so a late answer moves nothing.
  Lifetime visit() const { return visit_ ? visit_->lifetime() : Lifetime(); }

  float time = 0;

 private:
  template <class Id>
  friend class StateMachine;

  std::optional<Tracked> visit_;
};

// Steps its current state at the fixed rate, for as long as that state's need is met.
template <class Id>
class StateMachine : public Component {
 public:
  // Lifts a halt, unless a state entered on the way asks for another. An unknown state is ignored.
  void ChangeState(Id state) {
    const auto found = stateDic.find(state);
    if (found == stateDic.end()) return;
    isStop = false;
    if (curState) {
      curState->visit_.reset();
      curState->Exit();
    }
    curState = found->second.get();
    curEnum = state;
    curState->visit_.emplace();
    curState->Enter();
  }

  Id state() const { return curEnum; }
  bool halted() const { return isStop; }

 protected:
  virtual void OnNeedUnmet(NetworkType need) = 0;

  void OnFixedStep() override {
    if (isStop || !curState) return;
    if (!IsMet(curState->network)) return OnNeedUnmet(curState->network);
    curState->Update();
  }

  std::map<Id, std::unique_ptr<MachineState>> stateDic;
  bool isStop = false;

 private:
  MachineState* curState = nullptr;
  Id curEnum{};
};

}  // namespace tfs
