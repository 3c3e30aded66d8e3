// What an arena battle paid, and what the owned tier items give.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "foundation/tables/rows/arena.h"
#include "ui/popups/popup_base.h"

namespace arena {
// A tier's name, from its row.
std::string TierName(const cTier& row);
// A tier's icon, and its name where a text is given.
void ShowTier(eArenaTierType tier, Image& icon, Text* name);
}  // namespace arena

// "ARENA_RESULT_UI_Panel". The points were paid when the server took the result; this shows them.
class ArenaResultVC : public PopupUIBase {
 public:
  static ArenaResultVC* Open(eArenaDifficultyLevelType difficulty, bool win);
  void OpenResult(eArenaDifficultyLevelType difficulty, bool win);

 private:
  WIDGET(Image, curTierImage);
  WIDGET(Text, curTierName);
  WIDGET(Node, winObj);
  WIDGET(Node, defeatObj);
  WIDGET(Text, acpPoint);
  WIDGET(Text, curPoint);
  WIDGET(Node, winEffect);
};

// "PVP_STATS_UI_Panel": the summed effects of the tier items owned.
class ArenaStatsVC : public PopupUIBase {
 public:
  void OpenUI() override;

 private:
  void OnLanguage() override { ShowEffects(); }
  void ShowEffects();

  WIDGET_LIST(Text, effectText);
  WIDGET_LIST(Text, valueText);
};
