/*
 * Runs the crystal tab: picking a crystal opens its detail panel, and an upgrade asked for there
 * plays its outcome when the reply comes. On_Update is the one redraw; handlers change waiting_,
 * glows_playing_ or the detail panel first and then call it. waiting_ spans the time from a sent
 * request to its reply and keeps the detail panel's buttons disabled. An accepted upgrade goes
 * through AfterUpgrade, then Result, then On_Update.
 */
#include "screens/growth/crystal_tab.h"

#include "account/ask.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/growth.h"
#include "screens/growth/shorthand.h"
#include "screens/hooks.h"
#include "screens/hud/popups/scene_popups.h"
#include "stats/rebuilds.h"

REGISTER_COMPONENT(VURAVURI_UPGRADE_Panel_Script);
REGISTER_ACTIONS(&VURAVURI_UPGRADE_Panel_Script::OnClick_Material, &VURAVURI_UPGRADE_Panel_Script::OnClick_Close,
                 &VURAVURI_UPGRADE_Panel_Script::OnClick_Upgrade,
                 &VURAVURI_UPGRADE_Panel_Script::OnClick_ResourceExplain_Popup,
                 &VURAVURI_UPGRADE_Panel_Script::OnClick_InfoPopup,
                 &VURAVURI_UPGRADE_Panel_Script::OnClick_VovAbilityPopup);

using namespace growth;

namespace {

namespace tutorial = screens::hooks::tutorial;

// The tutorial that walks through the first crystal upgrade.
constexpr int kCrystalTutorial = 20;

// Resource_Text and the number given to OnClick_ResourceExplain_Popup share this order. Purple
// stands before green here, whereas ColourOf puts green first, so an index from one does not fit
// the other.
constexpr std::array kMaterials = {eItemType::IT_VovCrystalMaterial, eItemType::IT_BlueMaterial,
                                   eItemType::IT_PurpleMaterial, eItemType::IT_GreenMaterial};

bool IsVov(eCrystalType crystal) { return crystal == eCrystalType::PCT_VovCrystal; }

// Blue 0, green 1, purple 2: the two crystals of a colour stand side by side in the numbering.
size_t ColourOf(eCrystalType crystal) {
  // For coloured crystals only. An offset of 3 from the first blue crystal gives 3 / 2 = 1, which
  // is green.
  return (static_cast<size_t>(crystal) - static_cast<size_t>(eCrystalType::PCT_BlueCrystal_1)) / 2;
}

// What follows an accepted upgrade, whether or not the tab is still there to show it.
void AfterUpgrade(eCrystalType crystal, bool promoted) {
  // Stats are rebuilt only after a promotion; the tutorial check follows an accepted try that
  // failed as well.
  if (promoted) stats::AfterCrystal(Hero(), crystal);
  tutorial::End_Tutorial_Check();
}

}  // namespace

void VURAVURI_UPGRADE_Panel_Script::OnCreate() {
  Detail_OJ->back_pressed.Bind(this, [this] { OnClick_Close(); });
}

void VURAVURI_UPGRADE_Panel_Script::On_Update() const {
  const int stage = rules::CrystalOpenStage(Tables());
  const bool locked = ::BestMainStage() < stage;
  // A locked tab counts as having no detail open even if the panel is still active, so Overview
  // stays on and no crystal is selected. Reaching exactly the opening stage unlocks it.
  const bool in_detail = !locked && Detail_OJ->node()->active();
  Block_OJ->SetActive(locked);
  if (locked) Block_Text->SetText(StageText("UI", ui_text::kTabLockText, stage));
  Overview->SetActive(!in_detail);

  for (size_t index = 0; index < kMaterials.size(); ++index) {
    Resource_Text[index]->SetText(BigInteger_Script::BigInteger_Text_1(Store().Get_Currency(kMaterials[index])));
  }
  const eCrystalType selected = in_detail ? Detail_OJ->crystal() : eCrystalType::PCT_None;
  for (const Ref<CrystalStone>& stone : Stone) stone->Show(selected, !waiting_, glows_playing_);
  Detail_OJ->SetButtonsEnabled(!waiting_);
  if (in_detail) Detail_OJ->Refresh();
  badge_changed(!locked && Hero().Vov_Upgrade_available());
}

void VURAVURI_UPGRADE_Panel_Script::Reconnect_Init() {
  // Cleared before OnClick_Close redraws, so the buttons come back even if the reply to an earlier
  // request never arrives.
  waiting_ = false;
  Off_Effect();
  OnClick_Close();
}

void VURAVURI_UPGRADE_Panel_Script::Off_Effect() const {
  for (const Ref<Node>& effect : Level_Up_Effect) effect->SetActive(false);
  for (Node* effect : {Pristine_Try_Effect.get(), Pristine_Up_Effect.get(), Pristine_Fail_Effect.get(),
                       Pristine_Fail_ADD_Effect->node(), Pristine_Fail_ADD_Lack_Effect.get()}) {
    effect->SetActive(false);
  }
}

void VURAVURI_UPGRADE_Panel_Script::OnClick_Material(int num) {
  Off_Effect();
  glows_playing_ = false;
  Detail_OJ->Open(static_cast<eCrystalType>(num));
  On_Update();
  if (tutorial::Running() != kCrystalTutorial) return;
  // The tutorial leads to a coloured crystal; the Vov Crystal's panel puts it aside.
  if (IsVov(static_cast<eCrystalType>(num))) return tutorial::Pause_Tutorial();
  tutorial::Move_Tutorial(4);
  tutorial::SetFreezing(true);
}

void VURAVURI_UPGRADE_Panel_Script::OnClick_Close() {
  glows_playing_ = true;
  Detail_OJ->SetActive(false);
  On_Update();
  if (tutorial::Running() == kCrystalTutorial) {
    tutorial::SetFreezing(false);
    // Reconnect_Init also comes through here, possibly with the tab hidden; the tutorial is then
    // unfrozen but not moved.
    if (node()->active_in_hierarchy()) tutorial::Move_Tutorial(3);
  }
}

void VURAVURI_UPGRADE_Panel_Script::OnClick_Upgrade() {
  const eCrystalType crystal = Detail_OJ->crystal();
  // A request that fails at once leaves the tab as it was. Raising waiting_ afterwards relies on
  // the reply being handled once AskUpgrade has returned, since the reply is what lowers it.
  if (AskUpgrade(crystal, this) != ErrorCode::Success) return;
  waiting_ = true;
  Off_Effect();
  Pristine_Try_Effect->SetActive(IsVov(crystal));
  On_Update();
}

ErrorCode VURAVURI_UPGRADE_Panel_Script::AskUpgrade(eCrystalType crystal, Ref<VURAVURI_UPGRADE_Panel_Script> tab) {
  const auto settled = [tab, crystal](ErrorCode verdict, const rules::Paid&, const RspVurAvuriCrystalLvUp& reply) {
    const bool accepted = verdict == ErrorCode::Success;
    const bool promoted = reply.IsPromoted;
    // Comes before the check of tab, so stats and tutorial follow even when the tab is gone.
    // Below, waiting_ drops on a refusal too, and before On_Update, so that the redraw enables the
    // buttons again.
    if (accepted) AfterUpgrade(crystal, promoted);
    if (!tab) return;
    tab->waiting_ = false;
    if (accepted) tab->Result(crystal, promoted);
    tab->On_Update();
  };
  return account::AskThenApply(ReqVurAvuriCrystalLvUp{.CrystalType = crystal}, settled);
}

void VURAVURI_UPGRADE_Panel_Script::Result(eCrystalType crystal, bool promoted) {
  glows_playing_ = true;
  if (IsVov(crystal)) {
    PlaySound(promoted ? "Sound_PristineCrystal_Enhance_Success" : "Sound_PristineCrystal_Enhance_Fail");
    Pristine_Up_Effect->SetActive(promoted);
    Pristine_Fail_Effect->SetActive(!promoted);
    if (!promoted) {
      Pristine_Fail_ADD_Effect->SetText(
          UiText(ui_text::kBonusText, GameConst::VOVCRYSTAL_UPGRADE_ADD_PROBABILITY / kChancePerPercent));
      Pristine_Fail_ADD_Effect->SetActive(true);
      Pristine_Fail_ADD_Lack_Effect->SetActive(true);
    }
    // Counts on the store already holding the raised level, so that 1 means the Vov Crystal's
    // first promotion.
    if (promoted && Store().sVurAvuriData->Crystal.ValueOr(crystal) == 1) Hud().First_Vov();
  } else if (promoted) {
    PlaySound("Sound_PureCrystal_Enhance");
    Level_Up_Effect.at(ColourOf(crystal))->SetActive(true);
  }
  // Opens the panel afresh on the upgraded crystal, but only if it is still showing; one closed in
  // the meantime stays closed.
  if (Detail_OJ->node()->active()) Detail_OJ->Open(crystal);
}

void VURAVURI_UPGRADE_Panel_Script::OnClick_ResourceExplain_Popup(int num) const {
  // With num 2 this explains the purple material; a number outside 0 to 3 makes at() throw.
  openers::Hud.ItemExplanation_Popup_Init(kMaterials.at(num));
}

void VURAVURI_UPGRADE_Panel_Script::OnClick_InfoPopup() const {
  UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_VOVINFO);
}

void VURAVURI_UPGRADE_Panel_Script::OnClick_VovAbilityPopup() const {
  UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_VOVDETAIL);
}
