/*
 * Shows one short message and hides it when its time is up. `OpenUI` resets the clock and the
 * duration, `Text` then claims the toast through `serverDelay`, and `OnUpdate` releases it. `Text`
 * has to follow `OpenUI`, which would otherwise overwrite the seconds it was given.
 */
#include "ui/popups/toast.h"

#include "engine/templates/attributes.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/tables/game_const.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(NoticeVC);

void NoticeVC::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  // Any other count of numbers leaves the default anchor.
  if (const std::vector<float> anchor = attributes.GetFloats("low-anchor"); anchor.size() == 2) {
    lowAnchor = {anchor[0], anchor[1]};
  }
}

void NoticeVC::OpenUI() {
  PopupUIBase::OpenUI();
  time = 0;
  holdingTime = GameConst::NOTICE_MESSAGE_POPUP_DURATION;
}

void NoticeVC::Text(std::string_view content, float seconds) {
  if (std::exchange(serverDelay, true)) return;
  contentText->SetText(std::string(content));
  if (seconds != 0) holdingTime = seconds;
}

void NoticeVC::OnUpdate() {
  // Siblings added later would otherwise come after the toast.
  if (node() != node()->parent()->children().back()) node()->MoveToLast();
  PlaceLow(PopupUIManager::ToastsGoLow());
  time += Clock::RealDelta();
  if (time <= holdingTime) return;
  serverDelay = false;
  SetActive(false);
}

void NoticeVC::PlaceLow(bool low) {
  if (low == isLow) return;
  isLow = low;
  UiRect& rect = UiRect::Of(*place);
  if (!usualAnchor) usualAnchor = rect.anchor_min();
  const Vec2 anchor = low ? lowAnchor : *usualAnchor;
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
}
