/*
 * Runs a rewarded advert through its cycle of loading, showing and loading again, and reports the
 * outcome to whoever asked for the show. Starting the service registers the events and begins the
 * first load. From then on the service's events move the load state, and both a dismissal and a
 * failed load lead back to LoadRewardedAd. Revenue events go to analytics and leave that state
 * alone.
 */
#include "account/shop/advert_gateway.h"

#include "account/hooks.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "platform/services.h"

namespace {

// Caps the retry delay at 1 << 6 = 64.
constexpr int kLongestRetryExponent = 6;

platform::Adverts& Service() { return platform::Services::Current().adverts; }

// Load, IsReady and Show all take their unit from here, so they speak of the same advert. Markets
// other than OneStore use the AOS unit.
std::string MarketUnit() {
  const AdvertSettings& settings = ClientSettings::Instance().adverts;
  const bool alternate = curMarket() == eMarketType::OneStore;
  return alternate ? settings.ONESTORE_RewardedAdUnitId : settings.AOS_RewardedAdUnitId;
}

void TrackAdRevenue(const platform::AdvertImpression& impression) {
  platform::Services::Current().analytics.Record(platform::AnalyticsService::Attribution,
                                                 ClientSettings::Instance().adverts.revenue_source,
                                                 {{"revenue", impression.revenue},
                                                  {"currency", "USD"},
                                                  {"network", impression.network},
                                                  {"unit", impression.unit},
                                                  {"placement", impression.placement}});
}

// One paid impression makes three records: its revenue and a bare token for Attribution, and
// `ad_impression` for Primary.
void OnAdRevenuePaidEvent(const platform::AdvertImpression& impression) {
  TrackAdRevenue(impression);
  const AdvertSettings& settings = ClientSettings::Instance().adverts;
  platform::Analytics& analytics = platform::Services::Current().analytics;
  analytics.Record(platform::AnalyticsService::Primary, "ad_impression",
                   {{"ad_platform", settings.platform_name},
                    {"ad_source", impression.network},
                    {"ad_unit_name", impression.unit},
                    {"ad_format", impression.format},
                    {"value", impression.revenue},
                    {"currency", "USD"}});
  analytics.Record(platform::AnalyticsService::Attribution, settings.impression_token);
  account::hooks::ui_hub::TE_AdImpression();
}

}  // namespace

// An app id that differs from the configured alternate one counts as PlayStore.
eMarketType curMarket() {
  const bool alternate =
      platform::Services::Current().device.app_id == ClientSettings::Instance().alternate_store_app_id;
  return alternate ? eMarketType::OneStore : eMarketType::PlayStore;
}

AD_MAX_Script& AD_MAX_Script::i() { return *EnsureInstance<AD_MAX_Script>("AD_MAX_Script"); }

void AD_MAX_Script::ADMAX_Init() {
  // LoadRewardedAd does nothing unless the state is EMPTY, so a restart has to reset it for the
  // first load to begin.
  Reward_Load_State = REWARD_LOAD_STATE::EMPTY;
  Service().Start(Callback<void()>(this, [this] { InitializeRewardedAds(); }));
}

void AD_MAX_Script::InitializeRewardedAds() {
  const auto handler = [this](void (AD_MAX_Script::*method)()) {
    return Callback<void()>(this, [this, method] { (this->*method)(); });
  };
  // Registered before the first load, so that its outcome finds a handler. A failed display and a
  // closed advert share one handler, as both end the show and call for a new load.
  Service().events = {
      .loaded = handler(&AD_MAX_Script::OnRewardedAdLoadedEvent),
      .load_failed = handler(&AD_MAX_Script::OnRewardedAdFailedEvent),
      .display_failed = handler(&AD_MAX_Script::OnRewardedAdDismissedEvent),
      .revenue_paid = OnAdRevenuePaidEvent,
      .rewarded = handler(&AD_MAX_Script::OnRewardedAdReceivedRewardEvent),
      .hidden = handler(&AD_MAX_Script::OnRewardedAdDismissedEvent),
  };
  LoadRewardedAd();
}

bool AD_MAX_Script::Network_Connect_Check() { return platform::Services::Current().device.reachable; }

bool AD_MAX_Script::AD_IsLoad_Check(AD_KIND kind) const {
  return kind == AD_KIND::REWARD && Network_Connect_Check() && Reward_Load_State == REWARD_LOAD_STATE::COMPLETE;
}

void AD_MAX_Script::AD_Show(AD_KIND kind, AD_ReceiveDelegate callback) {
  // Without a network the new callback hears ERROR at once and the one kept from the last show
  // stays in place.
  if (!Network_Connect_Check()) return callback(AD_RECEIVE_RESULT::ERROR);
  // Other kinds return without calling `callback`, so a caller must not wait for an answer.
  if (kind != AD_KIND::REWARD) return;
  Reward_Receive_Delegate = std::move(callback);
  ShowRewardedAd();
}

void AD_MAX_Script::LoadRewardedAd() {
  // Keeps a second load from starting while one is running or an advert is ready.
  if (Reward_Load_State != REWARD_LOAD_STATE::EMPTY) return;
  Reward_Load_State = REWARD_LOAD_STATE::LOADING;
  Debug::Log("보상광고 로드중");
  Service().Load(MarketUnit());
}

void AD_MAX_Script::ShowRewardedAd() {
  if (Service().IsReady(MarketUnit())) {
    Service().Show(MarketUnit());
  } else {
    // A load started here does not lead to a show when it completes; the player has to ask again.
    LoadRewardedAd();
  }
}

void AD_MAX_Script::OnRewardedAdLoadedEvent() {
  rewardedRetryAttempt = 0;
  Reward_Load_State = REWARD_LOAD_STATE::COMPLETE;
}

void AD_MAX_Script::OnRewardedAdFailedEvent() {
  ++rewardedRetryAttempt;
  Reward_Receive_Delegate(AD_RECEIVE_RESULT::END);
  Reward_Load_State = REWARD_LOAD_STATE::EMPTY;
  // The delay doubles with each failure in a row: 2, 4, 8 and so on up to 64 from the sixth. A
  // successful load resets the count.
  After(1 << std::min(kLongestRetryExponent, rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

void AD_MAX_Script::OnRewardedAdDismissedEvent() {
  Reward_Receive_Delegate(AD_RECEIVE_RESULT::END);
  // Has to precede the load, which would otherwise return at once on the old COMPLETE.
  Reward_Load_State = REWARD_LOAD_STATE::EMPTY;
  LoadRewardedAd();
}

// The load state is left to the dismissal, which reports END and fetches the next advert.
void AD_MAX_Script::OnRewardedAdReceivedRewardEvent() {
  Reward_Receive_Delegate(AD_RECEIVE_RESULT::REWORD);
  account::hooks::ui_hub::TE_AdReward();
}
