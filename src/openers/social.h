// The screens of the social family: profile, other players' info, ranking, chat, attendance, bag, settings,
// language and the ban notice.
#pragma once

#include "openers/opener.h"
#include "protocol/messages/records.h"

namespace openers {

struct SocialOpeners {
  // The account, when a login or the game's entry is refused for a ban; from the title as well as in the game.
  Opener<void(const AccountBlockData&)> BlockUser{"social.BlockUser"};
  // The account, once the server has sent another player's info, or an arena opponent's.
  Opener<void(const PlayerInfoData&, int rank)> ShowUserInfo{"social.ShowUserInfo"};
  Opener<void(const ArenaPlayerInfoData&, int rank)> ShowArenaUserInfo{"social.ShowArenaUserInfo"};
  // The menu's buttons.
  Opener<void()> Profile{"social.Profile"};
  Opener<void()> Ranking{"social.Ranking"};
  Opener<void()> Attendance{"social.Attendance"};
  Opener<void()> NewUserAttendance{"social.NewUserAttendance"};
  Opener<void()> Bag{"social.Bag"};
  Opener<void()> Settings{"social.Settings"};
};

inline SocialOpeners Social;

}  // namespace openers
