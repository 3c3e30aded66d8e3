/*
 * Fills the skill and companion slots from a deck and draws their cooldowns. A deck switch clears
 * each slot and then fills those whose entry has a display row. A slot's own cooldown is addressed
 * by index, while a global cooldown goes to the whole row as a share of its full length.
 */
#include "screens/hud/deck_bar.h"

#include "screens/hud/shorthand.h"

using namespace hud;

REGISTER_COMPONENT(DeckSlot);
REGISTER_COMPONENT(DeckBar);

namespace {

void ShowCooldownOf(const std::vector<Ref<DeckSlot>>& slots, int idx, float cooldown, float maximum) {
  // With four slots, 0 to 3 pass, and -1 or 4 is dropped.
  if (idx >= 0 && idx < std::ssize(slots)) slots[idx]->ShowCooldown(cooldown, maximum);
}

const cActiveSkillDisplay* DisplayOf(const SkillData& skill) {
  // An empty place in the deck gives no row, so its slot stays cleared.
  if (skill.SkillIdx == eSkillNumberIDX::SN_None) return nullptr;
  return Tables().Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX, skill.SkillIdx);
}

const cCompanionDisplay* DisplayOf(const CompanionData& companion) {
  if (companion.Type == eCompanionType::CT_None) return nullptr;
  return Tables().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, companion.Type);
}

}  // namespace

void DeckSlot::Fill(std::string_view icon, std::string_view background) {
  Icon_Img->SetSprite(icon);
  if (!background.empty()) Back_Img->SetSprite(background);
  Filled->SetActive(true);
  // Wipes the cooldown of the slot's previous occupant, which would otherwise stay on show until
  // the next report.
  ShowCooldown(0, 1);
}

void DeckSlot::ShowCooldown(float seconds, float maximum) {
  // Testing the maximum also keeps the division below from dividing by 0. With 3 seconds left of
  // 12, the image is filled to 0.25.
  const bool waiting = seconds > 0 && maximum > 0;
  Cooldown_Img->SetFillAmount(waiting ? seconds / maximum : 0);
  Time_Text->SetActive(waiting);
  // Tenths above a second, and hundredths from it down.
  if (waiting)
    Time_Text->SetText(String_Script::Format(seconds > 1 ? STRING_FORMAT::FLOAT_1 : STRING_FORMAT::FLOAT_2, seconds));
}

void DeckBar::SkillSwitchInit(const SkillSet& skills) const {
  for (size_t i = 0; i < Skill_Slot.size(); ++i) {
    Skill_Slot[i]->Clear();
    // The index is tested before the deck is read, so a deck shorter than the row leaves the
    // remaining slots cleared.
    if (const auto* row = i < skills.size() ? DisplayOf(*skills[i]) : nullptr) Skill_Slot[i]->Fill(row->SkillIcon);
  }
}

void DeckBar::CompanionSwitchInit(const CompanionSet& companions) const {
  for (size_t i = 0; i < Friend_Slot.size(); ++i) {
    Friend_Slot[i]->Clear();
    if (const auto* row = i < companions.size() ? DisplayOf(*companions[i]) : nullptr) {
      Friend_Slot[i]->Fill(row->CompanionImage, row->CompanionIconBackGroundColor);
    }
  }
}

void DeckBar::Skill_Active_Delegate(int idx, float cooldown, float maximum) const {
  ShowCooldownOf(Skill_Slot, idx, cooldown, maximum);
}

void DeckBar::Companion_Skill_Active_Delegate(int idx, float cooldown, float maximum) const {
  ShowCooldownOf(Friend_Slot, idx, cooldown, maximum);
}

void DeckBar::Skill_GlobalCooldown_UI_React(float cooldown) {
  Skill_Global_Cooldown = cooldown;
  for (const auto& slot : Skill_Slot) slot->ShowGlobalCooldown(cooldown / GameConst::LEADER_GLOBAL_COOLTIME);
}

void DeckBar::Companion_Skill_GlobalCooldown_UI_React(float cooldown) const {
  for (const auto& slot : Friend_Slot) slot->ShowGlobalCooldown(cooldown / GameConst::COMPANION_GLOBAL_COOLTIME);
}

void DeckBar::ResetGlobalCooldowns() {
  // Besides emptying the images, this sets Skill_Global_Cooldown back to 0, without which skill
  // taps would stay refused.
  Skill_GlobalCooldown_UI_React(0);
  Companion_Skill_GlobalCooldown_UI_React(0);
}
