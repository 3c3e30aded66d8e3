/*
 * Finds a slot's buttons by node name and attaches click callbacks to them.
 */
#include "ui/slots/button_slots.h"

#include "base/format.h"
#include "base/log.h"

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
  // The slot's own button is looked up only when no named one exists, so the two never mix.
  Button* own = listed.empty() ? slot.node()->Get<Button>() : nullptr;
  return own ? Buttons{own} : listed;
}

void WireButtons(const Component& slot, const Buttons& buttons, size_t count, std::function<void(size_t)> on_click) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Without this, wiring a slot twice would run both callbacks on one tap.
    buttons[i]->clicked.Clear();
    // With three buttons and a `count` of 2, taps on 0 and 1 reach `on_click`, while 2 is
    // reported.
    buttons[i]->clicked.Add(&slot, [on_click, i, count, name = slot.node()->name()] {
      if (i < count) return on_click(i);
      ReportFault(Format("Button {0} of {1} has no callback: only {2} were given", i, name, count));
    });
  }
}

void WireFirstButton(const Component& slot, const Buttons& buttons, std::function<void()> on_click) {
  if (buttons.empty()) return;
  buttons[0]->clicked.Clear();
  buttons[0]->clicked.Add(&slot, std::move(on_click));
}

}  // namespace ui
