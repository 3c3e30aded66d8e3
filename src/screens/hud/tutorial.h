#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/widgets.h"

// Walks a new player through one feature at a time with a pointer over the HUD and the growth panel. Each tutorial
// belongs to one main quest: it starts when that quest is shown, and ends when it is achieved, or with the quest's
// claim for the first quest. A finished tutorial is recorded in the saved settings and never starts again.
//
// A step points at one widget. The step shown is the furthest one whose widget is on screen, so the pointer follows
// whatever the player does, and the overlay lets every tap through: it can hint, but never hold the player.
class Tutorial_Script : public Component {
 public:
  struct Step {
    std::string_view target;  // a node path below the game scene
    int text;                 // "TUTORIAL" text
  };

  static Tutorial_Script* Instance();
  // The steps of a tutorial, empty for one that has none here.
  static const std::vector<Step>& StepsOf(int tutorial);

  // Starts the tutorial of the present main quest, and ends one that belongs to another.
  void Tutorial_Init();
  // Shows the step that fits the screen, or hides the pointer while something covers the HUD.
  void Set_Tutorial();
  void Pause_Tutorial();
  void End_Tutorial_Check();
  void Exit_Tutorial();

  bool running() const { return CurrentTutorial_num != 0; }
  int CurrentTutorial_num = 0;
  int Current_num = 0;  // from 1; 0 while no step can be shown
  bool Pause = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  Node* Target(int step);
  int QuestOfTutorial() const;

  WIDGET(Node, Pointer);
  WIDGET(Text, Tutorial_Text);
  std::vector<Ref<Node>> targets_;
};
