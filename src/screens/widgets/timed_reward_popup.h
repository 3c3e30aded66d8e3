#pragma once

#include "screens/widgets/item_slots.h"
#include "screens/widgets/reward_sort.h"
#include "ui/popups/popup_base.h"

// Shows a reward that has been credited, and closes itself after `duration` seconds. "ONE_REWARD_POPUP_UI_Panel"
// has one slot, for the reward's first entry; "REWARD_POPUP_UI_Panel" lists them all.
class REWARD_POPUP_UI_Script : public PopupUIBase {
 public:
  // Opens the one-item form.
  static void ShowOne(const RewardData& reward);

  void Configure(const Attributes& attributes) override;
  void OpenUI() override;
  // Ignored until the reward has come, and just after opening.
  void CloseUI() override;

  // `time` is the seconds spent offline. Unless it is 0 the popup shows them, and waits to be closed.
  void Initialize(const RewardData& reward, float time);

 private:
  void OnUpdate() override;
  void ShowFirstEntry(const RewardData& reward);
  void ShowCountdown();

  OPTIONAL_WIDGET(RewardSort, sort);
  OPTIONAL_WIDGET(ItemEffectSlot, slot);
  OPTIONAL_WIDGET(ScrollView, scrollRect);
  WIDGET(Node, effect);
  WIDGET(Text, titleText);
  WIDGET(Text, timeText);
  WIDGET(Text, explainText);
  WIDGET(Node, clockImage);

  float durationTime = 5;
  float timer = 0;     // since the reward came
  float lockTime = 0;  // since opening
  int showIntTime = 0;
  bool receiveLock = false;
  bool counts_down_ = false;
};
