#include "ui/slots/button_slots.h"

#include <algorithm>

REGISTER_COMPONENT(ButtonUI);

namespace ui {

Buttons ButtonsNamed(const Component& slot, std::string_view id) {
  Buttons named;
  for (Button* button : slot.node()->GetAllBelow<Button>()) {
    if (button->node()->name() == id) named.emplace_back(button);
  }
  return named;
}

Buttons ButtonsOf(const Component& slot, std::string_view id) {
  const Buttons listed = ButtonsNamed(slot, id);
  Button* own = listed.empty() ? slot.node()->Get<Button>() : nullptr;
  return own ? Buttons{own} : listed;
}

void WireButtons(const Component& slot, const Buttons& buttons, size_t count, std::function<void(size_t)> on_click) {
  for (size_t i = 0; i < std::min(count, buttons.size()); ++i) {
    buttons[i]->clicked.Clear();
    buttons[i]->clicked.Add(&slot, [on_click, i] { on_click(i); });
  }
}

}  // namespace ui
