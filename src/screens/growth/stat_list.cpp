/*
 * Runs a list of stat rows whose buttons can be held. Each step of a press goes through TakeStep,
 * and the levels that AddPending gathers leave in a single Commit once the press has finished. The
 * pending count doubles as a lock: while it is above zero, Refresh redraws nothing, so the row
 * keeps what the press has shown. The derived tab decides what a step does and how the rows are
 * drawn.
 */
#include "screens/growth/stat_list.h"

#include <algorithm>

#include "engine/templates/templates.h"
#include "foundation/text_keys/ui.h"
#include "screens/growth/shorthand.h"
#include "screens/widgets/effect_text.h"

REGISTER_COMPONENT(UPGRADE_GOLD_LIST_R_Script);
REGISTER_ACTIONS(&StatListTab::OnClick_StatValue);

void UPGRADE_GOLD_LIST_R_Script::ShowStat(eEffectType shown_stat, std::string_view icon) {
  stat = shown_stat;
  Icon_Img->SetSprite(icon);
  ET_Name_Text->SetText(screens::EffectName(stat));
  // The next Show must draw in full, even if its values equal those of the stat shown before.
  shown_.reset();
}

void UPGRADE_GOLD_LIST_R_Script::ShowStep(const Values& values) {
  Level_Text->SetText(growth::LevelText(values.level));
  Max_Text->SetText(growth::UiText(ui_text::kLastStepText, values.max_level));
  Value_Text->SetText(values.value);
  if (Price_Text) Price_Text->SetText(values.price);
  shown_.reset();
}

void UPGRADE_GOLD_LIST_R_Script::Show(Values values) {
  if (values == shown_) return;
  ShowStep(values);
  // ShowStep empties shown_, so the new values are stored after it; stored earlier, they would be
  // lost.
  const Values& shown = shown_.emplace(std::move(values));
  if (Lack_Text) Lack_Text->SetText(shown.price);
  Require_Text->SetText(shown.requirement);

  // A row is in one of three states. At level 10 of 10 it is complete even if a requirement is
  // set; below that, a requirement locks it.
  const bool complete = shown.level >= shown.max_level;
  const bool locked = !complete && !shown.requirement.empty();
  const bool on_offer = !complete && !locked;
  MaxLevel_OJ->SetActive(complete);
  Require_OJ->SetActive(locked);
  if (Lack_OJ) Lack_OJ->SetActive(on_offer && !shown.affordable);
  if (Unable_Button) Unable_Button->SetActive(!on_offer || !shown.affordable);
  // can_rise() reads this mark back, so it also feeds AnyRowCanRise.
  New_Dot->SetActive(on_offer && shown.affordable);
  Active_Button->SetActive(on_offer && shown.affordable);
  if (Reset) {
    // A stat point row at its top shows its mark in place of its cap.
    Max_Text->SetActive(!complete);
    Reset->SetActive(!locked);
  }
}

void StatListTab::AddRows(int count, std::string_view template_name, std::string_view name) {
  for (int order = 1; order <= count; ++order) {
    Node* node = Instantiate(template_name, Rows);
    node->SetName(std::string(name) + std::to_string(order));
    Row* row = rows_.emplace_back(node->Get<Row>());
    row->hold().pressed = {this, [this] { Effect_Off(); }};
    row->hold().step = {this, [this, row] { return TakeStep(*row); }};
    row->hold().finished = {this, [this](int) { CommitPending(); }};
    row->hold().dropped = {this, [this] {
                             pending_levels_ = 0;
                             Forget();
                           }};
  }
}

void StatListTab::Refresh() {
  if (pending_levels_ == 0) Redraw();
}

void StatListTab::OnClick_StatValue(int value) {
  Value_Selected = value;
  for (const Ref<Node>& mark : Stat_Value_OJ) mark->SetActive(mark->tag() == std::to_string(value));
  Refresh();
}

UPGRADE_GOLD_LIST_R_Script* StatListTab::RowOf(eEffectType stat) const {
  const auto row = std::ranges::find(rows_, stat, [](const Ref<Row>& each) { return each->stat; });
  return row == rows_.end() ? nullptr : row->get();
}

void StatListTab::Reveal(eEffectType stat) const {
  const Row* row = RowOf(stat);
  if (!row) return;
  if (auto* scroll = row->node()->GetAbove<ScrollView>()) scroll->Reveal(*row->node()->rect());
}

void StatListTab::Effect_Off() const {
  for (const Ref<Row>& row : rows_) row->Effect_OJ->SetActive(false);
}

bool StatListTab::AnyRowCanRise() const {
  return std::ranges::any_of(rows_, [](const Ref<Row>& row) { return row->can_rise(); });
}

// One stat and one count serve the whole list, as a press raises one row. Three steps of 10 levels
// leave 30 pending.
void StatListTab::AddPending(Row& row, int levels) {
  pending_stat_ = row.stat;
  pending_levels_ += levels;
  growth::Replay(row.Effect_OJ);
}

void StatListTab::CommitPending() {
  if (pending_levels_ == 0) return;
  // The count is zeroed before Commit runs, or the Refresh below would still be held back.
  Commit(pending_stat_, std::exchange(pending_levels_, 0));
  Refresh();
  growth::Hud().New_Dot_Check();
}
