/*
 * Switches between the growth tabs and gathers their badges into one for the HUD. Creation binds
 * the hooks and badge callbacks; UI_Init, itself reached through a hook, then builds the rows,
 * opens the gold tab and binds the hooks that redraw. Each tab reports through its badge_changed,
 * and SetDot lights the tab's dot and works out the total again. Leaving a tab or closing the
 * panel ends a running press first.
 */
#include "screens/growth/growth_menu.h"

#include <algorithm>

#include "account/hooks.h"
#include "screens/growth/shorthand.h"
#include "screens/hooks.h"
#include "screens/hud/hooks.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(UPGRADE_R_UI_Script);
REGISTER_ACTIONS(&UPGRADE_R_UI_Script::OnClick_MenuShift);

void UPGRADE_R_UI_Script::OnCreate() {
  // An instance that does not get the claim binds nothing, so the hooks stay with the one that
  // did.
  if (!ClaimInstance(this)) return;
  namespace hooks = hud::hooks::growth;
  hooks::UI_Init.Bind(this, &UPGRADE_R_UI_Script::UI_Init);
  hooks::Opened.Bind(this, &UPGRADE_R_UI_Script::OnOpened);
  hooks::Closed.Bind(this, &UPGRADE_R_UI_Script::OnClosed);
  hooks::On_UI.Bind(this, [this] { Body->SetActive(true); });
  hooks::Off_UI.Bind(this, [this] { Body->SetActive(false); });
  hooks::Pending_Levels.Bind(this, [this] { return Level_Tab->Pending_Levels(); });
  hooks::Current_Tab.Bind(this, [this] { return current_index; });
  // The badge callbacks are bound before UI_Init, whose first refresh already reports through
  // them.
  Gold_Tab->badge_changed.Bind(this, [this](bool on) { SetDot(kGold, on); });
  Level_Tab->badge_changed.Bind(this, [this](bool on) { SetDot(kLevel, on); });
  Crystal_Tab->badge_changed.Bind(this, [this](bool on) { SetDot(kCrystals, on); });
  Tech_Tab->badge_changed.Bind(this, [this](bool on) { SetDot(kTech, on); });
  Scroll->scrolled.Add(this, [this](Vec2 position) { ShowArrows(position.x); });
}

void UPGRADE_R_UI_Script::UI_Init() {
  Gold_Tab->UI_Init_Base();
  Level_Tab->UI_Init_Base();
  Tech_Tab->UI_Init_Base();
  // current_index is still -1 here, so the gold tab is not taken for one that is already open.
  Menu_Tap_Button_Init(kGold);
  hud::Hub().Disturb_Effects.emplace_back(Disturb_Effect.get());

  // What follows needs the tabs to have their rows.
  hud::hooks::growth::Reconnect_Init.Bind(this, [this] {
    // The press is dropped, not released: its held levels are forgotten, and the redraw below
    // shows the account's own figures.
    HoldButton::DropPress();
    Crystal_Tab->Reconnect_Init();
    Tech_Tab->Reconnect_Init();
    Redraw();
  });
  hud::hooks::growth::Language_Reset.Bind(this, &UPGRADE_R_UI_Script::Redraw);
  ui::hooks::hud::Growth_Dot_Check.Bind(this, &UPGRADE_R_UI_Script::Dot_Check);
  screens::hooks::growth::Menu_Tap_Button_Init.Bind(this, [this](int tab, bool) { Menu_Tap_Button_Init(tab); });
  screens::hooks::growth::SetDot.Bind(this, [this](int tab, bool on) { SetDot(static_cast<Tab>(tab), on); });
  screens::hooks::growth::Current_Tab.Bind(this, [this] { return current_index; });
  screens::hooks::growth::Reveal_Stat.Bind(this, [this](eEffectType stat) {
    // A stat is brought into view only in the list that is open; on other tabs the call does
    // nothing.
    if (current_index == kGold) Gold_Tab->Reveal(stat);
    if (current_index == kLevel) Level_Tab->Reveal(stat);
  });
  account::hooks::screens::VurAvuri_Init_Block.Bind(this, [this] { Crystal_Tab->On_Update(); });
  account::hooks::screens::Tech_Init_Block.Bind(this, [this] { Tech_Tab->Init_Block(); });
  SetUpHiddenPanels();
}

// The promotion and relic panels light their tabs' badges themselves, once they are set up; a panel sets itself up
// when it is first shown, so each is shown for a moment now and its badge does not wait for its tab to be chosen.
void UPGRADE_R_UI_Script::SetUpHiddenPanels() const {
  // A panel inside a hidden body would not come into view, so the body is shown for the loop and
  // then put back as it was.
  const bool body_shown = Body->active();
  Body->SetActive(true);
  for (int tab = 0; tab < std::ssize(Upgrade_Kind_UI_OJ); ++tab) {
    // The open tab has been shown already, and the second call below would hide it.
    if (tab == current_index) continue;
    Upgrade_Kind_UI_OJ[tab]->SetActive(true);
    Upgrade_Kind_UI_OJ[tab]->SetActive(false);
  }
  Body->SetActive(body_shown);
}

void UPGRADE_R_UI_Script::Menu_Tap_Button_Init(int Menu_Tap_Index) {
  // Choosing the open tab again changes nothing and leaves a running press alone.
  if (Menu_Tap_Index == current_index) return;
  // The release comes before the switch and before Effect_Off, because committing a press plays
  // its row's effect once more, which would otherwise stay on.
  HoldButton::ReleasePress();
  current_index = Menu_Tap_Index;
  Effect_Off();
  // A tab's number is its place in both lists, so they must keep the order of the enum.
  for (int tab = 0; tab < std::ssize(Upgrade_Kind_UI_OJ); ++tab) {
    Menu_Tap_Select_Img_OJ[tab]->SetActive(tab == current_index);
    Upgrade_Kind_UI_OJ[tab]->SetActive(tab == current_index);
  }
  Scroll->Reveal(*Menu_Tap_Select_Img_OJ.at(current_index)->rect());
  // Closed on each switch, so the crystal tab comes into view with its stones and not with an old
  // detail.
  Crystal_Tab->OnClick_Close();
  ShowTab(static_cast<Tab>(current_index));
  hud::hooks::tutorial::GrowthTabChanged(current_index);
}

// Only the tab coming into view is brought up to date; the badges of the others wait for the next badge pass.
void UPGRADE_R_UI_Script::ShowTab(Tab tab) const {
  switch (tab) {
    case kGold:
      return Gold_Tab->Refresh();
    case kLevel:
      return Level_Tab->Refresh();
    case kUpgradeItems:
      return PopupUIManager::UpdateUpgradeUI();
    case kRelics:
      return PopupUIManager::UpdateRelicUI();
    case kTech:
      Tech_Tab->Init_Block();
      return Tech_Tab->Refresh();
    case kCrystals:
      // Nothing more is needed here, as OnClick_Close has just been called on this tab.
      return;
  }
}

void UPGRADE_R_UI_Script::Redraw() const {
  // Names and icons are set again because they may have changed with the language; Dot_Check then
  // redraws the values.
  Gold_Tab->Basic_Set();
  Level_Tab->Basic_Set();
  Dot_Check();
}

void UPGRADE_R_UI_Script::Dot_Check() const {
  // No badge is set here directly: the tabs with a badge_changed callback report through it, and
  // each report updates the total.
  Gold_Tab->Refresh();
  Level_Tab->Refresh();
  Crystal_Tab->On_Update();
  Tech_Tab->Refresh();
  PopupUIManager::UpdateRelicUI();
  PopupUIManager::UpdateUpgradeUI();
}

void UPGRADE_R_UI_Script::SetDot(Tab tab, bool on) const {
  // The dot must change before the total is counted, which reads the dots themselves.
  New_Dots[tab]->SetActive(on);
  TotalDot_Check();
}

void UPGRADE_R_UI_Script::TotalDot_Check() const {
  // One lit dot is enough: with gold's switched off and tech's still on, the total stays on.
  growth::Hud().Upgrade_Dot(std::ranges::any_of(New_Dots, [](const Ref<Node>& dot) { return dot->active(); }));
}

void UPGRADE_R_UI_Script::OnOpened() const {
  Effect_Off();
  Dot_Check();
}

void UPGRADE_R_UI_Script::OnClosed() const {
  // Ends the press while the panel is still there, so its levels are committed; Effect_Off then
  // hides the effect that the commit played.
  HoldButton::ReleasePress();
  Effect_Off();
  Crystal_Tab->OnClick_Close();
  Tech_Tab->OnClick_Close();
}

void UPGRADE_R_UI_Script::Effect_Off() const {
  Gold_Tab->Effect_Off();
  Level_Tab->Effect_Off();
  Crystal_Tab->Off_Effect();
}

void UPGRADE_R_UI_Script::ShowArrows(float position) const {
  constexpr double kNearStart = 0.1;
  Left_OJ->SetActive(position > kNearStart && position != 1);
  Right_OJ->SetActive(position < kNearStart);
}
