/*
 * Turns table rows and the summon record into what the screens print: a button's count, the level
 * line with its bar, and the toast for a reward that cannot be claimed. No state is kept here; a
 * GetSummonLevel result of zero or less stands for the last level in both the bar and the toast.
 */
#include "screens/collection/summon_parts.h"

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "rules/summons.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

namespace {

constexpr int kFirstLabelWithBonus = 394;

}  // namespace

std::string SummonCountLabel(const cSummonBase& option, int level_one_amount) {
  if (option.SummonCountDisplay < kFirstLabelWithBonus) return Localize::Format("UI", option.SummonCountDisplay);
  // From 394 on the label takes the draws gained since level one: 12 now against 10 then passes 2.
  return Localize::Format("UI", option.SummonCountDisplay, option.SummonAmount - level_one_amount);
}

void ShowSummonLevel(Text& level, Text& exp, Image& bar, eSummonSystemType kind, int summon_level, int summon_exp) {
  const int need = DataModelManager::GetSummonLevel(kind, summon_level);
  if (need > 0) {
    level.SetText(Localize::Format("UI", ui_text::kLevelText, summon_level));
    bar.SetFillAmount(static_cast<float>(summon_exp) / static_cast<float>(need));
    exp.SetText(Localize::Format("UI", ui_text::kFractionText, summon_exp, need));
  } else {
    level.SetText(Localize::Format("UI", ui_text::kLevelText, "MAX"));
    bar.SetFillAmount(1);
    exp.SetText(Localize::Format("UI", ui_text::kFractionText, 0, 0));
  }
}

bool SummonRewardReady(eSummonSystemType kind) {
  return rules::Check(account::Asking(), Server_Data_Info_Script::instance(), ReqGetSummonLvReward{kind}) ==
         ErrorCode::Success;
}

void SayWhatSummonRewardNeeds(eSummonSystemType kind) {
  const auto record = DataModelManager::GetSummonData(kind);
  const int need = DataModelManager::GetSummonLevel(kind, record->Level);
  if (need <= 0) return PopupUIManager::Notice().Text("UI", ui_text::kSummonRewardsTakenText);
  // Clamped to 1, so exp already past the threshold, say 130 of 100, prints 1 and not -30.
  PopupUIManager::Notice().Text("UI", ui_text::kSummonRewardNeedsText, std::max(need - record->Exp, 1),
                                record->Level + 1);
}
