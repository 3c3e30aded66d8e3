#pragma once

#include "base/ref.h"
#include "stats/core/source_builder.h"
#include "stats/fighter_stats.h"

// The player's hero: one stat block for each source of power in the account store, and the finals they sum to.
//
// After a change to the account, rebuild the source concerned and call SetPLSData. All_Status_Set is for the moments
// when anything may have changed. The records and the mode are the store's own.
class New_Attribute_Script final : public stats::FighterStats, public Tracked {
 public:
  using Source = stats::Source;

  // It answers the account layer's stat hooks, so it must have been asked for before the game is entered.
  static New_Attribute_Script& instance();
  New_Attribute_Script();

  void All_Status_Set();
  // Sums the blocks as they stand, and ends with SetCombatData.
  void SetPLSData();
  // Rates the hero with the present decks, and shows any change.
  void SetCombatData();
  // For development builds, whose tables may be shorter than the account: lowers levels to the last rows.
  void Devel_Dataset();

  // Each of these rebuilds the blocks of one source.
  void GetStatGrowthData() { Rebuild({Source::GoldGrowth}); }
  void GetCharacterStatusData() { Rebuild({Source::StatPoints}); }
  // An equipment piece or a ring, with its options.
  void Get_SlotData(eEquipmentSlotType slot) { Rebuild({stats::SourceOf(slot), Source::ItemOptions}); }
  void Get_RingSet_Effect_Data() { Rebuild({Source::RingSets}); }
  void Get_UpgradeItemData() { Rebuild({Source::UpgradeItem, Source::ItemOptions}); }
  void Get_EquipmentPossession() { Rebuild({Source::EquipmentPossession}); }
  void Get_RingPossession() { Rebuild({Source::RingPossession}); }
  void Get_CostumePossession() { Rebuild({Source::CostumePossession}); }
  void GetActiveData() { Rebuild({Source::SkillPossession}); }
  void GetPassiveData() { Rebuild({Source::Passives}); }
  void GetCompanionData() { Rebuild({Source::CompanionLevels, Source::CompanionPossession}); }
  void GetCompanionSetting() { Rebuild({Source::CompanionPromotions, Source::CompanionOptions}); }
  void GetPetDeckSetting() { Rebuild({Source::Pets, Source::PetOptions}); }
  void Get_PetSet_Data() { Rebuild({Source::PetSets}); }
  void GetBuffData() { Rebuild({Source::Buffs}); }
  void Get_Crystal_Data(eCrystalType crystal) { Rebuild({stats::SourceOf(crystal)}); }
  void GetRelicData() { Rebuild({Source::Relics}); }
  void GetAntiquityRelicData() { Rebuild({Source::AntiquityRelics}); }
  void Get_TechResearchData() { Rebuild({Source::TechResearch}); }
  void Get_GuildEffectData() { Rebuild({Source::GuildLevel}); }
  void Get_GuildResearchData() { Rebuild({Source::GuildResearch}); }
  void Get_GuildReaserchOptionSlotData() { Rebuild({Source::GuildResearchOptions}); }
  void Get_ArenaData() { Rebuild({Source::ArenaTiers}); }
  // The options of the mounted items and of every costume, summed afresh so that none can count twice.
  void Add_OptionData() { Rebuild({Source::ItemOptions}); }
  void Get_OptionPossesionData();
  void GetHotTimeBuffData();
  // Follows the daily windows of the hot times, but only while one of them applied at the last look.
  void Check_Hottime();

  // What owning a family of things gives, for the stats that the screens list.
  float Return_EquipPossesion_Attribute(eEffectType effect) const;
  float Return_RingPossesion_Attribute(eEffectType effect) const { return Possession(Source::RingPossession, effect); }
  float Return_CompanionPossesion_Attribute(eEffectType effect) const {
    return Possession(Source::CompanionPossession, effect);
  }

  // Whether an owner's options earn its option bonus.
  bool Return_OptionPossesion_Possiblity(eItemType item) const { return option_flags_.items.ValueOr(item); }
  bool Return_OptionPossesion_Possiblity(eCompanionType type) const { return option_flags_.companions.ValueOr(type); }

  // What is mounted, and the decks of the present mode.
  eItemType Equipped(eEquipmentSlotType slot) const;
  eItemType Return_EquipedItem(eItemGroupType group) const;
  void Set_Current_EquipSlotData(eEquipmentSlotType slot, eItemType item);
  Records<SkillData> ReturnCurrentModeSkillSet() const { return situation().Skills(); }
  Records<CompanionData> ReturnCurrentModeCompanionSet() const { return situation().Companions(); }
  bool Check_Petdeck(eItemType pet) const;

  // The owned item that would give the most combat power in the group's slot; IT_None if that is the mounted one.
  eItemType Auto_Equip(eItemGroupType group) const;
  // The five best pets, those already in the deck keeping their slots.
  std::vector<eItemType> Auto_Pet() const;

  // Badges: whether the player can improve something now.
  bool Equipment_Dot_Check() const;
  bool Return_InhandItemCheck(eItemGroupType group) const;
  bool Return_Merge_Available() const;
  bool Return_Merge_Available(eItemGroupType group) const;
  bool Companion_Dot_Check() const;
  bool Companion_Acquire_Check() const;
  bool Companion_Upgrade_Check() const;
  bool Companion_SkillUp_Check() const;
  bool Companion_Gradeup_Check() const;
  bool Pristine_Check() const;
  bool Vov_Dot_Check(eCrystalType crystal) const;
  bool Vov_Upgrade_available() const;

  BigInteger Return_Final_HP() override;
  BigInteger Return_Final_DEF() const override;
  eVurAvuriEffectType Return_VurAvuriEffect() const override;
  Records<SkillData> ReturnPassiveSkills() const override;

  stats::Situation situation() const;
  const stats::Baseline& baseline() const { return baseline_; }

  BigInteger PLS_CombatPower;
  // The value last shown.
  BigInteger PLS_PreviousCombatPower;
  // False until the first rebuild after entering the game is done. Leaving the account clears it.
  bool Ready = false;
  // The arena correction that the last Return_Final_HP chose.
  int CorrectionIDX = 1;
  bool Hottime_Buffed = false;
  // No hot time applied at the last look.
  bool Hottime_Over = false;

 private:
  bool DashIsNormalAttack(stats::Form form) const override { return form == stats::Form::Normal; }
  stats::SourceBuilder builder() const { return {situation(), rules_}; }
  void Rebuild(std::initializer_list<Source> sources);
  float Possession(Source source, eEffectType effect) const;

  const stats::SourceRules rules_;
  stats::SourceBlocks blocks_;
  stats::OptionBonusFlags option_flags_;
};
