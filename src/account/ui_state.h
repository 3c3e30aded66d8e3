#pragma once

#include "base/date_time.h"
#include "base/run_local.h"

// The part of the UI hub's state that the account layer reads and writes too.
struct SharedUiState {
  static SharedUiState& instance() { return RunLocal<SharedUiState>(); }

  // The server time as the UI knows it. The server clock advances it every frame; it is not cut to whole seconds.
  DateTime Online_Status_Timer;
  // A run's result waits for its reply, and the next run must wait with it.
  bool Delay_Stage = false;
  // The game has been entered since the latest connection.
  bool Entered = false;
  // Main stage 1 has started, and its frame rate is being sampled.
  bool First_Stage = false;
};
