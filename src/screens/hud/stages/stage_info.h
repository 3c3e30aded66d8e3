#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/rows/dungeons.h"
#include "foundation/tables/rows/stages.h"
#include "screens/hud/popups/scene_popup.h"

namespace screens {

// A row of zeros for a stage that has none.
const cMainStageRecommendedPower& RecommendedFor(int stage);
// How likely the hero is to clear a stage, from 0 to 1.44. One who just meets its values gets 0.64.
double ClearEstimate(const cMainStageRecommendedPower& stage);
double ClearEstimate(const cDungeonRecommendedPower& stage);
// 0 easy, 1 normal, 2 hard.
int ClearGrade(double chance);

}  // namespace screens

// A recommended value beside the hero's.
class StatComparison : public Component {
 public:
  void Show(const BigInteger& recommended, const BigInteger& own);
  void Show(const std::string& recommended, const std::string& own, bool met);

 private:
  WIDGET(Text, Recommended);
  WIDGET(Text, Own);
  WIDGET(Image, Arrow);
};

// Compares the hero with a stage.
class StageInfo_Popup_UI_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool) override { UI_Init(request.number); }
  void UI_Init(int stage);

 private:
  WIDGET(Text, Clear_Probability);
  WIDGET(StatComparison, Power_Text);
  WIDGET(StatComparison, FinalAttack_Text);
  WIDGET(StatComparison, FinalHit_Text);
  WIDGET(StatComparison, FinalDef_Text);
  WIDGET(StatComparison, Pen_Text);
  WIDGET(StatComparison, Acu_Text);
};
