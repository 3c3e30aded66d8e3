#pragma once

#include "base/big_integer.h"
#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"

// One reward in a panel's list. Its templates are "RewardTile", "RewardCard" (named below) and "RewardLine".
class REWARD_LIST_Script : public Component {
 public:
  // Shows the row with all that its template has of the item. An unknown item hides it.
  void Show(eItemType item, const BigInteger& amount);
  // The same without an amount.
  void Show(eItemType item);
  // For the item in `Itemtype`.
  void Set_RewardAmount(const BigInteger& Amount);
  void OnClick_Resource() const;

  WIDGET(Image, Reward_Icon);
  WIDGET(Image, Icon_Background);
  WIDGET(Text, Reward_Amount);
  OPTIONAL_WIDGET(Text, Reward_Grade_Text);
  OPTIONAL_WIDGET(Text, Reward_Name);
  OPTIONAL_WIDGET(Node, Pet_Bg);
  OPTIONAL_WIDGET(Button, Action_Button);
  eItemType Itemtype{};
};
