/*
 * Shows the hub's tally of earned items as rows, redrawn in full from Online_Rewards on each call.
 */
#include "screens/hud/popups/online_rewards.h"

#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(ONLINE_REWARD_UI_Script);
REGISTER_ACTIONS(&ONLINE_REWARD_UI_Script::OnClick_Reset);

void screens::ShowTally(const OrderedMap<eItemType, BigInteger>& tally, WidgetPool<REWARD_LIST_Script>& rows) {
  int used = 0;
  for (const auto& [item, amount] : tally) rows[used++].Show(item, amount);
  // Rows left from a longer tally are hidden: after five entries, a tally of three hides the last
  // two.
  rows.HideFrom(used);
}

void ONLINE_REWARD_UI_Script::Reward_List_Operation() {
  const auto& tally = UI_Manager_Script::instance().Online_Rewards;
  screens::ShowTally(tally, Reward_List);
  EmptyText->SetActive(tally.empty());
}

void ONLINE_REWARD_UI_Script::OnClick_Reset() {
  UI_Manager_Script::instance().Online_Rewards.clear();
  Reward_List_Operation();
}
