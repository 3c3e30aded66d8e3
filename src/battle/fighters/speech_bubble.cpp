#include "battle/fighters/speech_bubble.h"

#include "engine/draw/screen.h"
#include "engine/widgets/ui_rect.h"
#include "engine/world/camera.h"
#include "foundation/localize.h"
#include "foundation/tables/game_const.h"
#include "ui/hooks.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(SPEECH_BUBBLE_Script);

namespace {

// Canvas units of the battle screen that the HUD keeps: the profile card and the stage panel along the top, the
// shortcut column on the left and the menu column on the right, each with a little air.
constexpr float kHudTop = 134;
constexpr float kHudLeft = 124;
constexpr float kHudRight = 146;
// How far the tail may stand from the middle of its bubble, so that it stays on the rounded frame.
constexpr float kTailInset = 28;

// A popup or a result over the battle hides the fighters' words; they may have room around it, but would seem to
// stand behind it.
bool Covered() { return !UI_Manager_Script::NothingCoversMainScreen() || ui::hooks::scene_popups::Result_Shown(); }

}  // namespace

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_Init(Camera* camera) {
  camera_ = camera;
  Speech_Bubble_Text_OJ_Reset();
}

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_View(Node* anchor, int LocalizeNum, float seconds,
                                                   SPEECH_BUBBLE_TEXT_TYPE Text_Type) {
  Speech_Bubble_Text_OJ_Reset();
  Target_Move_OJ = anchor;
  View_Time = seconds == 0 ? GameConst::SPEECHBUBBLE_RETENTION_TIME : seconds;
  Shown_Index = ToInt(Text_Type);
  Speech_Bubble_OJ.at(Shown_Index)->SetActive(true);
  Speech_Bubble_Text.at(ToInt(Text_Type))->SetText(Localize::Format("LINES", LocalizeNum));
  Speech_Bubble_Text_Operation();
}

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_OJ_Reset() {
  View_Time = 0;
  for (Node* frame : Speech_Bubble_OJ) frame->SetActive(false);
}

void SPEECH_BUBBLE_Script::OnLateUpdate() {
  if (View_Time <= 0) return;
  Speech_Bubble_Text_Operation();
  View_Time -= Clock::Delta();
  if (View_Time <= 0) Speech_Bubble_Text_OJ_Reset();
}

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_Operation() {
  if (!Target_Move_OJ || !camera_) return;
  node()->rect()->SetScreenPoint(camera_->ToScreen(Target_Move_OJ->position()));
  Keep_Clear_Of_Hud(*Speech_Bubble_OJ.at(Shown_Index));
}

// Slides the bubble along its line so that it stays on the screen and off the HUD, with its tail still over the
// speaker; where that cannot be done, or while something covers the battle, the bubble waits hidden.
void SPEECH_BUBBLE_Script::Keep_Clear_Of_Hud(Node& frame) const {
  UiRect& rect = *frame.rect();
  UiRect* tail = frame.children().empty() ? nullptr : frame.children().front()->rect();
  const float scale = Screen::Get().CanvasScale();
  const Vec2 canvas = Screen::Get().CanvasSize();
  rect.SetAnchoredPosition({0, rect.anchored_position().y});
  const Rect bounds = rect.ScreenBounds();
  const float left = kHudLeft * scale;
  const float right = (canvas.x - kHudRight) * scale;
  float shift = 0;
  if (bounds.x < left) shift = left - bounds.x;
  if (bounds.x + bounds.width + shift > right) shift = right - bounds.x - bounds.width;
  const float reach = std::max(bounds.width / 2 - kTailInset * scale, 0.f);
  const bool fits = bounds.y >= kHudTop * scale && bounds.x + shift >= left && std::abs(shift) <= reach;
  frame.SetActive(fits && !Covered());
  if (!fits) return;
  rect.SetAnchoredPosition({shift / scale, rect.anchored_position().y});
  if (tail) tail->SetAnchoredPosition({-shift / scale, tail->anchored_position().y});
}
