#pragma once

#include "protocol/messages/records.h"

namespace MVCData {

// The player's arena record.
struct ArenaInfo {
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
