// Opens the social family's screens for the lower layers, for the whole run. The template "Persistent_UI" holds it,
// since a ban is told in the first scene as well as in the game.
#include "openers/social.h"
#include "screens/social/attendance_board.h"
#include "screens/social/bag_popup.h"
#include "screens/social/profile.h"
#include "screens/social/ranking.h"
#include "screens/social/settings_popup.h"
#include "screens/social/user_block.h"
#include "screens/social/user_info.h"

namespace {

class SocialScreens : public Component {
 private:
  void OnCreate() override {
    openers::Social.BlockUser.Bind(this, [](const AccountBlockData& ban) { UserBlockVC::Open(ban); });
    // Attendance, the bag and the settings
    openers::Social.Attendance.Bind(this, [] { AttendanceVC::Open(eAttendanceType::ADT_14Attendance); });
    openers::Social.Settings.Bind(this, [] { SettingUIManager::Open(); });
    openers::Social.Bag.Bind(this, [] { BagUIManager::Open(); });
    openers::Social.NewUserAttendance.Bind(this, [] { AttendanceVC::Open(eAttendanceType::ADT_NewUserAttendance); });
    // The profile, the ranking and other players' info
    openers::Social.ShowUserInfo.Bind(
        this, [](const PlayerInfoData& data, int rank) { UserInfoVC::Open(data, rank, false); });
    openers::Social.Profile.Bind(this, [] { ProfileVC::Open(); });
    openers::Social.Ranking.Bind(this, [] { RankerUIManager::Open(); });
    openers::Social.ShowArenaUserInfo.Bind(
        this, [](const ArenaPlayerInfoData& data, int rank) { UserInfoVC::Open(data, rank, true); });
  }
};

}  // namespace

REGISTER_COMPONENT(SocialScreens);
