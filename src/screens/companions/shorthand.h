// What the companion screens have in common.
#pragma once

#include <initializer_list>

#include "screens/hud/popups/scene_popup.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/cost_text.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace companions {

using hud::Hero;
using hud::Hub;
using hud::PlaySound;
using hud::Popups;
using hud::Store;
using hud::Tables;
using hud::UiText;
using screens::CostText;
using screens::LevelText;
using screens::PlainCostText;
using screens::Replay;
using screens::SpentName;

inline const cCompanionDisplay* DisplayRow(eCompanionType companion) {
  return Tables().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, companion);
}
inline std::string NameOf(eCompanionType companion) {
  const cCompanionDisplay* row = DisplayRow(companion);
  return row ? Localize::Format("NAME", row->CompanionName) : std::string{};
}
inline std::string ItemIcon(eItemType item) {
  const cItem* row = Tables().Item_DataTable.Item.Find(&cItem::ItemType, item);
  return row ? row->ItemImg : std::string{};
}

}  // namespace companions

namespace companions {

// The tutorials of the allies: the deck, recruiting, the first level-up and the growth tab.
inline constexpr int kDeckTutorial = 7;
inline constexpr int kRecruitTutorial = 8;
inline constexpr int kLevelTutorial = 9;
inline constexpr int kGrowthTutorial = 10;

// Whether the best main stage has reached `stage`; if not, a notice names it.
bool StageReached(int stage);
// Closes every popup for the stone exchange, once its stage is cleared; `back` runs when the exchange closes.
void OpenExchange(const Delegate_Void& back);
// Every dungeon's decks on the first dungeon, once that dungeon is open; `back` runs when they close. False, after a
// notice of the stage that opens them, while it is not cleared.
bool OpenAllDecks(const Delegate_Void& back);
// Brings a companion popup back after a detour through another screen: opens it, or redraws it if it still shows,
// with the open sound either way.
void Reopen(POPUP_ENUM kind, const PopupRequest& request);

// Tells a running tutorial that the companion screens have come to `step` of those `tutorials`, and pauses any
// other; nothing while none runs.
void TutorialAt(std::initializer_list<int> tutorials, int step);

}  // namespace companions
