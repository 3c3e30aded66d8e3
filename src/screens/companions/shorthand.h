// What the companion screens have in common.
#pragma once

#include "screens/hud/shorthand.h"
#include "screens/widgets/cost_text.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace companions {

using hud::Hub;
using hud::Store;
using hud::Tables;
using hud::UiText;
using screens::CostText;
using screens::LevelText;
using screens::PlainCostText;
using screens::Replay;

inline New_Attribute_Script& Hero() { return New_Attribute_Script::instance(); }
inline void PlaySound(std::string_view name) { SoundManager::i().Sound_SE_Play(name); }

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
