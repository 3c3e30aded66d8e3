#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/hook.h"
#include "base/named_enum.h"
#include "boot/rankers/ranker_title_manager.h"
#include "boot/state_machine.h"
#include "engine/widgets/widgets.h"
#include "platform/device_language.h"
#include "protocol/messages/ids.h"
#include "ui/loading/fade_effect.h"

namespace tfs {

NAMED_ENUM(State, Language = 0, LoadData = 1, PushPopup = 2, GDPR = 3, StoryBoard = 4, ADX = 5, Firebase = 6, AWS = 7,
           Country = 8, Inseption = 9, UpdateVersion = 10, CDN = 11, ServerConnect = 12, Login = 13, UserData = 14,
           NickName = 15, Ranking = 16, Title = 17, Intro = 19, EnterGame = 20, Network = 21)

// Runs the boot in the first scene: the states that its attribute `sequence` names, one after another. A state that
// loses the network gives way to `Network`, which starts the list again; what is done then passes straight through.
class TitleManager : public StateMachine<State> {
 public:
  // Runs the boot again. Outside the first scene it does nothing.
  static void Reconnect();
  // The id that the login request carries.
  static std::string& loginID() { return RunLocal<LoginFacts>().id; }
  // The account has no name yet.
  static bool& isNeedName() { return RunLocal<LoginFacts>().needs_name; }
  // How often a request of the boot is asked on a new connection before the boot gives it up.
  static constexpr int kMostAsked = 3;
  // Entries into the game that failed in a row.
  static int& failedEntries() { return RunLocal<LoginFacts>().failed_entries; }
  // For the nickname popup, once the server has accepted a first name.
  static inline Hook<void()> ResultName{"boot.ResultName"};

  void Configure(const Attributes& attributes) override;

  void StartState();
  // Halts the machine on its present screen.
  void EndState() { isStop = true; }
  void IgnoreInseption() { ignoreInseption = true; }
  void ChangeLogo(DeviceLanguage language) const;
  // Halts, fades out and loads the scene.
  void MoveScene(std::string_view name);

  WIDGET(RankerTitleManager, rankerUIManager);
  WIDGET(FadeEffect, startText);
  WIDGET(Text, versionText);
  bool isPause = false;          // the app has been in the background
  bool ignoreInseption = false;  // the maintenance hold may be passed

 private:
  struct LoginFacts {
    std::string id;
    bool needs_name = false;
    int failed_entries = 0;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override { isPause = isPause || paused; }
  void OnNeedUnmet(NetworkType) override { ChangeState(State::Network); }
  void OnFixedStep() override;
  // Requests go out one at a time, and no state of the boot asks again while its answer is owed, so a reply that
  // never comes would hold the boot for good: the connection is given up as the game's own supervisor gives it up,
  // and the boot connects again and asks again.
  void WatchReply();
  Routine FadeToScene(std::string name);

  WIDGET(Node, logoGlobal);
  WIDGET(Node, logoKR);
  WIDGET(Image, fadeImage);
  std::vector<State> sequence;
  float owedTime = 0;  // real seconds that a reply has been owed on the present connection
  // How often each request of the boot has gone unanswered until its connection was given up.
  std::map<PacketId, int> unanswered;
};

}  // namespace tfs
