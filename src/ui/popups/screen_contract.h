#pragma once

// What every screen owes, whichever manager shows it: the popup manager, the scene's popup manager or the UI hub.
// The managers call these on every screen that is open or kept; a screen overrides those it needs, and keeps the
// rest of its behaviour to itself rather than in a branch of a manager.
class ScreenContract {
 public:
  // The game has been entered again, and the account under the screen has been replaced.
  virtual void InitUI() {}
  // The language has changed. The template's own texts follow by themselves; this is for those the screen wrote.
  virtual void OnLanguage() {}
  // After a reward, a ping or a spell of power saving, while the screen shows.
  virtual void On_Update() {}
  // Power saving has ended and the main screen is back.
  virtual void OnPowerSaveEnd() {}

 protected:
  ScreenContract() = default;
  ScreenContract(const ScreenContract&) = default;
  ScreenContract& operator=(const ScreenContract&) = default;
  ~ScreenContract() = default;
};

// One of its duties, to call on each screen in turn.
using ScreenDuty = void (ScreenContract::*)();
