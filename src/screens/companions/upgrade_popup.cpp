/*
 * Shows the terms of a companion's next grade or skill roll, sends the roll and plays its outcome.
 * UI_Init redraws everything from the store and keeps the current terms, which the cost, the item
 * info and the failure bonus read later. A click goes through AskRoll to the server, and the reply
 * comes back to Settle, which compares the companion's step with the one before the roll. Detours
 * to the exchange and the summons return through Popup_restart, which replays the request that
 * opened the popup.
 */
#include "screens/companions/upgrade_popup.h"

#include "account/ask.h"
#include "account/battle_events.h"
#include "engine/scene/clock.h"
#include "engine/templates/attributes.h"
#include "foundation/text_keys/ui.h"
#include "openers/collection.h"
#include "openers/hud.h"
#include "rules/amounts.h"
#include "screens/companions/shorthand.h"
#include "screens/companions/skill_texts.h"
#include "screens/hud/popups/scene_popups.h"
#include "stats/rebuilds.h"

REGISTER_COMPONENT(COMPANION_UPGRADE_POPUP_Script);
REGISTER_ACTIONS(&COMPANION_UPGRADE_POPUP_Script::OnClick_Upgrade,
                 &COMPANION_UPGRADE_POPUP_Script::OnClick_CurrencyInfo,
                 &COMPANION_UPGRADE_POPUP_Script::OnClick_Exchange, &COMPANION_UPGRADE_POPUP_Script::OnClick_Summon);

using namespace companions;
using rules::CompanionRoll;

namespace {

constexpr float kEffectSeconds = 3;

// What sets the two apart beside the terms of their roll.
struct RollLook {
  const char* success_sound;
  const char* failure_sound;  // empty for none
};

RollLook LookOf(CompanionRoll roll) {
  if (roll == CompanionRoll::Grade) return {"Sound_Companion_Upgread", "Sound_Companion_Upgread_Fail"};
  return {"Sound_Companion_Skill_LevelUp", ""};
}

}  // namespace

// One class serves both popups: the attribute "skill" picks the skill roll, and any other value,
// or none, leaves the grade roll.
void COMPANION_UPGRADE_POPUP_Script::Configure(const Attributes& attributes) {
  ScenePopup::Configure(attributes);
  roll_ = attributes.GetString("roll") == "skill" ? CompanionRoll::Skill : CompanionRoll::Grade;
}

void COMPANION_UPGRADE_POPUP_Script::Open(const PopupRequest& request, bool /*first*/) {
  // The change of combat power that the last level-up announced would stand over the grade's roll.
  if (roll_ == CompanionRoll::Grade) openers::Hud.CombatPower_Off();
  request_ = request;
  companion_ = request.companion;
  UI_Init();
}

// Redraws the whole popup on opening, on a change of language and after a roll. It ends a running
// effect first, so an effect has to be started after this call.
void COMPANION_UPGRADE_POPUP_Script::UI_Init() {
  Effect_Off();
  const auto companion = Store().FindCompanion(companion_);
  if (!companion) return;
  Companion_detail->ShowPortrait(companion_);
  terms_ = rules::RollTermsOf(Tables(), *companion, roll_);
  Explain_Text->SetText(ExplainText());
  for (const Ref<Node>& part : Less_OJ) part->SetActive(terms_.has_value());
  MaxLevel_OJ->SetActive(!terms_);
  if (!terms_) {
    // At the last step there is nothing to roll: the grade popup names the level cap of the
    // current grade, the skill popup the skill level reached, and only the confirm button stays.
    const int now =
        roll_ == CompanionRoll::Grade ? rules::PromotionRow(Tables(), companion->Grade)->MaxLv : companion->SkillLv;
    Maxlevel_Text->SetText(UiText(ui_text::kLastStepText, now));
    GradeUp_Button->SetActive(false);
    Confirm_Button->SetActive(true);
    return;
  }
  // The base chance and what failures have added stay apart.
  std::string chance = UiText(ui_text::kChanceText, terms_->chance / rules::kRollPoint);
  if (terms_->correction > 0) {
    chance += "<color=#8BF658>" + UiText(ui_text::kBonusText, terms_->correction / rules::kRollPoint) + "</color>";
  }
  Success_Rate->SetText(chance);
  Limit_Now->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, terms_->from));
  Limit_Then->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, terms_->to));
  // A grade roll needs the companion at the level cap it starts from: with `from` at 20, level 19
  // gets the confirm button in place of the upgrade button. A skill roll has no such condition.
  const bool ready = roll_ == CompanionRoll::Skill || companion->Level >= terms_->from;
  GradeUp_Button->SetActive(ready);
  Confirm_Button->SetActive(!ready);
  Currency_Init();
}

std::string COMPANION_UPGRADE_POPUP_Script::ExplainText() const {
  const auto companion = Store().FindCompanion(companion_);
  if (!companion) return {};
  if (roll_ == CompanionRoll::Grade) return GradeTextOf(companion_, companion->Grade);
  return SkillTextsOf(companion_, companion->SkillLv).skill;
}

// Also runs by itself from On_Update, so a change in the stones held redraws the cost and the
// button without cutting off a running effect.
void COMPANION_UPGRADE_POPUP_Script::Currency_Init() const {
  if (!terms_) return;
  Material_Img->SetSprite(ItemIcon(terms_->stone));
  const int64_t held = rules::ItemAmount(Store(), terms_->stone);
  // Holding exactly the cost is enough. This only greys the button; whether it shows at all is
  // decided in UI_Init.
  GradeUp_Button->SetInteractable(held >= terms_->cost);
  Cost_Text->SetText(PlainCostText(held, terms_->cost));
}

namespace {

int StepOf(const CompanionData& companion, CompanionRoll roll) {
  return roll == CompanionRoll::Grade ? companion.Grade : companion.SkillLv;
}

}  // namespace

void COMPANION_UPGRADE_POPUP_Script::OnClick_Upgrade() {
  if (!Store().FindCompanion(companion_)) return;
  // Once the roll is accepted for sending, the popups are blocked against a second click, and the
  // callback in AskRoll lifts the block. Any other code brings the shortage toast and leaves them
  // unblocked.
  if (AskRoll(roll_, companion_, this) == ErrorCode::Success) {
    UI_POPUPMANAGER_Script::Instance()->Block_UI_ON();
  } else {
    screens::ShowShortageToast();
  }
}

// The server draws the outcome, and the rule takes it from the reply; the step it started from tells which.
ErrorCode COMPANION_UPGRADE_POPUP_Script::AskRoll(CompanionRoll roll, eCompanionType asked,
                                                  Ref<COMPANION_UPGRADE_POPUP_Script> popup) {
  // The step is read before asking, because by the time of the reply the store already holds the
  // result.
  const auto companion = Store().FindCompanion(asked);
  const int before = companion ? StepOf(*companion, roll) : 0;
  const auto settled = [popup, before](ErrorCode verdict, const rules::Paid&) {
    // The block is lifted for every verdict and even when this popup is gone; otherwise a failed
    // roll would leave the screen locked. Only the outcome itself needs the popup.
    if (auto* popups = UI_POPUPMANAGER_Script::Instance()) popups->Block_UI_OFF();
    if (popup && verdict == ErrorCode::Success) popup->Settle(before);
  };
  return roll == CompanionRoll::Grade ? account::AskThenApply(ReqCompanionGradeUp{asked}, settled)
                                      : account::AskThenApply(ReqCompanionSkillLvUp{asked}, settled);
}

void COMPANION_UPGRADE_POPUP_Script::Settle(int before) {
  const auto companion = Store().FindCompanion(companion_);
  if (!companion) return;
  // A successful verdict means that the roll took place, not that it was won. Starting from grade
  // 3, a companion now at 4 was promoted, and one still at 3 failed.
  const bool promoted = StepOf(*companion, roll_) > before;
  const RollLook look = LookOf(roll_);
  if (promoted) {
    PlaySound(look.success_sound);
    // The hero's stats depend on the companions, so they are rebuilt only when the step has really
    // risen.
    stats::AfterCompanions(Hero());
    if (roll_ == CompanionRoll::Skill) hud::Events().OnChange_CompanionData(companion);
  } else if (*look.failure_sound) {
    PlaySound(look.failure_sound);
  }
  // Must be read before UI_Init replaces the terms with those after the roll. A correction going
  // from 200 to 300 makes the bonus text show 100 divided by kRollPoint, not the whole 300.
  const int correction_before = terms_ ? terms_->correction : 0;
  UI_Init();
  // The companion screen below is built anew, with the new grade, skill level and stones.
  request_.close();
  // Set only now, since the Effect_Off inside UI_Init would have cleared it. OnUpdate then hides
  // the effect after kEffectSeconds.
  Effect = true;
  Effect_Timer = 0;
  Success_Effect->SetActive(promoted);
  Fail_Effect->SetActive(!promoted);
  // The added chance belongs to a failure alone, and without terms there is no correction to
  // compare.
  if (promoted || !terms_) return;
  Fail_Bonus_Text->SetText(
      UiText(ui_text::kFailBonusText, (terms_->correction - correction_before) / rules::kRollPoint));
  Fail_Effect_ADD->SetActive(true);
}

void COMPANION_UPGRADE_POPUP_Script::Effect_Off() {
  Effect = false;
  Effect_Timer = 0;
  Success_Effect->SetActive(false);
  Fail_Effect->SetActive(false);
  Fail_Effect_ADD->SetActive(false);
}

void COMPANION_UPGRADE_POPUP_Script::OnUpdate() {
  if (!Effect) return;
  Effect_Timer += Clock::Delta();
  if (Effect_Timer > kEffectSeconds) Effect_Off();
}

void COMPANION_UPGRADE_POPUP_Script::OnClick_CurrencyInfo() const {
  // The stone is known only from the terms, so at the last step the click does nothing.
  if (terms_) openers::Hud.ItemExplanation_Popup_Init(terms_->stone);
}

void COMPANION_UPGRADE_POPUP_Script::OnClick_Exchange() {
  OpenExchange({this, [this] { Popup_restart(); }});
}

// The stones' own summons once they are open, before that the weapons' over this popup.
void COMPANION_UPGRADE_POPUP_Script::OnClick_Summon() {
  const Delegate_Void back{this, [this] { Popup_restart(); }};
  if (Store().MainStageData->MaxClearId >= GameConst::STONE_SUMMON_OPEN_STAGE) {
    UI_POPUPMANAGER_Script::Instance()->All_Close();
    return openers::Collection.Summon(eSummonSystemType::SST_Stone, back);
  }
  if (StageReached(GameConst::SUMMON_CONTENT_OPEN_STAGE))
    openers::Collection.Summon(eSummonSystemType::SST_Weapon, back);
}

void COMPANION_UPGRADE_POPUP_Script::Popup_restart() {
  // Works on a copy, because reopening the popup leads to Open, which assigns request_ while the
  // request is still in use.
  const PopupRequest request = request_;
  request.popup();
  Reopen(kind, request);
}

// Stops the effect before closing, so that no part of it is left on when the popup shows again.
void COMPANION_UPGRADE_POPUP_Script::OnClick_Exit() {
  Effect_Off();
  ScenePopup::OnClick_Exit();
}
