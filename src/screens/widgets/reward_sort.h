#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/rows/dungeons.h"
#include "foundation/tables/rows/stages.h"
#include "screens/widgets/item_display.h"
#include "screens/widgets/widget_pool.h"

// One icon of a `RewardSort`, "Reward_Slot". A pet piece looks like its pet.
class RewardSlotUI : public Component {
 public:
  void Initialize(eItemType item, int64_t num);
  void InitMedal(int medals);
  void OnClickInfo() const;

  eItemType data{};
  int64_t amount = 0;
  bool isInfoEnable = false;  // a tap may explain the item
  bool isShowEffect = false;  // it flashes when it appears

 private:
  void OnEnable() override { effect->SetActive(isShowEffect); }

  WIDGET(Image, iconImage);
  WIDGET(Image, backImage);
  WIDGET(Node, petPiece);
  WIDGET(Text, gradeText);
  WIDGET(Text, countText);
  WIDGET(Button, butotn);
  WIDGET(Node, effect);
};

// A row of reward icons under its own node. With `init` a layout starts at the first slot, and without it
// after those already filled. A missing row or an empty reward leaves the slots as they are.
class RewardSort : public Component {
 public:
  void SortInit() { slotList.HideFrom(0); }

  void SortReward(int idx, RewardType type, bool init);
  void SortReward(const std::vector<int>& idx, RewardType type, bool init);
  void SortReward(const RewardData& reward, bool init);
  // The android dungeon's daily gold, experience and growth stones, as its claim reckons them; none of them flashes,
  // and an amount of 0 takes no slot.
  void SortAndroid(const cMainStage& main, const cAndroidDungeon& android, bool init);
  // The amounts of the green, blue, purple and vov materials.
  void SortResearchSweap(const std::vector<int>& amounts, bool init);

  // These append one slot and hide none.
  void AddItem(eItemType item, int64_t amount) { Fill(item, amount, false); }
  void AddMedal(int amount);

  bool isInfoEnable = false;

 private:
  static constexpr int MAX_EFFECT = 24;

  void ShowFix(int idx);
  void Append(const std::vector<FinanceData>& entries);
  void Fill(eItemType item, int64_t amount, bool effect);

  WidgetPool<RewardSlotUI> slotList{this, "10_Panel_Prefab/Reward_Slot"};
  int curSlot = 0;
};
