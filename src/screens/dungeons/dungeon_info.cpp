/*
 * Compares the hero with what a dungeon stage recommends, one line per value, and turns the clear
 * estimate into a percentage. Opening the popup looks up the stage's recommended-power row, on
 * which everything else rests. Main stages are compared by number but shown as chapter and stage.
 */
#include "screens/dungeons/dungeon_info.h"

#include <algorithm>

#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/text_keys/ui.h"
#include "screens/dungeons/dungeon_stages.h"
#include "screens/hud/shorthand.h"
#include "screens/hud/stages/stage_info.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(DungeonInfoPopup);

using enum eKlvModeType;

namespace {

// The main stage that the kind's stage asks to have cleared; 0 for a kind that asks none.
int RecommendedMainStage(eKlvModeType type, int stage) {
  return StageField(type, stage, [](const auto& row) { return row.RecommendedStageNumber; });
}

// A number without a main stage row, gives "0-0".
std::string ChapterText(int stage_number) {
  const cMainStage* stage = hud::Tables().MainStage_DataTable.MainStage.Find(&cMainStage::StageNumber, stage_number);
  return stage ? std::to_string(stage->ChapterIDX) + "-" + std::to_string(stage->ChapterStageIDX) : "0-0";
}

}  // namespace

const cDungeonRecommendedPower* RecommendedPowerRow(eKlvModeType type, int stage) {
  return hud::Tables().KlvDungeon_DataTable.DungeonRecommendedPower.Find(&cDungeonRecommendedPower::KlvModeType, type,
                                                                         &cDungeonRecommendedPower::StageNumber, stage);
}

DungeonInfoPopup* DungeonInfoPopup::Open(eKlvModeType type, int stage) {
  auto* popup = PopupUIManager::OpenUI<DungeonInfoPopup>(PopupEnum::DungeonInfo_Popup_UI);
  if (popup) popup->Initialize(type, stage);
  return popup;
}

void DungeonInfoPopup::Initialize(eKlvModeType type, int stage) {
  const cDungeonRecommendedPower* row = RecommendedPowerRow(type, stage);
  // Without a row there is nothing to compare, so the popup closes itself before any text is set.
  if (!row) return CloseUI();
  const New_Attribute_Script& hero = New_Attribute_Script::instance();
  // Only the whole part counts for accuracy and piercing: 120.9 is compared as 120.
  const BigInteger accuracy(std::trunc(hero.PLS_StatusData[eEffectType::ET_Accuracy]));
  const BigInteger piercing(std::trunc(hero.PLS_StatusData[eEffectType::ET_ArmorPiercing]));
  // Pairs of recommended and own value, in the order of the compareRow widgets. The main stage
  // must stay at index 1, since the loop below picks its special text by that index.
  const std::pair<BigInteger, BigInteger> values[] = {
      {row->RecommendedPower_BigInteger(), hero.PLS_CombatPower},
      {BigInteger(RecommendedMainStage(type, stage)), BigInteger(::BestMainStage())},
      {row->RecommendedFinalDamage_BigInteger(), hero.PLS_FinalDamage},
      {row->RecommendedFinalHitPoint_BigInteger(), hero.PLS_FinalHitPoint},
      {row->RecommendedFinalDefense_BigInteger(), hero.PLS_FinalDefense},
      {row->RecommendedArmorPiercing_BigInteger(), piercing},
      {row->RecommendedAccuracy_BigInteger(), accuracy},
  };
  for (size_t i = 0; i < std::size(values) && i < compareRow.size(); ++i) {
    const auto& [recommended, own] = values[i];
    const bool stage_row = i == 1;
    // Equal values count as met. The stage line still compares raw stage numbers, as the chapter
    // texts have no usable order.
    compareRow[i]->Show(
        stage_row ? ChapterText(RecommendedMainStage(type, stage)) : BigInteger_Script::BigInteger_Text_1(recommended),
        stage_row ? ChapterText(::BestMainStage()) : BigInteger_Script::BigInteger_Text_1(own), own >= recommended);
  }
  // The estimate can exceed 1 for a strong hero, so it is capped: 0.5 shows 50 and 1.4 shows 100.
  const double chance = std::min(screens::ClearEstimate(*row), 1.0) * 100;
  clearText->SetText(Localize::Format("UI", ui_text::kClearChanceText, Format("{0:0.}", chance)));
}
