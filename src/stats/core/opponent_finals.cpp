/*
 * Builds the final combat figures of three kinds of opponent. A real arena player is summed piece
 * by piece: growth, gear, skills, pets, relics and companions all go through one sink into a copy
 * of the baseline, and only the finished sum is turned into finals. Table opponents start from the
 * preset block of their row instead, with the passives of the loadout on top. The arena computer
 * then takes the same derivation as a player, while the upgrade dungeon opponent reads its main
 * figures straight from the row. Companion figures come last, since they need the finals or the
 * passives' attack bonus.
 */
#include "stats/core/opponent_finals.h"

#include "rules/record_search.h"
#include "stats/core/fixed_point.h"
#include "stats/core/resistances.h"
#include "stats/core/source_builder.h"

namespace stats {
namespace {

using enum eEffectType;
using enum eEquipmentSlotType;

// Both rule sets below add to this one, so a stat put here becomes readable for players and table
// opponents alike.
const StatSet kBothKindsReport{{ET_CompanionCriticalChance, ET_LeaderCompanionAttackSppedIncrease},
                               {ET_AllStatesResistance, ET_SwiftResistance},
                               {ET_VurAvuriDuration, ET_VurAvuriHpRecovery}};
const FinalsRules kArenaPlayerRules{FinalsRules::Product::Single, FinalsRules::Cooldown::SingleProduct,
                                    kBothKindsReport + StatSet{{ET_AssaultDamage, ET_DefenseAmplifyx17},
                                                               ET_CompanionAttackPowerIncrease,
                                                               ET_CompanionAttackSppedIncrease}};
// UpgradeDungeonFinals borrows only the readable set from here and never derives, so a change of
// product or cooldown reaches the arena computer alone.
const FinalsRules kTableRules{FinalsRules::Product::FixedPoint, FinalsRules::Cooldown::None,
                              kBothKindsReport + StatSet{ET_AssaultDamage,
                                                         ET_Accuracy,
                                                         ET_ArmorPiercing,
                                                         ET_CriticalChance,
                                                         ET_SuperCriticalChance,
                                                         ET_SkillAttackPowerIncrease,
                                                         {ET_AttackSpeed, ET_MoveSpeed},
                                                         ET_Dodge}};

// The options themselves always count; the count passed in only decides the bonus. Callers ask for
// 4 on equipment and rings, 3 on pets, and kAnyOptionCount on costumes and upgrade items.
void AddOptions(const Sink& sink, OptionOwner kind, const EquipItemData& item, size_t required_for_bonus) {
  sink.Add(item.OptionEffect);
  if (HasTopOptions(item.OptionEffect, required_for_bonus)) AddOptionBonus(sink, kind, item.ItemType);
}

// The amplifier upgrades do not count for an opponent.
void AddGrowth(const Sink& sink, const ArenaPlayerInfoData& player) {
  for (const auto& [stat, level] : player.Growth) {
    // The cut relies on enum order: each stat from ET_AttackPowerAmplifyx1 onward is dropped. A
    // level without a table value adds 0, and the loop goes on.
    if (stat < ET_AttackPowerAmplifyx1) sink.Add(stat, GoldGrowthValue(sink.tables, stat, level).value_or(0));
  }
  for (const auto& [stat, points] : player.CharacterStatus) sink.Add(stat, StatPointValue(sink.tables, stat, points));
}

// A ring needs four options for its bonus here, and a set its exact row.
void Get_PVP_EquipData(const Sink& sink, const ArenaPlayerInfoData& player) {
  // Keyed by slot, so a slot brings at most one ring to the sets. The pointers are borrowed from
  // the player's items, which must stay alive until AddRingSets has run.
  OrderedMap<eEquipmentSlotType, const EquipItemData*> rings;
  for (const auto& slot : player.EquipSlotData) {
    const auto item = rules::FindItem(player.EquipItem, slot->ItemType);
    if (!item || slot->ItemType == eItemType::IT_None) continue;
    // A range test on the enum, so a new slot type placed between EST_Weapon and EST_Goggles would
    // be treated as equipment.
    if (slot->SlotType >= EST_Weapon && slot->SlotType <= EST_Goggles) {
      AddMountedEquipment(sink, *item, 3);
      AddOwnedEquipment(sink, *item);
      AddOptions(sink, OptionOwner::Equipment, *item, 4);
    } else if (IsRingSlot(slot->SlotType)) {
      AddMountedRing(sink, *item);
      AddOwnedRing(sink, *item);
      AddOptions(sink, OptionOwner::Ring, *item, 4);
      // A later record of the slot replaces its set entry, at the end, only with a ring that may join a set.
      if (item->Grade >= kLeastSetGrade) {
        // Only the set entry is replaced; the effects of the earlier ring were already added and
        // stay in the sum. With records for slots A, B and A again, the sets see the rings in the
        // order B, A.
        rings.erase(slot->SlotType);
        rings[slot->SlotType] = item.get();
      }
    } else if (slot->SlotType == EST_Costume || slot->SlotType == EST_WeaponCostume) {
      AddOwnedCostume(sink, *item);
      AddOptions(sink, OptionOwner::Costume, *item, kAnyOptionCount);
    } else if (slot->SlotType == EST_UpgradeDungeonItem) {
      AddMountedUpgradeItem(sink, *item, 4);
      AddOptions(sink, OptionOwner::UpgradeItem, *item, kAnyOptionCount);
    }
  }
  // Has to wait for the end of the loop, because the size of a set is known only once all ring
  // slots are in.
  AddRingSets(sink, rings.Values(), false);
}

void AddPassives(const Sink& sink, const Records<SkillData>& passives) {
  for (const auto& skill : passives) {
    const cRozuVuvSkill_Passive* row = PassiveRow(sink.tables, *skill);
    if (!row) continue;
    AddPassiveEffects(sink, *row);
    // The owned effect counts for each passive with a row, even one whose main effects
    // AddPassiveEffects leaves to the battle.
    sink.Add(row->OwnedEffect, row->OwnedEffectValue);
  }
}

void AddPets(const Sink& sink, const Records<EquipItemData>& deck) {
  std::vector<const EquipItemData*> pets;
  for (const auto& pet : deck) {
    // The order matters: an empty place never reaches AddDeckPet, and a pet without a grade row
    // gives neither options nor a set member.
    if (pet->ItemType == eItemType::IT_None || !AddDeckPet(sink, *pet)) continue;
    AddOptions(sink, OptionOwner::Pet, *pet, 3);
    pets.push_back(pet.get());
  }
  // SIZE_MAX puts no practical limit on how many sets one pet may count toward.
  AddPetSets(sink, pets, SIZE_MAX, 2);
}

void AddRelics(const Sink& sink, const Table<cRelicLevelup>& table, const OrderedMap<eEffectType, int>& levels) {
  for (const auto& [stat, level] : levels) {
    sink.Add(stat, table.FindOrDefault(&cRelicLevelup::EffectType, stat, &cRelicLevelup::RelicLv, level).AbilityValue);
  }
}

void GetCompanionData(const Sink& sink, const CompanionData& companion) {
  if (!IsCompanion(companion.Type) || companion.Level < 1) return;
  // The level effects are in the sum before the promotion is looked up, so a missing promotion row
  // keeps them and drops only the options and their bonus. A missing level row stops before the
  // promotion is tried.
  if (!AddCompanionLevel(sink, companion) || !AddCompanionPromotion(sink, companion)) return;
  sink.Add(companion.OptionEffect);
  if (HasTopOptions(companion.OptionEffect, 4)) AddOptionBonus(sink, companion.Type);
}

// The row's presets and its passives.
StatusData_Class PresetBlock(const DataTables& tables, const Baseline& baseline, const cAIPlayer& row,
                             const cEquipment& loadout) {
  // The row's attack speed is an increase, so the base speed has to come from the baseline.
  // Turning the big integers into floats can lose digits, which is why exact figures are better
  // read from the row itself.
  const EffectValue presets[] = {
      {ET_CriticalDamageIncrease, row.BST_FinalCriticalDamage},
      {ET_SuperCriticalDamageIncrease, row.BST_FinalSuperCriticalDamage},
      {ET_CriticalChance, row.BST_CriticalChance},
      {ET_SuperCriticalChance, row.BST_SuperCriticalChance},
      {ET_AttackPower, row.BST_FinalDamage_BigInteger().ToFloat()},
      {ET_Defense, row.BST_FinalDefense_BigInteger().ToFloat()},
      {ET_HitPoint, row.BST_FinalHitPoint_BigInteger().ToFloat()},
      {ET_AssaultDamage, row.BST_AssaultDamage},
      {ET_Accuracy, row.BST_Accuracy},
      {ET_ArmorPiercing, row.BST_ArmorPiercing},
      {ET_AttackSpeed, baseline.BaseState[ET_AttackSpeed]},
      {ET_AttackSpeedIncrease, row.BST_AttackSpeed},
      {ET_MoveSpeed, row.BST_MoveSpeed},
      {ET_Dodge, row.BST_Dodge},
      {ET_SkillAttackPowerIncrease, row.BST_SkillAttackPowerIncrease},
      {ET_VurAvuriDuration, row.BST_VurAvuriDuration},
      {ET_VurAvuriHpRecovery, row.BST_VurAvuriHpRecovery},
      {ET_VurAvuriAttackPowerIncrease, row.BST_VurAvuriAttackPowerIncrease},
      {ET_CompanionAttackSppedIncrease, row.BST_CompanionAttackSppedIncrease},
      {ET_CompanionAttackPowerIncrease, row.BST_CompanionAttackPowerIncrease},
      {ET_CompanionSkillAttackPowerIncrease, row.BST_CompanionSkillAttackPowerIncrease},
  };
  StatusData_Class block;
  const Sink sink{tables, block, Dispatch::TableOpponent};
  sink.Add(presets);
  // Values are placed by position: the first goes to ET_AllStatesResistance, the third two enum
  // steps later. ResistancesOf must therefore yield them in enum order.
  for (int step = 0; const float resistance : ResistancesOf(row))
    sink.Add(EnumOffset(ET_AllStatesResistance, step++), resistance);
  AddPassives(sink, PassivesOf(tables, loadout));
  return block;
}

CompanionFinals SetCompanionData(const cAIPlayer& row, const OpponentCompanionStats& slot,
                                 float passive_attack_factor) {
  // A zero speed factor in the row means no change, as multiplying by it would stop the companion:
  // a slot speed of 1.5 stays 1.5 with factor 0 and becomes 3 with factor 2. The passive factor
  // joins the additional damage only, so 0.5 and 0.2 scale it by 0.7 while the plain damage uses
  // 0.5. AttackSpeed is left for the caller to fill.
  CompanionFinals companion{
      .AttackPower = slot.AttackPower,
      .AttackSpeedIncrease = row.BST_CompanionAttackSppedIncrease == 0
                                 ? slot.AttackSpeed
                                 : slot.AttackSpeed * row.BST_CompanionAttackSppedIncrease,
      .CriRate = slot.CriticalChance + row.BST_CompanionCriticalChance,
      .CriPower = slot.CriticalDamageIncrease + row.BST_CompanionCriticalDamageIncrease,
      .SuperCriRate = slot.SuperCriticalChance + row.BST_CompanionSuperCriticalChance,
      .SuperCriPower = slot.SuperCriticalDamageIncrease + row.BST_CompanionSuperCriticalDamageIncrease,
      .FinalDamage = Multiply_Solution(slot.AttackPower, row.BST_CompanionAttackPowerIncrease),
      .FinalAddDamage =
          Multiply_Solution(slot.AttackPower, row.BST_CompanionAttackPowerIncrease + passive_attack_factor)};
  // Skill damage builds on the damage just computed, so these two steps must follow the
  // initializer.
  companion.FinalSkillDamage = Multiply_Solution(companion.FinalDamage, row.BST_CompanionSkillAttackPowerIncrease);
  companion.FinalSkillAddDamage =
      Multiply_Solution(companion.FinalAddDamage, row.BST_CompanionSkillAttackPowerIncrease);
  return companion;
}

}  // namespace

Finals ArenaPlayerFinals(const DataTables& tables, const Baseline& baseline, const ArenaPlayerInfoData& player) {
  StatusData_Class sum = baseline.BaseState;
  // The baseline's own value of this stat must not carry over to the opponent; the copy keeps the
  // shared baseline unchanged.
  sum.Set(ET_AdATKIncrease, 0);
  const Sink sink{tables, sum, Dispatch::ArenaPlayer};
  AddGrowth(sink, player);
  Get_PVP_EquipData(sink, player);
  for (const auto& skill : player.SkillDeck) AddOwnedActiveSkill(sink, *skill);
  AddPassives(sink, player.PassiveSkill);
  AddPets(sink, player.PetDeck);
  AddRelics(sink, tables.Relic_DataTable.RelicLevelup, player.Relic);
  AddRelics(sink, tables.Relic_DataTable.AntiquityRelicLevelup, player.AntiquityRelic);
  for (const auto& [crystal, level] : player.VurAvuri) AddCrystal(sink, crystal, level);
  for (const auto& companion : player.CompanionDeck) GetCompanionData(sink, *companion);

  // Nothing may be added to the sum for the finals after this point, since they are derived from
  // it once.
  Finals finals = DeriveFinals(baseline, sum, kArenaPlayerRules);
  const CompanionRules companions{
      .attack_speed_bonus = sum[ET_CompanionAttackSppedIncrease] + sum[ET_LeaderCompanionAttackSppedIncrease],
      .attack_factor = sum[ET_CompanionAttackPowerIncrease],
      .passive_attack_factor = CompanionAttackBonus(tables, player.PassiveSkill),
      .multipliers = finals};
  // Runs over the whole deck, including companions that GetCompanionData skipped.
  for (const auto& companion : player.CompanionDeck) SetCompanionStat(finals, baseline, companion->Type, companions);
  return finals;
}

Records<SkillData> PassivesOf(const DataTables& tables, const cEquipment& loadout) {
  Records<SkillData> passives;
  for (const OpponentSkill& slot : loadout.PassiveSkillSlot) {
    const SkillData skill{slot.Skill, slot.Level};
    // Gives loadout slots the same record form as a player's passives, so AddPassives and
    // CompanionAttackBonus serve both.
    if (PassiveRow(tables, skill)) passives.push_back(std::make_shared<SkillData>(skill));
  }
  return passives;
}

Finals ArenaComputerFinals(const DataTables& tables, const Baseline& baseline, const cAIPlayer& row,
                           const cEquipment& loadout) {
  Finals finals = DeriveFinals(baseline, PresetBlock(tables, baseline, row, loadout), kTableRules);
  const float passive_attack_factor = CompanionAttackBonus(tables, PassivesOf(tables, loadout));
  // The index ties a loadout slot to its stats in the row, so an empty slot is passed over without
  // shifting the later ones.
  for (size_t slot = 0; slot < loadout.CompanionSlot.size(); ++slot) {
    const eCompanionType type = loadout.CompanionSlot[slot].Type;
    if (!IsCompanion(type)) continue;
    // Stored by type, not by slot: if two slots hold the same type, the later one overwrites the
    // earlier.
    CompanionFinals& companion = finals.companions[ToInt(type)] =
        SetCompanionData(row, row.BST_Companion[slot], passive_attack_factor);
    companion.AttackSpeed = baseline.BaseState[EffectOf(type, CompanionStat::AttackSpeed)];
  }
  return finals;
}

// Its resistances have no caps.
Finals UpgradeDungeonFinals(const DataTables& tables, const Baseline& baseline, const cAIPlayer& row,
                            const cEquipment& loadout) {
  // These figures skip DeriveFinals and keep the full precision of the row.
  Finals finals{.PLS_StatusData = PresetBlock(tables, baseline, row, loadout),
                .readable = kTableRules.readable,
                .PLS_FinalDamage = row.BST_FinalDamage_BigInteger(),
                .PLS_FinalHitPoint = row.BST_FinalHitPoint_BigInteger(),
                .PLS_FinalDefense = row.BST_FinalDefense_BigInteger()};
  StatusData_Class& block = finals.PLS_StatusData;
  // The caps table supplies only the number of steps here. The all-states value goes to each
  // single resistance from ET_StunResistance on, so those must stay consecutive in the enum and
  // match the table in number.
  for (int step = 0; step < CountOf(kResistanceCaps); ++step) {
    block.GetEffectTypeValue(EnumOffset(ET_StunResistance, step), row.BST_AllStatesResistance, Dispatch::TableOpponent);
  }
  finals.PLS_VurAvuriDamage = Multiply_Solution(finals.PLS_FinalDamage, block[ET_VurAvuriAttackPowerIncrease]);
  return finals;
}

}  // namespace stats
