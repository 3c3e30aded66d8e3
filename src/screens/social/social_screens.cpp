// Opens the social family's screens for the lower layers, for the whole run. The template "Persistent_UI" holds it,
// since a ban is told in the first scene as well as in the game.
#include "openers/social.h"
#include "screens/social/user_block.h"

namespace {

class SocialScreens : public Component {
 private:
  void OnCreate() override {
    openers::Social.BlockUser.Bind(this, [](const AccountBlockData& ban) { UserBlockVC::Open(ban); });
  }
};

}  // namespace

REGISTER_COMPONENT(SocialScreens);
