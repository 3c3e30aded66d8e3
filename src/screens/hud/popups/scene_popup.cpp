/*
 * Reads a popup's kind and currency-bar flag from its template, and passes its close button to the
 * manager, which closes the top of the stack.
 */
#include "screens/hud/popups/scene_popup.h"

#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "screens/hud/hooks.h"

REGISTER_COMPONENT(ScenePopup);
REGISTER_COMPONENT_AS(ScenePopup, "Research_Info_Popup_UI");
REGISTER_ACTIONS(&ScenePopup::OnClick_Exit);

void ScenePopup::Configure(const Attributes& attributes) {
  kind = attributes.GetEnum("kind", kind);
  currency_bar = attributes.GetBool("currency-bar", currency_bar);
}

void ScenePopup::OnClick_Exit() { hud::hooks::panels::Off_Popup(true); }
