/*
 * Shows what an arena battle paid and what the owned tier items add up to, and supplies the tier
 * name and icon helpers that both draw on shared tables. Opening a result fills the popup from the
 * cached arena info first, then asks the data models to refresh the arena, the ranking and the
 * user. The effect totals are worked out anew on opening and on a language change, so nothing is
 * stored between the two.
 */
#include "screens/dungeons/arena_result.h"

#include <cstdlib>

#include "account/data_model_manager.h"
#include "account/shorthand.h"
#include "base/format.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "rules/arena.h"
#include "screens/dungeons/arena_battle.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(ArenaResultVC);
REGISTER_COMPONENT(ArenaStatsVC);

namespace {

constexpr int kRankingRows = 200;
constexpr size_t kEffectCount = 4;

}  // namespace

namespace arena {

// The row keeps the name as a text key in digits; text that holds no number gives key 0.
std::string TierName(const cTier& row) { return Localize::Format("NAME", std::atoi(row.TierName.c_str())); }

// A tier without a row leaves both the icon and the name as they were.
void ShowTier(eArenaTierType tier, Image& icon, Text* name) {
  const cTier* row = Tables().Arena_DataTable.Tier.Find(&cTier::ArenaTierType, tier);
  if (!row) return;
  icon.SetSprite(row->TierIcon);
  if (name) name->SetText(TierName(*row));
}

}  // namespace arena

ArenaResultVC* ArenaResultVC::Open(eArenaDifficultyLevelType difficulty, bool win) {
  ArenaResultVC* popup = PopupUIManager::OpenUI<ArenaResultVC>(PopupEnum::ARENA_RESULT_UI_Panel);
  if (!popup) return nullptr;
  // A settled opponent makes way for a new match once the result is closed.
  if (difficulty == eArenaDifficultyLevelType::ADLT_Normal) {
    // The match screen may have been closed meanwhile, so it is looked up when the action runs,
    // not when it is set.
    popup->SetCloseAction({popup, [] {
                             if (ArenaMatchVC* match = ArenaMatchVC::FindOpen()) match->GetMatchInfo();
                           }});
  }
  popup->OpenResult(difficulty, win);
  return popup;
}

void ArenaResultVC::OpenResult(eArenaDifficultyLevelType difficulty, bool win) {
  DataModelManager& models = DataModelManager::Instance();
  const int gained = rules::ArenaPointsFor(Tables(), difficulty, win);
  winEffect->SetActive(win);
  const auto& info = Server_Data_Info_Script::instance().arenaInfo;
  if (info) arena::ShowTier(info->curArenaTier, *curTierImage, &*curTierName);
  winObj->SetActive(win);
  defeatObj->SetActive(!win);
  acpPoint->SetText(std::to_string(gained));
  // Without arena info the total reads 0 and the tier widgets keep what they held.
  curPoint->SetText(std::to_string(info ? info->AccumulateBattlePoint : 0));
  New_Attribute_Script::instance().PLS_PreviousCombatPower = 0;
  models.UpdateArenaUI();
  models.UpdateArenaRank(kRankingRows);
  models.UpdateArenaUser();
}

// The totals take every tier item to list the same four effects in the same order as the last row.
void ArenaStatsVC::OpenUI() {
  PopupUIBase::OpenUI();
  ShowEffects();
}

void ArenaStatsVC::ShowEffects() {
  const auto& items = Tables().Arena_DataTable.TierItem;
  const cTierItem* last = items.Last();
  for (size_t i = 0; i < effectText.size(); ++i) {
    // Labels past the fourth, those of type ET_None, and all of them when the table is empty, are
    // hidden with their parent node.
    const bool shown = last && i < kEffectCount && last->Owned_BasicAbility[i].Type != eEffectType::ET_None;
    effectText[i]->node()->parent()->SetActive(shown);
    if (shown) {
      effectText[i]->SetText(Localize::Format("ET", UI_Manager_Script::ET_EffectNum(last->Owned_BasicAbility[i].Type)));
    }
  }
  double totals[kEffectCount]{};
  for (const auto& owned : Server_Data_Info_Script::instance().arenaTierData) {
    // An owned item that the table does not know adds nothing.
    const cTierItem* row = items.Find(&cTierItem::ArenaTierItemType, owned->ItemType);
    if (!row) continue;
    for (size_t i = 0; i < kEffectCount; ++i) totals[i] += row->Owned_BasicAbility[i].Value;
  }
  for (size_t i = 0; i < valueText.size() && i < kEffectCount; ++i) {
    // Plain effects print as they are, the others as percentages: a total of 0.125 reads 0.13 or
    // so when plain and 12.50% otherwise.
    const bool plain = last && UI_Manager_Script::Effect_EnumChecker(last->Owned_BasicAbility[i].Type);
    valueText[i]->SetText(plain ? Format("{0:0.00}", totals[i]) : Format("{0:0.00}", totals[i] * 100) + "%");
  }
}
