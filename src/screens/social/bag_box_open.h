// Opening boxes and using items from the bag, one or many at a time, and again on its own if the player asks.
#pragma once

#include "account/listeners.h"
#include "engine/scene/routine.h"
#include "engine/widgets/widgets.h"
#include "screens/social/bag_parts.h"
#include "ui/popups/popup_base.h"

class RewardVC;

// "BOX_USE_UI_Panel". A repeat runs only at the largest count, and stops when the stock runs out, the player
// switches it off, the reward popup is closed or a request fails.
class BoxConsumeVC : public PopupUIBase, public IRewardable {
 public:
  static constexpr float delayTime = 1.2f;

  void SetItem(eItemType item);
  void OpenUI() override;
  void UpdateItem(bool initial);
  void CheckButton();
  void OnSlideAmount(float value);
  void OnClickAmount(bool minus);
  void OnClickAuto();
  void OnClickOpenBox();
  void StopAuto();
  void OnReward(const RewardData* data) override;
  void OnLanguage() override;

  int count() const { return consume; }
  bool repeating() const { return isRepeat; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnRewards();
  void DrawItem();
  Routine Repeat();

  WIDGET(Text, nameText);
  WIDGET(Image, iconImage);
  WIDGET(Image, backImage);
  WIDGET(Text, amountText);
  WIDGET(Text, gradeText);
  WIDGET(Text, rarityText);
  WIDGET(Image, rarityImage);
  WIDGET(Text, consumeText);
  WIDGET(Slider, consumeSlider);
  WIDGET(Button, minusButton);
  WIDGET(Button, plusButton);
  WIDGET(Node, autoImage);
  WIDGET(Node, autoActiveObj);
  WIDGET(Button, openButton);

  CommonItemData curItem{};
  int consume = 1;
  int maxAmount = 1;
  bool isAuto = false;
  bool isRespon = true;
  bool isRepeat = false;
  bool isBuff = false;
  bool isBreakBox = false;
  Ref<RewardVC> rewardUI;
  RoutineHandle repeatRoutine;
  RewardUpdates rewardsApplied{[this] { OnRewards(); }};
};
