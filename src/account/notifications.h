// What the store, the server clock and the models tell the parts of the account layer above them. The data-model hub
// answers every one, for the whole run, and hands each on to those that care; the lower part never calls up itself.
#pragma once

#include <cstdint>

#include "base/hook.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"

namespace account::notify {

// The server clock has been set on entering the game, or has begun a new day: the seasons end by it.
inline Hook<void()> ClockSet{"notify.ClockSet"};
// The account's day boundary has passed, or a refused day request has waited long enough: the new day is asked for,
// and the reply handed back to the clock with `entry`, the entry into the game that asks (see UpdateInfo::SettleDay).
inline Hook<void(int entry)> DayDue{"notify.DayDue"};
// The server has answered the request for the new day; `accepted` when the day has turned, and the store with it.
inline Hook<void(bool accepted)> DayTurned{"notify.DayTurned"};
// Time to ask for the player's own ranks again.
inline Hook<void()> RanksDue{"notify.RanksDue"};
// Rewards have been credited or items spent: the screens that show amounts look again.
inline Hook<void()> RewardsChanged{"notify.RewardsChanged"};
// A credit has brought an item for the bag.
inline Hook<void(const CommonItemData&)> ItemGained{"notify.ItemGained"};
// The main stage has switched between pushing on and repeating.
inline Hook<void()> BreakThroughSwitched{"notify.BreakThroughSwitched"};
// Guild medals have been paid; they count only in a guild.
inline Hook<void(int64_t medals)> GuildMedalsPaid{"notify.GuildMedalsPaid"};
// The player's guild has been read or founded: its research and its chat follow.
inline Hook<void()> GuildAdopted{"notify.GuildAdopted"};
// The player has left the guild, or been sent away from it.
inline Hook<void()> GuildLeft{"notify.GuildLeft"};
// The player has joined or left a guild, which rankings and arena opponents show.
inline Hook<void()> MembershipChanged{"notify.MembershipChanged"};
// The shop's goods have been renewed for the day: what waits for the stage reached is looked at again.
inline Hook<void()> GoodsRenewed{"notify.GoodsRenewed"};
// Changes made ahead of the server have been put back: the decks in play, and the bars that show them, follow the
// account back.
inline Hook<void(eKlvModeType mode)> DecksPutBack{"notify.DecksPutBack"};
// A profile image or frame has been mounted.
inline Hook<void(eEquipmentSlotType slot, eItemType item)> ProfileMounted{"notify.ProfileMounted"};

}  // namespace account::notify
