// The reward popups, which the shared widgets answer for the whole run.
#pragma once

#include "openers/opener.h"
#include "protocol/messages/records.h"

namespace openers {

struct RewardOpeners {
  // The account, once a reward has been credited that the player should see: "Reward_Popup_UI".
  Opener<void(const RewardData&)> ShowReward{"rewards.ShowReward"};
  // The account, once a single quest claim has been credited: "ONE_REWARD_POPUP_UI_Panel", which counts down.
  Opener<void(const RewardData&)> ShowOneReward{"rewards.ShowOneReward"};
  // The account, once a guild quest's reward has been credited, with the medals that it brought.
  Opener<void(const RewardData&, int medals)> ShowGuildReward{"rewards.ShowGuildReward"};
  // The account, once the server has counted the time away: "OfflineReward_Popup_UI", behind others if `behind`.
  Opener<void(const RewardData&, int seconds, int stage, bool behind)> ShowOfflineReward{"rewards.ShowOfflineReward"};
};

inline RewardOpeners Rewards;

}  // namespace openers
