// What starts with the game scene.
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "account/server_clock.h"
#include "account/shop/shop_badges.h"
#include "account/user/user_model.h"
#include "boot/connection/network_manager.h"
#include "boot/rankers/ranking_manager.h"
#include "screens/hud/badges.h"
#include "screens/hud/shorthand.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(VovDotManager);

void VovDotManager::OnCreate() {
  // Without the claim nothing below runs: no hook is bound and nothing is sent.
  if (!ClaimInstance(this)) return;
  // Bound ahead of the model calls below, so that a badge change they set off finds its handler.
  BindHooks();
  NetworkManager::Instance().Init();

  auto& models = DataModelManager::Instance();
  models.GameNotice();
  ScheduleUserInfo();
  UserDataModel::instance().InitMailData();
  models.InitAttendance();
  // A player below this stage gets the join event and the event package, and from this stage on
  // the offline reward instead; one start never sends both.
  if (::BestMainStage() < GameConst::OFFLINE_REWARD_START_STAGE) {
    models.SendJoinEvent();
    models.SendEventPackage();
  } else {
    models.SendOfflineReward();
  }

  PopupUIManager::Instance().isCloseStop = false;
  EventShop(models.EventShopEnable());
  Event(models.EventEnable());
  ShopLock();
  ShopVovDotManager::instance().Initialize();
  PopupUIManager::ClosePopup("Delay_UI");
  RankingManager::Instance().SetEnable(false);

  UserDataModel::UpdateProfileData();
  GuildDataModel::instance().EnterGame();
  GuildDataModel::instance().GuildSeasonAdd();
  models.ArenaSeasonAdd();
  Network_Example_Script::Send_Ping();
}

void VovDotManager::OnStart() {
  Initialalize();
  SNSEnable();
  UIEnableInit();
}

// Ties the account side's badge hooks to this component's functions, so that the models can change
// a badge without knowing the HUD. EventVovDot serves two hooks, one that hands on a flag and one
// that has none to give, and the lambdas choose the form of the call.
void VovDotManager::BindHooks() {
  namespace badges = account::hooks::badges;
  badges::StageClear.Bind(this, &StageClear);
  badges::StageStart.Bind(this, &StageStart);
  badges::MainMenuVovDot.Bind(this, &MainMenuVovDot);
  badges::GuildVovDot.Bind(this, &GuildVovDot);
  badges::GuildLock.Bind(this, &GuildLock);
  badges::ArenaVovDot.Bind(this, [](bool on) { ArenaVovDot(on); });
  badges::ArenaLock.Bind(this, &ArenaLock);
  badges::AttendanceVovDot.Bind(this, &AttendanceVovDot);
  badges::BagVovDot.Bind(this, [] { BagVovDot(); });
  badges::SkillVovDot.Bind(this, &SkillVovDot);
  badges::MailVovDot.Bind(this, &MailVovDot);
  badges::ShopVovDot.Bind(this, &ShopVovDot);
  badges::Event.Bind(this, &Event);
  badges::EventVovDot.Bind(this, [](bool on) { EventVovDot(on); });
  badges::RefreshEventVovDot.Bind(this, [] { EventVovDot(); });
  badges::EventShop.Bind(this, &EventShop);
  badges::EventShopVovDot.Bind(this, &EventShopVovDot);
}

// Uploads the player's summary once an hour.
void VovDotManager::ScheduleUserInfo() {
  // The first upload comes an hour after the scene starts, not at once. Each firing books the next
  // one, counted from the server time at that moment, so a late firing shifts those after it
  // instead of bunching them up.
  UpdateInfo::AddTimeEvent(UpdateInfo::ServerTime().AddHours(1), this, [this] {
    constexpr int kBeyondEveryStage = 1'000'000;
    UserDataModel::UpdateUserInfo(kBeyondEveryStage);
    ScheduleUserInfo();
  });
}
