/*
 * Fills, hides and closes the notices that come up over the main screen, and shifts a node aside
 * for the growth panel. Enabling a notice starts its timer, which ends in the virtual
 * OnClick_Exit, so a notice with something to undo or report does it there. UI_Init fills in the
 * content, and a banner that finds no table row closes at once. OnUpdate then hides the banners
 * under the menu or closes the power toast early.
 */
#include "screens/hud/popups/announcements.h"

#include "account/model_support.h"
#include "engine/templates/attributes.h"
#include "ui/hooks.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(CHAPTER_OPEN_UI_Panel_Script);
REGISTER_COMPONENT(DUNGEON_OPEN_UI_Panel_Script);
REGISTER_COMPONENT(POWER_CHANGE_UI_Panel_Script);
REGISTER_COMPONENT(ROZUVUV_LOADING_Script);
REGISTER_COMPONENT(BesideGrowthPanel);

void Announcement::OnEnable() {
  After(seconds_, [this] { OnClick_Exit(); });
}

void Announcement::HideWhile(bool covered) {
  Group& group = *node()->GetOrAdd<Group>();
  group.SetAlpha(covered ? 0 : 1);
  group.blocks_taps = !covered;
}

void CHAPTER_OPEN_UI_Panel_Script::UI_Init(int chapter) {
  const cMainStage* row = account::Tables().MainStage_DataTable.MainStage.Find(&cMainStage::ChapterIDX, chapter);
  if (!row) return OnClick_Exit();
  Chapter_Text->SetText(Localize::Format("UI", 184, chapter) + "  " + Localize::Format("Name", row->ChapterName));
  Contents->SetActive(false);
  // The banner lasts 2.5 seconds in all, so its contents are seen for the last 1.5.
  After(1, [this] { Contents->SetActive(true); });
}

// The menu's panel covers the banner's place.
void CHAPTER_OPEN_UI_Panel_Script::OnUpdate() { HideWhile(ui::hooks::hud::Return_MenuStatus()); }

void DUNGEON_OPEN_UI_Panel_Script::UI_Init(eKlvModeType type) {
  const cDungeon* row = account::Tables().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, type);
  if (!row) return OnClick_Exit();
  UI_Manager_Script::instance().DungeonOpen_progress = true;
  Dungeon_Img->SetSprite(row->DungeonOpenImage);
  Dungeon_Name->SetText(Localize::Format("Name", row->DungeonName));
  // Off and on again, so that the effect is enabled afresh even if it was left active.
  effect->SetActive(false);
  effect->SetActive(true);
  // The upgrade dungeon gets the banner, but neither the marker nor the pointer to the dungeon
  // button.
  if (type == eKlvModeType::KMT_UpgradeDungeon) return;
  UI_Manager_Script::Dungeon_New_Assist_On();
  UI_Manager_Script::Dungeon_Open_Assist_On();
}

// The menu's panel covers the banner's place.
void DUNGEON_OPEN_UI_Panel_Script::OnUpdate() { HideWhile(ui::hooks::hud::Return_MenuStatus()); }

void DUNGEON_OPEN_UI_Panel_Script::OnClick_Exit() {
  effect->SetActive(false);
  UI_Manager_Script::Dungeon_Open_Assist_Off();
  UI_Manager_Script::instance().DungeonOpen_progress = false;
  SetActive(false);
}

void POWER_CHANGE_UI_Panel_Script::UI_Init(const BigInteger& Previous, const BigInteger& Next) {
  // From 500 to 450 the decrease line shows, with text 596, the new value 450 and the change as
  // 50, without a sign.
  const bool rose = Next > Previous;
  CombatPower_Increase->SetActive(rose);
  CombatPower_Decrease->SetActive(!rose);
  Text& line = rose ? *CombatPower_Increase : *CombatPower_Decrease;
  line.SetText(Localize::Format("UI", rose ? 595 : 596, UI_Manager_Script::BigInteger_Text_4(Next),
                                UI_Manager_Script::BigInteger_Text_4((Next - Previous).Abs())));
}

// The toast stands over the main screen and the scene's popups, in which the power mostly changes. The popups of the
// layer above would hide it, and it goes rather than stand behind one of them.
void POWER_CHANGE_UI_Panel_Script::OnUpdate() {
  if (PopupUIManager::GetPopupCount() > 0) OnClick_Exit();
}

void ROZUVUV_LOADING_Script::OnClick_Exit() {
  // The delegate is a member of this component, so it has to run before the node is destroyed.
  Del_void();
  node()->Destroy();
}

void BesideGrowthPanel::Configure(const Attributes& attributes) { shift_ = attributes.GetFloat("shift"); }

void BesideGrowthPanel::Place() const {
  node()->local_position.x = ui::hooks::hud::Upgrade_UI_Open_Check() ? -shift_ : 0;
}
