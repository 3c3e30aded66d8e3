#include "ui/popups/toast.h"

#include "foundation/tables/game_const.h"

REGISTER_COMPONENT(NoticeVC);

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
  if (node() != node()->parent()->children().back()) node()->MoveToLast();
  time += Clock::RealDelta();
  if (time <= holdingTime) return;
  serverDelay = false;
  SetActive(false);
}
