/*
 * Puts a body skin, a weapon skin and a pose on the figure of its node. A node with a ranker place
 * reports itself to `RankingManager` on being enabled, which dresses it at once with what it holds
 * for that place.
 */
#include "boot/rankers/costume_player.h"

#include "boot/rankers/ranking_manager.h"
#include "engine/animation/figure.h"
#include "engine/templates/attributes.h"

namespace {

std::string SkinOf(eItemType item) {
  const std::string name = EnumName(item);
  return Figure::HasSkin(name) ? name : "";
}

}  // namespace

REGISTER_COMPONENT(COSTUME_PLAYER_Script);

void COSTUME_PLAYER_Script::Configure(const Attributes& attributes) {
  ranker_place_ = attributes.GetInt("ranker-place", ranker_place_);
}

void COSTUME_PLAYER_Script::OnEnable() {
  // Without the attribute the place stays -1, and the model does not register.
  if (ranker_place_ >= 0) RankingManager::Instance().SetModel(ranker_place_, this);
}

void COSTUME_PLAYER_Script::Costume_Skin_Settting(ANI_TYPE pose, eItemType body, eItemType weapon) const {
  Figure& figure = *Ref(node()->Get<Figure>());
  figure.SetSkin(SkinOf(body));
  figure.SetWeapon(SkinOf(weapon));
  figure.animator().Play(EnumName(pose));
}
