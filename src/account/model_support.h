// Shorthands that the sources of the data models share.
#pragma once

#include "account/hooks.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "foundation/localize.h"
#include "protocol/game_network.h"

namespace rules {
struct Paid;
}  // namespace rules

namespace account {

using ::Store;
using ::Tables;
inline NEW_GAME_NETWORK_Script& Game() { return NEW_GAME_NETWORK_Script::Instance(); }

inline DateTime ServerNow() { return UpdateInfo::ServerTime(); }
DateTime DeviceNow();

using ::BestMainStage;
inline bool Succeeded(const RspError& reply) { return reply.Error == ErrorCode::Success; }
// The handler of a request whose outcome changes nothing here; the dispatcher has logged it.
inline void IgnoreReply(const RspError&) {}

// A text of the localisation sheets.
struct TextKey {
  const char* sheet;
  int key;
};
inline constexpr TextKey kRequestFailed{"ERROR", 3};

void ShowToast(TextKey text);
// The notice popup, with one button.
void ShowDialog(TextKey text);
// Why another player's details cannot be shown.
void ShowPlayerInfoRefusal(ErrorCode code);

// Shows what a claim or a sweep paid. Guild medals go to the guild and show in the guild's reward popup.
void ShowPaid(const rules::Paid& paid);

// After the buffs or the costumes of the account have changed.
void RefreshBuffStats();
void RefreshCostumeStats();

// Reports of players and of chat lines share one wait. While it runs, this shows the time left and gives true.
bool ShowReportWait();
void StartReportWait();

// The record itself, or a blank one where the reply has none.
template <class Record>
std::shared_ptr<Record> OrBlank(const std::shared_ptr<Record>& record) {
  return record ? record : std::make_shared<Record>();
}

}  // namespace account
