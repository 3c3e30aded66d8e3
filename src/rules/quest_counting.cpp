/*
 * Moves quest counts and lifetime records when something happens in the game. CountAction takes
 * the action's row from kCounters, walks the account's quests, drops those of another action type
 * or behind a closed gate, and has Advance add the gain and Settle decide the new state.
 * RecheckQuests skips that table and values the account as it stands through StandingGain or a
 * record, but ends in the same Settle. CountAction reads records without writing them, so a caller
 * must run UpdateRecord first for a quest to see the new value.
 */
#include "rules/quest_counting.h"

#include <algorithm>
#include <optional>

#include "rules/amounts.h"
#include "rules/decks.h"
#include "rules/lookup.h"

namespace rules {
namespace {

using enum eQuestStatusType;
using enum eUserActionType;

// One quest under the eyes of one action.
struct Subject {
  const DataTables& tables;
  const Account& account;
  const cQuestBase& row;
  // Refers to the very quest that Advance changes, so a rule sees the count as it is at that
  // moment; UpToAmount depends on this.
  const QuestInfo& quest;
  const ActionDetails& details;
};

// What an action adds to a quest's count; nothing at all leaves the quest alone, end test included.
using Gain = std::optional<int>;
using GainRule = Gain (*)(const Subject&);

// Which quests an action may touch.
enum class Gate {
  GuideDay,   // open quests; guide quests only from their day on
  AnyDay,     // open quests
  GuideOnly,  // guide quests that are running or waiting for their claim
};

// What an action does with a quest that compares a lifetime record.
enum class Record { Ignored, Instead, AsWell };

// When a quest is achieved.
enum class End {
  Completion,      // at RepeatCount, clamped; repeat quests stay open and count on
  AtRepeatCount,   // no clamp, no repeat case
  AtPurposeCount,  // no clamp, no repeat case
  Clamped,         // at RepeatCount, clamped, no repeat case
  UnlessTargeted,  // Completion, but quests with a target stage wait for the recheck
  OnGain,          // AtRepeatCount after a gain, else Completion
};

// Ties an action to the quest type it feeds and to the way it does so. Several actions may feed
// one type: ItemGrade, PetGrade and RingGrade all count for UAT_ItemGradeAchieve, each looking at
// different items.
struct Counter {
  Action action;
  eUserActionType counts;
  GainRule gain;
  End end = End::Completion;
  Gate gate = Gate::GuideDay;
  Record record = Record::Ignored;
};

bool IsGuide(const cQuestBase& row) { return row.QuestGroupType == eQuestGroupType::QGT_GuideQuest; }

// Tests for the closed states only, so an inactive quest counts as open here. The GuideOnly gate,
// which does not use this test, excludes inactive quests itself.
bool IsOpen(const QuestInfo& quest) {
  return quest.State != QST_ActiveQuestAchieve && quest.State != QST_AdsActiveQuestAchieve &&
         quest.State != QST_Questcomplete;
}

bool InMainMode(const Subject& s) { return s.account.NowDungeonModeType == eKlvModeType::KMT_MainMode; }

// Turns a value into one step or none: with a PurposeCount of 30, level 29 gives 0 and level 30
// gives 1. PurposeCount is thus the target to reach, while RepeatCount is in most cases the number
// of steps wanted. This overload never returns an empty gain, and CountRecord relies on that.
Gain Reaches(const Subject& s, int value) { return value >= s.row.PurposeCount ? 1 : 0; }

template <typename T, typename Owner>
Gain Reaches(const Subject& s, const std::shared_ptr<T>& record, int Owner::*value) {
  // A missing record gives an empty gain rather than 0, and Advance then skips the end test as
  // well.
  return record ? Reaches(s, (*record).*value) : std::nullopt;
}

template <typename Key>
Gain Reaches(const Subject& s, const OrderedMap<Key, int>& levels, Key key) {
  const auto level = LevelOf(levels, key);
  return level ? Reaches(s, *level) : std::nullopt;
}

Gain One(const Subject&) { return 1; }
Gain Nothing(const Subject&) { return 0; }
Gain Amount(const Subject& s) { return s.details.amount; }
// Gives the difference, so that adding it brings the count to the total: a count of 12 and a total
// of 15 give 3. A total below the count gives a negative gain.
Gain UpToAmount(const Subject& s) { return s.details.amount - s.quest.Count; }
Gain AmountReached(const Subject& s) { return Reaches(s, s.details.amount); }
Gain OneInMainMode(const Subject& s) { return InMainMode(s) ? 1 : 0; }
// Guide quests take one step when the points of this action reach their target; other quests add
// the points up.
Gain ArenaPoints(const Subject& s) { return IsGuide(s.row) ? AmountReached(s) : Amount(s); }

Gain StageReached(const Subject& s) {
  const auto best = BestStage(s.account, s.row.KlvModeType);
  return best ? Reaches(s, *best) : std::nullopt;
}

Gain StageCleared(const Subject& s) {
  if (s.row.KlvModeType != s.account.NowDungeonModeType) return std::nullopt;
  // A PurposeCount of 0 or 1 names no particular stage, so any clear in the quest's mode is a
  // step. From 2 up the best stage is compared instead. Settle uses the same limit for
  // UnlessTargeted, and the two must stay in line.
  return s.row.PurposeCount < 2 ? 1 : StageReached(s);
}

Gain Sweeps(const Subject& s) {
  if (s.row.KlvModeType != s.details.mode) return std::nullopt;
  // The mode comes from the action, not from the mode the account is in. Without an entry for that
  // dungeon nothing is added, yet the 0 still lets the end test run.
  return s.account.FindDungeon(s.details.mode) ? s.details.amount : 0;
}

Gain Summons(const Subject& s) { return s.row.SummonSystemType == s.details.summon ? Amount(s) : std::nullopt; }

Gain CharacterLevel(const Subject& s) { return Reaches(s, s.account.sCharacterData->Level); }

// A stat that has no level yet gives 0 instead of an empty gain, here and in CharacterGrowth, so
// the end test still runs for the quest.
Gain GoldGrowth(const Subject& s) { return Reaches(s, s.account.sStatGrowthData, s.row.EffectType).value_or(0); }

Gain CharacterGrowth(const Subject& s) {
  return Reaches(s, s.account.sCharacterData->Status, s.row.EffectType).value_or(0);
}

Gain CompanionOwned(const Subject& s) { return s.account.FindCompanion(s.row.CompanionType) ? One(s) : std::nullopt; }

// The main deck counts only while the account is in main mode; in another mode the gain is 0 even
// if the companion is in it. SkillInDeck works the same way.
Gain CompanionInDeck(const Subject& s) { return InMainMode(s) && InMainDeck(s.account, s.row.CompanionType) ? 1 : 0; }

Gain CompanionLevel(const Subject& s) {
  return Reaches(s, s.account.FindCompanion(s.row.CompanionType), &CompanionData::Level);
}

Gain SkillOwned(const Subject& s) { return s.account.FindSkill(s.row.SkillNumberIDX) ? One(s) : std::nullopt; }

Gain SkillInDeck(const Subject& s) { return InMainMode(s) && InMainDeck(s.account, s.row.SkillNumberIDX) ? 1 : 0; }

Gain SkillGrade(const Subject& s) { return Reaches(s, s.account.FindSkill(s.row.SkillNumberIDX), &SkillData::Grade); }

// Compares one number of the quest's item, looked for in one list of the account.
template <auto List, auto Value>
Gain OwnedItem(const Subject& s) {
  // List and Value are member pointers fixed at compile time, which gives each list and number a
  // plain function that fits GainRule. An item missing from the list gives an empty gain, which
  // lets Either go on to its second rule.
  return Reaches(s, FindItem(s.account.*List, s.row.ItemType), Value);
}

constexpr GainRule EquipmentLevel = OwnedItem<&Account::sEquipmentData, &EquipItemData::Level>;
constexpr GainRule RingLevel = OwnedItem<&Account::sRingData, &EquipItemData::Level>;
constexpr GainRule RingGrade = OwnedItem<&Account::sRingData, &EquipItemData::Grade>;
constexpr GainRule CostumeAmount = OwnedItem<&Account::sCostumeData, &EquipItemData::Amount>;

Gain PetGrade(const Subject& s) { return Reaches(s, s.account.FindPet(s.row.ItemType), &EquipItemData::Grade); }

template <GainRule First, GainRule Second>
Gain Either(const Subject& s) {
  // Only an empty gain passes on to the second rule. A 0 means that the first list holds the item
  // below its target, and it is returned as the answer.
  const Gain first = First(s);
  return first ? first : Second(s);
}

Gain VovCrystalLevel(const Subject& s) {
  return Reaches(s, s.account.sVurAvuriData->Crystal, eCrystalType::PCT_VovCrystal);
}

Gain RelicLevel(const Subject& s) {
  // Relic levels are keyed by effect type, not by item, so the quest's item is first translated
  // through its display row.
  const cRelicDisplay* relic = RelicRow(s.tables, s.row.ItemType);
  return relic ? Reaches(s, s.account.sRelicData, relic->EffectType) : std::nullopt;
}

// clang-format off
constexpr Counter kCounters[] = {
    {Action::StageClear, UAT_StageClear, StageCleared, End::UnlessTargeted},
    {Action::MainStageFirstClear, UAT_MainStage_FirstClearStage, OneInMainMode, End::Completion, Gate::AnyDay},
    {Action::MainStageRepeatClear, UAT_MainStage_RepeatClearStage, OneInMainMode},
    {Action::AndroidKills, UAT_AndroidDungeonKillCount, AmountReached, End::Completion, Gate::AnyDay, Record::AsWell},
    {Action::ArenaPlay, UAT_ArenaPlay, One, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::ArenaPoints, UAT_ArenaPointAchieve, ArenaPoints, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::ArenaTier, UAT_ArenaTierAchieve, Nothing, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::DungeonSweep, UAT_DungeonSweep, Sweeps},
    {Action::CharacterLevel, UAT_CharacterLevelAchieve, CharacterLevel},
    {Action::GoldGrowth, UAT_GoldGrowth, GoldGrowth},
    {Action::CharacterGrowth, UAT_CharacterGrowth, CharacterGrowth},
    {Action::CompanionAcquired, UAT_CompanionAchieve, CompanionOwned, End::AtPurposeCount},
    {Action::CompanionEquip, UAT_CompanionEquip, CompanionInDeck, End::OnGain},
    {Action::CompanionLevel, UAT_CompanionLevelAchieve, CompanionLevel},
    {Action::WeaponMerge, UAT_WeaponMergeCount, Amount},
    {Action::ArmorMerge, UAT_ArmorMergeCount, Amount},
    {Action::RingMerge, UAT_RingMergeCount, Amount},
    {Action::PetMerge, UAT_PetMergeCount, Amount},
    {Action::Summon, UAT_SummonCount, Summons},
    {Action::WeaponLevelUp, UAT_WeaponLevelCount, Amount},
    {Action::ArmorLevelUp, UAT_ArmorLevelCount, Amount},
    {Action::RingLevelUp, UAT_RingLevelCount, Amount},
    {Action::PetGradeUp, UAT_PetGradeUpCount, Amount, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::WeaponEquip, UAT_WeaponEquip, One, End::AtRepeatCount},
    {Action::ArmorEquip, UAT_ArmorEquip, One, End::AtRepeatCount},
    {Action::RingEquip, UAT_RingEquip, One, End::AtRepeatCount},
    {Action::PetEquip, UAT_PetEquip, One, End::AtRepeatCount},
    {Action::ItemLevel, UAT_ItemLevelAchieve, Either<EquipmentLevel, RingLevel>},
    {Action::ItemGrade, UAT_ItemGradeAchieve, Either<RingGrade, PetGrade>},
    {Action::PetGrade, UAT_ItemGradeAchieve, PetGrade},
    {Action::RingGrade, UAT_ItemGradeAchieve, RingGrade},
    {Action::ActiveSkillGradeUp, UAT_ActiveSkillGradeUpCount, Amount, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::PassiveSkillGradeUp, UAT_PassiveSkillGradeUpCount, Amount, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::SkillAcquired, UAT_SkillAchieve, SkillOwned, End::AtPurposeCount},
    {Action::SkillEquip, UAT_SkillEquip, SkillInDeck, End::AtRepeatCount, Gate::AnyDay},
    {Action::SkillGrade, UAT_SkillGradeLevelAchieve, SkillGrade, End::AtPurposeCount},
    {Action::VovCrystalLevel, UAT_VovCrystalLevelAchieve, VovCrystalLevel, End::AtPurposeCount},
    {Action::RelicLevelUp, UAT_RelicLevelCount, Amount, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::RelicLevel, UAT_RelicLevelAchieve, RelicLevel, End::AtPurposeCount},
    {Action::DailyLogin, UAT_DailyLoginCount, One, End::Completion, Gate::GuideDay, Record::Instead},
    {Action::ViewAd, UAT_ViewAdsCount, One, End::Completion, Gate::AnyDay},
    {Action::PlayTime, UAT_PlayTime, UpToAmount, End::Completion, Gate::AnyDay},
    {Action::GuildPlayTime, UAT_GuildQuestPlayTime, One, End::Completion, Gate::AnyDay},
    {Action::OptionConversion, UAT_RandomOptionConversion, One},
    {Action::DailyQuestComplete, UAT_DailyQuestCompleteCount, One},
    {Action::EquipmentLevel, UAT_EquipmentLevelAchieve, EquipmentLevel},
    {Action::RingLevel, UAT_RingLevelAchieve, RingLevel},
    {Action::GuideQuestComplete, UAT_GuideQuestCompleteCount, One, End::Clamped, Gate::GuideOnly},
    {Action::CostumeAcquired, UAT_CostumeAchieve, CostumeAmount},
    {Action::ResearchLevelUp, UAT_ResearchLvUp, One, End::Completion, Gate::AnyDay},
};
// clang-format on
static_assert(std::size(kCounters) == static_cast<size_t>(Action::ResearchLevelUp) + 1);
// CountAction uses the action's number as an index, so the rows must stand in the order of the
// enum. A new action needs its row at the same place, and one added at the end must also replace
// ResearchLevelUp in the size test.
static_assert(std::ranges::is_sorted(kCounters, {}, &Counter::action));

bool Passes(const Subject& s, Gate gate) {
  if (gate == Gate::GuideOnly) {
    // Lets in guide quests that already wait for their claim, which IsOpen would refuse. Their
    // count can still be added to, and End::Clamped brings it back to RepeatCount.
    return IsGuide(s.row) && s.quest.State != QST_InactiveQuest && s.quest.State != QST_Questcomplete;
  }
  if (!IsOpen(s.quest)) return false;
  if (gate == Gate::AnyDay || !IsGuide(s.row)) return true;
  const cGuideQuestBase* guide = GuideRow(s.tables, s.row.QuestIDX);
  // A guide quest without a guide row is refused. One with a GuideQuestDays of 3 is counted once
  // the attendance count is 3 or more.
  return guide && s.account.sAttendanceCount >= guide->GuideQuestDays;
}

// Decides the state of a quest after its count has moved, and is also run when the gain was 0. The
// gain matters only to End::OnGain, which ends without a clamp after a real gain and like
// Completion otherwise.
void Settle(QuestInfo& quest, const cQuestBase& row, End end, int gain = 0) {
  // The count has gone up by now but the state stays: such a quest is closed later by
  // RecheckQuests, which settles with Completion.
  if (end == End::UnlessTargeted && row.PurposeCount >= 2) return;
  if (quest.Count < (end == End::AtPurposeCount ? row.PurposeCount : row.RepeatCount)) return;

  // Unclamped ends keep the surplus: a count of 5 against a RepeatCount of 3 stays 5, where a
  // clamped end writes 3.
  const bool unclamped = end == End::AtRepeatCount || end == End::AtPurposeCount || (end == End::OnGain && gain > 0);
  const bool repeats = row.QuestGroupType == eQuestGroupType::QGT_RepeatQuest;
  // Without a gain a repeat quest is left as it stands.
  if (end == End::OnGain && !unclamped && repeats) return;
  if (unclamped) {
    quest.State = QST_ActiveQuestAchieve;
  } else if (repeats && end != End::Clamped) {
    // The count is left above RepeatCount here, so a repeat quest at 7 of 5 keeps all 7 and goes
    // on counting.
    quest.State = QST_ActiveQuest;
  } else {
    quest.Count = row.RepeatCount;
    quest.State = QST_ActiveQuestAchieve;
  }
}

bool UsesRecord(const cQuestBase& row) { return row.RecordDataUseType != eRecordDataType::RDT_None; }

void CountRecord(const Subject& s, QuestInfo& quest, End end) {
  // Adds one step at most per call, however far the record has passed the target: with a
  // PurposeCount of 50, records of 50 and 80 both add 1, and 49 adds 0.
  quest.Count += *Reaches(s, RecordCount(s.account, s.row.RecordDataUseType));
  Settle(quest, s.row, end);
}

void Advance(const Counter& counter, const Subject& s, QuestInfo& quest) {
  if (counter.record != Record::Ignored && UsesRecord(s.row)) {
    CountRecord(s, quest, End::AtRepeatCount);
    // Under Instead the action's own rule serves only quests without a record. Under AsWell both
    // apply, so one action can add the record's step and then its own.
    if (counter.record == Record::Instead) return;
  }
  // Tests whether there is a gain, not whether it is above zero. A gain of 0 still reaches Settle,
  // which can close a quest whose count was already high enough.
  if (const Gain gain = counter.gain(s)) {
    AddSaturating(quest.Count, *gain);
    Settle(quest, s.row, counter.end, *gain);
  }
}

// One filled slot in the range is enough, and the result becomes a gain of 1 or 0. Both ends are
// included, so the range depends on the order of the slot types in their enum.
Gain AnyEquipped(const Subject& s, eEquipmentSlotType first, eEquipmentSlotType last) {
  return std::ranges::any_of(s.account.sEquipSlotData, [&](const auto& slot) {
    return slot->SlotType >= first && slot->SlotType <= last && slot->ItemType != eItemType::IT_None;
  });
}

Gain FilledPetDecks(const Subject& s) {
  // Filled decks count only up to the steps still missing: with a RepeatCount of 3, a count of 1
  // and 5 filled decks, the gain is 2. The cap never falls below 1, which keeps it from turning
  // negative when the count is past RepeatCount.
  return std::min(FilledPetDeckCount(s.account), std::max(s.row.RepeatCount - s.quest.Count, 1));
}

// What the present state of the account is worth to a quest.
Gain StandingGain(const Subject& s) {
  using enum eEquipmentSlotType;
  switch (s.row.UserActionType) {
    case UAT_StageClear:
      // Unlike the StageClear action, this compares the best stage even if the account is now in
      // another mode, and whatever the target is.
      return StageReached(s);
    case UAT_CharacterLevelAchieve:
      return CharacterLevel(s);
    case UAT_GoldGrowth:
      return GoldGrowth(s);
    case UAT_CharacterGrowth:
      return CharacterGrowth(s);
    case UAT_CompanionAchieve:
      return CompanionOwned(s);
    case UAT_CompanionEquip:
      return CompanionInDeck(s);
    case UAT_CompanionLevelAchieve:
      return CompanionLevel(s);
    case UAT_WeaponEquip:
      return AnyEquipped(s, EST_Weapon, EST_Weapon);
    case UAT_ArmorEquip:
      return AnyEquipped(s, EST_Vest, EST_Goggles);
    case UAT_RingEquip:
      return AnyEquipped(s, EST_VovRing, EST_BrownRing);
    case UAT_PetEquip:
      return FilledPetDecks(s);
    case UAT_SkillAchieve:
      return SkillOwned(s);
    case UAT_SkillEquip:
      return SkillInDeck(s);
    case UAT_SkillGradeLevelAchieve:
      return SkillGrade(s);
    case UAT_VovCrystalLevelAchieve:
      return VovCrystalLevel(s);
    case UAT_CostumeAchieve:
      // Owning the costume is enough here, while the CostumeAcquired action compares the owned
      // amount with PurposeCount.
      return FindItem(s.account.sCostumeData, s.row.ItemType) ? 1 : 0;
    default:
      return 0;
  }
}

// Relies on the order of the record enum: a kind inserted between the two ends of the range
// becomes a best value without any change here. IsKept depends on the order in the same way.
bool IsBestValue(eRecordDataType type) {
  using enum eRecordDataType;
  return (type >= RDT_MainStage_MaxClearStage && type <= RDT_UpgradeDungeon_MaxClearStage) ||
         type == RDT_Arena_MaxBattlePoint || type == RDT_Arena_MaxTier || type == RDT_Character_MaxLevel;
}

bool IsKept(eRecordDataType type) {
  using enum eRecordDataType;
  return (type >= RDT_MainStage_MaxClearStage && type <= RDT_PetGradeUpCount_Total) ||
         (type >= RDT_ActiveSkillGradeCount_Total && type <= RDT_RandomOptionConversion_Change);
}

}  // namespace

CountResult CountAction(const DataTables& tables, Account& account, Action action, const ActionDetails& details) {
  // A plain index without a search; the two static assertions at the table guard it.
  const Counter& counter = kCounters[static_cast<size_t>(action)];
  CountResult result;
  for (const auto& quest : account.sQuestData->QuestInfo) {
    const cQuestBase* row = QuestRow(tables, quest->QuestIdx);
    if (!row || row->UserActionType != counter.counts) continue;
    const Subject subject{tables, account, *row, *quest, details};
    if (!Passes(subject, counter.gate)) continue;

    // A copy is needed because Advance changes the quest in place, and both results compare the
    // state before with the state after.
    const QuestInfo before = *quest;
    Advance(counter, subject, *quest);
    result.changed |= quest->Count != before.Count;
    // Set only on the step from open to closed, so a guide quest that was already waiting for its
    // claim does not report again.
    result.achieved |= IsOpen(before) && !IsOpen(*quest);
  }
  return result;
}

bool CountPlayTime(const DataTables& tables, Account& account, int count, bool in_guild) {
  const bool moved = CountAction(tables, account, Action::PlayTime, {.amount = count}).changed;
  // The order of the operands matters: guild quests are counted only if a play-time quest has
  // moved and the player is in a guild. Otherwise they gain nothing and the result is false.
  return moved && in_guild && CountAction(tables, account, Action::GuildPlayTime).achieved;
}

void RecheckQuests(const DataTables& tables, Account& account) {
  const ActionDetails no_details;
  for (const auto& quest : account.sQuestData->QuestInfo) {
    // Closed quests are skipped before their row is looked up. No gate is applied on this path, so
    // a guide quest is evaluated whatever its day.
    const cQuestBase* row = IsOpen(*quest) ? QuestRow(tables, quest->QuestIdx) : nullptr;
    if (!row) continue;
    const Subject subject{tables, account, *row, *quest, no_details};
    if (!UsesRecord(*row)) {
      // An empty gain becomes 0, so Settle runs for each quest without a record, whereas Advance
      // would leave the quest alone.
      AddSaturating(quest->Count, StandingGain(subject).value_or(0));
      Settle(*quest, *row, End::Completion);
    } else if (row->PurposeCount >= 2) {
      // Record quests with a target below 2 are left to CountAction. With Clamped even a repeat
      // quest closes here, its count set to RepeatCount.
      CountRecord(subject, *quest, End::Clamped);
    }
  }
}

void UpdateRecord(Account& account, eRecordDataType type, int count) {
  // Tested before FindOrAdd, so a kind that is not kept never gets an entry.
  if (!IsKept(type)) return;
  const auto record = FindOrAdd(account.sQuestData->RecordInfo, &RecordInfo::RecordType, type);
  if (IsBestValue(type)) {
    // With 12 stored and 9 coming in, a best value stays 12, while a running total below becomes
    // 21.
    record->Count = std::max(record->Count, count);
  } else {
    AddSaturating(record->Count, count);
  }
}

int RecordCount(const Account& account, eRecordDataType type) {
  const auto record = FindBy(account.sQuestData->RecordInfo, &RecordInfo::RecordType, type);
  // A kind without an entry reads as 0, so a quest that compares it gains nothing as long as its
  // target is above 0.
  return record ? record->Count : 0;
}

eItemGroupType GearGroup(const DataTables& tables, eItemType item) {
  // The tables are asked in turn and the first one that knows the item decides its group.
  if (const auto* row = EquipmentRow(tables, item)) return row->ItemGroupType;
  if (const auto* row = RingRow(tables, item)) return row->ItemGroupType;
  if (const auto* row = PetRow(tables, item)) return row->ItemGroupType;
  return {};
}

}  // namespace rules
