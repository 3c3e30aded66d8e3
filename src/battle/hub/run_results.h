#pragma once

namespace battle {

// Reports the run of the store's mode and stage to the server, brings the account's records and quests up to date
// without waiting for the answer, and starts the result's display. The two counts are the android dungeon's.
void OnResultCheck(bool result, int killcount, int killStreak);

// Whether a clear of the store's stage is to be marked as won with far less than the recommended power.
bool IsOverwhelming();

}  // namespace battle
