// "SummonResult_Popup_UI": runs the summons of one kind and reveals what they gave, a cell at a time.
#pragma once

#include <array>
#include <vector>

#include "account/listeners.h"
#include "engine/scene/routine.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records/progress.h"
#include "screens/collection/summon_parts.h"
#include "screens/widgets/item_slots.h"
#include "screens/widgets/widget_pool.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

namespace rules {
struct Paid;
}

// One option of the kind's present level: its price and its count. `idx` is the option.
class SummonButton : public ButtonSlotUI<eSummonSystemType> {
 public:
  void UpdateUI() override;
  // The price turns red.
  void SetLackDia(bool value);
  Button& button() const;

 private:
  void InitUI() override;

  WIDGET(Image, itemImage);
  WIDGET(Text, costText);
  WIDGET(Text, countText);
  int minAmount = 0;
  std::shared_ptr<SummonSystemData> curSummon;
};

// One result of a summon, as the reveal shows it.
struct SummonSlotData {
  std::string icon;
  std::string rarity;
  std::string grade;
  int amount = 0;
  eSummonEffectDisplayType effect{};
};

class SummonSlot : public ImageSlotUI<SummonSlotData> {
 public:
  void EffectOff();
  void SetSkipEffect(bool value) { isSkip = value; }

 private:
  void InitUI() override;

  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Text, gradeText);
  WIDGET(Text, amountText);
  WIDGET(Node, basicEffect);
  WIDGET_LIST(Node, effectObj);  // hero, legend, ancient, antiquity
  bool isSkip = false;
};

class SummonBoxVC : public PopupUIBase, public IEvent {
 public:
  static constexpr float BASIC_SPEED = 0.035f;
  static constexpr float SKIP_SPEED = 0.01f;

  void OpenUI() override;
  void CloseUI() override;
  void OnEvent() override;
  void OnLanguage() override;

  // Opens the box on the kind and runs option `idx` at once; `itr` hears when the box closes.
  void SummonItem(eSummonSystemType kind, int idx, Ref<IEvent> itr);
  void OnClickAutoSummon();
  void OnClickSkipEffect();
  // The locks of the toggles still closed say at which summon level each opens.
  void OnClickLockedAuto() const;
  void OnClickLockedSkip() const;
  // Asks `count` draws of a summon, whose outcome the server draws; `box` shows them while it is there.
  static ErrorCode AskSummon(eSummonSystemType kind, int count, Ref<SummonBoxVC> box);
  void OnClickReward();
  void OpenFinance();
  void DisableEffect();

  // For the driver and the tests: a summon sequence runs.
  bool summoning() const { return isSummon; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFixedStep() override;
  void RefreshCounters();
  void OnClickSummon(int idx);
  void AutoButton(bool on);
  void SkipButton(bool on);
  void InitType();
  void UpdateLevel();
  void UpdateLevel(int plus);
  void CheckSummon();
  void UpdateSummonData();
  void ShowLevelReward(bool shown);
  void SetButtonsInteractable(bool value);
  bool Summon();
  void RecvSummon(ErrorCode verdict, const rules::Paid& paid, ErrorCode answered);
  void BuildResults(const RewardData& rewards);
  Routine SummonSequence();
  Routine ResultRoutine();
  void InputItem(const SummonSlotData& data, int idx);
  void EraseItem();

  WIDGET(Text, summonTypeText);
  WIDGET(Text, summonLevelText);
  WIDGET(Text, summonExpText);
  WIDGET(Image, summonExpSlider);
  WIDGET_LIST(SummonButton, summonButton);
  WIDGET(Button, autoButton);
  WIDGET(Button, skipButton);
  WIDGET(Node, autoCheckImage);
  WIDGET(Node, skipCheckImage);
  WIDGET(Node, autoDisableImage);
  WIDGET(Node, skipDisableImage);
  WIDGET(Button, closeButton);
  WIDGET(Button, rewardButton);
  WIDGET(Node, rewardEffect);
  WIDGET(ResourceSlot, goldSlot);
  WIDGET(ResourceSlot, diaSlot);
  WIDGET(ScrollView, scroll);
  WIDGET(Node, resultGrid);

  eSummonSystemType kind{};
  bool isAutoSummon = false;
  bool isSkipEffect = false;
  bool isSummon = false;
  bool isShow = false;
  bool closeAfter = false;  // the server took the last summon and sent nothing of it
  float delay = 0.05f;
  std::shared_ptr<SummonSystemData> curData;
  std::vector<const cSummonBase*> summonData;
  eItemType consumeType{};
  int summonIdx = 0;
  int curExp = 0;
  int curLevel = 1;
  Ref<IEvent> menuUI;

  // The reveal.
  static constexpr int maxEffect = 30;
  WidgetPool<SummonSlot> slotList{resultGrid, "SummonCell"};
  std::vector<SummonSlotData> rewardData;
  float effectTime = 0;
  bool isEffect = false;
  RoutineHandle sequence;

  RewardUpdates watch{[this] { RefreshCounters(); }};
};
