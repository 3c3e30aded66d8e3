// What the guild's screens tell a player who may not found or join a guild yet.
#pragma once

#include <string>

#include "base/date_time.h"

class Image;

// True once the guild's stage has been cleared; otherwise a toast says where it is.
bool GuildStageReached();
// The dialog of the whole hours and minutes that remain of the wait after leaving a guild.
void ShowRejoinWait(TimeSpan wait);
// The same for any text that takes the hours and the minutes, a part of a minute counting as one.
void ShowWait(const char* table, int key, TimeSpan wait);
// "Rank {0}" of a guild's rank; a guild that has none reads as rank 0.
std::string GuildRankOf(int rank);
// Gives a price's icon the diamond's own picture.
void ShowDiamondIcon(Image& icon);
