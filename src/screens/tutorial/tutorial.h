#pragma once

#include <string>
#include <vector>

#include "engine/widgets/widgets.h"

class TutorialStep;

// The overlay that walks a new player through one feature at a time. Each tutorial belongs to a main quest: it starts
// when that quest becomes the current one, shows its steps as pointers over the main screen and the growth panel,
// hides while something covers them, and ends when the quest is achieved. A finished tutorial is kept in the
// settings that the server holds, so it never starts again. Nothing of it stops a tap.
class Tutorial_Script : public Component {
 public:
  void Tutorial_Init();
  void Set_Tutorial();
  void Move_Tutorial(int num);
  void OnClick_Next();
  void Pause_Tutorial();
  void Reset_Tutorial();
  void End_Tutorial_Check();
  void Exit_Tutorial();

  int CurrentTutorial_num = 0;
  int Current_num = 1;
  int Current_Quest = 0;  // the main quest that the tutorial belongs to
  bool Freezing = false;  // the current step must stay where it is
  bool Reset = false;     // it started inside the growth panel, so a reset keeps the step
  bool Pause = false;     // hidden, because something covers it
  bool Option = false;    // the upgrade dungeon's panel shows an item that is owned

 private:
  void OnCreate() override;
  // The quest bar may have shown the main quest before the overlay was there to hear it.
  void OnStart() override { MainQuestShown(); }
  void BindHooks();

  // The growth panel's moments, and the quest bar's.
  void GrowthOpened();
  void GrowthClosed();
  void GrowthTabChanged(int tab);
  void OptionTabShown(int tab);
  void MainQuestShown();
  void QuestComplete();

  bool Running() const;
  int GrowthTab() const;
  void HideSteps() const;
  std::vector<TutorialStep*> Steps() const;
  Node* Root(int num) const;

  WIDGET_LIST(Node, Tutorial_Root);
};

// One step: a pointer and a word of advice over the first of its targets that is on the screen and that a press
// would reach. A target is a path of ids on any canvas but the tutorial's own, the topmost first, and alternatives are
// divided by "|". With no such target, the step waits unseen. Its advice stays off a panel named by `clear-of` while
// that panel is shown, so that it hides none of the rows that the player is reading.
class TutorialStep : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

 private:
  enum class Side { kLeft, kRight, kAbove, kBelow };

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  Node* Target() const;
  const Node* Shown(std::string_view path) const;
  void Follow(const Node& target) const;

  WIDGET(Node, Pointer);
  WIDGET(Image, Finger);
  WIDGET(Node, Bubble);
  std::vector<std::string> targets_;
  std::string clear_of_;
  Side side_ = Side::kLeft;  // where the finger and the advice stand beside the target
  Vec2 margin_{12, 12};
  Vec2 bubble_place_;  // beside the finger, before it is kept on the screen
};
