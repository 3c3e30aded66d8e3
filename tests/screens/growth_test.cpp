#include <gtest/gtest.h>

#include "drive/session.h"
#include "screens/hud/shorthand.h"

namespace {

using namespace hud;
using enum eEffectType;

TEST(Growth, ARefusedUpgradeShowsItsNoticeAndClosingItRestoresTheServersAccount) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  const int attack = Store().sStatGrowthData.ValueOr(ET_AttackPower);
  game.Run("fault refuse GrowthStatusUp\ntap Open_button_OJ\nwait 0.5\nhold Gold_Row_1/Active_Button 1\nwait 0.5");
  EXPECT_EQ(game.TextOf("descriptionText"), "The request could not be completed.");
  EXPECT_GT(Store().sStatGrowthData.ValueOr(ET_AttackPower), attack) << "the levels were shown before the reply";

  game.Tap("confirmButton");
  drive::AwaitReplies(game);
  game.Wait(1);
  EXPECT_EQ(Store().sStatGrowthData.ValueOr(ET_AttackPower), attack);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  game.Tap("Open_button_OJ");
  EXPECT_EQ(game.TextOf("Gold_Row_1/Level_Text"), "Lv." + std::to_string(attack));
}

}  // namespace
