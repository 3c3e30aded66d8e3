// The server's scheduled notices, running across the top of the screen.
#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "protocol/messages/records/progress.h"
#include "ui/popups/popup_base.h"

namespace shop {
// The time left before maintenance: whole hours, then the minutes and seconds parts.
std::string CountdownText(int64_t seconds);
}  // namespace shop

// "INSPECTION_NOTICE_UI_Panel". An event notice stands in the box for a while; a maintenance warning runs across it
// `RepeatCnt` times with a live countdown, and then the view puts itself away.
class GameNoticeUIView : public PopupUIBase {
 public:
  static constexpr float kEventSeconds = 8;

  void Notice(const GameNotiData& item);
  void Notice(std::vector<GameNotiData> list);

  eSystemAlarmType curAlarmType = eSystemAlarmType::SAT_None;
  bool isAnim = false;
  bool isShow = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // Shows the next notice of the queue, unless the one shown holds it up.
  void NextNotice();
  void ShowEvent(const GameNotiData& item);
  void ShowInspect(const GameNotiData& item);
  void StartRun();
  void EndNotice();
  void ShowCountdown();

  WIDGET(Node, content);
  WIDGET(Node, boxRect);
  WIDGET(Text, noticeText);

  float cycleTime = 0.12f;  // runs a second
  Vec2 leftPos{};
  Vec2 rightPos{};
  std::vector<GameNotiData> data;
  size_t next = 0;
  float boxWidth = 0;
  int curStringKey = 0;
  int curReapet = 1;
  DateTime inseptionTime;
  float insepTime = 0;
  float animTime = 0;
  int animCount = 0;
  float runDelay = -1;  // till the run starts, once the text has its width
  float eventLeft = 0;  // till an event notice is taken down
};
