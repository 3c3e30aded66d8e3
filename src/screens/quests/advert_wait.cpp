#include "screens/quests/advert_wait.h"

#include <memory>

#include "account/shop/advert_gateway.h"
#include "account/store.h"
#include "foundation/build_settings.h"
#include "foundation/text_keys/ui.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/sound_manager.h"

namespace {

constexpr double kSendDelay = 0.5;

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
  claim.stop_music = claim.stop_music && shown;  // the music comes back only where it was stopped
  if (claim.stop_music) SoundManager::i().Sound_BG_ALL_Stop();
  // The pay-out and the close may come in either order; the claim leaves a moment after the close.
  auto state = std::make_shared<std::pair<AdvertClaim, bool>>(std::move(claim), false);
  Ref<Component> keeper = owner;
  const AD_ReceiveDelegate heard{owner, [state, keeper](AD_RECEIVE_RESULT result) {
                                   auto& [advert, paid] = *state;
                                   if (result == AD_RECEIVE_RESULT::REWORD) {
                                     paid = true;
                                     return;
                                   }
                                   if (!advert.released) return;
                                   if (advert.stop_music) {
                                     SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, "Sound_MainStage_BGM");
                                   }
                                   auto release = std::exchange(advert.released, {});
                                   const bool send = paid && result == AD_RECEIVE_RESULT::END;
                                   const double wait = send ? kSendDelay : advert.release_after;
                                   if (!keeper) return;
                                   keeper->After(wait, [send, pay = advert.paid, release] {
                                     release();
                                     if (send) pay();
                                   });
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
