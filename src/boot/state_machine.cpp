/*
 * Tells whether a state's need is met, and turns a fixed step into real seconds.
 */
#include "boot/state_machine.h"

#include "engine/scene/clock.h"
#include "platform/services.h"
#include "protocol/game_network.h"

bool tfs::IsMet(NetworkType need) {
  if (need == NetworkType::Internet) return platform::Services::Current().device.reachable;
  return need == NetworkType::Local || NEW_GAME_NETWORK_Script::Instance().IsConnect();
}

// At scale 2 a step of 0.02 stands for 0.01 real seconds; a stopped clock gives 0 rather than a
// division by zero.
float tfs::RealStep() { return Clock::Scale() > 0 ? Clock::kFixedStep / Clock::Scale() : 0; }
