/*
 * Keeps a pose, a body and a weapon for each top place, apart from the model that shows them.
 * Looks and models may come in either order: `Dress` stores the one, `SetModel` the other, and
 * both end in `Refresh`, which waits for a model to exist.
 */
#include "boot/rankers/ranking_manager.h"

#include <algorithm>

#include "account/hooks.h"
#include "account/store.h"
#include "engine/animation/figure.h"

namespace {

// Without a weapon costume the equipped weapon shows.
eItemType WeaponOf(const RankingData& ranker) {
  constexpr eItemType kBase = eItemType::IT_WeaponCostumeBase;
  // The base type and the zero value both mean that no costume is worn.
  if (ranker.WeaponCostumeType != kBase && ranker.WeaponCostumeType != eItemType{}) return ranker.WeaponCostumeType;
  return ranker.WeaponType != eItemType{} ? ranker.WeaponType : kBase;
}

}  // namespace

RankingManager::RankingManager() { account::hooks::boot::UpdateRanker.Bind(this, &RankingManager::UpdateRanker); }

void RankingManager::SetEnable(bool enable) {
  isEnable = enable;
  for (const Place& place : places_) Refresh(place);
}

void RankingManager::SetModel(int place, COSTUME_PLAYER_Script* model) {
  places_.at(place).costumeModel = model;
  Refresh(places_[place]);
}

void RankingManager::ShowTitle(const RankingData& ranker, int place) {
  Dress(place, ranker, EnumOffset(ANI_TYPE::RANK_1, place));
}

void RankingManager::UpdateRanker() {
  const auto& rankers = Server_Data_Info_Script::instance().sMainRankData;
  // A list shorter than three leaves the remaining places as they were.
  for (int i = 0; i < std::min<int>(RANK, std::ssize(rankers)); ++i) Dress(i, *rankers[i], ANI_TYPE::IDLE);
}

void RankingManager::Dress(int place, const RankingData& ranker, ANI_TYPE pose) {
  Place& dressed = places_.at(place);
  dressed.pose = pose;
  dressed.body = ranker.CostumeType;
  dressed.weapon = WeaponOf(ranker);
  Refresh(dressed);
}

void RankingManager::Refresh(const Place& place) const {
  if (!place.costumeModel) return;
  place.costumeModel->Costume_Skin_Settting(place.pose, place.body, place.weapon);
  // Set on each refresh, so a model that registers after `SetEnable` still follows it.
  place.costumeModel->node()->Get<Figure>()->SetEnabled(isEnable);
}
