// Quest progress and lifetime records. Progress never travels over the wire: client and server
// both count it, with these functions.
#pragma once

#include "rules/account.h"

namespace rules {

// A finished action that quests may count. Each member has a row in the table of counters, which
// says how it advances a quest.
enum class Action {
  StageClear,
  MainStageFirstClear,
  MainStageRepeatClear,
  AndroidKills,  // amount: the kill streak
  ArenaPlay,
  ArenaPoints,  // amount: the points gained
  ArenaTier,
  DungeonSweep,  // amount and mode
  CharacterLevel,
  GoldGrowth,
  CharacterGrowth,
  CompanionAcquired,
  CompanionEquip,
  CompanionLevel,
  WeaponMerge,
  ArmorMerge,
  RingMerge,
  PetMerge,
  Summon,  // amount and summon kind
  WeaponLevelUp,
  ArmorLevelUp,
  RingLevelUp,
  PetGradeUp,
  WeaponEquip,
  ArmorEquip,
  RingEquip,
  PetEquip,
  ItemLevel,
  ItemGrade,
  PetGrade,
  RingGrade,
  ActiveSkillGradeUp,
  PassiveSkillGradeUp,
  SkillAcquired,
  SkillEquip,
  SkillGrade,
  VovCrystalLevel,
  RelicLevelUp,
  RelicLevel,
  DailyLogin,
  ViewAd,
  PlayTime,  // amount: the total so far, which replaces the count
  GuildPlayTime,
  OptionConversion,
  DailyQuestComplete,
  EquipmentLevel,
  RingLevel,
  GuideQuestComplete,
  CostumeAcquired,
  ResearchLevelUp,
};

struct ActionDetails {
  int amount = 1;
  eKlvModeType mode{};
  eSummonSystemType summon{};
};

struct CountResult {
  bool changed = false;   // some quest's count moved
  bool achieved = false;  // some quest became claimable
};

// Advances every open quest that counts `action`.
CountResult CountAction(const DataTables& tables, Account& account, Action action, const ActionDetails& details = {});

// Sets the play-time quests to `count`; a guild member's guild quests gain a step when that moved
// one. Returns whether a guild quest became claimable.
bool CountPlayTime(const DataTables& tables, Account& account, int count, bool in_guild);

// Re-evaluates the open quests whose target is a state of the account. A condition that holds adds
// one on every call, so such quests want a `RepeatCount` of 1.
void RecheckQuests(const DataTables& tables, Account& account);

// Adds `count` to a running total or raises a best value, by the kind of the record. Kinds that
// are neither are not kept.
void UpdateRecord(Account& account, eRecordDataType type, int count);
int RecordCount(const Account& account, eRecordDataType type);

// The group of an equipment piece, ring or pet; none for other items.
eItemGroupType GearGroup(const DataTables& tables, eItemType item);

}  // namespace rules
