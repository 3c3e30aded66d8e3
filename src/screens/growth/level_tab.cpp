/*
 * Spends experience on character levels and points on stats, both through held presses that are
 * sent when the press ends. Until then Level_Increase counts the new levels and the list counts
 * the pending points, and the figures on show add these to the account's. Both counts must be
 * cleared as the account takes them over, or they would be counted twice. A reset goes another
 * way: a notice asks first, and the request is then made at once.
 */
#include "screens/growth/level_tab.h"

#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "rules/growth.h"
#include "screens/growth/shorthand.h"
#include "screens/hud/badges.h"
#include "screens/widgets/effect_text.h"
#include "stats/rebuilds.h"
#include "ui/popups/notice_popup.h"

REGISTER_COMPONENT(Upgrade_LevelUp_UI_Script);

using namespace growth;

namespace {

// Companions of later levels are announced by their stage.
constexpr int kLastAnnouncedLevel = 49;

CharacterData& Character() { return *Store().sCharacterData; }
const Table<cCharacterStatsEffect>& Effects() { return Tables().CharacterEffect_DataTable.CharacterStatsEffect; }

std::string ValueText(const cCharacterStatsEffect& effect, int points) {
  // Each point adds the same amount, so 0.5 a point with 20 points gives 10. The effect's type
  // decides between a plain number and a percentage.
  const float value = effect.IncreaseValue * static_cast<float>(points);
  return UI_Manager_Script::Effect_EnumChecker(effect.EffectType) ? UiText(ui_text::kNumberText, value)
                                                                  : screens::PercentText(value);
}

std::string RequirementText(const cCharacterStatsEffect& effect) {
  // A stat can wait for a character level or for a stage, and each lock fills the text with its
  // own number. An open stat gives an empty text.
  const rules::StatLock lock = rules::StatPointLock(Store(), effect);
  if (lock == rules::StatLock::Level) return Localize::Format("explain", effect.OpenExplain, effect.OpenLv);
  if (lock == rules::StatLock::Stage) return StageText("explain", effect.OpenExplain, effect.StageOpenNumber);
  return {};
}

void AnnounceCompanion(int level) {
  if (level > kLastAnnouncedLevel) return;
  // Only rows for exactly this level with a stage number below 2 count, so a row for level 30 and
  // stage 5 opens no popup here.
  const auto* row = Tables().Companion_DataTable.CompanionAcquisitionConditions.FindIf(
      [level](const cCompanionAcquisitionConditions& each) {
        return each.CharacterLv == level && each.StageNumber < 2;
      });
  if (row) openers::Companions.Companion_Open_Popup_Init(row->CompanionType);
}

void Levelup_Firebase_Event(int level) {
  // Below 2,000 each hundredth level counts, and from there each thousandth: 1,900, 2,000 and
  // 3,000 do, 2,100 does not. Develop builds log none.
  const bool milestone = level % (level < 2000 ? 100 : 1000) == 0;
  if (!milestone || ClientBuildSetting::Instance().buildType == BuildType::Develop) return;
  foundation::hooks::analytics::Firebase_LogEvent("Klv_Level_Up_" + std::to_string(level));
}

void Receive_ReqCharLvUp(const RspCharLvUp& reply) {
  // Only a success moves the model's level. The skill lock and badge are looked at again in either
  // case.
  if (reply.Error == ErrorCode::Success) DataModelManager::Instance().LevelUP();
  VovDotManager::SkillLock();
  VovDotManager::SkillVovDot();
  PopupUIManager::ErrorNotice(reply.Error);
}

}  // namespace

void Upgrade_LevelUp_UI_Script::UI_Init_Base() {
  AddRows(static_cast<int>(Effects().size()), "StatPointRow", "Stat_Row_");
  Basic_Set();
  // The handlers are added to rows that AddRows has made, and each run would add them again, so
  // this belongs in the one-time setup. The stat is captured by value, as the click comes long
  // after the loop.
  for (const cCharacterStatsEffect& effect : Effects()) {
    RowAt(effect.Order).Reset->clicked.Add(this, [this, stat = effect.EffectType] { Status_Reset(stat); });
  }
  HoldButton& hold = *Level_Up_button->node()->Get<HoldButton>();
  hold.pressed = {this, [this] { Effect_Off(); }};
  // A step that returns false ends the hold, which is how a press stops when the experience runs
  // out.
  hold.step = {this, [this] { return Level_Up_Check(); }};
  hold.finished = {this, [this](int) { Level_Up_Success(); }};
  // The count and the held request go together: with only the request dropped, the tab would go on
  // showing levels that are never sent.
  hold.dropped = {this, [this] {
                    Level_Increase = 0;
                    held_levels_.Drop();
                  }};
}

void Upgrade_LevelUp_UI_Script::Basic_Set() const {
  for (const cCharacterStatsEffect& effect : Effects()) {
    RowAt(effect.Order).ShowStat(effect.EffectType, effect.EffectIcon);
  }
}

void Upgrade_LevelUp_UI_Script::Redraw() {
  // Check_EXP comes first because it sets Level_Dot, which the badge below reads.
  Check_EXP();
  for (const cCharacterStatsEffect& effect : Effects()) RowAt(effect.Order).Show(RowValues(effect));
  const bool dot = AnyRowCanRise() || Level_Dot->active() || UnspentPoints() > Value_Selected;
  badge_changed(dot);
}

void Upgrade_LevelUp_UI_Script::Effect_Off() const {
  // The base class clears the rows' effects; the two level effects belong to this tab alone.
  StatListTab::Effect_Off();
  Character_LevelUp_Effect->SetActive(false);
  Character_LevelUp_Finish_Effect->SetActive(false);
}

// Levels and points reach the account only when their press ends; until then the tab shows them as taken.
int Upgrade_LevelUp_UI_Script::ShownLevel() const { return Character().Level + Level_Increase; }

bool Upgrade_LevelUp_UI_Script::CanLevelUp() const {
  const auto price = rules::LevelPrice(Tables(), ShownLevel(), 1);
  // No price means that there is no further level to buy, so the button goes dark at the top level
  // too.
  return price && *price <= Character().Exp;
}

float Upgrade_LevelUp_UI_Script::Return_Full_Percentage() const {
  return rules::LevelsStored(Tables(), Character().Level, ShownLevel(), Character().Exp, Level_Increase > 0);
}

void Upgrade_LevelUp_UI_Script::Check_EXP() const {
  const float levels = Return_Full_Percentage();
  const float filled = rules::LevelFilled(Tables(), Character().Level, ShownLevel(), Character().Exp);
  User_Level->SetText(LevelText(ShownLevel()));
  // The gauge fills with the level's own experience, at the top level too, as the main screen's does.
  EXP_Gauge->SetFillAmount(filled);
  EXP_Percentage->SetText(screens::ExperienceText(levels));
  Stat_Point_Text->SetText(UiText(ui_text::kPointsText, UnspentPoints()));
  Level_Up_button->SetInteractable(CanLevelUp());
  // The dot follows the button, so both always tell the same about the next level.
  Level_Dot->SetActive(Level_Up_button->interactable());
  Hud().Show_Level(ShownLevel(), filled, Level_Increase > 0);
}

bool Upgrade_LevelUp_UI_Script::Level_Up_Check() {
  // The price is checked first, so a level that cannot be paid never joins the held request. A
  // refusal leaves the count and the effects untouched.
  if (!CanLevelUp() || held_levels_.Step({.Count = 1}) != ErrorCode::Success) return false;
  // Raised before the calls below, which work with the level just reached: from 48 in the account,
  // the first step announces 49.
  ++Level_Increase;
  PlaySound("Sound_LevelUp");
  hud::Events().Level_Up_Event();
  Replay(Character_LevelUp_Effect);
  Check_EXP();
  AnnounceCompanion(ShownLevel());
  Levelup_Firebase_Event(ShownLevel());
  return true;
}

void Upgrade_LevelUp_UI_Script::Level_Up_Success() {
  // Cleared before the send, since the account's level now takes these levels in: 10 with 3 held
  // shows 13, and keeping the 3 after the account reached 13 would show 16.
  Level_Increase = 0;
  held_levels_.Send(&Receive_ReqCharLvUp);
  Refresh();
  // The main screen's bar keeps the whole percents of the press until its own next redraw.
  Hud().Show_Level(ShownLevel(), rules::LevelFilled(Tables(), Character().Level, ShownLevel(), Character().Exp), true);
  // The effect of the single steps gives way to the one that marks the end of the press.
  Character_LevelUp_Effect->SetActive(false);
  Replay(Character_LevelUp_Finish_Effect);
  Hud().Lock_Check();
  Hud().New_Dot_Check();
}

int Upgrade_LevelUp_UI_Script::ShownPoints(eEffectType stat) const {
  return Character().Status.ValueOr(stat) + PendingOf(stat);
}

int Upgrade_LevelUp_UI_Script::UnspentPoints() const {
  // Each level brings one point, so held levels count at once: 5 in the account, 3 new levels and
  // 4 pending points leave 4.
  return Character().StatusPoint + Level_Increase - pending_levels();
}

UPGRADE_GOLD_LIST_R_Script::Values Upgrade_LevelUp_UI_Script::RowValues(const cCharacterStatsEffect& effect) const {
  const int points = ShownPoints(effect.EffectType);
  return {.level = points,
          .max_level = effect.MaxLevel,
          .value = ValueText(effect, points),
          .affordable = UnspentPoints() >= Value_Selected,
          .requirement = RequirementText(effect)};
}

bool Upgrade_LevelUp_UI_Script::TakeStep(Row& row) {
  const cCharacterStatsEffect& effect = *Effects().Find(&cCharacterStatsEffect::EffectType, row.stat);
  // The step stops short at the maximum: with 10 selected, a maximum of 100 and 96 shown, it uses
  // 4. A full stat gives 0 and ends the hold.
  const int points = std::min(Value_Selected, effect.MaxLevel - ShownPoints(row.stat));
  if (points < 1 || UnspentPoints() < Value_Selected) return false;
  if (held_points_.Step({.EffectType = row.stat, .UsePoint = points}) != ErrorCode::Success) return false;
  // Worked out before AddPending, which moves the shown points. With 90 of 100 shown and a step of
  // 5, asking afterwards would add the 5 twice and take the row for full.
  const bool fills = ShownPoints(row.stat) + points >= effect.MaxLevel;
  AddPending(row, points);
  row.ShowStep(RowValues(effect));
  Stat_Point_Text->SetText(UiText(ui_text::kPointsText, UnspentPoints()));
  // The step that fills the row ends the press, and sounds only when its points arrive.
  if (fills) {
    // The points are already pending here, so the commit that the release brings includes this
    // step.
    HoldButton::ReleasePress();
  } else {
    PlaySound("Sound_Growth_LevelUp");
  }
  return true;
}

void Upgrade_LevelUp_UI_Script::Commit(eEffectType stat, int points) {
  // The points of the press arrive with the sound and the effect once more.
  PlaySound("Sound_Growth_LevelUp");
  if (Row* row = RowOf(stat)) Replay(row->Effect_OJ);
  // The request goes out before the hero's stats are rebuilt, as the points reach the account only
  // with it.
  held_points_.Send();
  stats::AfterStatPoints(Hero());
  const auto* effect = Effects().Find(&cCharacterStatsEffect::EffectType, stat);
  // The log copes with a stat that has no table row and writes -1 for its place.
  Debug::Log(Format("능력치 : {0}, {1} , {2}", EnumName(stat), effect ? effect->Order - 1 : -1, points));
}

// A dropped press gives its points up unsent.
void Upgrade_LevelUp_UI_Script::Forget() { held_points_.Drop(); }

void Upgrade_LevelUp_UI_Script::Status_Reset(eEffectType stat) {
  // A stat without points has nothing to give back, so its button asks nothing.
  if (Character().Status.ValueOr(stat) == 0) return;
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(NoticePopup::kTitleText, ui_text::kResetQuestionText, GameConst::CHARACTER_STATS_EFFECT_RESET);
  notice.ButtonMode(true);
  // Only the second action does anything. It keeps its own copy of the stat, because the answer
  // comes after this method has returned.
  notice.InitAction({}, {this, [this, stat] { ResetAction(stat); }});
}

ErrorCode Upgrade_LevelUp_UI_Script::AskReset(eEffectType stat) {
  return account::Ask(ReqCharStatusReset{.EffectType = stat});
}

void Upgrade_LevelUp_UI_Script::ResetAction(eEffectType stat) {
  // A failed request ends with the toast, before the stats or the rows are touched. After a
  // success the hero's stats are rebuilt first and the tab is then redrawn.
  if (AskReset(stat) != ErrorCode::Success) return ShowShortageToast();
  stats::AfterStatPoints(Hero());
  Refresh();
}
