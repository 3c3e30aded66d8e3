#include "screens/quests/advert_wait.h"

#include <memory>

#include "account/shop/advert_gateway.h"
#include "account/store.h"
#include "engine/scene/clock.h"
#include "engine/scene/routine.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/text_keys/ui.h"
#include "protocol/game_network.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/sound_manager.h"

namespace {

constexpr double kSendDelay = 0.5;

struct Watch {
  AdvertClaim claim;
  bool paid = false;
  bool closed = false;
  double closed_at = 0;  // game time of the close

  void Release() {
    if (auto release = std::exchange(claim.released, {})) release();
  }
};

// A moment after the close, once the game has been entered, the claim goes out if the connection is up; otherwise it
// waits at the hub for the next answer to a ping. A pay-out that comes later than that moment goes out at once. The
// wait ends with the screen that started it.
Routine SendOnceEntered(double closed_at) {
  co_await Until(
      [closed_at] { return Clock::Now() - closed_at > kSendDelay && UI_Manager_Script::instance().Entered; });
  if (NEW_GAME_NETWORK_Script::Instance().IsConnect()) UI_Manager_Script::instance().AD_Result_Check();
}

// An advert closed unpaid gives the screen back once the game has been entered and the short wait is over, or after
// the longer wait while it is not entered.
Routine ReleaseOnceEntered(std::shared_ptr<Watch> watch) {
  const double closed = Clock::Now(), entered_after = watch->claim.release_after,
               otherwise_after = watch->claim.release_unentered;
  co_await Until([closed, entered_after, otherwise_after] {
    const double waited = Clock::Now() - closed;
    return waited > otherwise_after || (waited > entered_after && UI_Manager_Script::instance().Entered);
  });
  watch->Release();
}

}  // namespace

bool ShowAdvertFor(Component* owner, AdvertClaim claim) {
  const ClientBuildSetting& build = ClientBuildSetting::Instance();
  // A development build without the advert test, and an account that skips adverts, play a paid advert out at once;
  // the first also says whether the account skips them.
  const bool simulated = build.buildType == BuildType::Develop && !build.isAdTest;
  const bool skips = Server_Data_Info_Script::instance().Return_AD_Package();
  const bool shown = !simulated && !skips;
  if (shown && !AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD)) {
    claim.released();
    PopupUIManager::OpenNotice().InitContent(ui_text::kNoticeTitleText, ui_text::kNoAdvertText);
    return false;
  }
  // The music stops only for an advert that shows, but the close starts the main stage's music again either way.
  if (claim.stop_music && shown) SoundManager::i().Sound_BG_ALL_Stop();
  // The pay-out and the close may come in either order. The pay-out puts the claim at the hub, which keeps the screen
  // locked until it goes out.
  auto watch = std::make_shared<Watch>(Watch{.claim = std::move(claim)});
  Ref<Component> keeper = owner;
  const AD_ReceiveDelegate heard{owner, [watch, keeper](AD_RECEIVE_RESULT result) {
                                   if (result == AD_RECEIVE_RESULT::REWORD) {
                                     if (std::exchange(watch->paid, true) || !keeper) return;
                                     Debug::Log("보냄");
                                     UI_Manager_Script::instance().AD_Receive(watch->claim.kind,
                                                                              {keeper.get(), [watch] {
                                                                                 watch->Release();
                                                                                 watch->claim.paid();
                                                                               }});
                                     if (watch->closed) keeper->StartRoutine(SendOnceEntered(watch->closed_at));
                                     return;
                                   }
                                   // A later failed load repeats the close.
                                   if (std::exchange(watch->closed, true)) return;
                                   watch->closed_at = Clock::Now();
                                   if (watch->claim.stop_music) {
                                     SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, "Sound_MainStage_BGM");
                                   }
                                   if (!keeper) return;
                                   if (watch->paid) {
                                     keeper->StartRoutine(SendOnceEntered(watch->closed_at));
                                   } else if (watch->claim.release_unentered > watch->claim.release_after) {
                                     keeper->StartRoutine(ReleaseOnceEntered(watch));
                                   } else {
                                     keeper->After(watch->claim.release_after, [watch] { watch->Release(); });
                                   }
                                 }};
  if (shown) {
    AD_MAX_Script::i().AD_Show(AD_KIND::REWARD, heard);
    return true;
  }
  heard(AD_RECEIVE_RESULT::REWORD);
  heard(AD_RECEIVE_RESULT::END);
  if (simulated) {
    PopupUIManager::Notice().Text(skips ? "광고패키지 보유중 / AD_Package_Owned" : "광고패키지 없음 / None_AD_Package");
  }
  return true;
}
