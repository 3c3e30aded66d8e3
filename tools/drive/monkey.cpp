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
#include "boot/boot_support.h"
#include "boot/connection/network_manager.h"
#include "boot/popups/consent_popups.h"
#include "boot/popups/download_popup.h"
#include "boot/popups/inspection_popup.h"
#include "boot/popups/stop_popups.h"
#include "boot/title/title_manager.h"
#include "drive/chatter.h"
#include "drive/commands.h"
#include "drive/node_search.h"
#include "drive/screens.h"
#include "drive/session.h"
#include "engine/scene/clock.h"
#include "engine/widgets/text_input.h"
#include "foundation/content_archive.h"
#include "foundation/save_data.h"
#include "server/administration.h"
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
enum class Action { Tap, Hold, Drag, Back, Wait, Delay, Drop, Refuse, Cut, Restart, Relaunch, Chatter };
constexpr std::pair<Action, int> kWeights[] = {{Action::Tap, 92},    {Action::Hold, 12},    {Action::Drag, 16},
                                               {Action::Back, 20},   {Action::Wait, 32},    {Action::Delay, 10},
                                               {Action::Drop, 6},    {Action::Refuse, 8},   {Action::Cut, 2},
                                               {Action::Restart, 2}, {Action::Relaunch, 1}, {Action::Chatter, 1}};

// The states of the world that a new launch may meet, by weight, with the word that names each.
struct WorldState {
  World world;
  int weight;
  std::string_view word;
  std::string_view name;
};
constexpr WorldState kWorlds[] = {
    {World::AsItWas, 3, "plain", "as it was"},
    {World::Maintenance, 1, "maintenance", "in maintenance"},
    {World::OldVersion, 1, "version", "refusing this version"},
    {World::ServiceEnded, 1, "ended", "with the service ended"},
    {World::Blocked, 1, "blocked", "with the account blocked"},
    {World::TermsCountry, 1, "terms", "in a country that asks for the terms"},
    {World::CacheDropped, 1, "cache", "with the data cache dropped"},
    {World::SignedOut, 1, "signedout", "signed out"},
};
// The boot's stops that only time ends: after them the game is started again.
constexpr std::string_view kStops[] = {"INSPECTION_POPUP_UI_Panel", "VERSION_UPDATE_POPUP_Panel",
                                       "ServiceEnd_Popup_UI"};
// How long a state of the world lasts, in seconds.
constexpr float kShortestState = 5;
constexpr float kLongestState = 90;
// A country whose players are asked to accept the terms at their first boot there.
constexpr std::string_view kTermsCountry = "DE";
// A version of the game newer than this one, which the boot files accept alone while the player has to update.
constexpr char kNewerVersion[] = "9.0.0";
// The boot, a stop and its while, and the boot again.
constexpr double kComeBackSeconds = 400;
constexpr double kLookAroundSeconds = 3;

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

bool IsInGameScene(Driver& driver) { return driver.game().engine.scene_name() == boot::kGameScene; }

World DrawWorld(Random& random) {
  int total = 0;
  for (const WorldState& state : kWorlds) total += state.weight;
  int left = random.Range(0, total);
  for (const WorldState& state : kWorlds) {
    if (left < state.weight) return state.world;
    left -= state.weight;
  }
  return World::AsItWas;
}

// Steps until the new game is played again, as a player would come back: it accepts the terms, signs in as before,
// waits for a ban to end, and starts the game again once a stop that only time ends is over. Returns the screens
// shown on the way.
std::set<std::string> ComeBack(Driver& driver, const server::Conditions& before, DateTime ends) {
  server::Server& server = driver.server();
  std::set<std::string> seen;
  const auto over = [&] { return server.Now() >= ends; };
  const auto tap_shown = [&](std::string_view path) {
    const Node* node = driver.Find(path);
    if (!node || !Driver::PointOn(*node)) return false;
    driver.Tap(path);
    return true;
  };
  const auto back_in_play = [&] {
    const std::set<std::string> shown = ShownScreens();
    seen.insert(shown.begin(), shown.end());
    if (driver.game().engine.quitting()) throw Failure("the game has quit on its way back");
    for (const std::string_view stop : kStops) {
      if (!driver.Find(stop) || !over()) continue;
      server.Announce(before);
      driver.Relaunch();
      return false;
    }
    if (over()) tap_shown("UserBlock_Popup_UI/Confirm_Button");
    if (tap_shown("agreePanel/Agree_Button") || tap_shown("Guest_Login") ||
        tap_shown("Notice_Popup_UI/confirmButton") || tap_shown("skipObj"))
      return false;
    if (const Ref<tfs::TitleManager> title = InstanceOf<tfs::TitleManager>();
        title && title->state() == tfs::State::Title) {
      tap_shown("Title_Screen");
      return false;
    }
    return IsInGameScene(driver) && IsPlaying();
  };
  try {
    driver.Until(back_in_play, kComeBackSeconds, "the game to be played again after it was started again");
  } catch (const Failure& failure) {
    std::string boot;
    if (const Ref<tfs::TitleManager> title = InstanceOf<tfs::TitleManager>())
      boot = Format("; the boot at {0}{1}", EnumName(title->state()), title->halted() ? ", halted" : "");
    throw Failure(failure.what() + std::string("; shown: ") + Join(ShownPopups(), ", ") + boot);
  }
  server.Announce(before);
  AwaitReplies(driver);
  // A moment's look at the game, while what entering brings opens by itself.
  driver.Wait(kLookAroundSeconds);
  const std::set<std::string> shown = ShownScreens();
  seen.insert(shown.begin(), shown.end());
  return seen;
}

// What the monkey counts as one control. The rows of a list share their path and count as one; elsewhere siblings of
// one name, as the tabs of a popup made from one template, are told apart by their place among the shown ones.
std::string ControlKey(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->Get<ScrollView>()) return node.Path();
  }
  std::string key;
  for (const Node* step = &node; step; step = step->parent()) {
    if (step->name().empty()) continue;
    std::string part = step->name();
    if (const Node* parent = step->parent()) {
      int place = 0;
      int alike = 0;
      for (const Node* sibling : parent->children()) {
        if (sibling->name() != step->name() || !sibling->active()) continue;
        if (sibling == step) place = alike;
        ++alike;
      }
      if (alike > 1) part += "[" + std::to_string(place) + "]";
    }
    key = key.empty() ? part : part + "/" + key;
  }
  return key;
}

class MonkeyRun {
 public:
  MonkeyRun(Driver& driver, uint64_t seed) : driver_(driver), random_(seed ^ kMonkeySalt) {}

  std::string Run(int actions) {
    started_ = Clock::RealNow();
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
    for (const UnreachedScreen& screen : kUnreachedScreens)
      left_out.push_back(Format("{0} ({1})", screen.screen, screen.reason));
    return Format(
        "{0} actions, {1} of them presses, over {2:F0} s of play\n{3} screens opened: {4}\nnever opened: {5}\n",
        actions, presses_, played_ + Clock::RealNow() - started_, opened_.size(),
        Join(std::vector<std::string>(opened_.begin(), opened_.end()), " "), Join(left_out, "; "));
  }

 private:
  void Do(int number) {
    // A player who has signed out in the settings is taken back to the boot, and signs in again as after starting the
    // game signed out.
    if (!IsInGameScene(driver_)) {
      Remember(number, "sign in again");
      const std::set<std::string> seen = ComeBack(driver_, driver_.server().conditions, driver_.server().Now());
      opened_.insert(seen.begin(), seen.end());
      return;
    }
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
      return TakesPresses(*node) && !pressed_.contains(ControlKey(*node)) && Driver::PointOn(*node);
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
      case Action::Relaunch:
        return Relaunch(number);
      case Action::Chatter: {
        const std::string words = Word();
        Remember(number, "another player says " + words);
        if (!OtherPlayerSays(driver_, words)) Remember(number, "the line was not said");
        return;
      }
    }
  }

  void Relaunch(int number) {
    const World world = DrawWorld(random_);
    const float lasts = random_.Range(kShortestState, kLongestState);
    Remember(number, Format("close the game and start it again {0} for {1:F0} s",
                            std::ranges::find(kWorlds, world, &WorldState::world)->name, lasts));
    // The new game's clock starts again.
    played_ += Clock::RealNow() - started_;
    const std::set<std::string> shown = CloseAndStartAgain(driver_, world, lasts);
    started_ = 0;
    opened_.insert(shown.begin(), shown.end());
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
    // A control pressed less often before is likelier, so that what lies behind the screens is found. Controls of one
    // path weigh as one between them: the rows of a list share their presses, and siblings of one name, told apart,
    // are each pressed in turn.
    std::map<std::string, int> alike;
    for (const auto& [node, point] : targets) ++alike[node->Path()];
    std::vector<double> weights;
    double total = 0;
    for (const auto& [node, point] : targets) {
      const auto found = pressed_.find(ControlKey(*node));
      const double before = found == pressed_.end() ? 0 : found->second;
      total += 1.0 / ((1 + before) * (1 + before)) / alike[node->Path()];
      weights.push_back(total);
    }
    const double drawn = random_.Range(0.0f, static_cast<float>(total));
    const size_t chosen =
        std::min<size_t>(std::ranges::upper_bound(weights, drawn) - weights.begin(), targets.size() - 1);
    const auto& [node, point] = targets[chosen];
    ++presses_;
    const std::string where = ControlKey(*node);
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
  // Seconds of play in the games closed before, and when the current one's count began.
  double played_ = 0;
  double started_ = 0;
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
// one is closed again. Power saving is left by the back key as well.
void CloseDownToHud(Driver& driver) {
  constexpr std::string_view kUnlock = "POWERSAVE_MODE_POPUP_Panel/Unlock_Slider";
  for (int press = 0; press < kMostBackPresses; ++press) {
    if (const Node* slider = driver.Find(kUnlock)) {
      // A notice above it is answered first: while the HUD is hidden, the back key reaches only power saving.
      if (Driver::PointOn(*slider)) {
        driver.Back();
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
const Command kRelaunch{"relaunch [plain|maintenance|version|ended|blocked|terms|cache|signedout [SECONDS]]",
                        [](Driver& driver, Arguments& arguments) {
                          const std::string word = arguments.empty() ? "plain" : arguments.Word();
                          const auto* state = std::ranges::find(kWorlds, word, &WorldState::word);
                          if (state == std::end(kWorlds)) throw Failure("no state of the world is called " + word);
                          const std::set<std::string> shown =
                              CloseAndStartAgain(driver, state->world, arguments.Number(kShortestState));
                          arguments.output = Join(std::vector<std::string>(shown.begin(), shown.end()), " ") + '\n';
                        }};

}  // namespace

std::string Monkey(Driver& driver, int actions) { return MonkeyRun(driver, driver.options().seed).Run(actions); }

std::set<std::string> CloseAndStartAgain(Driver& driver, World world, double seconds) {
  server::Server& server = driver.server();
  // What was ordered for the old game's line is forgotten with it.
  server.faults = {};
  const uint64_t account = Server_Data_Info_Script::instance().AccId;
  const server::Conditions before = server.conditions;
  // The installation's own record: signed out, or a first boot where the terms are asked.
  if (world == World::SignedOut) SaveData_Script::Save_Data().loginType = LoginType::None;
  if (world == World::TermsCountry) SaveData_Script::Save_Data().GDPR_Check = false;
  if (world == World::SignedOut || world == World::TermsCountry) SaveData_Script::Save(true);
  driver.Relaunch();
  const DateTime ends = server.Now().AddSeconds(seconds);
  server::Conditions during = before;
  switch (world) {
    case World::Maintenance:
      during.maintenance_start = server.Now();
      during.maintenance_end = ends;
      break;
    case World::OldVersion:
      during.accepted_versions = {kNewerVersion};
      break;
    case World::ServiceEnded:
      during.service_ended = true;
      break;
    case World::Blocked:
      if (account != 0) server::BlockAccount(server, account, eUserBlockType::UBT_AbnormalPlay, ends);
      break;
    case World::TermsCountry:
      driver.game().services.device.country = kTermsCountry;
      break;
    case World::CacheDropped:
      for (const std::string_view file : {ContentArchive::kFileName, ContentArchive::kManifestName})
        std::filesystem::remove(driver.options().data_directory / file);
      break;
    case World::AsItWas:
    case World::SignedOut:
      break;
  }
  server.Announce(during);
  return ComeBack(driver, before, ends);
}

void Settle(Driver& driver) {
  // What the monkey ordered and the game has not yet met is forgotten.
  driver.server().faults = {};
  Reconnect(driver);
  CloseDownToHud(driver);
  ExpectBattle(driver);
  ExpectAgreement(driver);
}

}  // namespace drive
