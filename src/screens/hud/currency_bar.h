#pragma once

#include "foundation/step_order.h"
#include "screens/hud/hud_widgets.h"

enum class UI_TYPE { UT_NONE, UT_NORMAL, UT_EQUIPMENT, UT_COMPANION };

// One amount on the currency bar, which follows the account. A tap explains its `item`.
class CurrencyCounter : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  // Shows the counter, for that item.
  void Show(eItemType item);
  void Refresh();
  void OnClick_Item() const;
  eItemType item() const { return item_; }

 private:
  void OnEnable() override { Show(item_); }
  int StepOrder() const override { return ::StepOrder(SceneStep::kCurrencyBar); }
  void OnUpdate() override { Refresh(); }

  WIDGET(Image, Icon_Img);
  WIDGET(Text, Amount_Text);
  eItemType item_{};
  std::optional<int64_t> shown_;
};

// The amounts of the currencies that the screen below spends. Its template is "CurrencyBar".
class TOP_UI_Script : public Component {
 public:
  void Mode_Init(UI_TYPE type);
  // Notes the stone that the companion screen spends on skills, or on promotions.
  void Companion_Support(eItemType stone, bool skill) { (skill ? SkillStone : PromotionStone) = stone; }
  // Kind 1 shows the skill stone, kind 0 the promotion stone, and any other neither.
  void Companion_Stone_Support(int kind) const;
  void Gold_Deduct(const BigInteger& amount);
  void OnClick_Resource() const;

  UI_TYPE Current_Type = UI_TYPE::UT_NONE;
  // Opens the resource check; a stage's rewards fly to it.
  WIDGET(Button, button);

 private:
  WIDGET(CurrencyCounter, Gold_Set);
  WIDGET(CurrencyCounter, Dia_Set);
  WIDGET(CurrencyCounter, Enchantstone_Set);
  WIDGET(CurrencyCounter, Conversionstone_Set);
  WIDGET(CurrencyCounter, Growthstone_Set);
  WIDGET(CurrencyCounter, CompanionStone_Set);
  WIDGET_LIST(Gold_Deduct_Text_Script, Gold_Deduct_Text);
  size_t Gold_Deduct_num = 0;
  eItemType SkillStone{};
  eItemType PromotionStone{};
};
