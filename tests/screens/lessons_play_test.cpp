// A new player who does what the tutorials point at, and otherwise plays the way a player who only upgrades, levels
// up, claims quests and takes the duel that a quest asks for would, from the first boot on: every tutorial of the main
// quests comes in its turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "account/dungeon_model.h"
#include "drive/session.h"
#include "engine/input/pointer.h"
#include "engine/scene/clock.h"
#include "foundation/save_data.h"
#include "rules/account.h"
#include "rules/lookup.h"
#include "rules/quest_state.h"
#include "screens/fights.h"
#include "screens/growth/stat_list.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/shorthand.h"
#include "screens/tutorial/tutorial.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace hud;

// The tutorials that hide while the main menu is open.
constexpr int kUnderMenu[] = {1, 2, 3, 4, 15, 16, 17, 18, 20};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class Pupil : public drive::Driver {
 public:
  Pupil() : Driver({.account = "new"}) { drive::Enter(*this); }

  double Seconds() const { return Clock::RealNow() - start_; }
  const Tutorial_Script* Overlay() const {
    const Node* overlay = Find("Tutorial");
    return overlay ? overlay->Get<Tutorial_Script>() : nullptr;
  }
  int Running() const { return Hub().Tutorial_Progress && Overlay() ? Overlay()->CurrentTutorial_num : 0; }

  // Plays until that tutorial has started, or the time is up.
  bool PlayUntilStarted(int tutorial, double limit) {
    return PlayUntil([&] { return Running() == tutorial; }, limit);
  }

  // Plays until that step of the tutorial has pointed at something, or the time is up.
  bool PlayUntilPointed(int tutorial, int step, double limit) {
    return PlayUntil([&] { return LastSeen(tutorial) >= step; }, limit);
  }

  std::vector<int> started;  // in the order that they came
  std::vector<std::string> faults;
  std::map<int, std::set<int>> seen;   // the steps of each tutorial that pointed at something that a tap reaches
  std::map<int, int> steps;            // how many steps each tutorial has
  std::map<int, double> began, ended;  // seconds of play
  std::set<int> covered;               // the tutorials whose step was seen to hide under a cover and come back
  int duels = 0;

  int LastSeen(int tutorial) { return seen[tutorial].empty() ? 0 : *seen[tutorial].rbegin(); }

 private:
 public:
  bool PlayUntil(const std::function<bool()>& done, double limit) {
    while (Seconds() < limit) {
      Notice();
      if (done()) return true;
      if (FollowPointer()) continue;
      // Something that the player's own round did not expect, such as an offer, covers what it taps: it is closed.
      try {
        if (!AnswerWhatCovers()) Round();
      } catch (const drive::Failure&) {
        Back();
        Wait(0.5);
      }
    }
    return false;
  }

  const Node* Pointer() const {
    const Node* pointer = Find("Tutorial/Pointer");
    return pointer && pointer->rect() ? pointer : nullptr;
  }

  // Each tutorial once it starts: it stands where the Part says, and under the menu it hides if it should.
  void Notice() {
    const int now = Running();
    if (now == last_) return;
    if (last_ != 0 && !SaveData_Script::Get_Tutorial(last_)) {
      faults.push_back("tutorial " + std::to_string(last_) + " ended without being recorded");
    }
    if (last_ != 0) ended[last_] = Seconds();
    last_ = now;
    if (now == 0) return;
    started.push_back(now);
    began[now] = Seconds();
    for (const Node* root : Find("Tutorial")->children()) {
      if (root->tag() != std::to_string(now)) continue;
      steps[now] = static_cast<int>(std::ranges::count_if(
          root->children(), [](const Node* step) { return step->Get<TutorialStep>() != nullptr; }));
    }
  }

  // The first time that a tutorial's step shows over the main screen alone: a screen over it hides the step, and so
  // does the menu for those that the menu hides, and closing them brings the step back.
  void CheckCovers(int tutorial) {
    if (covered.contains(tutorial) || !InMainMode() || !NoPopupOpen()) return;
    covered.insert(tutorial);
    Covered("Profile_Card_Button", "the player's profile");
    if (std::ranges::find(kUnderMenu, tutorial) != std::end(kUnderMenu)) Covered("Menu_Button", "the menu");
  }

  void Covered(std::string_view button, std::string_view what) {
    const std::string tutorial = "tutorial " + std::to_string(Running());
    Tap(button);
    Wait(0.5);
    if (Pointer()) faults.push_back(tutorial + " stayed over " + std::string(what));
    Back();
    Wait(0.5);
    if (!Pointer()) faults.push_back(tutorial + " did not come back after " + std::string(what));
  }

  // Taps what the pointer stands over; one that a tap does not move on is held, as a player would try.
  bool FollowPointer() {
    if (!Pointer()) return false;
    CheckCovers(Running());
    const Node* pointer = Pointer();
    if (!pointer) return false;
    const Vec2 middle = pointer->rect()->ScreenBounds().Center();
    const int tutorial = Running();
    const int step = tutorial ? Overlay()->Current_num : 0;
    if (!engine::Pointer::ReceiverAt(middle)) {
      faults.push_back("tutorial " + std::to_string(tutorial) + " step " + std::to_string(step) +
                       " points at nothing that a tap reaches");
    }
    // A step inside the growth panel gives its advice beside the panel, where it hides none of the rows.
    const Node* growth = Find("Growth_Menu");
    const Node* bubble = Find("Tutorial/Bubble");
    const Node* pressed = engine::Pointer::ReceiverAt(middle);
    if (growth && bubble && pressed && pressed->IsWithin(growth) &&
        Overlap(growth->rect()->ScreenBounds(), bubble->rect()->ScreenBounds())) {
      faults.push_back("tutorial " + std::to_string(tutorial) + " step " + std::to_string(step) +
                       " gives its advice over the growth panel");
    }
    // The free buff's hint, the first quest's mark and the growth menu's pointer may stand beside the step, but never
    // under its advice.
    for (const auto& [hint, name] :
         {std::pair{"Buff_Tutorial_OJ", "the free buff's hint"}, std::pair{"Main_Process", "the first quest's mark"},
          std::pair{"Upgrade_Finger_OJ", "the growth menu's pointer"}}) {
      const Node* shown = Find(hint);
      if (shown && bubble && Overlap(shown->rect()->ScreenBounds(), bubble->rect()->ScreenBounds())) {
        faults.push_back("tutorial " + std::to_string(tutorial) + " step " + std::to_string(step) +
                         " gives its advice over " + name);
      }
    }
    // With KALVORAN_SHOTS naming a folder, each step leaves a picture there the first time that it points.
    if (const char* shots = std::getenv("KALVORAN_SHOTS"); shots && !seen[tutorial].contains(step)) {
      Shot(std::string(shots) + "/tutorial_" + std::to_string(tutorial) + "_" + std::to_string(step) + ".png");
    }
    seen[tutorial].insert(step);
    const auto at = std::pair{tutorial, step};
    tries_ = at == tried_ ? tries_ + 1 : 0;
    tried_ = at;
    if (tries_ > 60) {
      faults.push_back("tutorial " + std::to_string(tutorial) + " is stuck at step " + std::to_string(step));
      return false;
    }
    PressAt(middle, tries_ >= 3 ? 1.5 : 0);
    drive::AwaitReplies(*this);
    Wait(0.5);
    return true;
  }

  // A screen over a paused tutorial that asks something of the player: a notice is confirmed, and an empty deck
  // takes the first of what can fill it.
  bool AnswerWhatCovers() {
    if (Find("confirmButton")) {
      Tap("confirmButton");
      Wait(0.5);
      return true;
    }
    const Node* grid = Find("scroll");
    if (!grid || !Find("equipSlot") || filled_ > 30) return false;
    // One chosen already waits for a slot.
    if (Find("companitonSlot")) {
      ++filled_;
      Tap("equipSlot");
      drive::AwaitReplies(*this);
      Wait(0.5);
      Back();
      Wait(0.5);
      return true;
    }
    // A deck that holds something already, such as the one that a tutorial has just filled, is left as it is.
    for (const Node* slot : Get("equipSlot").parent()->children()) {
      const Node* icon = slot->name() == "equipSlot" ? slot->Find("iconImage") : nullptr;
      if (icon && icon->active_in_hierarchy()) return false;
    }
    std::vector<const Node*> slots;
    for (const Node* slot : grid->Subtree()) {
      const Node* icon = slot->Find("iconImage");
      if (slot != grid && icon && icon->parent() == slot && slot->active_in_hierarchy() && PointOn(*slot)) {
        slots.push_back(slot);
      }
    }
    if (slots.empty()) return false;
    // What is owned comes first.
    ++filled_;
    PressAt(*PointOn(*slots.front()), 0);
    drive::AwaitReplies(*this);
    Wait(0.5);
    Back();
    Wait(0.5);
    return true;
  }

  // While a tutorial runs, only what uncovers its pointer and claims its quest; otherwise a round of play, which
  // stops as soon as a tutorial starts.
  void Round() {
    // A goal in a dungeon: its lobby is reached by the quest's go-to, and entered.
    const cQuestBase* quest = rules::QuestRow(DataTables::instance(), Store().sQuestData->MainQuestIdx);
    const auto info = quest ? Store().FindQuest(quest->QuestIDX) : nullptr;
    const bool open = info && info->State == eQuestStatusType::QST_ActiveQuest && !Running();
    const bool dungeon = open && quest->UserActionType == eUserActionType::UAT_AndroidDungeonKillCount;
    const bool summons = open && quest->UserActionType == eUserActionType::UAT_SummonCount;
    const bool crystals = open && quest->UserActionType == eUserActionType::UAT_VovCrystalLevelAchieve;
    const bool promotion = open && quest->UserActionType == eUserActionType::UAT_StageClear &&
                           quest->KlvModeType == eKlvModeType::KMT_UpgradeDungeon;
    // Summons: the go-to opens their tab, and the larger of its two buttons calls ten at a time.
    if (summons && InMainMode() && Find("sendButton")) {
      std::vector<const Node*> buttons;
      for (const Node* node : Get("sendButton").parent()->children()) {
        if (node->name() == "sendButton" && node->active_in_hierarchy() && PointOn(*node)) buttons.push_back(node);
      }
      if (!buttons.empty()) {
        PressAt(*PointOn(*buttons.back()), 0);
        drive::AwaitReplies(*this);
        Wait(4);
        for (int closed = 0; !NoPopupOpen() && closed < 4; ++closed) {
          Back();
          Wait(0.5);
        }
        return;
      }
    }
    if (dungeon && !Running() && InMainMode() && Find("rightButotn")) {
      Tap("rightButotn");
      drive::AwaitReplies(*this);
      return Wait(1);
    }
    for (int closed = 0; !NoPopupOpen() && closed < 8; ++closed) {
      Back();
      Wait(0.3);
    }
    if (FindLit("Quest_Reward_Button")) {
      Tap("Quest_Reward_Button");
      drive::AwaitReplies(*this);
      Wait(0.5);
      return;
    }
    if (!Store().MainStageData->IsBreakThrough) {
      if (farming_since_ < 0) farming_since_ = Seconds();
      if (Seconds() - farming_since_ > 60 && Find("Break_Button")) {
        Tap("Break_Button");
        drive::AwaitReplies(*this);
        farming_since_ = -1;
      }
    }
    // A tutorial that hides under the growth panel shows again once the panel is closed.
    if (Running() && screens::Hud()->Upgrade_UI_Open_Check && Find("Upgrade_Close_Button_OJ")) {
      Wait(1);  // the panel may still be sliding in, with the step's target
      if (Pointer()) return;
      Tap("Upgrade_Close_Button_OJ");
      return Wait(1);
    }
    if (Running() || !InMainMode()) return Wait(2);
    if (crystals) return RaiseCrystals();
    if (promotion && Seconds() >= next_duel_) return Duel();
    if ((dungeon || summons) && Find("Quest_Navi_Button")) {
      Tap("Quest_Navi_Button");
      return Wait(1);
    }
    const std::vector<std::function<void()>> actions{
        [&] {
          if (screens::Hud()->Upgrade_UI_Open_Check) return;
          Tap("Open_button_OJ");
          Wait(1);  // for the panel to slide in
        },
        [&] {
          Tap("Growth_Tab_1");
          Wait(0.2);
        },
        [&] {
          if (Find("Level_Up_button")) Hold("Level_Up_button", 1);
        },
        [&] { HoldWhatTheQuestAsks("Stat_Row_", eUserActionType::UAT_CharacterGrowth); },
        [&] { HoldWhatIsAffordable("Stat_Row_", 0); },
        [&] {
          Tap("Growth_Tab_0");
          Wait(0.2);
        },
        [&] { HoldWhatTheQuestAsks("Gold_Row_", eUserActionType::UAT_GoldGrowth); },
        [&] { HoldWhatIsAffordable("Gold_Row_", 1); },
    };
    for (const auto& action : actions) {
      if (Running()) return;
      // A button that has gone, or that something has just covered, is missed, as a player's tap would be.
      try {
        action();
      } catch (const drive::Failure&) {
      }
    }
    drive::AwaitReplies(*this);
    Wait(2);
  }

  // The next rank's duel, from the growth panel's Promotion tab; the fight plays itself. After a loss the player
  // grows for a while before trying again.
  void Duel() {
    if (!screens::Hud()->Upgrade_UI_Open_Check) {
      Tap("Open_button_OJ");
      Wait(1);
    }
    Tap("Growth_Tab_2");
    Wait(0.5);
    if (!Find("challengeButton")) return;
    Tap("challengeButton");
    drive::AwaitReplies(*this);
    Wait(1);
    // A deck still empty brings its notice instead, which the next round answers.
    if (Store().NowDungeonModeType != eKlvModeType::KMT_UpgradeDungeon) return;
    const int ranks = DungeonDataModel::GetDungeonData(eKlvModeType::KMT_UpgradeDungeon)->MaxClearId;
    ++duels;
    Until([] { return fights::Playing(eKlvModeType::KMT_UpgradeDungeon); }, 30, "the duel");
    const double from = Seconds();
    double life = 1;  // the hero's share of his hit points at the duel's end
    Until(
        [&] {
          if (fights::Playing(eKlvModeType::KMT_UpgradeDungeon)) {
            const CHAR_COMMON_Script& hero = *GAMEPLAY_Script::Instance()->Player_Script->My_Common_Script;
            life = hero.HP_NOW.ToDouble() / hero.HP_MAX.ToDouble();
          }
          return Store().NowDungeonModeType == eKlvModeType::KMT_MainMode;
        },
        120, "the duel's end");
    drive::AwaitReplies(*this);
    Wait(1);
    const bool won = DungeonDataModel::GetDungeonData(eKlvModeType::KMT_UpgradeDungeon)->MaxClearId > ranks;
    std::printf("duel %d %s at %.0f s of play after %.0f s, on stage %d, with %.0f %% of the hero's life left\n", duels,
                won ? "won" : "lost", Seconds(), Seconds() - from, Store().MainStageData->MaxClearId, 100 * life);
    if (!won) next_duel_ = Seconds() + 120;
  }

  // The vov crystal rises once the six around it stand a level above it.
  void RaiseCrystals() {
    if (!screens::Hud()->Upgrade_UI_Open_Check) {
      Tap("Open_button_OJ");
      Wait(1);
    }
    Tap("Growth_Tab_3");
    Wait(0.5);
    if (Find("Crystal_Back_Button")) Tap("Crystal_Back_Button");
    Wait(0.3);
    for (const int crystal : {2, 3, 4, 5, 6, 7, 1}) {
      const std::string stone = "Crystal_Tab/Overview/Crystal_" + std::to_string(crystal) + "/Stone_Button";
      if (!Find(stone)) continue;
      Tap(stone);
      Wait(0.5);
      if (Find("Detail_OJ/Upgrade_Button")) {
        Tap("Detail_OJ/Upgrade_Button");
        drive::AwaitReplies(*this);
        Wait(1);
      }
      if (Find("Crystal_Back_Button")) Tap("Crystal_Back_Button");
      Wait(0.3);
    }
  }

  // The row of the stat that the main quest asks to raise, as a player reads it off the quest bar.
  void HoldWhatTheQuestAsks(std::string_view rows, eUserActionType action) {
    const cQuestBase* quest = rules::QuestRow(DataTables::instance(), Store().sQuestData->MainQuestIdx);
    if (!quest || quest->UserActionType != action) return;
    for (int row = 1; row <= 12; ++row) {
      const std::string name = std::string(rows) + std::to_string(row);
      const Node* found = Find(name);
      const auto* stat = found ? found->Get<UPGRADE_GOLD_LIST_R_Script>() : nullptr;
      if (stat && stat->stat == quest->EffectType && Find(name + "/Active_Button")) Hold(name + "/Active_Button", 1);
    }
  }

  // Every other round from the last row, so that gold reaches the lower rows too; stat points go one to a row.
  void HoldWhatIsAffordable(std::string_view rows, double seconds) {
    backwards_ = !backwards_;
    for (int each = 1; each <= 12; ++each) {
      if (Running()) return;
      const int row = backwards_ ? 13 - each : each;
      const std::string button = std::string(rows) + std::to_string(row) + "/Active_Button";
      if (Find(button)) Hold(button, seconds);
    }
  }

  double start_ = Clock::RealNow();
  double farming_since_ = -1;
  double next_duel_ = 0;
  int last_ = 0;
  int filled_ = 0;
  int tries_ = 0;
  bool backwards_ = false;
  std::pair<int, int> tried_{};
};

TEST(Lessons, ANewPlayerFollowsEveryTutorialOfTheMainQuestsInTurnByTapsAlone) {
  Pupil player;
  const auto play_until_started = [&](int tutorial) {
    const double limit = player.Seconds() + 3 * 60 * 60;
    ASSERT_TRUE(player.PlayUntilStarted(tutorial, limit))
        << "tutorial " << tutorial << " never started; the main quest is " << Store().sQuestData->MainQuestIdx
        << ", the best stage " << Store().MainStageData->MaxClearId << ", the hero's level "
        << Store().sCharacterData->Level << ", running " << player.Running() << "; "
        << testing::PrintToString(player.started) << " " << testing::PrintToString(player.faults);
  };
  // The tutorials in the order that the main chain brings them.
  const std::vector<int> order{1, 2, 3, 4, 5, 11, 14, 8, 9, 6, 10, 7, 13, 12, 15, 16, 17, 20, 18, 19};
  for (const int tutorial : order) {
    play_until_started(tutorial);
    if (HasFatalFailure()) return;
  }
  // The pet's equip leads into the deck editor, where the tutorial stands aside.
  EXPECT_TRUE(player.PlayUntilPointed(19, 3, player.Seconds() + 10 * 60));
  // Its last step is the pet's equip, which opens the deck editor: the pet goes into the first slot.
  player.Tap("equipSlot");
  drive::AwaitReplies(player);
  player.Wait(0.5);
  player.Notice();

  // The upgrade dungeon's first rank was won in a duel that the hero fought alone, and what the skill tutorial put
  // in the deck stayed there.
  EXPECT_GE(player.duels, 1);
  EXPECT_GE(DungeonDataModel::GetDungeonData(eKlvModeType::KMT_UpgradeDungeon)->MaxClearId, 1);
  EXPECT_EQ(Store().MainStageData->SkillDeck.front().Slot.front(), eSkillNumberIDX::SN_Luna_Slash);
  for (const int tutorial : order) {
    std::printf("tutorial %2d: %6.0f s to %6.0f s of play, steps %s of %d\n", tutorial, player.began[tutorial],
                player.ended.contains(tutorial) ? player.ended[tutorial] : player.Seconds(),
                testing::PrintToString(player.seen[tutorial]).c_str(), player.steps[tutorial]);
  }
  std::printf("%d duels; stage %d at the end\n", player.duels, Store().MainStageData->MaxClearId);
  EXPECT_EQ(player.started, order);
  EXPECT_EQ(player.faults, std::vector<std::string>());
  for (const int tutorial : order) {
    EXPECT_TRUE(SaveData_Script::Get_Tutorial(tutorial)) << tutorial;
    EXPECT_TRUE(player.covered.contains(tutorial)) << "tutorial " << tutorial << " was never seen under a cover";
    EXPECT_EQ(player.LastSeen(tutorial), player.steps[tutorial])
        << "the last step of tutorial " << tutorial << " was not seen";
  }
  drive::AwaitReplies(player);
  EXPECT_EQ(drive::AccountDifferences(player), std::vector<std::string>());
}

}  // namespace
