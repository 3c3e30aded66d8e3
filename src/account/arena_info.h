#pragma once

#include "protocol/messages/records.h"

inline namespace ServerCore {
struct RspGetArenaInfo;
}

namespace MVCData {

// The player's arena record.
struct ArenaInfo {
  ArenaInfo() = default;
  explicit ArenaInfo(const RspGetArenaInfo& reply);

  // Points beyond the table give its last tier.
  static eArenaTierType TierOf(int points);

  int AccumulateBattlePoint = 0;  // the season's points, which decide the tier
  bool bNeedReMatching = false;   // the opponents must be drawn again
  std::vector<ServerCore::CompanionDeck> CompanionDeck;
  std::vector<ServerCore::SkillDeck> SkillDeck;
  int SeasonNum = 0;
  int BattlePoint = 0;
  Records<ArenaBattlePointRewardData> BattlePointReward;
  int PrevSeasonNum = 0;
  int PrevAccumulateBattlePoint = 0;
  int PrevBattlePoint = 0;
  bool bPrevTierRewardReceived = false;
  DateTime EndTime;
  eArenaTierType curArenaTier{};
  eArenaTierType prevArenaTier{};
};

}  // namespace MVCData
