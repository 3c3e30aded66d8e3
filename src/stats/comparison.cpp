/*
 * Rates a change of gear or pet by the combat power that the hero would have with it. The
 * constructor builds the source blocks once; each Compare_Phase copies them, replaces those of one
 * slot or of the pets, and has Compare_CombatData sum and rate the result. Auto_Compare and
 * Auto_Pet run this over what the account owns and pick the best.
 */
#include "stats/comparison.h"

#include "rules/decks.h"
#include "stats/core/combat_power.h"

namespace {

using stats::Source;

constexpr auto kFirstPet = static_cast<eItemType>(2001);
constexpr auto kLastPet = static_cast<eItemType>(2048);

// A mounted piece of equipment counts two of its abilities, and a candidate all three.
stats::SourceRules ComparisonRules(size_t equipment_abilities) {
  return {.dispatch = stats::Dispatch::Comparison,
          .arena_limits = false,
          .first_dungeon_preset = false,
          .options_apart = false,
          .amplifier_growth = false,
          .advert_removal = false,
          .every_pet_preset = true,
          .equipment_abilities = equipment_abilities,
          .upgrade_item_abilities = 3,
          .sets_per_pet = 1,
          .pet_set_abilities = 1,
          .ring_bonus_options = 4,
          .companion_bonus_options = stats::kAnyOptionCount,
          .left_out = {Source::RingSets, Source::ItemOptions, Source::HotTime, Source::GuildLevel,
                       Source::GuildResearchOptions}};
}

const stats::SourceRules kMountedRules = ComparisonRules(2);
const stats::SourceRules kCandidateRules = ComparisonRules(3);

// Moves each pet that is in the deck to its slot there; of two slots, the first counts.
void AlignWithDeck(std::vector<eItemType>& pets, const std::vector<eItemType>& deck) {
  // The pets must be distinct, IT_None aside: each swap then settles one more pet for good, so the
  // restarts end. With pets A, B, C and deck C, A, the first swap gives B, A, C and the second C,
  // A, B.
  for (int position = 0; position < CountOf(pets); ++position) {
    const auto slot = std::ranges::find(deck, pets[position]) - deck.begin();
    if (pets[position] == eItemType::IT_None || slot == position || !IsIndexOf(deck, slot) || !IsIndexOf(pets, slot))
      continue;
    std::swap(pets[position], pets[slot]);
    position = -1;
  }
}

}  // namespace

Compare_Script::Compare_Script(const stats::Situation& situation, const stats::Baseline& baseline,
                               const stats::Finals& hero)
    : situation_(situation),
      baseline_(baseline),
      hero_(hero),
      base_(stats::SourceBuilder(situation, kMountedRules).BuildAll()) {}

BigInteger Compare_Script::Compare_Phase(eItemType item, eItemGroupType group) const {
  stats::SourceBlocks blocks = base_;
  if (const eEquipmentSlotType slot = rules::SlotOfGroup(group); slot != eEquipmentSlotType::EST_None) {
    blocks[stats::SourceOf(slot)] = stats::SourceBuilder(situation_, kCandidateRules).BuildSlot(slot, item);
  }
  return Compare_CombatData(blocks);
}

BigInteger Compare_Script::Compare_Phase(eItemType pet) const {
  stats::SourceBlocks blocks = base_;
  // All pets are taken out, so the candidate is rated as if it were the only one; one not owned
  // gives the rating without pets.
  for (const Source source : {Source::Pets, Source::PetOptions, Source::PetSets}) blocks[source] = {};
  if (const auto owned = rules::FindItem(situation_.account.sPetData, pet)) {
    const stats::Sink sink{situation_.tables, blocks[Source::Pets], stats::Dispatch::Comparison};
    stats::AddDeckPet(sink, *owned);
    sink.Add(owned->OptionEffect);
  }
  return Compare_CombatData(blocks);
}

BigInteger Compare_Script::Compare_CombatData(const stats::SourceBlocks& blocks) const {
  using Rules = stats::FinalsRules;
  const Rules rules{Rules::Product::Double, Rules::Cooldown::DoubleProduct, stats::HeroReadableStats()};
  stats::Finals finals = stats::DeriveFinals(baseline_, stats::SumSources(baseline_, blocks), rules);
  for (const auto& companion : situation_.Companions()) {
    // The multipliers come from the hero_ given to the constructor, not from the finals derived
    // above, so a candidate changes just the attack speed bonus in this call.
    stats::SetCompanionStat(finals, baseline_, companion->Type,
                            {.attack_speed_bonus = finals.PLS_CompanionAttackspeed,
                             .attack_factor = 0,
                             .passive_attack_factor = 0,
                             .multipliers = hero_});
  }
  return stats::CombatPower(situation_, baseline_, finals, stats::Rating::Comparison);
}

eItemType Compare_Script::Auto_Compare(eItemGroupType group) const {
  const rules::Account& account = situation_.account;
  const eEquipmentSlotType slot = rules::SlotOfGroup(group);
  const eItemType mounted = account.Equipped(slot);
  eItemType best = mounted;
  // The mounted item takes the same route as the others, so that it is built with the candidates'
  // three abilities; base_ holds it with two.
  BigInteger best_rating = Compare_Phase(mounted, group);
  for (const auto& item : stats::IsRingSlot(slot) ? account.sRingData : account.sEquipmentData) {
    if (!stats::IsItemOfSlot(slot, item->ItemType)) continue;
    const BigInteger rating = Compare_Phase(item->ItemType, group);
    // A tie keeps the earlier choice: with 500 mounted, ratings of 500, 620 and 620 pick the first
    // 620. Into an empty slot the first fitting item goes whatever its rating.
    if (best != eItemType::IT_None && rating <= best_rating) continue;
    best = item->ItemType;
    best_rating = rating;
  }
  // IT_None means that nothing beats the mounted item, or that an empty slot has no item to fill
  // it.
  return best == mounted ? eItemType::IT_None : best;
}

std::vector<eItemType> Compare_Script::Auto_Pet() const {
  OrderedMap<eItemType, BigInteger> ratings;
  for (const auto& pet : situation_.account.sPetData) {
    if (pet->ItemType >= kFirstPet && pet->ItemType <= kLastPet && pet->Amount != 0)
      ratings[pet->ItemType] = Compare_Phase(pet->ItemType);
  }
  std::vector<eItemType> pets = ratings.Keys();
  std::ranges::stable_sort(pets, [&](eItemType a, eItemType b) { return ratings.at(a) > ratings.at(b); });
  // Keeps the best kDeckSlotCount pets or pads with IT_None. Cutting comes before aligning, which
  // then changes the order of the chosen pets and not the choice.
  pets.resize(kDeckSlotCount, eItemType::IT_None);
  AlignWithDeck(pets, rules::SelectedPetDeck(situation_.account).Slot);
  return pets;
}
