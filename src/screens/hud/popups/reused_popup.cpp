/*
 * Sends the back key and the close button through the virtual OnClick_Exit, so an override serves
 * both.
 */
#include "screens/hud/popups/reused_popup.h"

#include "engine/widgets/actions.h"
#include "screens/hud/popups/main_screen.h"

REGISTER_ACTIONS(&HubDialog::OnClick_Exit);

void HubDialog::OnCreate() {
  BackKey::Listen(this, [this] { OnClick_Exit(); });
}

void HubDialog::OnClick_Exit() {
  SetActive(false);
  screens::RestoreEffectsIfUncovered();
}
