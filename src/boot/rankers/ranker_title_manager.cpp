/*
 * Fetches the top rankers and reveals them one by one. The reply is kept in the account store and
 * in a copy here, and the show reads the copy, so it has to start after the reply.
 */
#include "boot/rankers/ranker_title_manager.h"

#include "account/requests.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "boot/services/sdk_events.h"
#include "protocol/messages/players.h"

namespace {

constexpr double kSecondsBetweenRankers = 0.2;

}  // namespace

REGISTER_COMPONENT(RankerTitleManager);

void RankerTitleManager::OnStart() {
  for (Node* entry : rankerUI) entry->SetActive(false);
}

void RankerTitleManager::GetRanking(Callback<void()> action) {
  done_ = false;
  const auto receive = [this, action](const RspGetMainStageRanking& reply) {
    if (reply.Error == ErrorCode::Success) {
      auto& store = Server_Data_Info_Script::instance();
      rankers_ = store.sMainRankData = reply.RankingData;
      // A player without a rank gets an empty record instead of a null one.
      store.playerRankData = reply.MyRankingData ? reply.MyRankingData : std::make_shared<RankingData>();
      SDKEventManager::LoadRankingData();
    }
    action();
  };
  Network_Example_Script::Send_MainRanking(1, RankingManager::RANK, {this, receive});
}

Routine RankerTitleManager::ShowInTurn() {
  // With two rankers, places 0 and 1 light up and the third entry stays hidden, as `OnStart` left
  // it.
  for (int place = 0; place < RankingManager::RANK && place < std::ssize(rankers_); ++place) {
    rankerUI.at(place)->SetActive(true);
    rankerName.at(place)->SetText(UserDataModel::ConvertName(rankers_[place]->NickName));
    RankingManager::Instance().ShowTitle(*rankers_[place], place);
    // The last ranker is followed by this wait too, so three of them are done after 0.6 seconds.
    co_await Seconds(kSecondsBetweenRankers);
  }
  done_ = true;
}
