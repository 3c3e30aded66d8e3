// The user model's mailbox.
#include "account/ask.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/user/user_model.h"
#include "protocol/messages/quests.h"
#include "rules/claims.h"
#include "rules/rewards.h"
#include "rules/shop.h"

using namespace account;
using MVCData::MailInfoData;

namespace {

std::shared_ptr<MailData> HeldMail(uint64_t id) { return rules::FindBy(Store().sMailData, &MailData::MailId, id); }

// An id that the store does not hold counts as unclaimed, so SendMailReward still asks the server
// about it.
bool IsClaimed(uint64_t id) {
  const auto mail = HeldMail(id);
  return mail && mail->IsGetReward;
}

// The bound is inclusive: a mail with openStage 20 opens once BestMainStage() is 20.
bool IsOpen(const std::shared_ptr<MailInfoData>& mail) { return mail->openStage <= BestMainStage(); }

// The id comes from the shop table, not from the server. A mail whose goods allow no further
// purchase is built as already claimed, which keeps it from lighting the badge. Its items are
// filled by the constructor from GoodsType.
std::shared_ptr<MailInfoData> AdvertMail(const cMailShop& row, const cShopGoods& goods) {
  const auto mail = std::make_shared<MailInfoData>(MailData{
      .MailId = static_cast<uint64_t>(row.MailShopIDX),
      .ReceivedTime = ServerNow(),
      .IsPreserve = true,
      .IsGetReward = !rules::IsWithinLimit(Store(), goods, 1),
      .MailStringIdx = row.MailStringIDX,
      .GoodsType = row.GoodsType,
  });
  mail->isAdMail = true;
  mail->openStage = goods.StageOpenNumber;
  mail->goodsIdx = goods.GoodsIDX;
  return mail;
}

}  // namespace

MailInfoData::MailInfoData(const MailData& mail) : MailData(mail) { SetItemData(); }

// Starts by assigning the list, so a repeated call rebuilds it instead of doubling it. An item
// named by two sources keeps two entries; they are not summed.
void MailInfoData::SetItemData() {
  items = ItemDataModel::GetFixReward(FixRewardIdx);
  for (const auto* row : Tables().Item_DataTable.GoodsItemMapping.FindAll(&cGoodsItemMapping::GoodsType, GoodsType)) {
    items.push_back({row->ItemType, row->Amount});
  }
  for (const auto& [item, amount] : ItemRewards) items.push_back({item, amount});
  // Runs last so that blank entries from any of the three sources are dropped.
  std::erase_if(items, [](const FinanceData& entry) { return entry.ItemType == eItemType::IT_None; });
}

void UserDataModel::InitMailData() {
  mailShopData.clear();
  for (const cMailShop& row : Tables().MailSystem_DataTable.MailShop) {
    if (const cShopGoods* goods = rules::GoodsRow(Tables(), row.GoodsType)) {
      mailShopData.push_back(AdvertMail(row, *goods));
    }
  }
  // Both lists share the same mail records; this one is then cut down to those still waiting for a
  // stage.
  mailLockData = mailShopData;
  std::erase_if(mailLockData, IsOpen);
  CheckMailReward();
}

// Lights the badge for an unclaimed server mail or an unclaimed advert mail that is open. An empty
// server list adds nothing, since all_of is true for it.
void UserDataModel::CheckMailReward() const {
  const auto waits = [](const auto& mail) { return !mail->IsGetReward && IsOpen(mail); };
  hooks::badges::MailVovDot(!std::ranges::all_of(Store().sMailData, &MailData::IsGetReward) ||
                            std::ranges::any_of(mailShopData, waits));
}

void UserDataModel::CheckAdMail() {
  Records<MailInfoData> opened;
  // Copies before the erase below removes the same mails from the waiting list. Walking backwards
  // puts later table rows first.
  std::copy_if(mailLockData.rbegin(), mailLockData.rend(), std::back_inserter(opened), IsOpen);
  if (opened.empty()) return;
  std::erase_if(mailLockData, IsOpen);
  // With no mailbox registered nothing is lost, because GetMailData picks opened advert mails from
  // mailShopData.
  if (mailUI) mailUI->OnMail(opened);
  hooks::badges::MailVovDot(true);
}

void UserDataModel::GetMailData(Ref<IMailData> itr) {
  mailUI = itr;
  Records<MailInfoData> shown;
  // Server mails are shown as fresh copies, while the advert mails below are the shared records
  // themselves.
  for (const auto& mail : Store().sMailData) {
    if (!rules::HasExpired(*mail, ServerNow())) shown.push_back(std::make_shared<MailInfoData>(*mail));
  }
  std::ranges::copy_if(mailShopData, std::back_inserter(shown), IsOpen);
  itr->OnMail(shown);
}

void UserDataModel::SendGetMail() {
  AskOnly(ReqGetMailList{}, {this, [this](const RspGetMailList& reply) {
                               if (Succeeded(reply)) RecvMailData(reply.MailList);
                             }});
}

void UserDataModel::RecvMailData(const Records<MailData>& data) const {
  Records<MailInfoData> added;
  for (const auto& mail : data) {
    // A held mail keeps its present record, claimed flag included. As new mails are stored inside
    // this loop, an id repeated within one reply is also taken once.
    if (HeldMail(mail->MailId) || rules::HasExpired(*mail, ServerNow())) continue;
    Store().sMailData.push_back(mail);
    added.push_back(std::make_shared<MailInfoData>(*mail));
  }
  if (mailUI) mailUI->OnMail(added);
}

void UserDataModel::SendMailReward(std::vector<uint64_t> list) {
  // Claimed mails are dropped before asking: ids 3, 5 and 8 with 5 claimed send 3 and 8. If none
  // remain, nothing is sent and the mailbox is not locked.
  std::erase_if(list, IsClaimed);
  if (list.empty()) return;
  if (mailUI) mailUI->OnLock(true);
  const auto settled = [this, list](ErrorCode verdict, const rules::Paid& paid, const RspGetMailReward& reply) {
    // Only what was asked for is paid, whatever else the reply names.
    std::vector<uint64_t> paying;
    std::ranges::copy_if(reply.MailIdList, std::back_inserter(paying),
                         [&list](uint64_t id) { return std::ranges::count(list, id) > 0; });
    if (verdict == ErrorCode::Success) RecvMailReward(paying, paid);
    // Unlocks whatever the verdict, and only after the claimed mails have been reported to the
    // screen.
    if (mailUI) mailUI->OnLock(false);
  };
  // A refused claim marks nothing and only unlocks the mailbox.
  if (AskThenApply(ReqGetMailReward{list}, settled, NoRefusal) != ErrorCode::Success && mailUI) mailUI->OnLock(false);
}

void UserDataModel::RecvMailReward(const std::vector<uint64_t>& ids, const rules::Paid& paid) const {
  // The general reward popup is suppressed because the mailbox shows the reward itself through
  // OnReward below.
  Store().Show_Paid(paid, false);
  hooks::stats::Get_CostumePossession();
  RefreshBuffStats();
  if (mailUI) mailUI->OnReward(ids, paid.reward);
  hooks::badges::BagVovDot();
}

// With the mailbox open the new mails are fetched at once; otherwise only the badge is lit and no
// request goes out.
void UserDataModel::MailNoti() {
  if (hooks::popups::Contains("MAIL_UI_Panel")) {
    SendGetMail();
  } else {
    hooks::badges::MailVovDot(true);
  }
}
