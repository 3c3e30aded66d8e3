// The hub's offline reward, game events and server notices. Refusals of these requests are passed over in silence.
#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "base/json.h"
#include "foundation/debug.h"
#include "openers/rewards.h"
#include "protocol/messages/account.h"
#include "protocol/messages/shop.h"
#include "rules/claims.h"

using namespace account;

namespace {

constexpr double kOfflinePopupDelay = 1.8;

void ShowOfflineReward(const RspOfflineReward& reply, bool behind) {
  openers::Rewards.ShowOfflineReward(reply.Rewards, reply.OfflineSec, reply.RepeatStageId, behind);
}

void SetEventBadges(bool on) {
  hooks::badges::Event(on);
  hooks::badges::EventVovDot(on);
}

void SetEventShopBadges(bool on) {
  hooks::badges::EventShop(on);
  hooks::badges::EventShopVovDot(on);
}

}  // namespace

void DataModelManager::SendOfflineReward() {
  AskThenApply(
      ReqOfflineReward{},
      [this](ErrorCode verdict, const rules::Paid& paid, const RspOfflineReward& reply) {
        if (verdict == ErrorCode::Success) RecvOfflineReward(reply, paid);
      },
      NoRefusal);
}

void DataModelManager::RecvOfflineReward(const RspOfflineReward& reply, const rules::Paid& paid) {
  Store().Show_Paid(paid, false);
  hooks::badges::BagVovDot();
  // What the popup would show decides the branch. Both branches have to send the two event
  // requests; they differ only in whether these wait for the popup.
  if (rules::IsEmpty(reply.Rewards)) {
    SendJoinEvent();
    SendEventPackage();
  } else {
    // Closes an offline popup that is still open, so that the new one does not open on top of it.
    hooks::popups::ClosePopup("OfflineReward_Popup_UI");
    // The reply is copied into the callback, since the reference would be dead by the time the
    // delay has passed.
    After(kOfflinePopupDelay, [this, reply] {
      ShowOfflineReward(reply, true);
      SendJoinEvent();
      SendEventPackage();
    });
  }
  // The join request has at most just been sent, so this goes by the events the store already
  // holds.
  if (EventEnable()) hooks::badges::RefreshEventVovDot();
}

// Takes its reply as JSON, repacked so that the usual message decoder can read it. The rewards go
// straight into the store, and the popup opens without the delay and without asking for the events
// again.
void DataModelManager::RecvOfflineCheat(const std::string& json) {
  const auto reply = FromMessagePack<RspOfflineReward>(JsonToMessagePack(json));
  Debug::Log(ToJson(reply));
  Store().Set_RewardData(reply.Rewards, false);
  ShowOfflineReward(reply, false);
}

void DataModelManager::SendJoinEvent() {
  AskThenApply(
      ReqJoinGameEvent{},
      [this](ErrorCode verdict, const rules::Paid& paid, const RspJoinGameEvent& reply) {
        if (verdict == ErrorCode::Success) RecvJoinEvent(reply, paid);
      },
      NoRefusal);
}

void DataModelManager::RecvJoinEvent(const RspJoinGameEvent& reply, const rules::Paid& paid) {
  const DateTime now = ServerNow();
  // Only the badges depend on the scene. The timers below are set in whichever scene the reply
  // arrives.
  if (isGameScene()) {
    const auto running = [now](const auto& event) { return event->EndTime >= now; };
    SetEventBadges(!reply.GameEventData.empty() || std::ranges::any_of(Store().eventData, running));
  }
  for (const auto& event : reply.GameEventData) {
    // An event that is already over gets no timer.
    if (event->EndTime < now) continue;
    UpdateInfo::AddTimeEvent(event->EndTime, this, [] { hooks::badges::Event(false); });
  }
  if (!rules::IsEmpty(paid.reward)) Store().Show_Paid(paid, false);
}

void DataModelManager::SendEventPackage() {
  AskOnly(ReqGetEventPackageSchedule{}, {this, [this](const RspGetEventPackageSchedule& reply) {
                                           // The old window goes before the reply is judged, so
                                           // after a refusal EventShopEnable gives false instead
                                           // of going by stale data.
                                           eventPackage.reset();
                                           if (Succeeded(reply)) RecvEventPackage(reply);
                                         }});
}

// The last window listed that has not ended is the one that counts. Without one the event shop is closed, and so are
// its badges.
void DataModelManager::RecvEventPackage(const RspGetEventPackageSchedule& reply) {
  for (const auto& window : reply.EventPackageScheduleData) {
    // The order of the list decides, not the dates: at time 15, windows ending at 10, 30 and 20
    // leave the one ending at 20.
    if (window->EndTime >= ServerNow()) eventPackage = *window;
  }
  if (!eventPackage) {
    if (isGameScene()) SetEventShopBadges(false);
    return;
  }

  // A window that is still to come sets a timer for its start and leaves the badges as they are.
  if (ServerNow() < eventPackage->StartTime) {
    UpdateInfo::AddTimeEvent(eventPackage->StartTime, this, [] { hooks::badges::EventShop(true); });
    return;
  }
  if (isGameScene()) SetEventShopBadges(true);
  UpdateInfo::AddTimeEvent(eventPackage->EndTime, this, [] { hooks::badges::EventShop(false); });
}

bool DataModelManager::EventEnable() const {
  const auto running = [](const auto& event) { return event->EndTime > ServerNow(); };
  // Every stored event must still be running: at time 30, events ending at 20 and 40 give false.
  // The test for an empty list is needed because all_of is true when there is nothing to check.
  return !Store().eventData.empty() && std::ranges::all_of(Store().eventData, running);
}

bool DataModelManager::EventShopEnable() const {
  // Both ends belong to the window. The clock is read on each call, so the answer changes with
  // time and needs no new reply.
  return eventPackage && eventPackage->StartTime <= ServerNow() && ServerNow() <= eventPackage->EndTime;
}

void DataModelManager::GameNotice() {
  AskOnly(ReqGameNoti{}, {this, [this](const RspGameNoti& reply) {
                            // Notices that were asked for take the same path as those the
                            // dispatcher's Notice hook delivers.
                            if (Succeeded(reply)) Notice(reply.GameNotiData);
                          }});
}

void DataModelManager::Notice(const Records<GameNotiData>& notices) {
  for (const auto& notice : notices) {
    if (notice->EndTime < ServerNow()) continue;
    // A notice that has begun but not ended is handed to the timer too, not opened from here.
    UpdateInfo::AddTimeEvent(notice->StartTime, this, [notice] { hooks::popups::GameNotice(*notice); });
  }
}
