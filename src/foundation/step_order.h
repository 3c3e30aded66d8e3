// The one order in which the parts that last for the whole run, and those of the main screen, take each step of a
// frame.
#pragma once

// Every part of a kind steps before every part of the kinds below it, whenever either was made or switched on; parts
// of one kind step in the order they were switched on. The battle's parts step before all of these
// (battle/step_order.h), so that what shows the battle shows this frame's; every part that no kind names (a family's
// screens, rows, buttons and effects) steps after them, in the order it was switched on.
enum class SceneStep {
  kHub,            // the UI hub: the ping, the minutes of play, a dungeon's standby
  kPopups,         // the popup manager: the back key and the idle time before power saving
  kChat,           // the chat's own record: a lost chat connection opened again
  kServerClock,    // the server's time, and the actions that wait for it
  kConnections,    // the game and the chat connection: one received frame handled, one request sent
  kMainScreen,     // the main screen: experience, the companions' cooldown, the growth panel's slide, the speech
  kLayout,         // what keeps its place beside the growth panel or the safe area
  kCurrencyBar,    // the amounts owned
  kBuffBar,        // the buffs' time left
  kOfferIcons,     // the shop's icons on the main screen and the times of its offers
  kPulses,         // the main screen's beating badges
  kBossBar,        // a boss's hit points
  kBanner,         // the banner beside the main screen
  kAnnouncements,  // a new chapter, a dungeon opened, a change of combat power
  kResults,        // the results of a run
  kPowerSave,      // the power saving screen
  kSpentGold,      // amounts of gold that rise from the currency bar
  kCount,
};

// The engine's step order of a kind: below every order of the parts that no kind names.
constexpr int StepOrder(SceneStep step) { return static_cast<int>(step) - static_cast<int>(SceneStep::kCount); }
