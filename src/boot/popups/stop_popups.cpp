/*
 * Answers the buttons of the popups that block play. Agreeing to an update opens the store page
 * listed for the current market, if there is one, and both answers end in the same shutdown. The
 * reconnect button either logs out to the title or gives the connection manager its next state.
 */
#include "boot/popups/stop_popups.h"

#include "account/shop/shop_model.h"
#include "boot/boot_support.h"
#include "boot/connection/network_manager.h"
#include "boot/content/cdn_manager.h"
#include "engine/widgets/actions.h"
#include "foundation/game_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

// The "UI" texts that hold the app's page in each store.
constexpr std::pair<eMarketType, int> kStorePages[] = {
    {eMarketType::PlayStore, 815}, {eMarketType::OneStore, 816}, {eMarketType::AppStore, 817}};

}  // namespace

REGISTER_COMPONENT(Update_UI_Script);
REGISTER_ACTIONS(&Update_UI_Script::ChoiceAgree, &Update_UI_Script::ChoiceDisagree);
REGISTER_COMPONENT(DisconnectUI);
REGISTER_ACTIONS(&DisconnectUI::OnClickReConnect);

void Update_UI_Script::ChoiceAgree() const {
  for (const auto& [market, page] : kStorePages) {
    if (market == curMarket()) GameManager::Open_URL(Localize::Format("UI", page));
  }
  PopupUIManager::ShutDown();
}

void Update_UI_Script::ChoiceDisagree() const { PopupUIManager::ShutDown(); }

void DisconnectUI::OnClickReConnect() const {
  using tfs::Connect::State;
  // This test comes first: when it holds, the player goes back to the title and the connection
  // state is left alone.
  if (CDNManager::Instance().CompareInseption()) return boot::LogOutToTitle();
  NetworkManager::Instance().ChangeState(tfs::IsReachable() ? State::ServerConnect : State::DisConnect);
}
