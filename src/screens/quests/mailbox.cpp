/*
 * Draws the mailbox and turns claims into rewards. Mails arrive through OnMail, and Redraw ties
 * each to the slot at the same index, whose buttons call back into MailBoxVC with the mail's
 * shared record. A claim marks that record, and the next Redraw shows it as claimed. Claiming all
 * runs in two stages: the player's mails go out in one request, then OnReward buys the goods of
 * each advert mail separately, and PayOut shows the sum after the last answer. While serverDelay
 * is set, presses and closing are turned away.
 */
#include "screens/quests/mailbox.h"

#include <algorithm>

#include <fmt/format.h>

#include "account/ask.h"
#include "account/server_clock.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/rewards.h"
#include "protocol/messages/shop.h"
#include "rules/rewards.h"
#include "screens/hud/badges.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(MailSlot);
REGISTER_COMPONENT(MailInfoVC);
REGISTER_COMPONENT(MailBoxVC);
REGISTER_ACTIONS(&MailBoxVC::AcceptAll);

namespace {

using MVCData::MailInfoData;

// The opened mail's strip holds this many items without scrolling.
constexpr size_t kUnscrolledItems = 6;

// Null when the table has no row for the index; callers then show the index itself as text.
const cMailDisplay* DisplayOf(int idx) {
  return DataTables::instance().MailSystem_DataTable.MailDisplay.Find(&cMailDisplay::MailStringIDX, idx);
}

std::string TitleOf(const MailInfoData& mail) {
  const cMailDisplay* row = DisplayOf(mail.MailStringIdx);
  return row ? Localize::Format("MAIL", row->Title) : fmt::format("Mail idx : {0}", mail.MailStringIdx);
}

bool GivesSomething(const MailInfoData& mail) {
  return !mail.items.empty() || mail.FixRewardIdx != 0 || mail.GoodsType != eGoodsType::GT_None;
}

// Every item of a mail, on a strip that starts at its left end.
void ShowItems(const std::vector<FinanceData>& items, WidgetPool<REWARD_LIST_Script>& tiles, ScrollView& strip) {
  for (int i = 0; i < CountOf(items); ++i) {
    REWARD_LIST_Script& tile = tiles.Show(i);
    const FinanceData& item = items[static_cast<size_t>(i)];
    tile.Show(item.ItemType, BigInteger(item.Amount));
  }
  // A reused strip may hold more tiles than this mail needs: after five items, a mail with two
  // hides tiles 2 to 4.
  tiles.HideFrom(CountOf(items));
  strip.SetOffset({0, 0});
}

}  // namespace

// ---- One mail ----

void MailSlot::Initialize(std::shared_ptr<MailInfoData> mail, Action claim, Action view, Action advert) {
  data = std::move(mail);
  mailText->SetText(TitleOf(*data));
  includeGoods = GivesSomething(*data);
  ShowItems(data->items, items, *itemScroll);
  for (auto [button, action] : {std::pair{rewardBtn.get(), claim}, {viewBtn.get(), view}, {adBtn.get(), advert}}) {
    // Slots are bound again on each Redraw, so the old handlers go first; otherwise one press
    // would claim several times.
    button->clicked.Clear();
    button->clicked.Add(this, [this, action] { action(data); });
  }
  UpdateUI();
}

void MailSlot::UpdateUI() {
  if (!data) return;
  itemScroll->SetOffset({0, 0});
  // A mail without an end time must take this branch, since the other one dereferences EndTime.
  if (data->IsPreserve || !data->EndTime) {
    remainText->SetText(Localize::Format("UI", ui_text::kKeptText));
  } else {
    const int64_t seconds =
        std::max<int64_t>(0, (*data->EndTime - UpdateInfo::ServerTime()).ticks / TimeSpan::kTicksPerSecond);
    // Whole units, rounded down: 7199 seconds show as 1 hour, 3599 as 59 minutes, and anything
    // under a minute, or already past, as 0 minutes.
    const std::string left = seconds >= 3600 ? Localize::Format("UI", ui_text::kHoursText, seconds / 3600)
                                             : Localize::Format("UI", ui_text::kMinutesText, seconds / 60);
    remainText->SetText(Localize::Format("UI", ui_text::kTimeLeftText) + " : " + left);
  }
  // At most one of the three buttons shows. A mail that gives nothing or is already claimed can
  // only be viewed.
  const bool open = includeGoods && !data->IsGetReward;
  viewBtn->node()->SetActive(!open);
  adBtn->node()->SetActive(open && data->isAdMail);
  rewardBtn->node()->SetActive(open && !data->isAdMail);
}

// ---- One mail, opened ----

void MailInfoVC::Initialize(const MailInfoData& data) {
  const cMailDisplay* row = DisplayOf(data.MailStringIdx);
  mailText->SetText(TitleOf(data));
  contentText->SetText(row ? Localize::Format("MAILEXPLAIN", row->Content)
                           : fmt::format("Mail idx : {0}", data.MailStringIdx));
  ShowItems(data.items, items, *itemScroll);
  itemScroll->SetEnabled(data.items.size() > kUnscrolledItems);
}

// ---- The mailbox ----

void MailBoxVC::OnCreate() {
  PopupUIBase::OnCreate();
  UserDataModel::instance().GetMailData(this);
  ShopDataModel::instance().AddAdGoods(this);
}

void MailBoxVC::OnAdUpdate() {
  // Indexing slots by mail holds because OnMail, which adds to the list, redraws at once and so
  // gives every mail a slot.
  for (int i = 0; i < std::ssize(mails); ++i) slots[i].UpdateUI();
}

void MailBoxVC::OnEnable() {
  sendCount = recvCount = 0;
  adMail.reset();
}

void MailBoxVC::OpenUI() {
  isAll = false;
  UserDataModel::instance().SendGetMail();
  PopupUIBase::OpenUI();
  SortMail();
  Redraw();
  scroll->SetOffset({0, 0});
}

void MailBoxVC::CloseUI() {
  if (serverDelay) return;
  PopupUIBase::CloseUI();
  PopupUIManager::UpdateRelicUI();
}

void MailBoxVC::OnMail(const Records<MailInfoData>& added) {
  if (added.empty()) return;
  // Each mail goes in at the front, so a batch A, B ends up as B, A ahead of the older ones. The
  // order of SortMail returns only at the next OpenUI.
  for (const auto& mail : added) mails.insert(mails.begin(), mail);
  Redraw();
}

// Unclaimed before claimed, the player's mails before advert mails, then by id.
void MailBoxVC::SortMail() {
  std::ranges::stable_sort(mails, [](const auto& a, const auto& b) {
    // False sorts before true: unclaimed player mail 9 precedes unclaimed advert mail 2, and both
    // precede claimed mail 1.
    return std::tuple(a->IsGetReward, a->isAdMail, a->MailId) < std::tuple(b->IsGetReward, b->isAdMail, b->MailId);
  });
}

void MailBoxVC::Redraw() {
  for (int i = 0; i < std::ssize(mails); ++i) {
    slots.Show(i).Initialize(
        mails[static_cast<size_t>(i)], [this](const auto& mail) { OnClickReward(mail); },
        [this](const auto& mail) { OpenMail(mail); }, [this](const auto& mail) { OnClickAd(mail); });
  }
  slots.HideFrom(static_cast<int>(mails.size()));
  voidObj->SetActive(mails.empty());
  CheckReward();
}

void MailBoxVC::CheckReward() {
  // Advert mails count too, so the button and the dots stay on while only adverts are left.
  const bool waits = std::ranges::any_of(mails, [](const auto& mail) { return !mail->IsGetReward; });
  acceptAllButton->SetInteractable(waits);
  vovDot->SetActive(waits);
  VovDotManager::MailVovDot(waits);
}

// The id alone is not enough: a mail of the other kind with the same id is passed over.
std::shared_ptr<MailInfoData> MailBoxVC::Find(uint64_t id, bool advert) const {
  for (const auto& mail : mails) {
    if (mail->MailId == id && mail->isAdMail == advert) return mail;
  }
  return nullptr;
}

// While a claim-all's advert purchases run, the mailbox stays locked whatever the mail model says.
void MailBoxVC::OnLock(bool locked) {
  lockedByModel = locked;
  // With three purchases sent and two answered, an unlock from the model leaves the mailbox
  // locked; PayOut lifts it later.
  serverDelay = locked || recvCount < sendCount;
  CheckReward();
}

void MailBoxVC::OnClickReward(const std::shared_ptr<MailInfoData>& mail) {
  if (serverDelay) return;
  // With isAll off, OnReward leaves the advert mails alone and pays out at once.
  isAll = false;
  UserDataModel::instance().SendMailReward(mail->MailId);
}

void MailBoxVC::OpenMail(const std::shared_ptr<MailInfoData>& mail) {
  if (serverDelay) return;
  if (auto* popup = PopupUIManager::OpenUI<MailInfoVC>(PopupEnum::MAIL_INFO_UI_Panel)) popup->Initialize(*mail);
}

void MailBoxVC::OnClickAd(const std::shared_ptr<MailInfoData>& mail) {
  if (serverDelay) return;
  // Set before the purchase is asked for, because OnRespon receives no mail and marks this one.
  adMail = mail;
  ShopDataModel::instance().BuyItem(mail->goodsIdx, 1, this);
}

// Only a purchase that went through claims its mail.
void MailBoxVC::OnRespon(bool bought, bool) {
  if (adMail && bought) adMail->IsGetReward = true;
  adMail.reset();
  Redraw();
}

void MailBoxVC::AcceptAll() {
  if (serverDelay) return;
  std::vector<uint64_t> ids;
  for (const auto& mail : mails) {
    if (!mail->IsGetReward && !mail->isAdMail && std::ranges::count(ids, mail->MailId) == 0)
      ids.push_back(mail->MailId);
  }
  // The sum and both counters start from zero, so nothing from an earlier claim is shown or
  // counted again.
  reward = {};
  isAll = true;
  sendCount = recvCount = 0;
  if (!ids.empty()) return UserDataModel::instance().SendMailReward(ids);
  // With no player mail to claim, the second stage is entered directly with an empty result, so
  // the advert mails are still bought.
  OnReward({}, {});
}

void MailBoxVC::OnReward(const std::vector<uint64_t>& ids, const RewardData& paid) {
  for (const uint64_t id : ids) {
    if (const auto mail = Find(id, false)) mail->IsGetReward = true;
  }
  rules::AppendReward(reward, paid);
  std::vector<std::shared_ptr<MailInfoData>> adverts;
  if (isAll) {
    std::ranges::copy_if(mails, std::back_inserter(adverts),
                         [](const auto& mail) { return mail->isAdMail && !mail->IsGetReward; });
  }
  if (adverts.empty()) return PayOut();
  // The full count is set before the first request, as SendAdShop can count a refusal immediately.
  // With three adverts and the first refused, 1 of 3 keeps waiting; counting up while sending
  // would pay out early.
  sendCount = static_cast<int>(adverts.size());
  serverDelay = true;
  for (auto& mail : adverts) SendAdShop(std::move(mail));
}

// A claim-all buys the advert mails' goods without their adverts.
void MailBoxVC::SendAdShop(std::shared_ptr<MailInfoData> mail) {
  const ErrorCode verdict = account::AskThenApply(ReqBuyGoods{.GoodsIdx = mail->goodsIdx, .BuyCount = 1},
                                                  [box = Ref(this), mail](ErrorCode result, const rules::Paid& paid) {
                                                    if (box) box->RecvAdShop(mail, result, paid);
                                                  });
  // A request that fails at once is counted as an answer as well, or recvCount would never reach
  // sendCount and the mailbox would stay locked.
  if (verdict != ErrorCode::Success) RecvAdShop(mail, verdict, {});
}

void MailBoxVC::RecvAdShop(const std::shared_ptr<MailInfoData>& mail, ErrorCode verdict, const rules::Paid& paid) {
  // Failures count too, but leave their mail unclaimed and add nothing to the sum.
  ++recvCount;
  if (verdict == ErrorCode::Success) {
    mail->IsGetReward = true;
    Server_Data_Info_Script::instance().Show_Paid(paid, false);
    rules::AppendReward(reward, paid.reward);
  }
  if (recvCount >= sendCount) PayOut();
}

void MailBoxVC::PayOut() {
  isAll = false;
  sendCount = recvCount = 0;
  // The exchange empties the sum as it is handed over, so the next single claim, which does not
  // clear it, starts from nothing.
  if (!rules::IsEmpty(reward)) openers::Rewards.ShowReward(std::exchange(reward, {}));
  // Only the hold of the purchases ends here; a lock the model still has in place remains until
  // OnLock lowers it.
  serverDelay = lockedByModel;
  Redraw();
}
