/*
 * Builds one object for each state in the configured sequence, links them in a ring and drives
 * them with fixed steps. A state moves on through its `nextState`, while a lost need leads to
 * `Network`, which begins the sequence again. Alongside the steps, a watch drops a connection
 * whose reply is overdue and counts this for each request. Leaving the scene halts the machine
 * first and then fades the screen.
 */
#include "boot/title/title_manager.h"

#include <algorithm>

#include "account/chat/chat_server.h"
#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/server_clock.h"
#include "boot/boot_support.h"
#include "boot/services/firebase_login.h"
#include "boot/services/sdk_events.h"
#include "boot/title/title_state.h"
#include "engine/scene/clock.h"
#include "engine/templates/attributes.h"
#include "foundation/debug.h"
#include "foundation/tables/game_const.h"
#include "protocol/connector.h"
#include "stats/hero.h"
#include "ui/loading/scene_move.h"
#include "ui/popups/popup_manager.h"

namespace tfs {
namespace {

constexpr float kFadeSeconds = 1.3f;

// Takes the first factory that gives an object. `OnCreate` uses the result without a test, so
// every state named in the sequence needs a factory that makes it.
std::unique_ptr<BaseState> MakeState(State state) {
  for (const auto make : {MakeDeviceState, MakeContentState, MakeAccountState, MakeTitleScreenState}) {
    if (auto made = make(state)) return made;
  }
  return nullptr;
}

// These answer hooks of the layers below, so they must be there before the first request.
void WakeServices() {
  DataModelManager::Instance();
  New_Attribute_Script::instance();
  ChatServer::Instance();
  SDKEventManager::Instance();
  RankingManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(TitleManager);

void TitleManager::Reconnect() {
  const Ref<TitleManager> title = InstanceOf<TitleManager>();
  if (!title) return;
  // The notice of a blocked account froze the game, and a frozen machine does not step.
  Clock::SetScale(1);
  title->StartState();
}

void TitleManager::Configure(const Attributes& attributes) {
  for (const std::string_view name : attributes.GetWords("sequence")) {
    const std::optional<State> state = ParseEnum<State>(name);
    // Unknown names are dropped. `Network` is left out because `OnCreate` adds it separately, and
    // repeats because a state has one object with a single successor. "Language Title Language"
    // therefore gives Language, Title.
    if (state && state != State::Network && !std::ranges::count(sequence, *state)) sequence.push_back(*state);
  }
}

void TitleManager::OnCreate() {
  InstanceOf<TitleManager>() = this;
  const auto add = [this](State id, State next) {
    std::unique_ptr<BaseState> state = MakeState(id);
    state->title = this;
    state->nextState = next;
    stateDic.emplace(id, std::move(state));
  };
  // The modulo closes the ring: for Language, LoadData, Title the successors are LoadData, Title,
  // Language.
  for (size_t i = 0; i < sequence.size(); ++i) add(sequence[i], sequence[(i + 1) % sequence.size()]);
  add(State::Network, State::Language);
  account::hooks::boot::SetNeedName.Bind(this, [](bool needed) { isNeedName() = needed; });
}

void TitleManager::OnStart() {
  WakeServices();
  // The switches are cleared before the next line reads one, so the debug display follows what is
  // left after clearing.
  if (!boot::IsBuild(BuildType::Develop)) ClientBuildSetting::Instance().ClearTestSwitches();
  Debug::bShowDebug = ClientBuildSetting::Instance().isShowDebug;
  FireBaseLogin::Instance().InitAuth();
  UpdateInfo::SetServerTime(boot::DeviceServerTime());
  StartState();
}

// The sequence must name at least one valid state, because `at(0)` throws on an empty one.
void TitleManager::StartState() { ChangeState(sequence.at(0)); }

void TitleManager::OnFixedStep() {
  if (!isStop) WatchReply();
  StateMachine::OnFixedStep();
}

// The time owed counts up only while connected with a game request outstanding, in a state that
// leaves the watching to this method. Any other condition sets it back to 0, so separate waits
// never add up.
void TitleManager::WatchReply() {
  const auto current = stateDic.find(state());
  const bool own_watch = current != stateDic.end() && static_cast<BaseState&>(*current->second).WatchesItsReply();
  if (own_watch || !IsConnected() || !DataModelManager::Instance().isSendGame) {
    owedTime = 0;
    return;
  }
  owedTime += RealStep();
  constexpr float kGiveUpSeconds =
      GameConst::CONNECTION_TIMER_OUTPUT_STANDARD_TIME + GameConst::LOADINGSCREEN_OUTPUT_STANDARD_TIME;
  if (owedTime <= kGiveUpSeconds) return;
  owedTime = 0;
  Debug::LogWarning("The boot gives up a connection whose reply never came");
  NEW_NETWORK_Script::Instance().Server_Disconnect(SERVER_KIND::GAME);
  // A new connection asks again; a request that goes unanswered every time ends the boot on a notice of what could not
  // be loaded, whose closing runs the boot again.
  const PacketId owed = DataModelManager::Instance().lastSent;
  // With `kMostAsked` at 3, the first and second give-ups of a request return here and the boot
  // carries on. The third goes on to the notice. Counts are kept by packet id, and a reply in
  // between does not lower them.
  if (++unanswered[owed] < kMostAsked) return;
  unanswered.clear();
  // Halting also stops this watch, since `OnFixedStep` skips it while `isStop` is set.
  EndState();
  PopupUIManager::Instance().LoadingEnable(false);
  boot::CloseLoading();
  boot::OfferRestart(boot::UnloadedText(owed));
}

void TitleManager::ChangeLogo(DeviceLanguage language) const {
  logoKR->SetActive(language == DeviceLanguage::Korean);
  logoGlobal->SetActive(language != DeviceLanguage::Korean);
}

void TitleManager::MoveScene(std::string_view name) {
  EndState();
  // The routine runs on over later frames, so it gets its own string and not a view that the
  // caller may let go.
  StartRoutine(FadeToScene(std::string(name)));
}

Routine TitleManager::FadeToScene(std::string name) {
  PopupUIManager::OpenPopup(PopupEnum::Delay_UI);
  PopupUIManager::Instance().isCloseStop = true;

  Color color = fadeImage->color();
  color.a = 0;
  for (const double start = Clock::Now(); color.a < 1;) {
    // Opacity follows elapsed time and not the number of frames: 0.65 of the 1.3 seconds gives
    // 0.5. The cap at 1 ends the loop with the image fully opaque, and only then does loading
    // start.
    color.a = std::min(static_cast<float>(Clock::Now() - start) / kFadeSeconds, 1.0f);
    fadeImage->SetColor(color);
    co_await NextFrame();
  }
  StartRoutine(ui::LoadSceneSmoothly(name, nullptr));
}

}  // namespace tfs
