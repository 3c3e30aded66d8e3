// "MAIL_UI_Panel": the player's mails and the advert mails, claimed one at a time or all at once; and
// "MAIL_INFO_UI_Panel", one mail's text and what it gives.
#pragma once

#include <deque>

#include "account/shop/shop_model.h"
#include "account/user/mail_info.h"
#include "engine/widgets/widgets.h"
#include "screens/widgets/reward_row.h"
#include "screens/widgets/widget_pool.h"
#include "ui/popups/popup_base.h"

namespace rules {
// A declaration is enough here, since the header only passes it by reference.
struct Paid;
}

// One row of the mailbox. It shares the mail's record with MailBoxVC, so a claim marked there
// shows at the next UpdateUI.
class MailSlot : public Component {
 public:
  using Action = std::function<void(const std::shared_ptr<MVCData::MailInfoData>&)>;

  void Initialize(std::shared_ptr<MVCData::MailInfoData> mail, Action claim, Action view, Action advert);
  // Redraws the time left and the buttons from the held mail without binding them again; does
  // nothing before Initialize.
  void UpdateUI();

 private:
  WIDGET(Text, mailText);
  WIDGET(Text, remainText);
  WIDGET(Button, rewardBtn);
  WIDGET(Button, adBtn);
  WIDGET(Button, viewBtn);
  WIDGET(ScrollView, itemScroll);
  WIDGET(Node, itemRow);
  // Built from itemRow, so it has to stay declared after it.
  WidgetPool<REWARD_LIST_Script> items{itemRow, "RewardTile"};
  std::shared_ptr<MVCData::MailInfoData> data;
  // Worked out once in Initialize; UpdateUI relies on it to choose the button.
  bool includeGoods = false;
};

// Filled by OpenMail after the popup opens. It keeps no reference to the mail, so later changes to
// it do not show here.
class MailInfoVC : public PopupUIBase {
 public:
  void Initialize(const MVCData::MailInfoData& data);

 private:
  WIDGET(Text, mailText);
  WIDGET(Text, contentText);
  WIDGET(ScrollView, itemScroll);
  WIDGET(Node, itemRow);
  WidgetPool<REWARD_LIST_Script> items{itemRow, "RewardTile"};
};

// Answers reach it by three ways: claims of the player's mails through OnReward, a single advert
// purchase through OnRespon, and the purchases of a claim-all through RecvAdShop.
class MailBoxVC : public PopupUIBase, public IMailData, public IBuyable, public mirel::IAdGoods {
 public:
  void OpenUI() override;
  void CloseUI() override;
  void OnLanguage() override { Redraw(); }
  void On_Update() override { Redraw(); }

  void OnMail(const Records<MVCData::MailInfoData>& mails) override;
  void OnReward(const std::vector<uint64_t>& ids, const RewardData& reward) override;
  void OnLock(bool locked) override;
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;
  // The advert-free trial has ended: the rows are drawn again.
  void OnAdUpdate() override;

  // Public because its address is registered as an action outside the class.
  void AcceptAll();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnClickReward(const std::shared_ptr<MVCData::MailInfoData>& mail);
  void OpenMail(const std::shared_ptr<MVCData::MailInfoData>& mail);
  void OnClickAd(const std::shared_ptr<MVCData::MailInfoData>& mail);
  void SortMail();
  void Redraw();
  void CheckReward();
  void SendAdShop(std::shared_ptr<MVCData::MailInfoData> mail);
  void RecvAdShop(const std::shared_ptr<MVCData::MailInfoData>& mail, ErrorCode verdict, const rules::Paid& paid);
  void PayOut();
  std::shared_ptr<MVCData::MailInfoData> Find(uint64_t id, bool advert) const;

  WIDGET(Node, vovDot);
  WIDGET(Button, acceptAllButton);
  WIDGET(Node, voidObj);
  WIDGET(ScrollView, scroll);
  WIDGET(Node, mailList);

  WidgetPool<MailSlot> slots{mailList, "MailSlot"};
  // Position i here is slot i on screen.
  Records<MVCData::MailInfoData> mails;
  std::shared_ptr<MVCData::MailInfoData> adMail;  // the advert mail claimed singly
  // A single claim's pay passes through here as well, and PayOut empties it.
  RewardData reward;                              // what a claim-all has paid so far
  bool isAll = false;
  // The model's own lock, kept apart so that PayOut can fall back to it.
  bool lockedByModel = false;
  // Advert purchases of the running claim-all; fewer answers than requests means the mailbox is
  // held.
  int sendCount = 0;
  int recvCount = 0;
};
