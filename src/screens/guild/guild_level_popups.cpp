/*
 * Shows what each guild level grants, and announces a level just gained. The effects popup takes
 * its top level and its effect names from the last row of the level table, which must therefore be
 * the highest level. It opens on the guild's own level; the arrows move curLevel, CheckButton
 * brings it back into range, and DisplayData reads that level's row. CheckButton has to run before
 * DisplayData, or a level outside the table would be looked up.
 */
#include "screens/guild/guild_level_popups.h"

#include "account/guild/guild_model.h"
#include "base/format.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(GuildLevelEffectSlot);
REGISTER_COMPONENT(GuildLevelEffectVC);
REGISTER_COMPONENT(GuildLevelUPVC);
REGISTER_ACTIONS(&GuildLevelEffectVC::OnClickLevel);

namespace {

const auto& Levels() { return DataTables::instance().GuildSystemTable.Guild_LevelEffect; }

}  // namespace

void GuildLevelEffectSlot::Init(eEffectType type) {
  effect = type;
  effectText->SetText(Localize::Format("ET", UI_Manager_Script::ET_EffectNum(type)));
}

void GuildLevelEffectSlot::SetValue(float value) {
  // Effects that the checker marks as plain numbers are shown as they are, 3 as 3.00; the others
  // are fractions shown as percentages, 0.125 as 12.50%. Init must have set the effect first.
  valueText->SetText(UI_Manager_Script::Effect_EnumChecker(effect) ? Format("{0:0.00}", value)
                                                                   : Format("{0:0.00}%", value * 100));
}

void GuildLevelEffectVC::OnCreate() {
  const cGuild_LevelEffect* last = Levels().Last();
  if (!last) return;
  maxLevel = last->GuildLevel;
  ShowEffectNames();
}

void GuildLevelEffectVC::ShowEffectNames() {
  const cGuild_LevelEffect* last = Levels().Last();
  if (!last) return;
  // Stops at the shorter of the two lists, so the table may hold more or fewer effects than the
  // popup has rows.
  for (size_t k = 0; k < effectArray.size() && k < last->Owned_BasicAbility.size(); ++k) {
    effectArray[k]->Init(last->Owned_BasicAbility[k].Type);
  }
}

// Names and level were written as finished text, so both are made again in the new language; the
// level being viewed is kept.
void GuildLevelEffectVC::OnLanguage() {
  ShowEffectNames();
  DisplayData();
}

void GuildLevelEffectVC::OpenUI() {
  PopupUIBase::OpenUI();
  const GuildDataModel& model = GuildDataModel::instance();
  // A player without guild info starts at level 1.
  curLevel = model.info ? model.info->Level : 1;
  CheckButton();
  DisplayData();
}

void GuildLevelEffectVC::OnClickLevel(int left) {
  curLevel += left ? -1 : 1;
  CheckButton();
  DisplayData();
}

void GuildLevelEffectVC::CheckButton() {
  // Both ends are clamped before the arrows are set: with a top level of 10, a step to 0 gives 1
  // and a step to 11 gives 10. The arrow that would leave the range is disabled.
  if (curLevel < 2) curLevel = 1;
  if (curLevel >= maxLevel) curLevel = maxLevel;
  leftBtn->SetInteractable(curLevel > 1);
  rightBtn->SetInteractable(curLevel < maxLevel);
}

void GuildLevelEffectVC::DisplayData() {
  const cGuild_LevelEffect* row = Levels().Find(&cGuild_LevelEffect::GuildLevel, curLevel);
  for (size_t k = 0; k < effectArray.size(); ++k) {
    // A missing row, or one with fewer effects than the popup has rows, shows 0 rather than the
    // value of the level viewed before.
    effectArray[k]->SetValue(row && k < row->Owned_BasicAbility.size() ? row->Owned_BasicAbility[k].Value : 0);
  }
  levelText->SetText(Localize::Format("UI", ui_text::kLevelText, curLevel));
}

void GuildLevelUPVC::OpenUI() {
  PopupUIBase::OpenUI();
  const GuildDataModel& model = GuildDataModel::instance();
  if (model.info) mark->SetSprite(GuildDataModel::GuildMark(model.info->Mark));
}

// The caller passes both levels, since the model holds just the current one. From 4 to 5, the old
// level is written with the level text and the new one as a bare 5.
void GuildLevelUPVC::LevelUP(int prev, int next) {
  prevLevel->SetText(Localize::Format("UI", ui_text::kLevelText, prev));
  nextLevel->SetText(std::to_string(next));
}
