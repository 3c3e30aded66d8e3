#pragma once

#include "screens/widgets/motion.h"
#include "screens/widgets/sort_item.h"
#include "ui/popups/popup_base.h"

NAMED_ENUM(RewardPopupType, Basic = 0, Offline = 1, BoxOpen = 2)

// Reveals what the player has just received, slot by slot. The attribute `ui-type` tells its three templates apart:
// "Reward_Popup_UI", "OfflineReward_Popup_UI" and "BoxReward_Popup_UI".
class RewardVC : public PopupUIBase {
 public:
  using Type = RewardPopupType;

  void Configure(const Attributes& attributes) override;
  void OpenUI() override;
  void CloseUI() override;

  // Without `play` the slots stay hidden until `PlayAnim`.
  void SetReward(RewardData data, bool play);
  void SetBoxReward(const RewardData& data);
  void SetGuildReward(RewardData data, int medal);
  void PlayAnim();
  // The seconds away, and the stage that was farmed.
  void OfflineData(int time, int stage);

  void SetIsLock(bool value) { serverDelay = value; }
  void SetIsAuto(bool value) { isAuto = value; }
  // 1 shows the hint of automatic opening, and 0 that of closing.
  void ChangeExplain(int idx);

  // While boxes open automatically this stops them, through the close action, and the popup stays.
  void OnClickClose();
  // Skips the reveal, or closes the popup after it.
  void OnClickTouch();

 private:
  void StartReveal();
  void StopReveal();
  Routine RevealOneByOne();
  Routine FlashAll();
  void FitGrid(int slots);
  // Lets a grid of more slots than fit on the offline popup be scrolled.
  void UnlockScroll(int slots);

  WIDGET(SortItem, sort);
  WIDGET(PopIn, ani);
  WIDGET(Node, closeBox);
  WIDGET(ScrollView, scroll);
  OPTIONAL_WIDGET(Node, offlineEffect);
  OPTIONAL_WIDGET(Text, timeText);
  OPTIONAL_WIDGET(Text, stageText);
  OPTIONAL_WIDGET(Node, autoBox);

  Type uiType = Type::Basic;
  RoutineHandle mainRoutine;
  bool isAnim = false;
  bool isAuto = false;
};
