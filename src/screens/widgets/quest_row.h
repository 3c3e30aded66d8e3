#pragma once

#include "engine/widgets/widgets.h"
#include "screens/widgets/reward_row.h"

// A goal with its progress, its first reward (or two) and the button that its state calls for. Its template is
// "QuestRow".
class Quest_list_Script : public Component {
 public:
  // `None` shows no button. `Inactive`: not available yet, under the cover; `Locked`: the cover alone. `Advert`: the
  // quest's own reward is taken, and an advert claims the rest; `FreeAdvert`: an account that skips adverts claims the
  // rest without one. `Finished`: the done mark under the cover, for a ladder with no step left.
  enum class State { None, InProgress, Inactive, Locked, Claimable, Complete, Advert, FreeAdvert, Finished };

  // `explain` is a key of the "QUEST" texts, which names `figure`; the bar shows `count` of `target`.
  void ShowGoal(int explain, int figure, int count, int target) const;
  // The first reward of `reward_idx`, and with `with_second` its second one beside it.
  void ShowRewards(int reward_idx, bool with_second) const;
  void ShowState(State state) const;

  WIDGET(Button, Move_Button);
  WIDGET(Button, Reward_Button);
  OPTIONAL_WIDGET(Button, ADReward_Button);
  OPTIONAL_WIDGET(Button, Free_Reward_Button);
  OPTIONAL_WIDGET(Node, Effect_OJ);  // the glow of a reward waiting, which only the guide board lights
  int QuestIdx = 0;

 private:
  WIDGET(Text, Quest_Detail);
  WIDGET(Text, Quest_Count);
  WIDGET(Image, Quest_Slider);
  WIDGET(Node, Complete_OJ);
  WIDGET(Node, Block_OJ);
  WIDGET(REWARD_LIST_Script, Reward_Icon);
  WIDGET(REWARD_LIST_Script, Additional_Reward_Icon);
};
