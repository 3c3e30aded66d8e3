#pragma once

#include "protocol/messages/records/social.h"
#include "stats/fighter_stats.h"

// The one opponent of the arena or the upgrade dungeon: another player's snapshot, or a row of the opponent table.
// Each build replaces the last completely.
class AI_Attribute_Script final : public stats::FighterStats {
 public:
  static AI_Attribute_Script& instance();

  void Get_PVP_AI(const ArenaPlayerInfoData& player);
  // An upgrade-dungeon opponent keeps its row's figures as they stand, and has no companions or pets.
  void Get_AI_IDX(bool upgrade_dungeon, int idx);

  const Records<SkillData>& ReturnSkillSet() const { return sSkillData; }
  Records<SkillData> ReturnPassiveSkills() const override { return sPassiveData; }
  const Records<CompanionData>& ReturnCompanionSet() const { return sCompanionData; }
  const PetDeck& ReturnPetData() const { return sPetDeck; }
  eItemType Return_BodyCostume() const;
  // The weapon itself where the plain weapon costume is worn; nothing where no weapon costume is recorded.
  eItemType Return_WeaponCostume() const;
  eVurAvuriEffectType Return_VurAvuriEffect() const override { return Vuravuri; }
  bool Return_VurAvuri_Available() const { return VurAvuriAble; }

  BigInteger Return_Final_HP() override;
  BigInteger Return_Final_DEF() const override;
  float Return_MoveSpeed(float buff_Num) const override;

  // A player's snapshot, not a table opponent.
  bool PVP_Type = true;
  // The row of an arena opponent from the table; otherwise 0.
  int Current_Idx = 0;

 private:
  bool DashIsNormalAttack(stats::Form) const override { return false; }
  void Reset(bool pvp_type);

  Records<SkillData> sSkillData;
  Records<SkillData> sPassiveData;
  Records<CompanionData> sCompanionData;
  PetDeck sPetDeck;
  eItemType BodyCostume{};
  eItemType WeaponCostume{};
  eItemType WeaponType{};
  eVurAvuriEffectType Vuravuri{};
  bool VurAvuriAble = false;
};
