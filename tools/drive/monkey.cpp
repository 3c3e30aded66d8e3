#include "drive/monkey.h"

#include <deque>
#include <map>
#include <set>

#include "account/store.h"
#include "base/format.h"
#include "base/random.h"
#include "base/strings.h"
#include "battle/hub/gameplay.h"
#include "battle/modes/mode_controller.h"
#include "boot/connection/network_manager.h"
#include "boot/popups/consent_popups.h"
#include "boot/popups/download_popup.h"
#include "boot/popups/inspection_popup.h"
#include "boot/popups/stop_popups.h"
#include "drive/commands.h"
#include "drive/node_search.h"
#include "drive/screens.h"
#include "drive/session.h"
#include "engine/scene/clock.h"
#include "engine/widgets/text_input.h"
#include "server/server.h"
#include "ui/hub/hub_popups.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/small_popups.h"

namespace drive {
namespace {

// The monkey draws from a source of its own, so that the game's chance runs as it would without it.
constexpr uint64_t kMonkeySalt = 0x6d6f6e6b6579;
constexpr size_t kRememberedActions = 20;
constexpr int kMostBackPresses = 40;
constexpr double kPatienceSeconds = 120;
// So many actions in a row that leave the shown screens as they are, presses and back presses among them, and the
// game is stuck.
constexpr int kStuckActions = 400;
// The longer the shown screens have held the monkey, the likelier the back key, up to this much more than its own
// weight.
constexpr int kMostBackWeight = 40;
constexpr int kActionsPerBackWeight = 4;

// What one action is, by weight.
enum class Action { Tap, Hold, Drag, Back, Wait, Delay, Drop, Refuse, Cut, Restart };
constexpr std::pair<Action, int> kWeights[] = {
    {Action::Tap, 46},  {Action::Hold, 6}, {Action::Drag, 8},   {Action::Back, 10}, {Action::Wait, 16},
    {Action::Delay, 5}, {Action::Drop, 3}, {Action::Refuse, 4}, {Action::Cut, 1},   {Action::Restart, 1}};

// `more_back` is added to the back key's weight.
Action Draw(Random& random, int more_back) {
  const auto weight_of = [&](Action act, int weight) { return act == Action::Back ? weight + more_back : weight; };
  int total = 0;
  for (const auto& [act, weight] : kWeights) total += weight_of(act, weight);
  int left = random.Range(0, total);
  for (const auto& [act, weight] : kWeights) {
    if (left < weight_of(act, weight)) return act;
    left -= weight_of(act, weight);
  }
  return Action::Wait;
}

// The exit question's exit, and the popups whose buttons end the game, sign in or sign out. The boot's show only before
// play, or once play has been halted.
bool EndsTheGame(const Node& node) {
  if (node.GetAbove<ExitGameUI>() && node.name() == "Exit_Button") return true;
  if (node.GetAbove<Update_UI_Script>() || node.GetAbove<Inspection_UI>() || node.GetAbove<GDPR_UI_Script>() ||
      node.GetAbove<CDNUI>() || node.GetAbove<LOG_IN_POPUP_Script>())
    return true;
  const NoticePopup* notice = node.GetAbove<NoticePopup>();
  return notice && notice->ShutsDown();
}

bool TakesPresses(const Node& node) {
  const Button* button = node.Get<Button>();
  return (!button || button->interactable()) && !EndsTheGame(node);
}

// A notice that will end the game whatever is pressed: the server has told the player that play is over.
const NoticePopup* HaltingNotice() {
  for (const Node* node : VisibleControls()) {
    if (const NoticePopup* notice = node->GetAbove<NoticePopup>(); notice && notice->ShutsDown()) return notice;
  }
  return nullptr;
}

// The messages that the game has sent so far, and so will send again.
std::vector<PacketId> SentMessages(server::Server& server) {
  std::vector<PacketId> sent;
  for (const PacketId message : EnumValues<PacketId>()) {
    if (server.RequestCount(message) > 0) sent.push_back(message);
  }
  return sent;
}

bool IsPlaying() { return NetworkManager::Instance().state() == tfs::Connect::State::Connect; }

class MonkeyRun {
 public:
  MonkeyRun(Driver& driver, uint64_t seed) : driver_(driver), random_(seed ^ kMonkeySalt) {}

  std::string Run(int actions) {
    const double started = Clock::RealNow();
    int number = 0;
    try {
      for (number = 1; number <= actions; ++number) {
        Do(number);
        if (driver_.game().engine.quitting()) throw Failure("the game has quit");
        if (const NoticePopup* notice = HaltingNotice()) throw Failure("the game halted: " + TextUnder(*notice));
      }
      Settle(driver_);
    } catch (const std::exception& error) {
      const std::string when =
          number > actions ? "after the monkey's " : "at the monkey's action " + std::to_string(number) + " of ";
      throw Failure(when + std::to_string(actions) + " with seed " + std::to_string(driver_.options().seed) + ": " +
                    error.what() + "\nthe last actions:\n" +
                    Join(std::vector<std::string>(done_.begin(), done_.end()), "\n"));
    }
    std::vector<std::string> left_out;
    for (const LeftOutScreen& screen : kLeftOutScreens)
      left_out.push_back(Format("{0} ({1})", screen.screen, screen.reason));
    return Format("{0} actions, {1} of them presses, over {2:F0} s of play\n{3} screens opened: {4}\nleft out: {5}\n",
                  actions, presses_, Clock::RealNow() - started, opened_.size(),
                  Join(std::vector<std::string>(opened_.begin(), opened_.end()), " "), Join(left_out, "; "));
  }

 private:
  void Do(int number) {
    const Action act = DrawAction();
    DoAction(number, act);
    Look(act);
  }

  Action DrawAction() {
    // Screens that have held the monkey long are left: the back key grows likelier with the actions spent under them,
    // once every control that they show has been pressed.
    if (ShowsUnpressed()) return Draw(random_, 0);
    return Draw(random_, std::min(spent_[shown_] / kActionsPerBackWeight, kMostBackWeight));
  }

  bool ShowsUnpressed() const {
    return std::ranges::any_of(VisibleControls(), [&](const Node* node) {
      return TakesPresses(*node) && !pressed_.contains(node->Path()) && Driver::PointOn(*node);
    });
  }

  void DoAction(int number, Action act) {
    switch (act) {
      case Action::Tap:
      case Action::Hold:
      case Action::Drag:
        return Press(number, act);
      case Action::Back:
        Remember(number, "back");
        return driver_.Back();
      case Action::Wait:
        return Wait(number);
      case Action::Delay:
      case Action::Drop:
      case Action::Refuse:
        return Spoil(number, act);
      case Action::Cut:
        Remember(number, "cut the connection");
        driver_.server().Cut(server::Service::Game);
        return driver_.Step();
      case Action::Restart:
        Remember(number, "restart the server");
        driver_.RestartServer();
        return driver_.Step();
    }
  }

  void Press(int number, Action act) {
    std::vector<std::pair<Node*, Vec2>> targets;
    for (Node* node : VisibleControls()) {
      if (!TakesPresses(*node)) continue;
      if (const std::optional<Vec2> point = Driver::PointOn(*node)) targets.emplace_back(node, *point);
    }
    if (targets.empty()) {
      Remember(number, "nothing to press");
      return driver_.Step();
    }
    // A control pressed less often before is likelier, so that what lies behind the screens is found; the rows of a
    // list, which share their path, count as one control between them.
    std::map<std::string, int> alike;
    for (const auto& [node, point] : targets) ++alike[node->Path()];
    std::vector<double> weights;
    double total = 0;
    for (const auto& [node, point] : targets) {
      const std::string path = node->Path();
      const auto found = pressed_.find(path);
      const double before = found == pressed_.end() ? 0 : found->second;
      total += 1.0 / ((1 + before) * (1 + before)) / alike[path];
      weights.push_back(total);
    }
    const double drawn = random_.Range(0.0f, static_cast<float>(total));
    const size_t chosen =
        std::min<size_t>(std::ranges::upper_bound(weights, drawn) - weights.begin(), targets.size() - 1);
    const auto& [node, point] = targets[chosen];
    ++presses_;
    const std::string where = node->Path();
    ++pressed_[where];
    if (act == Action::Drag) {
      const Vec2 distance{random_.Range(-700.0f, 700.0f), random_.Range(-500.0f, 500.0f)};
      Remember(number, Format("drag {0} by {1:F0}, {2:F0}", where, distance.x, distance.y));
      return driver_.DragFrom(point, distance);
    }
    const double seconds = act == Action::Hold ? random_.Range(0.3f, 3.0f) : 0;
    Remember(number, seconds > 0 ? Format("hold {0} for {1:F1} s", where, seconds) : "tap " + where);
    driver_.PressAt(point, seconds);
    // A text input that the press has opened is typed into, as a player fills in a name.
    if (TextInput::Focused()) {
      const std::string word = Word();
      Remember(number, "type " + word);
      driver_.Type(word);
    }
  }

  std::string Word() {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzKLMN0123456789";
    std::string word;
    for (int letter = random_.Range(2, 11); letter > 0; --letter)
      word += kLetters[random_.Range(int64_t{0}, std::ssize(kLetters))];
    return word;
  }

  void Wait(int number) {
    // Mostly a moment, now and then long enough for the idle timers.
    const double seconds = random_.Range(0, 20) == 0 ? random_.Range(30.0f, 200.0f) : random_.Range(0.1f, 8.0f);
    Remember(number, Format("wait {0:F1} s", seconds));
    driver_.Wait(seconds);
  }

  void Spoil(int number, Action act) {
    server::Server& server = driver_.server();
    const std::vector<PacketId> sent = SentMessages(server);
    if (sent.empty()) return Wait(number);
    const PacketId message = random_.Pick(sent);
    const std::string name = EnumName(message);
    if (act == Action::Delay) {
      const double seconds = random_.Range(1.0f, 12.0f);
      Remember(number, Format("delay the next {0} by {1:F1} s", name, seconds));
      server.faults.Delay(message, TimeSpan::FromSeconds(seconds));
    } else if (act == Action::Drop) {
      Remember(number, "drop the next " + name);
      server.faults.Drop(message);
    } else {
      Remember(number, "refuse the next " + name);
      server.faults.Refuse(message);
    }
  }

  // What is shown after an action. A game where no press and no back key has changed the shown screens over many
  // actions is stuck; what comes and goes by itself, as trouble on the line does, is no way out.
  void Look(Action act) {
    std::set<std::string> shown = ShownScreens();
    opened_.insert(shown.begin(), shown.end());
    for (const std::string_view passing : {"DisConnect_Popup_UI", "Delay_UI", "Loading_UI"})
      shown.erase(std::string(passing));
    if (FindVisible("POWERSAVE_MODE_POPUP_Panel")) shown.insert("power saving");
    ++spent_[shown];
    const bool pressed = act == Action::Tap || act == Action::Hold || act == Action::Drag || act == Action::Back;
    // While the line is down, which the monkey's own trouble may keep it for long, the player can only wait.
    if (pressed && shown != shown_) {
      unchanged_ = 0;
    } else if (IsPlaying()) {
      ++unchanged_;
    }
    shown_ = std::move(shown);
    if (unchanged_ >= kStuckActions)
      throw Failure(Format(
          "no press has changed the screens for {0} actions: {1}", unchanged_,
          shown_.empty() ? "the main screen" : Join(std::vector<std::string>(shown_.begin(), shown_.end()), ", ")));
  }

  void Remember(int number, std::string action) {
    done_.push_back(std::to_string(number) + ": " + std::move(action));
    if (done_.size() > kRememberedActions) done_.pop_front();
  }

  static std::string TextUnder(const Node& node) {
    const Text* text = FirstText(node);
    return text ? text->text() : node.name();
  }
  static std::string TextUnder(const NoticePopup& notice) { return TextUnder(*notice.node()); }

  Driver& driver_;
  Random random_;
  std::deque<std::string> done_;
  int presses_ = 0;
  std::map<std::string, int> pressed_;
  std::set<std::string> opened_;
  std::set<std::string> shown_;
  std::map<std::set<std::string>, int> spent_;
  int unchanged_ = 0;
};

// Waits for play to go on, as a patient player would, answering the disconnect notice, until every reply is in.
void Reconnect(Driver& driver) {
  constexpr std::string_view kReconnect = "DisConnect_Popup_UI/Reconnect_Button";
  const auto playing = [&] {
    if (const Node* button = driver.Find(kReconnect); button && Driver::PointOn(*button)) driver.Tap(kReconnect);
    return IsPlaying();
  };
  driver.Until(playing, kPatienceSeconds, "play to go on");
  AwaitReplies(driver);
}

// What keeps the back key from asking its question, for a failure.
std::string BackKeyHeldBy() {
  const UI_Manager_Script& hub = UI_Manager_Script::instance();
  std::string held;
  if (PopupUIManager::Instance().isCloseStop) held += "; the back key is stopped";
  if (hub.Main_UI && !hub.Main_UI->node()->active()) held += "; the main screen is hidden";
  if (const int listed = ui::HubPopups::Return_PopupCount(); listed > 0)
    held += Format("; {0} scene popups are listed", listed);
  if (hub.Resource_On) held += "; the resources popup is marked open";
  return held;
}

eKlvModeType PlayedMode() { return Server_Data_Info_Script::instance().NowDungeonModeType; }

// Back presses until one of them opens the question that the back key asks once nothing is left to close; that
// one is closed again. Power saving ignores the back key and is slid open, as a player does.
void CloseDownToHud(Driver& driver) {
  constexpr std::string_view kUnlock = "POWERSAVE_MODE_POPUP_Panel/Unlock_Slider";
  constexpr Vec2 kUnlockDrag{1000, 0};
  for (int press = 0; press < kMostBackPresses; ++press) {
    if (const Node* slider = driver.Find(kUnlock)) {
      // A notice above it is answered first, as the back key is not heard while the HUD is hidden.
      if (Driver::PointOn(*slider)) {
        driver.Drag(kUnlock, kUnlockDrag);
      } else if (driver.Find("Notice_Popup_UI/confirmButton")) {
        driver.Tap("Notice_Popup_UI/confirmButton");
      }
      // Under a spinner, the patient player waits.
      driver.Wait(1);
      continue;
    }
    // The back key waits for the summons to stop, and automatic summoning goes on while the price is paid: it is
    // turned off first.
    if (const Node* toggle = driver.Find("autoButton"); toggle && driver.Find("autoCheckImage")) {
      if (Driver::PointOn(*toggle)) driver.Tap("autoButton");
      driver.Wait(1);
      continue;
    }
    // In the arena the back key asks nothing; its battle is short.
    driver.Until([] { return PlayedMode() != eKlvModeType::KMT_Arena; }, kPatienceSeconds, "the arena battle to end");
    const std::string_view question = PlayedMode() == eKlvModeType::KMT_MainMode ? "Exit_Popup_UI" : "Notice_Popup_UI";
    const bool asked_before = PopupUIManager::Contains(question);
    driver.Back();
    driver.Wait(0.5);
    if (asked_before || !PopupUIManager::Contains(question)) continue;
    driver.Back();
    driver.Wait(0.5);
    if (PopupUIManager::Contains(question)) throw Failure("the back key does not close " + std::string(question));
    return;
  }
  throw Failure("back presses do not reach the HUD; shown: " + Join(ShownPopups(), ", ") + BackKeyHeldBy());
}

// A run goes on to the next, which the server is told of. The stage to play next is chosen here and told when its run
// starts, and a run that started while the connection was down is told only with its clear; so the two agree once a
// run of that stage has started since.
void ExpectBattle(Driver& driver) {
  constexpr double kLongestRunSeconds = 300;
  const auto runs = [&] {
    return driver.server().RequestCount(PacketId::DungeonStart) + driver.server().RequestCount(PacketId::DungeonClear);
  };
  const int before = runs();
  driver.Until([&] { return runs() > before; }, kLongestRunSeconds, "the next run");
  const auto fighting = [] {
    const GAMEPLAY_Script* hub = GAMEPLAY_Script::Instance();
    const ModeController* controller = hub ? hub->controller() : nullptr;
    const Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
    return controller && controller->state() == RUN_STATE::GAME_PLAY &&
           (store.NowDungeonModeType != eKlvModeType::KMT_MainMode ||
            store.NowDungeonID == store.MainStageData->LastPlayId);
  };
  driver.Until(fighting, kLongestRunSeconds, "the battle to go on");
}

void ExpectAgreement(Driver& driver) {
  if (const std::vector<std::string> differences = AccountDifferences(driver); !differences.empty())
    throw Failure("client and server disagree:\n" + Join(differences, "\n"));
}

const Command kMonkey{"monkey ACTIONS", [](Driver& driver, Arguments& arguments) {
                        arguments.output = Monkey(driver, SaturateCast<int>(arguments.Number()));
                      }};
const Command kSettle{"settle", [](Driver& driver, Arguments&) { Settle(driver); }};

}  // namespace

std::string Monkey(Driver& driver, int actions) { return MonkeyRun(driver, driver.options().seed).Run(actions); }

void Settle(Driver& driver) {
  // What the monkey ordered and the game has not yet met is forgotten.
  driver.server().faults = {};
  Reconnect(driver);
  CloseDownToHud(driver);
  ExpectBattle(driver);
  ExpectAgreement(driver);
}

}  // namespace drive
