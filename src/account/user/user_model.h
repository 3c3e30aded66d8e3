#pragma once

#include <set>
#include <string>

#include "account/listeners.h"
#include "account/user/mail_info.h"
#include "base/ref.h"
#include "base/run_local.h"
#include "engine/draw/sprite.h"

// What the player shows to others and sees of them, the decks of each mode, and the mailbox.
namespace rules {
struct Paid;
}

class UserDataModel : public Tracked {
 public:
  static UserDataModel& instance() { return RunLocal<UserDataModel>(); }

  // Takes the basic profile image, frame and title from the item table, once the tables are loaded. A missing row
  // leaves its basic one empty.
  void Init();
  void InitScene();
  // Forgets the requests whose replies were lost with a connection.
  void EnterGame();

  // The display form of a name that the server has suffixed.
  static std::string ConvertName(const std::string& name);

  // Fills what is missing of the store's `User_` fields, or empties them.
  static void UpdateProfileData();
  static void InitProfileData();
  static Sprite GetBasicProfile();
  static Sprite GetBasicFrame();
  static int GetBasicTitle();

  // The screen hears `OnEnabled(true)` when a mount has succeeded, and `OnEvent` after every reply.
  template <class Screen>
  void SetProfileUI(Screen* itr) {
    profileUI = itr;
    profileResult = itr;
  }
  void SendMountProfile(eItemType type);
  void SendMountFrame(eItemType type);
  void SendMountTitle(eItemType type);

  // Has the server refresh what others see of the player, unless `stage` is a stage already cleared.
  static void UpdateUserInfo(int stage = 0);
  void GetUserInfo(uint64_t accID, int rank);
  void ReportCheatUser(uint64_t accID);

  static void UpdateMyRank();
  // Ranks 1 to `amount`. While the stored list is fresh, nothing is sent and `itr` is not told.
  void UpdateRank(Ref<IRankUI> itr, int amount);

  // Builds the advert mails and sets the badge.
  void InitMailData();
  void CheckMailReward() const;
  // Delivers the advert mails whose stage has been reached.
  void CheckAdMail();
  // Registers the mailbox, and gives it every mail to show.
  void GetMailData(Ref<IMailData> itr);
  void SendGetMail();
  // The reply credits the rewards and starts their buffs.
  void SendMailReward(std::vector<uint64_t> list);
  void SendMailReward(uint64_t idx) { SendMailReward(std::vector{idx}); }
  // The server has new mail.
  void MailNoti();

  // Image names of the profile image and frame that stand in for one that is missing, and the text key of the title.
  std::string BASIC_PROFILE;
  std::string BASIC_FRAME;
  int BASIC_TITLE = 0;

 private:
  template <class Request>
  void SendMount(eEquipmentSlotType slot, eItemType type);
  void RecvMailData(const Records<MailData>& data) const;
  void RecvMailReward(const std::vector<uint64_t>& ids, const rules::Paid& paid) const;

  Ref<IEvent> profileUI;
  Ref<IEnable> profileResult;
  Ref<IRankUI> rankUI;
  Ref<IMailData> mailUI;

  std::set<eItemType> reqItem;  // mounts that wait for their reply
  bool isDelay = false;         // a player's details or a report wait for their reply
  DateTime rankUpdateTime;      // on the device's clock

  Records<MVCData::MailInfoData> mailShopData;
  Records<MVCData::MailInfoData> mailLockData;  // those of them that wait for a stage
};
