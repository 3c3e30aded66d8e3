// How likely the hero is to clear a dungeon stage, and the stage's recommended values beside the hero's.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "ui/popups/popup_base.h"

class StatComparison;

inline namespace nDataTables {
struct cDungeonRecommendedPower;
}

// The recommended-power row of a kind's stage; null when it has none.
const cDungeonRecommendedPower* RecommendedPowerRow(eKlvModeType type, int stage);

// "DungeonInfo_Popup_UI".
class DungeonInfoPopup : public PopupUIBase {
 public:
  static DungeonInfoPopup* Open(eKlvModeType type, int stage);

  void Initialize(eKlvModeType type, int stage);

 private:
  WIDGET(Text, clearText);
  WIDGET_LIST(StatComparison, compareRow);
};
