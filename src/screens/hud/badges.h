#pragma once

#include <set>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"

// The badges, locks and optional entries of the main menus. Its creation also starts what runs beside the game
// scene: the connection's supervision, notices, mail, events and the offline reward.
//
// The static operations do nothing outside the game scene.
class VovDotManager : public Component {
 public:
  static VovDotManager* Instance() { return InstanceOf<VovDotManager>(); }

  // The character level that opens the skills, and the main stage that opens the dungeons.
  static int skillLevel();
  static int dungeonOpen();

  // These work their state out from the account.
  static void Initialalize();
  static void DungeonLock();
  static void PetLock();
  static void SkillLock();
  static void SummonLock();
  static void DungeonVovDot();
  static void SkillVovDot();
  static void PetVovDot();
  static void SummonVovDot();
  static void MainMenuVovDot();
  static void RankVovDot();
  static void BagVovDot();
  static void ArenaVovDot();
  static void EventVovDot();
  static void SNSEnable();
  static void UIEnableInit();

  // With these the caller decides.
  static void EventShop(bool shown) { Show(&VovDotManager::eventShopImage, shown); }
  static void Event(bool shown) { Show(&VovDotManager::eventImage, shown); }
  static void EventShopVovDot(bool on) { Show(&VovDotManager::eventShopVovDot, on); }
  static void EventVovDot(bool on) { Show(&VovDotManager::eventVovDot, on); }
  static void BagVovDot(bool on) { Show(&VovDotManager::bagVovDotImage, on); }
  static void ArenaVovDot(bool on) { Show(&VovDotManager::arenaVovDot, on); }
  static void GuildMain(bool shown) { Show(&VovDotManager::guildUI, shown); }
  static void PassVovDot(bool on) { Show(&VovDotManager::gamePassVovDot, on); }
  static void ShopVovDot(bool on);
  static void ArenaLock(bool locked);
  static void GuildLock(bool locked);
  static void GuildVovDot(bool on);
  static void MailVovDot(bool on);
  static void AttendanceVovDot(eAttendanceType type, bool on);

  // One pet, or every pet that is owned, has been seen and is no longer new.
  static void RemovePetGet(eItemType pet);
  static void InitPetGet();
  // Whether the pet has been seen since it was gained; every pet counts as seen outside the game scene.
  static bool PetSeen(eItemType pet);

  static void StageStart(eKlvModeType mode);
  static void StageClear();

 private:
  // Every node of one id, as an entry may stand both in the menu and beside it.
  using Mark = engine::WidgetList<Node> VovDotManager::*;

  static bool EntryOpens(Mark mark);
  static void Show(Mark mark, bool shown);
  static bool IsShown(Mark mark);
  static void ShopLock();

  void OnCreate() override;
  void OnStart() override;
  void BindHooks();
  void ScheduleUserInfo();

  WIDGET_LIST(Node, dungeonLockImage);
  WIDGET_LIST(Node, dungeonVovDotImage);
  WIDGET_LIST(Node, arenaLock);
  WIDGET_LIST(Node, arenaVovDot);
  WIDGET_LIST(Node, skillLockImage);
  WIDGET_LIST(Node, skillVovDotImage);
  WIDGET_LIST(Node, petLockImage);
  WIDGET_LIST(Node, petVovDotImage);
  WIDGET_LIST(Node, summonLockImage);
  WIDGET_LIST(Node, summonVovDotImage);
  WIDGET_LIST(Node, bagVovDotImage);
  WIDGET_LIST(Node, shopLockImage);
  WIDGET_LIST(Node, shopVovDot);
  WIDGET_LIST(Node, eventShopImage);
  WIDGET_LIST(Node, eventShopVovDot);
  WIDGET_LIST(Node, eventImage);
  WIDGET_LIST(Node, eventVovDot);
  WIDGET_LIST(Node, menuVovDotImage);
  WIDGET_LIST(Node, rankVovDotImage);
  WIDGET_LIST(Node, mailVovDotImage);
  WIDGET_LIST(Node, attendanceVovDotImage);
  WIDGET_LIST(Node, newAttendanceVovDotImage);
  WIDGET_LIST(Node, attendanceUI);
  WIDGET_LIST(Node, newAttendanceUI);
  WIDGET_LIST(Node, gamePassVovDot);
  WIDGET_LIST(Node, naverLoungeUI);
  WIDGET_LIST(Node, discordUI);
  WIDGET_LIST(Node, guildUI);
  WIDGET_LIST(Node, guildLock);
  WIDGET_LIST(Node, guildVovDot);

  std::set<eItemType> petAlready;
};
