#pragma once

#include <set>
#include <vector>

#include "foundation/tables/rows/quests.h"
#include "protocol/messages/ids.h"
#include "screens/widgets/quest_row.h"
#include "screens/widgets/widget_pool.h"

// The achievements that pay for research: the next step of each group, claimed singly or all at once. The back key
// passes it by: it closes the popup on top, or else the growth panel, which hides this one.
class Tech_Quest_Panel_Script : public Component {
 public:
  // Whether any step can be claimed.
  static bool Dot_Check();

  void Init_List();
  // The reply to a claim that was under way will not come.
  void Reconnect_Init();

  void OnClick_AllReward();
  void OnClick_Exit() const { SetActive(false); }

  // Asks the rewards of the groups' next steps, which the reply pays; `panel` hears of it while it is there.
  // A claim of all of them holds the screen's input until its reply.
  static ErrorCode AskClaim(std::vector<int> groups, Ref<Tech_Quest_Panel_Script> panel, bool all = false);
  // Told when the reply to a claim has come, while the panel is there.
  Callback<void()> claimed;

 private:
  void ShowGroup(Quest_list_Script& row, const cAchievementBase& step);
  void OnClick_Move(eNaviPositionType naviType) const;
  bool Claim(std::vector<int> groups, bool all);
  void EndBlock();

  WIDGET(Node, Rows);
  WIDGET(Button, All_Receive_Button);
  WIDGET(Node, Accept_Dot);
  WidgetPool<Quest_list_Script> Quest_List{Rows, "QuestRow"};

  std::set<int> asked_;    // the groups whose claim awaits its reply
  bool blocking_ = false;  // a claim of all holds the input
};
