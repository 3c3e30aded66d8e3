/*
 * Turns an account at one moment into stat blocks, one for each source of stats. Build and
 * BuildAll wrap a block in a sink and pass it to Fill, which routes the source to a helper; the
 * helper picks the records that count, looks up their table rows and adds to the sink. The mode
 * and the rules decide which records those are: the arena mostly narrows them to what is mounted
 * or in a deck. The item and companion lists hold borrowed pointers, so the account, the tables
 * and the rules must outlive the builder.
 */
#include "stats/core/source_builder.h"

#include "foundation/debug.h"
#include "rules/buffs.h"
#include "rules/decks.h"

namespace stats {
namespace {

using enum eEffectType;
using enum eEquipmentSlotType;

constexpr std::array kEquipmentSlots = {EST_Weapon, EST_Vest, EST_Goggles, EST_Glove};
constexpr std::array kRingSlots = {EST_VovRing, EST_BlueRing, EST_GreenRing, EST_PurpleRing, EST_BrownRing};
// The worn rings that the arena counts as owned, in the order of their addition.
constexpr std::array kArenaOwnedRingSlots = {EST_VovRing, EST_BlueRing, EST_BrownRing, EST_PurpleRing, EST_GreenRing};
constexpr std::array kCostumeSlots = {EST_Costume, EST_WeaponCostume};
// In the arena only the body costume is judged for the option bonus, while kCostumeSlots lets both
// costumes count as owned there. Outside the arena neither list matters to Possessed, which then
// takes every owned costume.
constexpr std::array kBodyCostumeSlot = {EST_Costume};
constexpr std::array kUpgradeItemSlot = {EST_UpgradeDungeonItem};

// The stats under which the account keeps the levels of its relics, in the order of their items.
constexpr std::array kRelicKeys = {ET_AttackPowerAmplifyx1,
                                   ET_HitPointAmplifyx1,
                                   ET_GoldDropIncrease,
                                   ET_ExpDropIncrease,
                                   ET_GrowthStoneDropIncrease,
                                   ET_ItemDropIncrease,
                                   ET_AttackSpeedIncrease,
                                   ET_MoveSpeedIncrease,
                                   ET_SkillBookDropIncrease,
                                   ET_CriticalChance,
                                   ET_ArmorPiercing,
                                   ET_CriticalDamageIncrease,
                                   ET_AttackPowerAmplifyx9,
                                   ET_Accuracy,
                                   ET_SkillAttackPowerIncrease,
                                   ET_CompanionSkillAttackPowerIncrease};
// FillRelics walks a key list with an item number that rises by one a step, so a key's position
// names its relic: the fifth key here goes with IT_Antiquity_Relic_Normal_2 plus 4. Inserting or
// swapping keys would pair them with other relics' rows. Both lists need the same length, since
// one conditional expression picks between them.
constexpr std::array kAntiquityRelicKeys = {ET_AttackPowerAmplifyx9,
                                            ET_GoldDropIncrease,
                                            ET_ExpDropIncrease,
                                            ET_GrowthStoneDropIncrease,
                                            ET_AccessoryDropIncrease,
                                            ET_VovMineSweepRewardIncrease,
                                            ET_PetDungeonSweepRewardIncrease,
                                            ET_ResearchCenterDungeonSweepRewardIncrease,
                                            ET_UnjuHeavyIndustryDungeonSweepRewardIncrease,
                                            ET_CriticalDamageIncrease,
                                            ET_ArmorPiercing,
                                            ET_SuperCriticalDamageIncrease,
                                            ET_AttackPowerAmplifyx16,
                                            ET_Accuracy,
                                            ET_FinalSkillDamageIncrease,
                                            ET_CompanionFinalSkillDamageIncrease};

// FillBuffs reads this list twice: to add these buffs during advert removal, and to skip the owned
// ones afterwards. A buff in only one of the two steps would count twice or not at all.
constexpr std::array kAdvertBuffs = {eItemType::IT_AdBuff01_EXP, eItemType::IT_AdBuff02_Gold,
                                     eItemType::IT_AdBuff03_ATKSpeed, eItemType::IT_AdBuff04_ATKPower};
constexpr int kAdvertRemovalBuffLevel = 10;

// An item's place in the range of an equipment or ring slot, from 1.
int NumberInSlot(eEquipmentSlotType slot, eItemType item) {
  // The entry at index 0 belongs to the slot numbered 1. For that slot item 1005 gets 5, item 1000
  // gets 0 and item 1305 gets 305, so a caller has to check both ends of the range.
  constexpr int kRangeStarts[] = {1000, 1300, 1100, 1200, 1500, 1600, 1700, 1800, 1900};
  // A slot without an entry gets 0, which IsItemOfSlot rejects, so no item belongs to it.
  return IsIndexOf(kRangeStarts, ToInt(slot) - 1) ? ToInt(item) - kRangeStarts[ToInt(slot) - 1] : 0;
}

// The pointers are borrowed: they hold only while the records stay in the account.
template <class Record>
std::vector<const Record*> PointersTo(const Records<Record>& records) {
  std::vector<const Record*> pointers;
  for (const auto& record : records) pointers.push_back(record.get());
  return pointers;
}

}  // namespace

// This test is wider than the one for wearing: place 42 belongs to its slot, yet WearableItem
// refuses it.
bool IsItemOfSlot(eEquipmentSlotType slot, eItemType item) {
  return NumberInSlot(slot, item) >= 1 && NumberInSlot(slot, item) <= 44;
}

const EquipItemData* WearableItem(const rules::Account& account, eEquipmentSlotType slot, eItemType item) {
  // Upgrade-dungeon items and costumes have lists of their own and no numbered places, so they
  // must return before the range check below.
  if (slot == EST_UpgradeDungeonItem) return rules::FindItem(account.sUpgradeDungeonItemData, item).get();
  if (slot == EST_Costume || slot == EST_WeaponCostume) return rules::FindItem(account.sCostumeData, item).get();
  // The limit is checked before ownership: in a ring range that starts at 1500, item 1532 is
  // looked up, while 1533 gives null even if the account owns it.
  if (!IsItemOfSlot(slot, item) || NumberInSlot(slot, item) > (IsRingSlot(slot) ? 32 : 40)) return nullptr;
  return rules::FindItem(IsRingSlot(slot) ? account.sRingData : account.sEquipmentData, item).get();
}

// Both end days count in full, since the times of day are dropped before comparing.
bool CoversDate(const HotTimeScheduleData& schedule, DateTime now) {
  return schedule.StartTime.Date() <= now.Date() && now.Date() <= schedule.EndTime.Date();
}

// Both ends are excluded: a window from 12:00 to 14:00 does not cover 12:00 sharp. The comparison
// knows no dates, so the window applies afresh on each day that CoversDate and the weekday allow.
bool CoversTimeOfDay(const HotTimeScheduleData& schedule, DateTime now) {
  return schedule.ApplyStartTime < now.TimeOfDay() && now.TimeOfDay() < schedule.ApplyEndTime;
}

bool IsHotTime(const HotTimeScheduleData& schedule, DateTime now) {
  // Bit n of the mask stands for the weekday numbered n. A mask of 5, binary 101, covers days 0
  // and 2. The shift binds tighter than the &, so the mask is shifted first and then cut to one
  // bit.
  const bool on_weekday = (schedule.DayOfWeek >> ToInt(now.DayOfWeek()) & 1) != 0;
  return on_weekday && CoversDate(schedule, now) && CoversTimeOfDay(schedule, now);
}

Records<SkillData> Situation::Skills() const {
  // The arena decks come with the situation; for other modes the account's own selection is used.
  return rules::SkillsOf(account,
                         mode == eKlvModeType::KMT_Arena ? arena_skills : rules::SelectedSkillDeck(account, mode));
}

Records<CompanionData> Situation::Companions() const {
  return rules::CompanionsOf(
      account, mode == eKlvModeType::KMT_Arena ? arena_companions : rules::SelectedCompanionDeck(account, mode));
}

// Slots that are empty or hold something unwearable are skipped, so the result can be shorter than
// `slots` and an index in it does not tell the slot.
SourceBuilder::Items SourceBuilder::Mounted(std::span<const eEquipmentSlotType> slots) const {
  Items items;
  for (const eEquipmentSlotType slot : slots) {
    if (const auto* item = WearableItem(situation_.account, slot, situation_.account.Equipped(slot)))
      items.push_back(item);
  }
  return items;
}

SourceBuilder::Items SourceBuilder::Possessed(const Records<EquipItemData>& owned,
                                              std::span<const eEquipmentSlotType> slots) const {
  // The choice hangs on InArena, not on the mode alone: with arena_limits off, an arena situation
  // still counts everything owned.
  return InArena() ? Mounted(slots) : PointersTo(owned);
}

SourceBuilder::Items SourceBuilder::DeckPets() const {
  const PlayerData& player = *situation_.account.sPlayerData;
  // An index outside the presets is only logged. No preset then matches it below, so the deck
  // comes out empty unless every_pet_preset is set. An account without presets is not an error.
  if (!player.PetDeck.empty() && !IsIndexOf(player.PetDeck, player.PetDeckIdx)) {
    Debug::LogErrorFormat("GetPetDeckData Error :no preset {0}", player.PetDeckIdx);
  }
  Items pets;
  for (int preset = 0; preset < CountOf(player.PetDeck); ++preset) {
    // With every_pet_preset the presets are joined without removing duplicates: a pet placed in
    // two of them is listed twice.
    if (preset != player.PetDeckIdx && !rules_.every_pet_preset) continue;
    for (const eItemType type : player.PetDeck[preset].Slot) {
      if (const auto pet = rules::FindItem(situation_.account.sPetData, type)) pets.push_back(pet.get());
    }
  }
  return pets;
}

SourceBuilder::Companions SourceBuilder::DeckCompanions() const {
  const rules::Account& account = situation_.account;
  CompanionDeck deck = rules::SelectedCompanionDeck(account, situation_.mode);
  // This asks for the mode itself rather than InArena, so the arena deck is used even when
  // arena_limits is off. In a dungeon the selected deck stays as the fallback when the account has
  // no record of the dungeon or the record has no presets.
  if (situation_.mode == eKlvModeType::KMT_Arena) {
    deck = situation_.arena_companions;
  } else if (situation_.mode != eKlvModeType::KMT_MainMode && rules_.first_dungeon_preset) {
    const auto dungeon = account.FindDungeon(situation_.mode);
    if (dungeon && !dungeon->CompanionDeck.empty()) deck = dungeon->CompanionDeck.front();
  }
  Companions companions;
  for (const eCompanionType type : deck.Slot) {
    if (const auto companion = account.FindCompanion(type)) companions.push_back(companion.get());
  }
  return companions;
}

SourceBuilder::Companions SourceBuilder::PossessedCompanions() const {
  Companions companions = InArena() ? DeckCompanions() : PointersTo(situation_.account.sCompanionData);
  // Records whose type is no companion are dropped here, in the arena as well, so the level,
  // possession and option bonus code never meets them. DeckCompanions itself does not filter.
  std::erase_if(companions, [](const CompanionData* companion) { return !IsCompanion(companion->Type); });
  return companions;
}

const ResearchData* SourceBuilder::GuildResearch() const {
  return rules::FindBy(situation_.account.sResearchData, &ResearchData::ResearchType,
                       eResearchSystemType::RST_GuildResearch)
      .get();
}

SourceBlocks SourceBuilder::BuildAll() const {
  SourceBlocks blocks;
  for (int number = 0; number < kSourceCount; ++number) {
    const auto source = static_cast<Source>(number);
    // A source that is left out keeps its untouched block, so a caller can still index the result
    // by any source.
    if (std::ranges::count(rules_.left_out, source) == 0) Fill(source, Into(blocks[source]));
  }
  return blocks;
}

StatusData_Class SourceBuilder::Build(Source source) const {
  StatusData_Class block;
  Fill(source, Into(block));
  return block;
}

void SourceBuilder::Fill(Source source, const Sink& sink) const {
  using enum Source;
  const rules::Account& account = situation_.account;
  // The slot is found by its distance from the first one, so the sources from Weapon to Brownring
  // must stay in the same order as the slots from EST_Weapon. Reordering one enum alone would fill
  // blocks from the wrong slots.
  if (source >= Weapon && source <= Brownring) {
    const eEquipmentSlotType slot = EnumOffset(EST_Weapon, ToInt(source) - ToInt(Weapon));
    // The whole block is replaced, not added to, so anything already in it would be lost. Build
    // and BuildAll pass in fresh blocks.
    sink.block = BuildSlot(slot, account.Equipped(slot));
    return;
  }
  // The crystals are matched by offset too, starting from PCT_VovCrystal. A crystal without a
  // stored level adds nothing.
  if (source >= PristineCrystal && source <= PurpleCrystal2) {
    const eCrystalType crystal = EnumOffset(eCrystalType::PCT_VovCrystal, ToInt(source) - ToInt(PristineCrystal));
    if (const int* level = account.sVurAvuriData->Crystal.Find(crystal)) AddCrystal(sink, crystal, *level);
    return;
  }
  switch (source) {
    case GoldGrowth:
    case StatPoints:
      return FillGrowth(source, sink);
    case CompanionLevels:
    case CompanionPossession:
    case CompanionPromotions:
    case CompanionOptions:
      return FillCompanions(source, sink);
    case Pets:
    case PetOptions:
    case PetSets:
      return FillPets(source, sink);
    case Passives:
    case SkillPossession:
      return FillSkills(source, sink);
    case Source::GuildResearch:
    case GuildResearchOptions:
    case GuildLevel:
      return FillGuild(source, sink);
    case Relics:
    case AntiquityRelics:
      return FillRelics(source == AntiquityRelics, sink);
    case Buffs:
      return FillBuffs(sink);
    case TechResearch:
      return FillTechResearch(sink);
    case HotTime:
      for (const auto& schedule : account.sHotTimeScheduleData) {
        if (IsHotTime(*schedule, situation_.now)) sink.Add(schedule->EffectType, schedule->EffectValue);
      }
      return;
    case ArenaTiers:
      // The empty slot list makes Possessed return nothing in the arena, which is how tier items
      // are kept out of it. Elsewhere each owned tier item counts.
      for (const EquipItemData* tier : Possessed(account.arenaTierData, {})) {
        sink.Add(sink.tables.Arena_DataTable.TierItem.FindOrDefault(&cTierItem::ArenaTierItemType, tier->ItemType)
                     .Owned_BasicAbility);
      }
      return;
    default:
      return FillGear(source, sink);
  }
}

// The item need not be the one that is equipped, so a caller can ask what another owned item would
// give in the slot. An empty slot gives an empty block silently; an item that is not owned or
// cannot be worn gives one too, but is logged.
StatusData_Class SourceBuilder::BuildSlot(eEquipmentSlotType slot, eItemType type) const {
  StatusData_Class block;
  const Sink sink = Into(block);
  if (const EquipItemData* item = WearableItem(situation_.account, slot, type)) {
    IsRingSlot(slot) ? AddMountedRing(sink, *item) : AddMountedEquipment(sink, *item, rules_.equipment_abilities);
    // With options_apart the options are left to the ItemOptions source. FillItemOptions does not
    // look at that flag, so rules that turn it off need ItemOptions in left_out for BuildAll to
    // count each option once.
    if (!rules_.options_apart) sink.Add(item->OptionEffect);
  } else if (type != eItemType::IT_None) {
    Debug::LogErrorFormat("GetItemData Error : {0} cannot be worn", type);
  }
  return block;
}

// Those of the mounted items and of every owned costume.
void SourceBuilder::FillItemOptions(const Sink& sink) const {
  // An upgrade-dungeon item without its row counts for nothing, its options included.
  Items upgrade_items = Mounted(kUpgradeItemSlot);
  std::erase_if(upgrade_items, [this](const EquipItemData* item) {
    return !situation_.tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Find(
        &cUpgradeDungeonItem::UpgradeDungeonItemType, item->ItemType);
  });
  for (const Items& items :
       {Mounted(kEquipmentSlots), Mounted(kRingSlots), PointersTo(situation_.account.sCostumeData), upgrade_items}) {
    for (const EquipItemData* item : items) sink.Add(item->OptionEffect);
  }
}

// The flags are written to but not cleared: an owner passed over in this call keeps whatever an
// earlier call stored. Start with empty flags to learn only about this account.
StatusData_Class SourceBuilder::BuildOptionBonuses(OptionBonusFlags& flags) const {
  StatusData_Class block;
  // An owner that lacks the required number of options is passed over, and its flag stays as it was.
  const auto judge = [](const std::vector<OptionEffect>& options, size_t required, auto& owners, auto owner) {
    // With 4 required, an item with 3 options leaves here without a flag, whereas kAnyOptionCount
    // lets any number through to be judged.
    if (required != kAnyOptionCount && options.size() != required) return false;
    // The assignment also yields the result, so one expression records the verdict and tells the
    // caller whether to add the bonus.
    return owners[owner] = HasTopOptions(options, required);
  };
  const auto add_items = [&](OptionOwner kind, const Items& items, size_t required) {
    for (const EquipItemData* item : items) {
      if (judge(item->OptionEffect, required, flags.items, item->ItemType))
        AddOptionBonus(Into(block), kind, item->ItemType);
    }
  };

  const rules::Account& account = situation_.account;
  add_items(OptionOwner::Equipment, Possessed(account.sEquipmentData, kEquipmentSlots), 4);
  add_items(OptionOwner::Ring, Possessed(account.sRingData, kRingSlots), rules_.ring_bonus_options);
  for (const CompanionData* companion : PossessedCompanions()) {
    if (judge(companion->OptionEffect, rules_.companion_bonus_options, flags.companions, companion->Type)) {
      AddOptionBonus(Into(block), companion->Type);
    }
  }
  add_items(OptionOwner::UpgradeItem, Possessed(account.sUpgradeDungeonItemData, kUpgradeItemSlot), kAnyOptionCount);
  // Pets have no mounting slots, so Possessed cannot narrow them; in the arena the deck takes its
  // place.
  add_items(OptionOwner::Pet, InArena() ? DeckPets() : PointersTo(account.sPetData), 3);
  add_items(OptionOwner::Costume, Possessed(account.sCostumeData, kBodyCostumeSlot), kAnyOptionCount);
  return block;
}

void SourceBuilder::FillGear(Source source, const Sink& sink) const {
  const rules::Account& account = situation_.account;
  if (source == Source::EquipmentPossession) {
    for (const EquipItemData* item : Possessed(account.sEquipmentData, kEquipmentSlots)) AddOwnedEquipment(sink, *item);
  } else if (source == Source::RingPossession) {
    for (const EquipItemData* ring : Possessed(account.sRingData, kArenaOwnedRingSlots)) AddOwnedRing(sink, *ring);
  } else if (source == Source::RingSets) {
    // Sets are made by the worn rings alone, in every mode, while possession above counts all
    // owned rings outside the arena.
    AddRingSets(sink, Mounted(kRingSlots), true);
  } else if (source == Source::CostumePossession) {
    const Items costumes = Possessed(account.sCostumeData, kCostumeSlots);
    for (const EquipItemData* costume : costumes) AddOwnedCostume(sink, *costume);
    // The options of all owned costumes are then added by FillItemOptions instead.
    if (rules_.options_apart) return;
    for (const EquipItemData* costume : costumes) sink.Add(costume->OptionEffect);
  } else if (source == Source::UpgradeItem) {
    for (const EquipItemData* item : Mounted(kUpgradeItemSlot)) {
      AddMountedUpgradeItem(sink, *item, rules_.upgrade_item_abilities);
      if (!rules_.options_apart) sink.Add(item->OptionEffect);
    }
  } else if (source == Source::ItemOptions) {
    FillItemOptions(sink);
  } else if (source == Source::OptionBonuses) {
    // The block alone is wanted here, so the flags are dropped.
    OptionBonusFlags flags;
    sink.block = BuildOptionBonuses(flags);
  }
}

void SourceBuilder::FillCompanions(Source source, const Sink& sink) const {
  // Promotions and options count for the companions in the deck, in every mode; levels and
  // possession count for all owned ones, which the arena narrows to its deck.
  const bool of_deck = source == Source::CompanionPromotions || source == Source::CompanionOptions;
  // Outside the arena a companion counts only with both its rows: without its base row it adds nothing at all.
  const auto counted = [this](const CompanionData& companion) {
    return InArena() || situation_.tables.Companion_DataTable.CompanionBaseStat.Find(&cCompanionBaseStat::CompanionType,
                                                                                     companion.Type);
  };
  for (const CompanionData* companion : of_deck ? DeckCompanions() : PossessedCompanions()) {
    if (source == Source::CompanionLevels && companion->Level >= 1 && counted(*companion))
      AddCompanionLevel(sink, *companion);
    // In the arena possession gives nothing, though the deck's levels still count.
    if (source == Source::CompanionPossession && !InArena()) AddOwnedCompanion(sink, *companion);
    if (source == Source::CompanionPromotions) AddCompanionPromotion(sink, *companion);
    if (source == Source::CompanionOptions) sink.Add(companion->OptionEffect);
  }
}

void SourceBuilder::FillPets(Source source, const Sink& sink) const {
  Items pets = DeckPets();
  // A pet without the row of its grade counts for nothing: it joins no set and its options do not count. The pets
  // after it in the deck still count.
  if (source != Source::Pets) {
    std::erase_if(pets, [this](const EquipItemData* pet) { return !PetGradeRow(situation_.tables, *pet); });
  }
  // Sets depend on the pets together, so the whole filtered list is passed on at once instead of
  // going through the loop.
  if (source == Source::PetSets) return AddPetSets(sink, pets, rules_.sets_per_pet, rules_.pet_set_abilities);
  for (const EquipItemData* pet : pets) {
    if (source == Source::Pets) AddDeckPet(sink, *pet);
    if (source == Source::PetOptions) sink.Add(pet->OptionEffect);
  }
}

void SourceBuilder::FillSkills(Source source, const Sink& sink) const {
  const Records<SkillData>& skills = situation_.account.sSkillData;
  // There is no return after this loop: possession also takes in the owned effects of passive
  // skills, which the second loop adds.
  if (source == Source::SkillPossession) {
    for (const auto& skill : skills) AddOwnedActiveSkill(sink, *skill);
  }
  for (const auto& skill : skills) {
    const cRozuVuvSkill_Passive* row = PassiveRow(sink.tables, *skill);
    if (!row) continue;
    // The same row feeds two sources: Passives takes the skill's working effects, SkillPossession
    // the effect of merely owning it. No deck is consulted for either.
    source == Source::Passives ? AddPassiveEffects(sink, *row) : sink.Add(row->OwnedEffect, row->OwnedEffectValue);
  }
}

void SourceBuilder::FillGrowth(Source source, const Sink& sink) const {
  // With amplifier_growth off, every stat numbered from ET_AttackPowerAmplifyx1 on is dropped, so
  // this relies on the order of eEffectType.
  const auto counts = [this](eEffectType stat) { return rules_.amplifier_growth || stat < ET_AttackPowerAmplifyx1; };
  if (source == Source::StatPoints) {
    for (const auto& [stat, points] : situation_.account.sCharacterData->Status) {
      if (counts(stat)) sink.Add(stat, StatPointValue(sink.tables, stat, points));
    }
    return;
  }
  for (const cGrowthLvOpen& row : sink.tables.GrowthStatus_DataTable.GrowthLvOpen) {
    const int level = situation_.account.sStatGrowthData.ValueOr(row.EffectType);
    // Set overwrites where stat points add: a stat without a growth value is written as 0, and if
    // two rows named the same stat the later one would stand.
    if (counts(row.EffectType))
      sink.block.Set(row.EffectType, GoldGrowthValue(sink.tables, row.EffectType, level).value_or(0));
  }
}

void SourceBuilder::FillGuild(Source source, const Sink& sink) const {
  // Outside a guild nothing counts, even if the account still holds a research record.
  if (!situation_.guild_level) return;
  const ResearchData* research = GuildResearch();
  if (source == Source::GuildLevel) {
    const auto& levels = sink.tables.GuildSystemTable.Guild_LevelEffect;
    sink.Add(levels.FindOrDefault(&cGuild_LevelEffect::GuildLevel, *situation_.guild_level).Owned_BasicAbility);
  } else if (research && source == Source::GuildResearch) {
    const auto& levels = sink.tables.ResearchSystemTable.ResearchLevel;
    // The research record's level picks one row, and that row's ability is all that counts; lower
    // levels are not summed.
    sink.Add(levels.FindOrDefault(&cResearchLevel::ResearchLevel, research->Level).ResearchLevelAbility);
  } else if (research && IsIndexOf(research->OptionDeck, research->DeckIdx)) {
    // One option deck counts, the selected one. An index outside the decks adds nothing.
    sink.Add(research->OptionDeck[research->DeckIdx]);
  }
}

// A relic is known by the item that levels it up, and its level is kept under its key. A relic counts only for the stat
// of its key: a level row that names another stat adds nothing, since the sums read each relic for that one stat.
void SourceBuilder::FillRelics(bool antiquity, const Sink& sink) const {
  const cRelic_DataTable& tables = sink.tables.Relic_DataTable;
  const auto& levels = antiquity ? situation_.account.sAntiquityRelicData : situation_.account.sRelicData;
  eItemType item = antiquity ? eItemType::IT_Antiquity_Relic_Normal_2 : eItemType::IT_Relic_Normal_2;
  for (const eEffectType key : antiquity ? kAntiquityRelicKeys : kRelicKeys) {
    const auto row_in = [&](const Table<cRelicLevelup>& table) {
      // The row must match both the item and the level stored under the key.
      return table.Find(&cRelicLevelup::ConsumableItem, item, &cRelicLevelup::RelicLv, levels.ValueOr(key));
    };
    const cRelicLevelup* row = row_in(tables.RelicLevelup);
    // Either kind of relic is sought in the first table and then in the antiquity one. Only a miss
    // in both is logged, and the walk goes on.
    if (!row) row = row_in(tables.AntiquityRelicLevelup);
    if (!row) Debug::LogErrorFormat("GetItemData Error : no row for {0}", item);
    if (row && row->EffectType == key) sink.Add(key, row->AbilityValue);
    // This step must run for every key, also after a missing row, or the later keys would be
    // matched with the wrong items.
    item = EnumOffset(item, 1);
  }
}

// While advert removal runs, the four advert buffs count at their top level whether they are owned or not.
void SourceBuilder::FillBuffs(const Sink& sink) const {
  const bool removal =
      rules_.advert_removal && rules::IsBuffRunning(situation_.account, eItemType::IT_ADRemovalBuff, situation_.now);
  if (removal) {
    for (const eItemType buff : kAdvertBuffs) AddBuff(sink, buff, kAdvertRemovalBuffLevel);
  }
  for (const auto& buff : situation_.account.sBuffData) {
    // A timed buff still counts at the very moment of its end, and an unlimited one ignores its
    // end time.
    const bool over = !buff->IsUnlimit && buff->EndTime < situation_.now;
    // An owned advert buff was already added above during removal, so it is skipped whatever its
    // own level; without removal it counts at that level like any other.
    const bool counted = removal && std::ranges::count(kAdvertBuffs, buff->ItemType) > 0;
    if (!over && !counted) AddBuff(sink, buff->ItemType, buff->Level);
  }
}

void SourceBuilder::FillTechResearch(const Sink& sink) const {
  if (InArena()) return;
  const auto& abilities = sink.tables.TechResearch_DataTable.TechResearchAbilityData;
  for (const auto& research : situation_.account.sTechResearchData) {
    // An unknown research is logged and skipped, and the ones after it still count.
    if (const auto* row = abilities.Find(&cTechResearchAbilityData::ResearchIDX, research->Idx)) {
      sink.Add(row->BaseResearchAbility, TechResearchValue(*row, research->Level));
    } else {
      Debug::LogErrorFormat("There is no tech research {0}", research->Idx);
    }
  }
}

}  // namespace stats
