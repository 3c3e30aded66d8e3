/*
 * Fills the banner for one companion and runs its countdown: UI_Init starts the timer, OnUpdate
 * advances it and closes the banner through OnClick_Exit when the time is up.
 */
#include "screens/companions/unlock_banner.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "screens/companions/shorthand.h"
#include "ui/hooks.h"

REGISTER_COMPONENT(COMPANION_OPEN_UI_Panel_Script);

using namespace companions;

namespace {

constexpr float kShownSeconds = 5;
// A touch leaves it this long before it goes.
constexpr float kAfterTouch = 1;

}  // namespace

void COMPANION_OPEN_UI_Panel_Script::UI_Init(eCompanionType type) {
  pop = true;
  timer = 0;
  if (const cCompanionDisplay* row = DisplayRow(type)) {
    Companion_Img_1->SetSprite(row->CompanionImage + "_01");
    Companion_Img_2->SetSprite(row->CompanionImage + "_02");
  }
  Companion_Name_Text->SetText(NameOf(type));
  ui::hooks::hud::New_Dot_Check();
}

void COMPANION_OPEN_UI_Panel_Script::OnUpdate() {
  if (pop) timer += Clock::Delta();
  if (timer >= kShownSeconds) return OnClick_Exit();
  const bool touched = Input::PointerHeld() || Input::KeyPressed();
  // A touch at 1.5 seconds moves the timer to 4, leaving one second. Past 4 a touch changes
  // nothing, so holding on cannot keep the banner open.
  if (touched && timer < kShownSeconds - kAfterTouch) timer = kShownSeconds - kAfterTouch;
}

void COMPANION_OPEN_UI_Panel_Script::OnClick_Exit() {
  pop = false;
  timer = 0;
  SetActive(false);
}
