#pragma once

#include <optional>

#include "base/named_enum.h"
#include "boot/state_machine.h"

inline namespace ServerCore {
struct RspCheckMaintenance;
}

namespace tfs::Connect {

NAMED_ENUM(State, DisConnect = 0, ServerConnect = 1, Login = 2, EnterGame = 3, Connect = 4, Delay = 5, LoadingStop = 6,
           Maintenance = 7)

}  // namespace tfs::Connect

// Watches the game connection in the game scene, and recovers from a slow reply, a lost connection or maintenance
// without leaving it. It ends with the scene.
class NetworkManager : public tfs::StateMachine<tfs::Connect::State> {
 public:
  // Made in the current scene on first use.
  static NetworkManager& Instance();

  // Starts watching.
  void Init();
  // Stops it for good.
  void EndState() { isExpire = true; }
  // Counts the time of a reconnecting phase, and asks the player when that has lasted too long.
  void LoadingUpdate();
  void SendMaintenace();

  bool isStart = false;
  bool isMaintenance = false;  // the check is unanswered, or the server is in maintenance
  float loadingTime = 0;

 private:
  void OnFixedStep() override;
  void OnPause(bool paused) override;
  void OnNeedUnmet(tfs::NetworkType need) override;
  void RecvMaintenance(const RspCheckMaintenance& reply);
  void EndMaintenance();

  bool isExpire = false;
  std::optional<float> scale_before_maintenance_;
};

namespace tfs::Connect {

std::unique_ptr<MachineState> MakeState(State state, NetworkManager& main);

}  // namespace tfs::Connect
