#pragma once

#include <array>

#include "engine/widgets/widgets.h"
#include "foundation/step_order.h"

// What strengthens the hero for a while: the advert buffs, the hot time and the companions' buffs.
class BuffBar : public Component {
 public:
  enum CompanionBuff { kValor, kCritical, kSwift };

  // Shows the advert buffs that run. The end of one that was showing rebuilds the stats.
  void Buff_Update();
  // "Try a free buff!", unless a buff already runs or a tutorial leads the player.
  void ShowBuffHint() const;
  // On while an advert buff may be taken, where the game has the screen to take it.
  void ShowDot() const;
  // The same, from a clean slate.
  void Init_AD_Dot();
  void HotTimeCheck() const;

  void ShowCompanionBuff(CompanionBuff buff, bool on) const;
  void Buff_Off() const;

  void OnClick_Debuff(int num) const { DeBuff_Name_OJs.at(num)->SetActive(true); }
  void OnClick_ADBuff();
  void OnClick_Trial();
  void OnClick_Hottime() const;

  LINKED_WIDGET(Node, Buff_Tutorial_OJ);
  LINKED_WIDGET(Node, Buff_Dot);

 private:
  int StepOrder() const override { return ::StepOrder(SceneStep::kBuffBar); }
  void OnUpdate() override { Buff_Operation(); }
  void Buff_Operation();
  Callback<void()> UpdateOnClose();

  WIDGET_LIST(Node, Buff_OJ);
  WIDGET_LIST(Text, BuffTime_Text);
  WIDGET_LIST(Node, DeBuff_OJs);
  WIDGET_LIST(Node, DeBuff_Name_OJs);
  WIDGET(Node, HotTimeRoot);
  WIDGET(Text, HotTimeTimer);
  LINKED_WIDGET(Node, BuffTrial_OJ);
  // The whole seconds that each label was last written for.
  std::array<int64_t, 4> shown_seconds_{};
};
