#pragma once

#include <gtest/gtest.h>

#include "server/guild/season.h"

namespace server {

// Every guild of the last season's ranking was settled once, on its medals of the season that ended at `end`.
inline void ExpectEachGuildSettledOnce(Store& store, DateTime end) {
  for (const GuildMedalRankingData& row : PreviousGuildRanking(store)) {
    const GuildStanding* standing = LastStanding(store, row.GuildId);
    ASSERT_NE(standing, nullptr) << row.GuildName;
    EXPECT_EQ(standing->season_end, end);
    EXPECT_EQ(standing->rank, row.Rank);
    int medals = 0;
    for (const auto& member : standing->members) medals += member->PrimePoint;
    EXPECT_EQ(medals, row.PrimePoint) << row.GuildName << " was settled once, on its medals of the season";
  }
}

}  // namespace server
