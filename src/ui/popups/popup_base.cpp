/*
 * Gives popups their shared behaviour: flags from the template, sounds, a one-time close callback
 * and hiding by transparency. `CloseUI` ends in `PopupUIManager::ClosePopup`, which takes the
 * popup off the open lists and puts it away according to its type.
 */
#include "ui/popups/popup_base.h"

#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/group.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(PopupUIBase);
REGISTER_ACTIONS(&PopupUIBase::CloseUI);

namespace {

// Where a transparent popup is parked.
constexpr Vec3 UIPos{5000, 0, 0};

}  // namespace

void PopupUIBase::Configure(const Attributes& attributes) {
  isDuplicate = attributes.GetBool("duplicate", isDuplicate);
  isLock = attributes.GetBool("lock", isLock);
  isNotSound = attributes.GetBool("silent", isNotSound);
  isStatic = attributes.GetBool("static", isStatic);
  isShopUI = attributes.GetBool("shop", isShopUI);
  isToastLow = attributes.GetBool("low-toasts", isToastLow);
  popupType = attributes.GetEnum("popup-type", popupType);
  popupLayer = attributes.GetEnum("popup-layer", popupLayer);
}

void PopupUIBase::OpenUI() {
  if (!isNotSound) SoundManager::i().Sound_SE_Play(ui::kOpenSound);
  serverDelay = false;
}

void PopupUIBase::CloseUI() {
  // The close callback is kept, so it still runs at the first close after the reply.
  if (serverDelay) return;
  if (!isNotSound) SoundManager::i().Sound_SE_Play(ui::kCloseSound);
  // Emptied before it runs, so a callback that sets a new action does not lose it. The popup is
  // still on its open list at this point.
  std::exchange(closeAction, {})();
  PopupUIManager::ClosePopup(this);
}

// The node itself stays active; it is only made transparent, untappable and moved aside.
void PopupUIBase::Enable(bool value) {
  Group* canvas = node()->GetOrAdd<Group>();
  canvas->SetAlpha(value ? 1 : 0);
  canvas->blocks_taps = value;
  canvas->interactable = value;
  node()->local_position = value ? Vec3{} : UIPos;
  SetEnabled(value);
}

bool PopupUIBase::Compare(std::string_view name) const {
  // "Shop_Popup_UI(Clone)" matches "Shop_Popup_UI", while a longer name with any other ending does
  // not.
  const std::string_view own = node()->name();
  return own == name || (own.starts_with(name) && own.substr(name.size()) == "(Clone)");
}
