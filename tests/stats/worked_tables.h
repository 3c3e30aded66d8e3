/*
 * Gives a test a small, known world: rows for the hero, items, skills, a companion and arena
 * opponents, installed as the current tables before the test body starts. GoogleTest builds a new
 * fixture for every test, so each one begins with freshly built tables. The store and the hero are
 * reached through their singletons. The constructor leaves the account itself alone: a test adds
 * single items with Own, or takes the full example from GiveTheWorkedAccount, which ends by
 * working out the hero's figures.
 */
#pragma once

#include <gtest/gtest.h>

#include "account/store.h"
#include "engine/scene/engine.h"
#include "foundation/tables/data_tables.h"
#include "stats/hero.h"

// A few rows whose values are exact in binary, so that every figure in the tests can be worked out by hand.
class WorkedTables : public testing::Test {
 protected:
  using enum eEffectType;
  using enum eEquipmentSlotType;

  // These constants are the keys that join the rows below, so a new id needs a row in every table
  // where the tested code looks it up.
  static constexpr auto kSword = static_cast<eItemType>(1001);
  static constexpr auto kAxe = static_cast<eItemType>(1002);
  static constexpr auto kRing = static_cast<eItemType>(1501);
  static constexpr auto kTopRing = static_cast<eItemType>(1502);
  static constexpr auto kFox = static_cast<eItemType>(2001);
  static constexpr auto kOwl = static_cast<eItemType>(2002);
  static constexpr auto kSlash = static_cast<eSkillNumberIDX>(1);
  static constexpr auto kShot = static_cast<eSkillNumberIDX>(40);
  static constexpr auto kAndy = eCompanionType::CT_Andy;

  // The members are initialised before this body runs, so store_ is already bound here, and both
  // singletons have been asked for before the new tables go in.
  WorkedTables() {
    auto tables = std::make_shared<DataTables>();
    AddHeroRows(*tables);
    AddItemRows(*tables);
    AddSkillAndCompanionRows(*tables);
    AddOpponentRows(*tables);
    // Installed after all four helpers are done, so that nobody reads half-filled tables through
    // the instance.
    DataTables::SetInstance(tables);
    store_.NowDungeonModeType = eKlvModeType::KMT_MainMode;
  }

  // Writes over whatever entry FindOrAddItem returns, so a later call that leaves out level and
  // grade puts both back to 0.
  static std::shared_ptr<EquipItemData> Own(Records<EquipItemData>& list, eItemType type, int level = 0,
                                            int grade = 0) {
    const auto item = rules::FindOrAddItem(list, type);
    item->Amount = 1;
    item->Level = level;
    item->Grade = grade;
    return item;
  }

  // Attack 100 + 20 bought + 60 from a level 4 sword, which also gives +50 % when worn and +25 % when owned, and
  // as its third ability 8 accuracy. Andy is at level 1 and the slash is in the deck.
  void GiveTheWorkedAccount() {
    // Level 1 selects the AttackLv row worth 20. With the base 100 and the sword's 60 that makes
    // 180 before any percentage.
    store_.sStatGrowthData[ET_AttackPower] = 1;
    Own(store_.sEquipmentData, kSword, 4);
    hero_.Set_Current_EquipSlotData(EST_Weapon, kSword);
    // Skill, companion and decks are appended without looking for an existing entry, so a second
    // call in the same test would add them again.
    store_.sSkillData.push_back(std::make_shared<SkillData>(SkillData{kSlash, 1}));
    store_.sCompanionData.push_back(
        std::make_shared<CompanionData>(CompanionData{.Type = kAndy, .Level = 1, .Grade = 1, .SkillLv = 1}));
    store_.MainStageData->SkillDeck.emplace_back().Slot[0] = kSlash;
    store_.MainStageData->CompanionDeck.emplace_back().Slot[0] = kAndy;
    // Comes last, when the worn sword, the skill, the companion and both decks are in place.
    hero_.All_Status_Set();
  }

  // Members are built in the order of declaration, so the engine exists before either instance()
  // call below.
  Engine engine_;
  Server_Data_Info_Script& store_ = Server_Data_Info_Script::instance();
  New_Attribute_Script& hero_ = New_Attribute_Script::instance();

 private:
  static void AddHeroRows(DataTables& tables) {
    cBaseStateType base{.BST_AssaultDamage = 2,
                        .BST_NormalAttackDamage = 1.5f,
                        .BST_AttackPower = 100,
                        .BST_HitPoint = 1000,
                        .BST_Defense = 40,
                        .BST_Accuracy = 10,
                        .BST_CriticalDamageIncrease = 2,
                        .BST_CriticalChance = 0.5f,
                        .BST_SuperCriticalDamageIncrease = 3,
                        .BST_SuperCriticalChance = 0.25f,
                        .BST_SkillAttackPowerIncrease = 1.5f,
                        .BST_SkillCooltimeDecrease = 0.5f,
                        .BST_AttackSpeed = 1,
                        .BST_MoveSpeed = 1,
                        .BST_CompanionAttackPowerIncrease = 2};
    // Set outside the initialiser because a C++ designated initialiser cannot name a single array
    // element.
    base.BST_Amplify[0].AttackPower = base.BST_Amplify[1].AttackPower = 1;
    base.BST_Companion[0] = {.AttackPower = 10, .AttackSpeed = 1, .CriticalDamageIncrease = 2};
    tables.BaseStatType_DataTable.BaseStateType.Assign({base});
    using enum eEffectApplyTarget;
    // Decides whom a percentage reaches: the sword's worn +50 % is Amplifyx1 and goes to leader
    // and companion, its owned +25 % is Amplifyx2 and goes to the leader alone.
    tables.BaseStatType_DataTable.EffectType.Assign({{ET_AttackPowerAmplifyx1, EAT_LeaderCompanion},
                                                     {ET_AttackPowerAmplifyx2, EAT_Leader},
                                                     {ET_AttackPowerAmplifyx3, EAT_Leader},
                                                     {ET_SkillAttackPowerIncrease, EAT_Leader}});
    tables.GrowthStatus_DataTable.GrowthLvOpen.Assign({{ET_AttackPower}});
    tables.GrowthStatus_DataTable.AttackLv.Assign({{0, ET_AttackPower, 0}, {1, ET_AttackPower, 20}});
  }

  static void AddItemRows(DataTables& tables) {
    // The axe's figures lie far from the sword's, 500 attack against 20 and +75 % against +25 %,
    // so a total that counts the wrong weapon stands out.
    tables.Equipment_DataTable.EquipmentBaseData.Assign(
        {{.ItemType = kSword,
          .BasicMountingAbility = {{{ET_AttackPower, 20}, {ET_AttackPowerAmplifyx1, 0.5f}, {ET_Accuracy, 8}}},
          .BasicPossessionAbility = ET_AttackPowerAmplifyx2,
          .BasicPossessionAbilityValue = 0.25f},
         {.ItemType = kAxe,
          .BasicMountingAbility = {{{ET_AttackPower, 500}, {ET_BurnResistance, 1}}},
          .BasicPossessionAbility = ET_AttackPowerAmplifyx2,
          .BasicPossessionAbilityValue = 0.75f}});
    // The sword's first ability grows by half its base per level: 20 * (1 + 4 * 0.5) = 60 at level
    // 4. Its other two have no increase given and stay at 0.5 and 8.
    tables.Equipment_DataTable.EquipmentEnchantData.Assign(
        {{.ItemType = kSword, .BasicMountingAbilityIncrease = {{{ET_None, 0.5f}}}}, {kAxe}});

    tables.Ring_DataTable.RingBase.Assign({{.ItemType = kRing,
                                            .ItemGroupType = eItemGroupType::IGT_VovRing,
                                            .EquipmentRarity = eEquipmentRarity{0},
                                            .Owned_OptionAbility = ET_HitPoint,
                                            .Owned_OptionAbilityValue = 200},
                                           {kTopRing, eItemGroupType::IGT_VovRing, eEquipmentRarity{1}}});
    tables.Ring_DataTable.RingEnchant.Assign({{kRing}, {kTopRing}});
    // The 7 ties this group to its ability row below; kRing is the group's one member, and
    // kTopRing belongs to no set.
    tables.Ring_DataTable.RingSetGroup.Assign({{7, kRing}});
    tables.Ring_DataTable.RingSetAbility.Assign({{7, 1, 3, {{{ET_Defense, 60}}}}});

    tables.Pet_DataTable.PetBase.Assign(
        {{.ItemType = kFox, .PetGradeLevel = 1, .MT_GradeAbility = {{{ET_HitPoint, 100}}}},
         {.ItemType = kOwl, .PetGradeLevel = 1, .MT_GradeAbility = {{{ET_HitPoint, 500}}}}});
  }

  static void AddSkillAndCompanionRows(DataTables& tables) {
    tables.Skill_DataTable.RozuVuvSkill_Active.Assign({{.SkillNumberIDX = kSlash, .SkillLevel = 1, .CoolTime = 8}});
    tables.Skill_DataTable.CompanionSkill.Assign({{.SkillNumberIDX = kShot, .SkillLevel = 1, .CoolTime = 4}});
    // The slash has twice the power and twice the cool time of the shot, so mixing them up shows
    // as a factor of two.
    tables.CombatPower_DataTable.SkillBasePower.Assign({{kSlash, 1, 4}, {kShot, 1, 2}});
    // GiveTheWorkedAccount does not add this skill, so its 1000 attack is no part of the 180.
    tables.PassiveSkill_DataTable.RozuVuvSkill_Passive.Assign({{.SkillNumberIDX = eSkillNumberIDX::SN_Compain_AC_PE_Up,
                                                                .SkillLevel = 1,
                                                                .Effect = {{{ET_None, 1}}},
                                                                .OwnedEffect = ET_AttackPower,
                                                                .OwnedEffectValue = 1000}});
    // Leads from the companion to kShot, whose cool time and power stand in the rows above.
    tables.Companion_DataTable.CompanionBaseStat.Assign({{.CompanionType = kAndy, .SkillNumberIDX = kShot}});
    tables.Companion_DataTable.PromotionEffect.Assign({{.CompanionType = kAndy, .CompanionGrade = 1}});
    // 30.9 becomes 30 when its fraction is cut off and 31 when it is rounded, so a test can tell
    // the two apart.
    tables.CompanionStatus_DataTable.Andy.Assign({{1, {{{ET_Andy_AttackPower, 30.9f}}}}});
  }

  static void AddOpponentRows(DataTables& tables) {
    tables.Arena_DataTable.PVP_correction.Assign({{1, "100", "10", "5"}, {2, "200", "3", "0"}});
    // The damage is text with more digits than a float can hold: 123456789 passed through a float
    // would come out as 123456792.
    cAIPlayer row{.AIPlayerIDX = 5,
                  .BST_FinalDamage = "123456789",
                  .BST_FinalCriticalDamage = 1.5f,
                  .BST_FinalHitPoint = "900",
                  .BST_MoveSpeed = 2,
                  .BST_CompanionAttackPowerIncrease = 2,
                  .BST_AllStatesResistance = 0.5f,
                  .BST_StunResistance = 0.75f};
    row.BST_Companion[0].AttackPower = 50;
    tables.AIPlayer_DataTable.AIPlayer.Assign({row});
    // Joined to the row above by AIPlayerIDX, so the two 5s have to change together.
    tables.AIPlayer_DataTable.Equipment.Assign({{.AIPlayerIDX = 5,
                                                 .CompanionSlot = {{{kAndy}}},
                                                 .PassiveSkillSlot = {{{eSkillNumberIDX::SN_Compain_AC_PE_Up, 1}}}}});
  }
};
