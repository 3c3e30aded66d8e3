// The pet collection sets: one row a set with its members, the effect of a grade and a mark when a reward waits, and
// "PetSetReward_Popup_UI", where a set's reward steps are claimed one by one or all at once.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "foundation/tables/rows/columns.h"
#include "protocol/messages/ids.h"
#include "screens/widgets/effect_rows.h"
#include "screens/widgets/item_slots.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

class PetSetSlotUI : public ButtonSlotUI<int> {
 public:
  void UpdateUI() override;
  // The arrows: the grade whose effect is shown, within the set's grades.
  void MoveReward(int left);
  void OpenSetReward() const;
  bool canReward = false;

 protected:
  void InitUI() override;

 private:
  WIDGET(Text, descriptText);
  WIDGET(Text, percentText);
  WIDGET(Node, starList);
  WIDGET_LIST(ItemSlot, petSlot);
  WIDGET(Node, button);
  std::vector<eItemType> type;
  int curGrade = 0;
  int min = 0;
  int max = 0;
};

struct PetRewardStep {
  int idx = 0;     // the step's id
  int level = 0;   // the grade that every member must reach
  int reward = 0;  // its fixed reward
};

class PetRewardSlotUI : public ButtonSlotUI<PetRewardStep> {
 public:
  void Panel(bool complete, bool progress, bool accept) const;

 protected:
  void InitUI() override;

 private:
  WIDGET(Text, countText);
  WIDGET(Text, descriptText);
  WIDGET(Image, rewardIcon);
  WIDGET(Node, completeBox);
  WIDGET(Node, progressBox);
  WIDGET(Node, acceptBox);
};

class PetSetRewardUI : public PopupUIBase {
 public:
  void Initialize(int set);
  void GetReward(PetRewardStep step, int num);
  void GetAllReward();
  // Asks the rewards of the steps, which the reply pays; `popup` hears of it while it is there.
  static ErrorCode AskRewards(std::vector<int> ids, Ref<PetSetRewardUI> popup);

 private:
  void OnCreate() override;
  void Claim(std::vector<int> ids);
  void Draw();

  WIDGET_LIST(ItemSlot, petSlot);
  WIDGET_LIST(PetRewardSlotUI, rewardSlot);
  WIDGET(Button, allButton);
  int idx = 0;
  std::vector<int> cache;  // the steps that can be claimed now
};

// The set effects that the active pet preset gives: every set whose members all stand in it at `MIN_GRADE` or
// above counts at its lowest member's grade, and the effects are summed by type.
class PetSetEffectCalc : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void CalcText();

 private:
  void OnCreate() override;
  void InputText(const std::vector<EffectValue>* effects);

  struct Data {
    std::vector<eItemType> pet;
    std::vector<std::pair<int, std::array<EffectValue, 2>>> ablities;  // by grade
  };

  WIDGET(Node, content);
  WIDGET(Node, voidObj);
  std::vector<Ref<EFFECT_LIST_Script>> effectList;
  std::vector<Data> datas;
  int MIN_GRADE = 3;
  int MAX_GRADE = 6;
};
