// Each held button of the screens, held as a player holds it: its steps reach the server as one request, and
// afterwards the client's account and the server's do not differ. A press that took its steps and sent nothing, or
// sent them twice, would leave them apart.
#include <gtest/gtest.h>

#include "drive/session.h"
#include "protocol/messages/all.h"
#include "screens/hud/shorthand.h"
#include "server/administration.h"
#include "server/server.h"
#include "ui/popups/popup_manager.h"

namespace {

struct HeldPress {
  std::string name;
  std::string account;
  std::string open;  // a driver script from the game scene to the button
  std::string button;
  server::MessageId request;
};

void PrintTo(const HeldPress& press, std::ostream* out) { *out << press.name << " on " << press.account; }

class HeldPresses : public testing::TestWithParam<HeldPress> {};

// Enough of everything that a press pays for to go on for as long as it is held.
void Enrich(rules::Account& account) {
  for (const eItemType currency : {eItemType::IT_Gold, eItemType::IT_EnchantStone, eItemType::IT_Growthstone}) {
    account.Finance_Client[currency] = int64_t{1} << 40;
  }
  account.sCharacterData->Exp = int64_t{1} << 40;
  account.sCharacterData->StatusPoint = 1'000;
}

TEST_P(HeldPresses, SendTheirStepsAsOneRequestThatLeavesBothAccountsAlike) {
  const HeldPress& press = GetParam();
  drive::Driver game({.account = press.account});
  drive::Enter(game);
  server::EditAccount(game.server(), Store().AccId, Enrich);
  drive::Reenter(game);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.5);
  game.Run(press.open);
  const int before = game.server().RequestCount(press.request);
  game.Hold(press.button, 1.5);
  drive::AwaitReplies(game);
  EXPECT_EQ(game.server().RequestCount(press.request) - before, 1);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HeldPresses,
    testing::Values(HeldPress{"GoldStat", "mid", "tap Open_button_OJ\nwait 0.6", "Gold_Row_1/Active_Button",
                              ReqGrowthStatusUp::kId},
                    HeldPress{"HeroLevel", "mid", "tap Open_button_OJ\nwait 0.6\ntap Growth_Tab_1\nwait 0.3",
                              "Level_Up_button", ReqCharLvUp::kId},
                    HeldPress{"StatPoints", "mid", "tap Open_button_OJ\nwait 0.6\ntap Growth_Tab_1\nwait 0.3",
                              "Stat_Row_1/Active_Button", ReqCharStatusUp::kId},
                    HeldPress{"EquipmentLevel", "mid", "tap Equipment_Button\nwait 0.3",
                              "Equip_Level_Page/Upgrade_Button", ReqEquipmentLvUp::kId},
                    HeldPress{"RingLevel", "late", "tap Equipment_Button\nwait 0.3\ntap Ring_Tap_OJ\nwait 0.3",
                              "Ring_Level_Page/Upgrade_Button", ReqRingLvUp::kId},
                    HeldPress{"CompanionLevel", "mid",
                              "tap Companion_Button\nwait 0.5\ntap Main_List[0]/Button_React\nwait 0.5",
                              "Companion_Upgrade_button", ReqCompanionLvUp::kId}),
    [](const auto& row) { return row.param.name; });

}  // namespace
