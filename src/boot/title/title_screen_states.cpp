// The states that show the title screen and leave it.
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/store.h"
#include "boot/boot_support.h"
#include "boot/content/cdn_manager.h"
#include "boot/services/sdk_events.h"
#include "boot/title/title_state.h"
#include "engine/input/input.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace tfs {
namespace {

// Brings on the music and the top rankers.
class Ranking : public BaseState {
 public:
  Ranking() : BaseState(NetworkType::Server) {}

 private:
  static constexpr double kPauseSeconds = 0.4;

  // After a fallback the machine has already changed state, so the method must return at once. The
  // music flag outlives the visit, so a second pass after a lost network does not start the track
  // again. Rankers already shown are skipped.
  void Enter() override {
    RankingManager::Instance().SetEnable(true);
    if (FellBack(NetworkType::Server)) return;
    if (!std::exchange(isSound, true)) SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, "Sound_Title_BGM");
    if (!title->rankerUIManager->isDone()) return title->rankerUIManager->GetRanking({visit(), [this] { RecvRank(); }});
    boot::CloseLoading();
    Proceed();
  }

  void RecvRank() {
    boot::CloseLoading();
    // Only starts the display after 0.4 seconds. Moving on is left to `Update`, which waits for
    // `isDone`.
    title->After(kPauseSeconds, Callback<void()>(visit(), [this] { title->rankerUIManager->ShowRanking(); }));
  }

  void Update() override {
    if (title->rankerUIManager->isDone()) Proceed();
  }

  void Exit() override {
    // This state can also be left because the connection was lost, and the requests below need
    // one.
    if (!IsConnected()) return;
    DataModelManager::Instance().UpdateArenaInfo();
    // Guild data is requested only for accounts whose highest cleared stage reaches the one
    // required to create a guild.
    if (Server_Data_Info_Script::instance().MainStageData->MaxClearId >= GameConst::GUILD_CREATE_STAGE_NUMBER) {
      GuildDataModel::instance().SendMyGuildData(true);
    }
  }

  bool isSound = false;
};

// Waits for a touch.
class Title : public BaseState {
 public:
  Title() : BaseState(NetworkType::Server) {}

 private:
  void Enter() override {
    // Appends to the text already there, so the flag is needed: a second visit would otherwise
    // turn "1.0(I_Server)" into "1.0(I_Server)(I_Server)".
    if (!std::exchange(server_named_, true)) title->versionText->SetText(title->versionText->text() + ServerSuffix());
    boot::CloseLoading();
    if (FellBack(NetworkType::Internet)) return;
    title->startText->SetActive(true);
    title->startText->FadeRepeat();
  }

  void Update() override {
    // The connection is tested only once there is a press, because `||` stops at the first true
    // operand.
    if (!Input::PointerPressed() || FellBack(NetworkType::Internet)) return;
    // A press made while the exit popup is open belongs to that popup and must not start the game.
    if (PopupUIManager::Contains("Exit_Popup_UI")) return;
    SDKEventManager::TouchScreen();
    Proceed();
  }

  void Exit() override { title->startText->StopFade(); }

  // Warns of a release build that is not talking to the live servers.
  static const char* ServerSuffix() {
    using TitleSetting::ServerType;
    const ServerType server = CDNManager::Instance().curServer;
    // A release build on the release server shows nothing extra, and neither does a build of
    // another type. On a release build, any server other than `Release` and `Inseption` gets
    // "(D_Server)".
    if (!boot::IsBuild(BuildType::Release) || server == ServerType::Release) return "";
    return server == ServerType::Inseption ? "(I_Server)" : "(D_Server)";
  }

  bool server_named_ = false;
};

// Goes to the story, once an account. That scene loads the game itself.
class Intro : public BaseState {
 public:
  Intro() : BaseState(NetworkType::Server) {}

 private:
  // The mark is set by the story scene itself when it starts. If the story is due, `MoveScene`
  // halts the machine, so `EnterGame` is not reached from here. Otherwise `Proceed` leads on
  // through the list.
  void Enter() override {
    if (FellBack(NetworkType::Internet)) return;
    if (SaveData_Script::Send_Data().Show_Title_Intro || !CDNManager::Instance().isShowIntro) return Proceed();
    title->MoveScene(boot::kIntroScene);
  }
};

class EnterGame : public BaseState {
 public:
  EnterGame() : BaseState(NetworkType::Local) {}

 private:
  // The halt inside `MoveScene` keeps the ring from going round to its first state.
  void Enter() override { title->MoveScene(boot::kGameScene); }
};

}  // namespace

std::unique_ptr<BaseState> MakeTitleScreenState(State state) {
  switch (state) {
    case State::Ranking:
      return std::make_unique<Ranking>();
    case State::Title:
      return std::make_unique<Title>();
    case State::Intro:
      return std::make_unique<Intro>();
    case State::EnterGame:
      return std::make_unique<EnterGame>();
    default:
      return nullptr;
  }
}

}  // namespace tfs
