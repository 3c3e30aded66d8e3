// "SummonWeapon_Popup_UI": the summon kinds on six tabs, each with its summon level, its level reward and its two
// summon buttons, which open the result box.
#pragma once

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "screens/collection/summon_parts.h"
#include "screens/widgets/item_slots.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

// One tab's page: its kind is `data`, its tab `idx`. Send buttons: single summon, multiple summon, level reward.
class SummonWeaponSlotUI : public ButtonSlotUI<eSummonSystemType> {
 public:
  void Configure(const Attributes& attributes) override;
  void UpdateUI() override;
  // Price texts turn red while the diamonds fall short.
  void CheckButton();
  bool GetLock() const { return lockedObj->active(); }
  // The two summon buttons react, or not.
  void ButtonLock(bool on);
  void OpenRatePopup();
  // The claim of the level reward, which the popup hands in.
  void OnClickReward();
  // The claim greyed out says, when tapped, what the next reward needs.
  void OnClickRewardLocked() const;
  Action rewardAction;
  bool Claimable() const;

 private:
  void InitUI() override;

  WIDGET(Text, summonLevelText);
  WIDGET(Text, summonEXPText);
  WIDGET(Image, expSlideImage);
  WIDGET(Node, rewardImage);
  WIDGET(Button, rewardButton);
  WIDGET(Node, rewardLock);
  WIDGET(Node, lockedObj);
  WIDGET_LIST(Text, costText);
  WIDGET_LIST(Image, costIcon);
  WIDGET(Text, buttonText);
  WIDGET(Text, lockedText);

  int stage = 0;  // the main stage that opens the kind
  int minAmount = 0;
};

class SummonWeaponUIManager : public PopupUIBase, public IEvent {
 public:
  // Opens the popup on the page of that kind, or on the first one while that kind is locked; `close`, when bound,
  // runs once as the player closes it.
  static void Open(eSummonSystemType kind, const Delegate_Void& close = {});

  void OpenUI() override;
  void CloseUI() override;
  void OnEvent() override;
  // The counters and the price colours of the page shown.
  void RefreshCounters();
  void OnLanguage() override { OnEvent(); }
  void InitUI() override { OnEvent(); }

  void OnClickTab(int i);
  void OpenSummon(eSummonSystemType kind);
  void OpenFinance();

 private:
  static constexpr int kTabs = 6;
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void SummonOnce(eSummonSystemType kind, int idx);
  void SummonAmount(eSummonSystemType kind, int idx);
  void GetReward(eSummonSystemType kind, int idx);
  void Summon(eSummonSystemType kind, int option);
  void CheckRing();
  void CheckAntiquityRelic();
  void CheckAntiquityRelicCondition();
  void ShowTab(int i);

  WIDGET_LIST(SummonWeaponSlotUI, slotUI);
  WIDGET_LIST(Node, tabMark);
  WIDGET_LIST(Node, tabDot);
  WIDGET(Node, ringTab);
  WIDGET(Node, RelicLock);
  WIDGET(Node, AntiquityTab);
  WIDGET(Node, AntiquityRelicLock);
  WIDGET(ResourceSlot, goldSlot);
  WIDGET(ResourceSlot, diaSlot);

  int prevTab = 0;
  bool AntiquityCondition = false;
  RewardUpdates watch{[this] { RefreshCounters(); }};
};
