#pragma once

#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "protocol/messages/ids.h"

// The market that the app was installed from, which also picks the advert unit.
eMarketType curMarket();

enum class AD_KIND { INTERSTITIAL, REWARD };

// A watched advert reports REWORD and then END; one that is closed early or fails, END alone. ERROR means no network.
enum class AD_RECEIVE_RESULT { REWORD, END, ERROR };

using AD_ReceiveDelegate = Callback<void(AD_RECEIVE_RESULT)>;

// The one way to the advert service. It keeps one rewarded advert loaded; other kinds do nothing.
class AD_MAX_Script : public Component {
 public:
  static AD_MAX_Script& i();

  // Starts the service, and the first load with it.
  void ADMAX_Init();

  // Ask this first: showing an advert that is not loaded only starts a load.
  bool AD_IsLoad_Check(AD_KIND kind) const;
  // `callback` is kept until the next show, and so may hear END again when a later load fails.
  void AD_Show(AD_KIND kind, AD_ReceiveDelegate callback);

  static bool Network_Connect_Check();

 private:
  enum class REWARD_LOAD_STATE { EMPTY, LOADING, COMPLETE };

  void InitializeRewardedAds();
  void LoadRewardedAd();
  void ShowRewardedAd();

  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();

  int rewardedRetryAttempt = 0;  // loads that have failed in a row
  REWARD_LOAD_STATE Reward_Load_State = REWARD_LOAD_STATE::EMPTY;
  AD_ReceiveDelegate Reward_Receive_Delegate;
};
