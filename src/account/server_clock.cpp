/*
 * Steps a local copy of the server's time and drives what depends on it: the day request, the rank
 * refresh and scheduled actions. Entering the game arms the daily cycle, OnUpdate sends the
 * request at the boundary, and SettleDay either arms the next day or starts the wait for a retry,
 * which OnFixedStep counts.
 */
#include "account/server_clock.h"

#include "account/hooks.h"
#include "account/notifications.h"
#include "account/store.h"
#include "account/ui_state.h"
#include "base/log.h"
#include "engine/scene/clock.h"
#include "foundation/tables/game_const.h"
#include "protocol/game_network.h"
#include "rules/calendar.h"

namespace hooks = account::hooks;

namespace {

constexpr float kRetrySeconds = 60;

}  // namespace

REGISTER_COMPONENT(UpdateInfo);

UpdateInfo& UpdateInfo::Instance() { return *EnsureInstance<UpdateInfo>("UpdateInfo"); }

void UpdateInfo::SetServerTime(DateTime time) {
  UpdateInfo& clock = Instance();
  clock.serverTime = time;
  // The part of a second already gone is credited to the timer: at .300 the next step comes after
  // 0.7 seconds.
  clock.sTime = static_cast<float>(TimeSpan{time.ticks() % TimeSpan::kTicksPerSecond}.TotalSeconds());
}

void UpdateInfo::SetAccessTime(DateTime time) {
  UpdateInfo& clock = Instance();
  clock.serverTime = time;
  clock.sTime = 0;
  // Raised before InitTime, so listeners to ClockSet already find the new entry present, and
  // replies to older day requests no longer count.
  ++clock.entries_;
  clock.InitTime();
}

void UpdateInfo::InitTime() {
  // Reckoned from serverTime, which must therefore be set before this runs.
  midnightTime = rules::NextDayBoundary(Server_Data_Info_Script::instance().AccId, serverTime);
  serverCommute = false;
  lostCommute = false;
  account::notify::ClockSet();
  init = true;
}

void UpdateInfo::AddTimeEvent(DateTime time, Lifetime owner, std::function<void()> action) {
  Instance().eventList.push_back({time, std::move(owner), std::move(action)});
}

void UpdateInfo::AddTimeEvent(double seconds, Lifetime owner, std::function<void()> action) {
  AddTimeEvent(ServerTime().AddSeconds(seconds), std::move(owner), std::move(action));
}

void UpdateInfo::InitTimeEvent() { Instance().eventList.clear(); }

void UpdateInfo::OnUpdate() {
  SharedUiState::instance().Online_Status_Timer += TimeSpan::FromSeconds(Clock::RealDelta());
  sTime += Clock::RealDelta();
  // One second a frame at most, and the rest is dropped: the next ping makes up for it.
  if (sTime >= 1) {
    serverTime = serverTime.AddSeconds(1);
    sTime = 0;
  }
  // serverCommute stays true after a refusal too, so this line cannot repeat the request every
  // frame; the retry comes from OnFixedStep.
  if (init && !serverCommute && serverTime >= midnightTime) SendServer();
}

void UpdateInfo::OnFixedStep() {
  if (!init) return;
  if (lostCommute) {
    lostTime += Clock::kFixedStep;
    if (lostTime >= kRetrySeconds) SendServer();
  }
  eventTime += Clock::RealDelta();
  // Offline, the rank timer stands still but eventTime has grown above, so overdue actions can run
  // at the first connected step.
  if (!NEW_GAME_NETWORK_Script::Instance().IsConnect()) return;

  rankTime += Clock::RealDelta();
  if (rankTime >= GameConst::RANKING_CLIENT_UPDATE_CYCLE_SEC) {
    rankTime = 0;
    account::notify::RanksDue();
  }
  if (!eventList.empty() && eventTime >= 1) {
    eventTime = 0;
    RunDueEvents();
  }
}

void UpdateInfo::SendServer() {
  serverCommute = true;
  lostCommute = false;
  lostTime = 0;
  account::notify::DayDue(entries_);
}

bool UpdateInfo::IsPresentEntry(int entry) { return entry == Instance().entries_; }

void UpdateInfo::SettleDay(int entry, bool accepted) {
  if (!IsPresentEntry(entry)) return;
  UpdateInfo& clock = Instance();
  clock.lostCommute = !accepted;
  if (accepted) {
    clock.InitTime();
    hooks::badges::MainMenuVovDot();
  }
  account::notify::DayTurned(accepted);
}

// By position, because an action may schedule more; those are reached in the same walk.
void UpdateInfo::RunDueEvents() {
  for (size_t position = 0; position < eventList.size();) {
    if (eventList[position].endTime > serverTime) {
      ++position;
      continue;
    }
    // Taken out before it runs, because an action that schedules another may move the vector's
    // storage. The next entry slides into `position`, which therefore stays put. If an action
    // clears the list, the fresh size ends the walk.
    const TimeData due = std::move(eventList[position]);
    eventList.erase(eventList.begin() + static_cast<ptrdiff_t>(position));
    if (due.owner.alive() && due.action) Guarded("timed action", due.action);
  }
}
