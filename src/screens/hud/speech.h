#pragma once

#include <array>
#include <optional>

#include "foundation/tables/enums.h"

// Decides who says which line, and when. The battle draws the bubble.
class SpeechDirector {
 public:
  // Lets every companion speak again.
  void Init_SpeechCount() { BubbleCount.fill(0); }
  // `LC_None` asks for idle chatter.
  void Bubble_Active(elinesConditions lc);
  void SkillBubble_Active(eSkillNumberIDX skill);
  // Remarks on the first stat that is below what the stage recommends. `atk` says that the first hit did little.
  void LackBubbleClassify(bool atk);

  // The steps of a frame.
  void Bubble_Operation(float seconds);
  void ConditionBubble_Operation(float seconds);

 private:
  struct Line {
    int speaker = 0;  // 0 is the hero, and 1 the first companion of the deck
    int key = 0;
  };

  void ChooseIdleLine();
  void ChooseCompanionLine(elinesConditions lc);
  void ChooseHeroLine(elinesConditions lc);
  // Starts a cycle, which stays silent if the speaker has had its turns.
  void Schedule(Line line, float delay);

  std::array<int, 6> BubbleCount{};
  std::optional<Line> waiting_;
  bool Bubble_Progress = false;  // a cycle runs, from the choice of a line until its bubble has gone
  elinesConditions Last_Condition{};
  float Bubble_Delay = 0;
  float Bubble_TotalDelay = 0;
  float Bubble_Timer = 0;  // since the last idle line
  bool SkillBubble_Cooldown = false;
  float SkillBubble_Timer = 0;
};
