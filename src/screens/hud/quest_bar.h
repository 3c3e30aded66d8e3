#pragma once

#include "engine/widgets/widgets.h"

inline namespace nDataTables {
struct cQuestBase;
}
inline namespace ServerCore {
struct RewardData;
}

// Shows one quest and claims it: the main quest or, later in the game, a repeat or daily quest that is complete.
class QuestBar : public Component {
 public:
  // Starts over with the main quest, and forgets a claim whose reply was lost.
  void Restart();
  // With `init` it shows the main quest; without, `QuestIdx` where the game has come far enough for that.
  void Mission_Init(bool init);
  // To be called when a quest may have moved on.
  void Quest_Update();
  // After a claim on the quest panel: the last quest that waits for its claim, or the main quest when none does. A
  // main quest that waits for its own claim keeps the bar.
  void ShowLastClaimable();

  void OnClick_Reward();
  void OnClick_Navigation() const;
  // The mark over the very first main quest, for as long as it is the one to do.
  void ShowStartHint() const;
  // A mark on show starts its beat again.
  void RestartStartHint() const;

  int QuestIdx = 0;            // 0 for none
  bool mainQuestFlow = false;  // the main quest is complete and waits for its claim

 private:
  void ShowWording(const cQuestBase& quest) const;
  // Gives whether the quest is complete.
  bool ShowProgress(const cQuestBase& quest) const;
  void ShowNextQuest();
  void RewardProcess(int quest_idx, const RewardData& reward);

  WIDGET(Text, Quest_Text);
  WIDGET(Text, Quest_Progress_amount);
  WIDGET(Image, Quest_Progress_Img);
  WIDGET(Image, Quest_Reward_Icon);
  WIDGET(Text, Quest_Reward_Amount);
  // The claim button, which stays on the bar and is greyed until the quest is complete, and the lit one that stands
  // over the bar once it is.
  WIDGET_LIST(Button, Quest_Reward_Button);
  WIDGET(Node, Quest_Navi_Button);
  WIDGET(Node, Quest_Clear_Effect);
  WIDGET(Node, Main_Process);  // points at the very first quest
  int Origin_QuestIdx = 0;     // the main quest at the last set-up
  bool Quest_Rewarding = false;
};
