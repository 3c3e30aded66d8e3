#pragma once

#include "base/ordered_map.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/reward_row.h"
#include "screens/widgets/widget_pool.h"

// What the main stages have earned since the game was started.
class ONLINE_REWARD_UI_Script : public ScenePopup {
 public:
  void Open(const PopupRequest&, bool) override { Reward_List_Operation(); }
  void Reward_List_Operation();
  void OnClick_Reset();

 private:
  WIDGET(Node, List_Transform);
  WIDGET(Node, EmptyText);
  WidgetPool<REWARD_LIST_Script> Reward_List{List_Transform, "RewardLine"};
};

namespace screens {
// One row for each entry, in the order they were first earned.
void ShowTally(const OrderedMap<eItemType, BigInteger>& tally, WidgetPool<REWARD_LIST_Script>& rows);
}  // namespace screens
