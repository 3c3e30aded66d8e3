#pragma once

#include "protocol/messages/records.h"

namespace MVCData {

// A mail as the mailbox shows it: a copy of a server mail, or an advert mail, which is claimed by buying its goods.
struct MailInfoData : MailData {
  MailInfoData() = default;
  explicit MailInfoData(const MailData& mail);

  // Fills `items` from the fixed reward, the goods and the items of the mail.
  void SetItemData();

  int openStage = 0;
  bool isAdMail = false;
  int goodsIdx = 0;
  std::vector<FinanceData> items;  // everything that the mail gives, currency or not
};

}  // namespace MVCData

namespace mirel {
class ILock {
 public:
  virtual ~ILock() = default;
  virtual void OnLock(bool value) = 0;
};
}  // namespace mirel

// The mailbox screen.
class IMailData : public mirel::ILock {
 public:
  // Mails to add to the list.
  virtual void OnMail(const Records<MVCData::MailInfoData>& mails) = 0;
  // These mails have been claimed. The account already holds `reward`; the screen only shows it.
  virtual void OnReward(const std::vector<uint64_t>& ids, const RewardData& reward) = 0;
};
