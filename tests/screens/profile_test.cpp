#include <gmock/gmock.h>

#include "account/shorthand.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "drive/session.h"
#include "openers/social.h"
#include "screens/social/profile.h"
#include "server/server.h"

namespace {

using testing::IsEmpty;
using enum eEquipmentSlotType;

bool Interactable(drive::Driver& game, std::string_view id) { return game.Get(id).Get<Button>()->interactable(); }

// The profile popup, opened from the main screen as the player info opens it.
ProfileVC& OpenProfile(drive::Driver& game) {
  openers::Social.Profile();
  game.Step();
  return *game.Get("CHANGE_PROFILE_UI_Panel").Get<ProfileVC>();
}

// Each page opens on the worn starting item, which has no quest to claim and cannot be equipped again.
TEST(Profile, EachPageStartsOnTheWornItemWhichNeedsNoClaim) {
  drive::Driver game({.account = "new"});
  drive::Enter(game);
  ProfileVC& profile = OpenProfile(game);
  for (const int page : {0, 1, 2}) {
    SCOPED_TRACE(page);
    profile.OnClickPanel(page);
    game.Step();
    EXPECT_TRUE(game.Find("equipButton"));
    EXPECT_FALSE(Interactable(game, "equipButton"));
    EXPECT_FALSE(game.Find("rewardButton"));
    EXPECT_FALSE(game.Find("rewardRecved"));
    EXPECT_NE(game.TextOf("conditionText"), "");
  }
  // While a claim is under way the tabs do nothing.
  profile.OnLock(true);
  profile.OnClickPanel(0);
  game.Step();
  EXPECT_TRUE(game.Find("textScroll"));
  profile.OnLock(false);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// An owned item of `items` that is not worn in `slot`.
eItemType Unworn(const Records<EquipItemData>& items, eEquipmentSlotType slot) {
  for (const auto& item : items) {
    if (item->ItemType != Store().Equipped(slot)) return item->ItemType;
  }
  return eItemType::IT_None;
}

// A title and then a frame are mounted in that order; the title that the server refuses is dropped without a word,
// and the frame's own reply wears it.
TEST(Profile, ARefusedMountIsDroppedQuietlyAndTheNextOneIsWorn) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const eItemType title = Unworn(Store().sTitleData, EST_TitleItem);
  const eItemType frame = Unworn(Store().sFrameData, EST_ProfileFrameItem);
  ASSERT_NE(title, eItemType::IT_None);
  ASSERT_NE(frame, eItemType::IT_None);
  const eItemType worn_title = Store().Equipped(EST_TitleItem);
  game.server().faults.Refuse(PacketId::ProfileTitleMount, ErrorCode::Restriction);
  UserDataModel::instance().SendMountTitle(title);
  UserDataModel::instance().SendMountFrame(frame);
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_FALSE(game.Find("Notice_Popup_UI"));
  EXPECT_EQ(Store().Equipped(EST_TitleItem), worn_title);
  EXPECT_EQ(Store().Equipped(EST_ProfileFrameItem), frame);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// Opened again after closing on the titles, the popup marks only its first tab.
TEST(Profile, OpensAgainOnItsFirstTabAlone) {
  drive::Driver game({.account = "new"});
  drive::Enter(game);
  ProfileVC& profile = OpenProfile(game);
  profile.OnClickPanel(2);
  game.Step();
  profile.CloseUI();
  game.Wait(0.5);
  OpenProfile(game);
  std::vector<bool> marked;
  for (const Node* node : game.Get("CHANGE_PROFILE_UI_Panel").Subtree()) {
    if (node->name() == "tabObj") marked.push_back(node->active());
  }
  EXPECT_EQ(marked, (std::vector<bool>{true, false, false}));
}

}  // namespace
