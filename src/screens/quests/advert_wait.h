// Watching a rewarded advert for a claim: the quest panel's advert rewards and the roulette's advert spins.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "ui/hub/ui_manager.h"

struct AdvertClaim {
  AD_RECEIVE kind{};               // where the claim waits at the UI hub
  std::function<void()> paid;      // the advert paid out and closed: send the claim
  std::function<void()> released;  // however it ended, once: take the screen's lock off
  bool stop_music = false;         // the music stops while an advert shows, and the main stage's starts at the close
  double release_after = 0;        // an advert closed unpaid gives the screen back after this many seconds
  double release_unentered = 0;    // or, when longer, after this many while the game is not entered
};

// Shows the advert, or, for an account that skips adverts and in a development build without the advert test, plays a
// paid advert out at once: the pay-out follows the same short wait. False, with the no-advert notice shown, when none
// is ready; `released` has then run.
bool ShowAdvertFor(Component* owner, AdvertClaim claim);
