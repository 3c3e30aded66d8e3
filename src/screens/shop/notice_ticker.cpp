/*
 * Plays a queue of server notices in a single box. Notice replaces the queue, NextNotice takes
 * entries from it, and OnUpdate drives whatever is shown by timers. An event stands still until
 * eventLeft runs out; a maintenance warning waits out runDelay, is measured by StartRun, and then
 * slides across with its countdown. Both end in EndNotice, which goes on to the rest of the queue
 * or hides the view.
 */
#include "screens/shop/notice_ticker.h"

#include <algorithm>

#include "account/server_clock.h"
#include "engine/scene/clock.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/localize.h"

REGISTER_COMPONENT(GameNoticeUIView);

namespace {

using enum eSystemAlarmType;

constexpr float kRunDelay = 0.1f;

std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

namespace shop {

// Hours are not wrapped at a day: 90061 seconds give "25 : 01 : 01". A negative time reads as
// zero.
std::string CountdownText(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  return TwoDigits(seconds / 3600) + " : " + TwoDigits(seconds / 60 % 60) + " : " + TwoDigits(seconds % 60);
}

}  // namespace shop

void GameNoticeUIView::OnCreate() {
  boxWidth = boxRect->rect() ? boxRect->rect()->width() / 2 : 0;
  content->SetActive(false);
}

void GameNoticeUIView::Notice(const GameNotiData& item) { Notice(std::vector{item}); }

void GameNoticeUIView::Notice(std::vector<GameNotiData> list) {
  data = std::move(list);
  next = 0;
  content->SetActive(false);
  curAlarmType = SAT_None;
  isShow = isAnim = false;
  // Both timers are stopped, or one left from the former notice would act on the new one.
  runDelay = -1;
  eventLeft = 0;
  NextNotice();
}

void GameNoticeUIView::NextNotice() {
  // Only a maintenance warning sets isShow and stops the loop. One that ShowInspect skips leaves
  // it unset, so the next entry is tried at once.
  while (!isShow && next < data.size()) {
    const GameNotiData& item = data[next++];
    if (item.NotiType == SAT_Event) ShowEvent(item);
    if (item.NotiType == SAT_Inspect) ShowInspect(item);
  }
}

void GameNoticeUIView::ShowEvent(const GameNotiData& item) {
  content->SetActive(true);
  curAlarmType = SAT_Event;
  curStringKey = item.StringKey;
  noticeText->SetText(Localize::Format("UI", item.StringKey));
  if (noticeText->node()->rect()) noticeText->node()->rect()->SetAnchoredPosition({0, 0});
  eventLeft = kEventSeconds;
}

// Skipped when its start cannot be read or has passed.
void GameNoticeUIView::ShowInspect(const GameNotiData& item) {
  const std::optional<DateTime> start = DateTime::Parse(item.Param1);
  if (!start || *start <= UpdateInfo::ServerTime()) return;
  inseptionTime = *start;
  curAlarmType = SAT_Inspect;
  curStringKey = item.StringKey;
  // A repeat count of 0 or less still gives one run.
  curReapet = std::max(item.RepeatCnt, 1);
  isShow = true;
  eventLeft = 0;
  ShowCountdown();
  content->SetActive(true);
  runDelay = kRunDelay;
}

void GameNoticeUIView::StartRun() {
  const float half = noticeText->node()->rect() ? noticeText->node()->rect()->PreferredSize().x / 2 : 0;
  boxWidth = boxRect->rect() ? boxRect->rect()->width() / 2 : boxWidth;
  // The run starts at leftPos, on the positive side, and ends at rightPos. With a box 400 wide and
  // a text 200 wide it goes from 300 to -300, just out of the box at both ends.
  leftPos = {boxWidth + half, 0};
  rightPos = {-(boxWidth + half), 0};
  if (noticeText->node()->rect()) noticeText->node()->rect()->SetAnchoredPosition(leftPos);
  animTime = 0;
  animCount = 0;
  // Any value of 1 or more makes OnUpdate rewrite the countdown in this same frame.
  insepTime = 10;
  isAnim = true;
}

void GameNoticeUIView::EndNotice() {
  curAlarmType = SAT_None;
  // Cleared before NextNotice, whose loop does not start while isShow is set.
  isAnim = isShow = false;
  content->SetActive(false);
  if (next >= data.size()) return node()->SetActive(false);
  NextNotice();
}

void GameNoticeUIView::ShowCountdown() {
  const TimeSpan left = inseptionTime - UpdateInfo::ServerTime();
  noticeText->SetText(
      Localize::Format("UI", curStringKey, shop::CountdownText(left.ticks / TimeSpan::kTicksPerSecond)));
}

void GameNoticeUIView::OnUpdate() {
  const float delta = Clock::Delta();  // the run and its countdown go by game time, and stand while the game is paused
  // A negative runDelay means that no run is waiting, so StartRun is called once, on the frame
  // that crosses zero.
  if (runDelay >= 0 && (runDelay -= delta) < 0) StartRun();
  if (eventLeft > 0 && (eventLeft -= delta) <= 0) EndNotice();
  if (isAnim) {
    // A running notice stays above whatever opened after it.
    node()->MoveToLast();
    // Progress goes from 0 to 1; at 0.12 runs a second one crossing takes about 8.3 seconds.
    animTime += delta * cycleTime;
    const float along = std::clamp(animTime, 0.f, 1.f);
    if (noticeText->node()->rect()) {
      noticeText->node()->rect()->SetAnchoredPosition(leftPos + (rightPos - leftPos) * along);
    }
    if (animTime > 1) {
      animTime = 0;
      // Leaves at once, because EndNotice may already have set up the next notice.
      if (++animCount >= curReapet) return EndNotice();
    }
  }
  if (curAlarmType == SAT_Inspect && (insepTime += delta) >= 1) {
    insepTime = 0;
    ShowCountdown();
  }
}
