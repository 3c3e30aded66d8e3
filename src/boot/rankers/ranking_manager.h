#pragma once

#include <array>

#include "boot/rankers/costume_player.h"
#include "protocol/messages/records.h"

// Knows what the top three rankers look like, for the whole run, and dresses the models of whichever screen shows
// them: <figure component="COSTUME_PLAYER_Script" ranker-place="0"/>.
class RankingManager : public Tracked {
 public:
  static constexpr int RANK = 3;

  static RankingManager& Instance() { return RunLocal<RankingManager>(); }
  RankingManager();

  // Shows or hides the models.
  void SetEnable(bool enable);
  void SetModel(int place, COSTUME_PLAYER_Script* model);
  // In the pose of that place.
  void ShowTitle(const RankingData& ranker, int place);
  // The account's list, standing at ease.
  void UpdateRanker();

 private:
  struct Place {
    Ref<COSTUME_PLAYER_Script> costumeModel;
    ANI_TYPE pose = ANI_TYPE::IDLE;
    eItemType body = eItemType::IT_CostumeBase;
    eItemType weapon = eItemType::IT_WeaponCostumeBase;
  };

  void Dress(int place, const RankingData& ranker, ANI_TYPE pose);
  void Refresh(const Place& place) const;

  std::array<Place, RANK> places_;
  bool isEnable = false;
};
