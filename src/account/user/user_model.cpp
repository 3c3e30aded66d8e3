// The user model's profile, other players, rankings and decks.
#include "account/user/user_model.h"

#include "account/ask.h"
#include "account/model_support.h"
#include "account/notifications.h"
#include "base/strings.h"
#include "openers/social.h"
#include "protocol/messages/players.h"
#include "rules/claims.h"
#include "rules/lookup.h"
#include "rules/names.h"

using namespace account;
using enum eEquipmentSlotType;
using enum eKlvModeType;

namespace {

// These three serve twice: Init reads the basic images and title from their rows, and
// UpdateProfileData mounts them in a slot that has no record.
constexpr eItemType kBasicProfile = eItemType::IT_ProfileItemBase;
constexpr eItemType kBasicFrame = eItemType::IT_ProfileFrame_Bronze;
constexpr eItemType kBasicTitle = eItemType::IT_TitleItem_Beginner;

// The screens from which a player's details can be opened.
constexpr const char* kPlayerLists[] = {"Chating_UserChoose_Popup_UI", "RANK_UI_Panel", "GuildInformation_Popup_UI",
                                        "Guild_Popup_UI"};

const cItem& RowOrBlank(eItemType item) { return Tables().Item_DataTable.Item.FindOrDefault(&cItem::ItemType, item); }

// May change the store: a slot without a record gets the basic item mounted, with no request sent
// from here. If the worn item has no table row, the basic row is shown but the mount is left as it
// is.
const cItem& MountedOrBasic(eEquipmentSlotType slot, eItemType basic) {
  if (!rules::FindBy(Store().sEquipSlotData, &EquipSlotData::SlotType, slot)) rules::Mount(Store(), slot, basic);
  const cItem* row = rules::ItemRow(Tables(), Store().Equipped(slot));
  return row ? *row : RowOrBlank(basic);
}

void ShowInProfile(eEquipmentSlotType slot, const cItem& row) {
  if (slot == EST_ProfileItem) {
    Store().User_Img = row.ItemImg;
    Store().User_Rarity = row.ItemBackGroundColorCode;
  } else if (slot == EST_ProfileFrameItem) {
    Store().User_surround_Img = row.ItemImg;
  } else {
    Store().User_Title = row.ItemName;
  }
}

// The store's fields are written before anyone is told, so a listener that reads them finds the
// new look.
void ShowMount(eEquipmentSlotType slot, eItemType item) {
  ShowInProfile(slot, RowOrBlank(item));
  hooks::scene_popups::Change_Portrait();
  notify::ProfileMounted(slot, item);
}

}  // namespace

void UserDataModel::InitScene() {
  profileUI = nullptr;
  profileResult = nullptr;
  rankUI = nullptr;
  mailUI = nullptr;
  // Clearing the time lets the next UpdateRank ask the server at once instead of waiting out the
  // rest of the cycle.
  rankUpdateTime = {};
}

// An item left in reqItem could not be requested again, and a raised isDelay would block player
// details and reports for good. The mailbox is unlocked for the same reason.
void UserDataModel::EnterGame() {
  reqItem.clear();
  isDelay = false;
  if (mailUI) mailUI->OnLock(false);
}

// Removes the first underscore with the one character after it, then keeps only the last # part.
// If PlayerText yields "Ann_x#7#12", the first step gives "Ann#7#12" and the second "Ann#12". A
// name with no underscore, or with one at its very start, is returned before either step.
std::string UserDataModel::ConvertName(const std::string& raw) {
  const std::string name = rules::PlayerText(raw);
  const size_t mark = name.find('_');
  if (mark == 0 || mark == std::string::npos) return name;
  size_t rest = mark + 1;
  // Skips a whole code point, not a byte, so a multibyte character is not cut in half. An
  // underscore at the very end has nothing to skip.
  if (rest < name.size()) NextCodePoint(name, rest);
  const std::string shown = name.substr(0, mark) + name.substr(rest);
  const size_t first = shown.find('#');
  return first == std::string::npos ? shown : shown.substr(0, first) + shown.substr(shown.rfind('#'));
}

// Touches only what is empty, with 0 standing for no title. A changed mount is therefore not
// picked up here until InitProfileData has emptied the fields.
void UserDataModel::UpdateProfileData() {
  const auto fill = [](eEquipmentSlotType slot, eItemType basic) { ShowInProfile(slot, MountedOrBasic(slot, basic)); };
  if (Store().User_Img.empty()) fill(EST_ProfileItem, kBasicProfile);
  if (Store().User_surround_Img.empty()) fill(EST_ProfileFrameItem, kBasicFrame);
  if (Store().User_Title == 0) fill(EST_TitleItem, kBasicTitle);
}

void UserDataModel::InitProfileData() {
  Store().User_Img.clear();
  Store().User_surround_Img.clear();
  Store().User_Title = 0;
}

void UserDataModel::Init() {
  BASIC_PROFILE = RowOrBlank(kBasicProfile).ItemImg;
  BASIC_FRAME = RowOrBlank(kBasicFrame).ItemImg;
  BASIC_TITLE = RowOrBlank(kBasicTitle).ItemName;
}

Sprite UserDataModel::GetBasicProfile() { return Sprite::Load(instance().BASIC_PROFILE); }

Sprite UserDataModel::GetBasicFrame() { return Sprite::Load(instance().BASIC_FRAME); }

int UserDataModel::GetBasicTitle() { return instance().BASIC_TITLE; }

template <class Request>
void UserDataModel::SendMount(eEquipmentSlotType slot, eItemType type) {
  // Items not owned or already worn are dropped silently: no request goes out and the profile
  // screen is not called.
  if (!rules::OwnsProfileItem(Store(), slot, type) || Store().Equipped(slot) == type) return;
  // The insert fails while the same item awaits its reply, which stops repeated taps from sending
  // twice. Different items may still wait side by side.
  if (!reqItem.insert(type).second) return;
  const auto settled = [this, slot, type](ErrorCode verdict, const rules::Paid&) {
    // Released whatever the verdict, so that a refused item can be tried again.
    reqItem.erase(type);
    if (verdict == ErrorCode::Success) {
      ShowMount(slot, type);
      if (profileResult) profileResult->OnEnabled(true);
    }
    if (profileUI) profileUI->OnEvent();
  };
  // A refusal only drops the item from those awaited; the profile screen hears of it and shows what is worn.
  if (AskThenApply(Request{type}, settled, NoRefusal) != ErrorCode::Success) reqItem.erase(type);
}

void UserDataModel::SendMountProfile(eItemType type) { SendMount<ReqProfileImageMount>(EST_ProfileItem, type); }

void UserDataModel::SendMountFrame(eItemType type) { SendMount<ReqProfileFrameMount>(EST_ProfileFrameItem, type); }

void UserDataModel::SendMountTitle(eItemType type) { SendMount<ReqProfileTitleMount>(EST_TitleItem, type); }

void UserDataModel::UpdateUserInfo(int stage) {
  // The default stage 0 always sends. With a best stage of 30, stage 31 sends and a replay of
  // stage 5 does not.
  if (stage < 1 || stage > BestMainStage()) AskOnly(ReqUpdatePlayerInfo{}, {Lifetime::Forever(), IgnoreReply});
}

void UserDataModel::GetUserInfo(uint64_t accID, int rank) {
  // Reads the old flag and raises it in one step, so a second call returns while a reply is
  // awaited.
  if (std::exchange(isDelay, true)) return;
  const auto shown = [this, rank](const RspGetPlayerInfo& reply) {
    // Lowered before the result is looked at, so a refusal does not block later requests.
    isDelay = false;
    if (!Succeeded(reply)) return ShowPlayerInfoRefusal(reply.Error);
    // The player may have closed the list while waiting; the details open only if one of these
    // screens is still there.
    if (reply.PlayerInfoData && std::ranges::any_of(kPlayerLists, std::cref(hooks::popups::Contains))) {
      openers::Social.ShowUserInfo(*reply.PlayerInfoData, rank);
    }
  };
  AskOnly(ReqGetPlayerInfo{static_cast<uint32_t>(accID)}, {this, shown});
}

void UserDataModel::ReportCheatUser(uint64_t accID) {
  // The flag is shared with GetUserInfo, so each request blocks the other. It is tested first, so
  // ShowReportWait is not called while a reply is pending.
  if (isDelay || ShowReportWait()) return;
  isDelay = true;
  AskOnly(ReqCheatReport{accID}, {this, [this](const RspCheatReport& reply) {
                                    isDelay = false;
                                    if (!Succeeded(reply)) return ShowToast(kRequestFailed);
                                    // The wait begins only after an accepted report, so a failed
                                    // one can be sent again at once.
                                    StartReportWait();
                                  }});
}

void UserDataModel::UpdateMyRank() {
  AskOnly(ReqGetMyMainStageRanking{}, {Lifetime::Forever(), [](const RspGetMyMainStageRanking& reply) {
                                         if (Succeeded(reply)) Store().playerRankData = OrBlank(reply.MyRankingData);
                                       }});
}

void UserDataModel::UpdateRank(Ref<IRankUI> itr, int amount) {
  if (DeviceNow() < rankUpdateTime) return;
  rankUI = itr;
  const auto ranked = [this](const RspGetMainStageRanking& reply) {
    if (!Succeeded(reply)) return;
    Store().sMainRankData = reply.RankingData;
    // Players of equal rank keep the order in which the server listed them.
    std::ranges::stable_sort(Store().sMainRankData, {}, &RankingData::Rank);
    Store().playerRankData = OrBlank(reply.MyRankingData);
    hooks::boot::UpdateRanker();
    // Counted from a successful reply. A failed one leaves the time alone, so the next call asks
    // again.
    rankUpdateTime = DeviceNow().AddSeconds(GameConst::RANKING_CLIENT_UPDATE_CYCLE_SEC);
    if (rankUI) rankUI->OnRankUpdate();
  };
  AskOnly(ReqGetMainStageRanking{1, amount}, {this, ranked});
}
