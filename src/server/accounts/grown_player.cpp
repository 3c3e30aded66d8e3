/*
 * Builds heroes who stand where a player of a given stage would, and adjusts such heroes for
 * further uses. GrownPlayer starts from NewPlayer, writes the best stage first and derives the
 * rest from it: level, gold upgrades, gear, dungeons, party and collections, in an order where
 * later steps read what earlier ones set. Items are credited through `rules::CreditReward` before
 * `Mount` puts them on. The other public functions take a finished hero and change its looks,
 * power, bag, top branches or main quest.
 */
#include "server/accounts/grown_player.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/numbers.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/record_search.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"
#include "server/accounts/grown_collections.h"
#include "server/accounts/new_player.h"
#include "stats/core/combat_power.h"

namespace server {
namespace {

using enum eItemGroupType;

// Repeats counted for a stage when experience is summed, plus one for each kStagesPerExtraRepeat
// in its number: stage 100 counts 4 + 100 / 25 = 8 repeats.
constexpr int kRepeatsPerStage = 4;
constexpr int kStagesPerExtraRepeat = 25;
// From this stage on, `Earned` hands out whole groups.
constexpr int kStageOfBestGear = 1000;
// Stages for one level of gear or of a fresh companion, up to the cap in the tables.
constexpr int kStagesPerItemLevel = 20;
constexpr int kStagesAhead = 5;
constexpr int kSweepTicketsHeld = 12;
// The antiquity relics of a hero who has just opened them: low enough that the power stays about what it was before
// every relic was raised to its top.
constexpr int kAntiquityRelicLevel = 17;

int StageOf(const rules::Account& player) { return player.MainStageData->MaxClearId; }

// At least 1, also for a stage without a row, so that prices derived from it have something to
// grow from.
int64_t GoldPerClear(const DataTables& tables, int stage) {
  const cMainStage* row = rules::MainStageRow(tables, stage);
  return row ? std::max({row->RepeatFixGoldReward, row->OffLineFixGoldReward, 1}) : 1;
}

// Adds up the experience of the cleared stages, then spends it level by level. The break at the
// first stage ahead relies on the table being in stage order.
void RaiseLevel(const DataTables& tables, rules::Account& player) {
  int64_t exp = 0;
  for (const cMainStage& stage : tables.MainStage_DataTable.MainStage) {
    if (stage.StageNumber > StageOf(player)) break;
    const int64_t repeats = kRepeatsPerStage + stage.StageNumber / kStagesPerExtraRepeat;
    exp += stage.FirstClearFixExpReward + stage.RepeatFixExpReward * repeats;
  }
  CharacterData& hero = *player.sCharacterData;
  for (const cCharacterLevel& level : tables.CharacterLevel_DataTable.CharacterLevel) {
    // The level is set before its price is checked, so the hero stays on the first level it can't
    // pay to leave. With prices of 100, 250 and 600 and 400 experience, it pays 100 and 250, keeps
    // 50 and stops at the third level. When the table runs out, the last level stands.
    hero.Level = std::max(level.PlayerLv, 1);
    if (exp < level.NeedExp) break;
    exp -= level.NeedExp;
  }
  // One point for each level gained, none for the first.
  hero.StatusPoint = hero.Level - 1;
  rules::UpdateRecord(player, eRecordDataType::RDT_Character_MaxLevel, hero.Level);

  // A quarter of the points stay unspent.
  const int share = hero.StatusPoint / 4;
  for (const eEffectType stat : {eEffectType::ET_AttackPower, eEffectType::ET_HitPoint, eEffectType::ET_Defense}) {
    const auto* row =
        tables.CharacterEffect_DataTable.CharacterStatsEffect.Find(&cCharacterStatsEffect::EffectType, stat);
    if (!row) continue;
    // At level 41 there are 40 points, so each of the three stats takes 10 and 10 remain. A stat
    // whose cap is below the share leaves the difference unspent as well.
    hero.Status[stat] = std::min(share, row->MaxLevel);
    hero.StatusPoint -= hero.Status[stat];
  }
}

// Raises every open gold upgrade until its next level costs more than `price`.
void BuyUpgradesUpTo(const DataTables& tables, rules::Account& player, int64_t price) {
  const auto& growth = tables.GrowthStatus_DataTable;
  const auto buy = [&](const auto& levels) {
    if (levels.empty()) return;
    // A table covers a single stat, so one row is enough to name it.
    const eEffectType stat = levels.Last()->EffectType;
    // A stat can be locked until another one reaches a level. It is judged by the levels held at
    // this moment, so a table bought earlier in the lists below can open one that comes later in
    // the same call.
    const auto& lock = growth.GrowthLvOpen.FindOrDefault(&cGrowthLvOpen::EffectType, stat);
    if (lock.OpenEffectType != eEffectType::ET_None &&
        player.sStatGrowthData.ValueOr(lock.OpenEffectType) < lock.OpenLv) {
      return;
    }
    // The binary search needs prices that don't fall from row to row. The last row is left out of
    // it, so the result points at a real row even when the price covers them all.
    const auto* too_dear = std::partition_point(levels.begin(), levels.end() - 1,
                                                [&](const auto& level) { return level.NeedGold <= price; });
    // The row's index is the new level. With prices of 10, 20, 40 and 80, a limit of 25 gives
    // level 2 and a limit of 100 gives level 3. The level is overwritten, so repeated calls should
    // come with rising prices.
    player.sStatGrowthData[stat] = static_cast<int>(too_dear - levels.begin());
  };
  for (const auto* levels : {&growth.AttackLv, &growth.HpLv, &growth.DefLv, &growth.AccLv, &growth.ApLv}) buy(*levels);
  for (const auto* levels : {&growth.CriLv, &growth.CriRateLv, &growth.SuperCriLv, &growth.SuperCriRateLv,
                             &growth.SuperAttackLv, &growth.SuperHpLv, &growth.SuperDefLv}) {
    buy(*levels);
  }
}

// The part of a group that the stage has earned, the best item last.
std::vector<eItemType> Earned(const DataTables& tables, const rules::Account& player, eItemGroupType group) {
  std::vector<eItemType> items;
  for (const cItem* row : tables.Item_DataTable.Item.FindAll(&cItem::ItemGroupType, group))
    items.push_back(row->ItemType);
  // "Best last" rests on the order of the item type values; no strength is compared.
  std::ranges::sort(items);
  // Of ten items, stage 500 earns 1 + 10 * 500 / 1000 = 6 and stage 0 earns one. The cap by size
  // keeps an empty group empty and stops stages past kStageOfBestGear from growing the list.
  items.resize(std::min(items.size(), 1 + items.size() * static_cast<size_t>(StageOf(player)) / kStageOfBestGear));
  return items;
}

// Gives the part of a group that the stage has earned, and returns it, the best item last.
std::vector<eItemType> Collect(const DataTables& tables, rules::Account& player, eItemGroupType group) {
  std::vector<eItemType> items = Earned(tables, player, group);
  RewardData loot;
  for (const eItemType item : items) loot.ItemRewards.push_back({item, 1});
  rules::CreditReward(tables, player, loot);
  return items;
}

// Collects each group, wears its best item, then sets the levels of the gear. The ring groups join
// from the stage that opens them.
void CollectGear(const DataTables& tables, rules::Account& player) {
  std::vector groups{IGT_Weapon,  IGT_Vest,      IGT_Glove,       IGT_Goggles,
                     IGT_Costume, IGT_TitleItem, IGT_ProfileItem, IGT_ProfileFrameItem};
  if (StageOf(player) >= GameConst::RING_SYSTEM_OPEN_STAGE) {
    groups.insert(groups.end(), {IGT_VovRing, IGT_GreenRing, IGT_BlueRing, IGT_PurpleRing, IGT_BrownRing});
  }
  for (const eItemGroupType group : groups) {
    const std::vector<eItemType> items = Collect(tables, player, group);
    // A group may have no items in the table, and `back` needs one.
    if (!items.empty()) Mount(tables, player, items.back());
  }
  // Runs after all groups are collected, and covers the starting gear too. Stage 300 asks for
  // level 15, or for the row's cap if that is lower.
  for (const auto& piece : player.sEquipmentData) {
    const cEquipmentBaseData* row = rules::EquipmentRow(tables, piece->ItemType);
    if (row) piece->Level = std::min(StageOf(player) / kStagesPerItemLevel, row->MaxLevel);
  }
}

// Puts the last of `owned` into the first `slots` slots.
template <class Deck, class Key>
void FillDeck(Deck& deck, const std::vector<Key>& owned, size_t slots = kDeckSlotCount) {
  // Copies from the back, so the best lands in the first slot: of A, B, C and D, three slots get
  // D, C and B. With fewer owned than slots, the rest stay as they were. `slots` must not exceed
  // the size of the deck.
  std::copy_n(owned.rbegin(), std::min(slots, owned.size()), deck.Slot.begin());
}

// Depends on the level from RaiseLevel as well as on the stage. Passive skills are learned too,
// but the returned list has the active ones alone, as it fills the decks.
std::vector<eSkillNumberIDX> LearnSkills(const DataTables& tables, rules::Account& player) {
  std::vector<eSkillNumberIDX> active;
  for (const cAcquireSkills& row : tables.SkillLevelUp_DataTable.AcquireSkills) {
    if (row.SkillAcquisitionLevel > player.sCharacterData->Level || row.SkillAcquisitionStage > StageOf(player))
      continue;
    rules::FindOrAdd(player.sSkillData, &SkillData::SkillIdx, row.SkillNumberIDX);
    if (row.SkillType == eSkillType::ST_Active) active.push_back(row.SkillNumberIDX);
  }
  return active;
}

std::vector<eCompanionType> RecruitCompanions(const DataTables& tables, rules::Account& player) {
  std::vector<eCompanionType> recruited;
  // The cap of the first grade, which is the grade a recruit starts with.
  const int most_level =
      tables.Companion_DataTable.CompanionPromotion.FindOrDefault(&cCompanionPromotion::CompanionGrade, 1).MaxLv;
  for (const cCompanionAcquisitionConditions& row : tables.Companion_DataTable.CompanionAcquisitionConditions) {
    if (row.CharacterLv > player.sCharacterData->Level || row.StageNumber > StageOf(player)) continue;
    const int level = std::min(StageOf(player) / kStagesPerItemLevel, most_level);
    // Appended without a lookup, so running this twice on one hero would add the companions again.
    // GrowCollections later replaces this level and grade when the promotion table has a row for
    // the hero's progress.
    player.sCompanionData.push_back(std::make_shared<CompanionData>(CompanionData{row.CompanionType, level, 1}));
    recruited.push_back(row.CompanionType);
  }
  return recruited;
}

// The steps of a dungeon that a hero of this stage has cleared: those made for the stages behind it.
template <class Row>
int StepsWithin(const Table<Row>& steps, int stage) {
  // The count is used as the number of the best step, which fits steps that are numbered from 1
  // and whose recommended stages don't fall.
  return static_cast<int>(
      std::ranges::count_if(steps, [stage](const Row& row) { return row.RecommendedStageNumber <= stage; }));
}

// The stage dungeons that are open are cleared as far as the hero's stage carries, with a few tickets of each to
// sweep them.
void ClearDungeons(const DataTables& tables, rules::Account& player) {
  using enum eKlvModeType;
  const auto& steps = tables.KlvDungeon_DataTable;
  const int stage = StageOf(player);
  const std::pair<eKlvModeType, int> bests[] = {
      {KMT_VovMineDungeon, StepsWithin(steps.VovMineDungeon, stage)},
      {KMT_MachineDungeon, StepsWithin(steps.MachineDungeon, stage)},
      {KMT_PetDungeon, StepsWithin(steps.PetDungeon, stage)},
      {KMT_ResearchCenterDungeon, StepsWithin(steps.ResearchCenterDungeon, stage)},
      {KMT_UnjuHeavyIndustryDungeon, StepsWithin(steps.UnjuHeavyIndustryDungeon, stage)}};
  RewardData tickets;
  for (const auto& [mode, best] : bests) {
    const cDungeon* dungeon = tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode);
    // A dungeon that has no row, is not open yet or has no step within reach gets neither a best
    // step nor tickets.
    if (!dungeon || stage < dungeon->StageOpenNumber || best < 1) continue;
    rules::FindOrAdd(player.sDungeonData, &DungeonData::ModeType, mode)->MaxClearId = best;
    // The best step is held by both the dungeon and the records, so the two are written together.
    rules::UpdateRecord(player, rules::BestStageRecord(mode), best);
    if (dungeon->SweepUse) rules::AppendItem(tables, tickets, dungeon->SweepTicket, kSweepTicketsHeld);
  }
  rules::CreditReward(tables, player, tickets);
}

// Learns skills and recruits companions, then puts the same decks into the main stages and each
// dungeon. The pets are collected here as well, once their system is open.
void FormParty(const DataTables& tables, rules::Account& player) {
  const std::vector skills = LearnSkills(tables, player);
  const std::vector companions = RecruitCompanions(tables, player);
  const int level = player.sCharacterData->Level;
  // Each comparison counts as 1 while its slot is still closed: a hero below both levels fills two
  // slots fewer, one between them fills one fewer.
  const size_t skill_slots =
      kDeckSlotCount - (level < GameConst::SKILL_SLOT_FOURTH_OPEN_LV) - (level < GameConst::SKILL_SLOT_FIFTH_OPEN_LV);
  const auto fill = [&](auto& progress) {
    // The first preset is the one filled. `front` needs that preset to exist, which NewPlayer sees
    // to for the main stages and the dungeons.
    FillDeck(progress.SkillDeck.front(), skills, skill_slots);
    FillDeck(progress.CompanionDeck.front(), companions);
  };
  fill(*player.MainStageData);
  for (const auto& dungeon : player.sDungeonData) fill(*dungeon);
  if (StageOf(player) >= GameConst::PET_SYSTEM_OPEN_STAGE) {
    FillDeck(player.sPlayerData->PetDeck.front(), Collect(tables, player, IGT_Pet));
  }
}

}  // namespace

// The stage comes first because the steps below read it. RaiseLevel precedes FormParty, whose
// skills and companions ask for a level. GrowCollections is last, since it grades the skills,
// companions and pets that FormParty has added.
rules::Account GrownPlayer(const DataTables& tables, int stage) {
  rules::Account player = NewPlayer(tables);
  player.MainStageData->MaxClearId = stage;
  // The hero stands at the stage after the last one cleared.
  player.MainStageData->LastPlayId = stage + 1;
  rules::UpdateRecord(player, eRecordDataType::RDT_MainStage_MaxClearStage, stage);
  RaiseLevel(tables, player);
  // Half the gold of one clear is the limit for a single upgrade level. TrainForNextStages starts
  // from the full amount, so it builds on these levels.
  BuyUpgradesUpTo(tables, player, GoldPerClear(tables, stage) / 2);
  CollectGear(tables, player);
  ClearDungeons(tables, player);
  FormParty(tables, player);
  GrowCollections(tables, player);
  return player;
}

// For each of the three groups, picks a look among the earned items, records it in `taken`, makes
// sure the hero owns it and mounts it.
void PutOnALookOfItsOwn(const DataTables& tables, rules::Account& player, Random& random, std::set<eItemType>& taken) {
  const auto worn = [&](eItemType item) {
    return std::ranges::any_of(player.sEquipSlotData, [&](const auto& slot) { return slot->ItemType == item; });
  };
  for (const eItemGroupType group : {IGT_Costume, IGT_WeaponCostume, IGT_ProfileItem}) {
    std::vector<eItemType> earned = Earned(tables, player, group);
    // What the hero wears now is left out so that the look really changes. If nothing else is
    // earned, the group keeps its present look.
    std::erase_if(earned, worn);
    if (earned.empty()) continue;
    std::vector<eItemType> untaken;
    std::ranges::copy_if(earned, std::back_inserter(untaken), [&](eItemType item) { return !taken.contains(item); });
    // When the others have taken every earned look, a repeat is allowed.
    const eItemType look = random.Pick(untaken.empty() ? earned : untaken);
    taken.insert(look);
    // CollectGear has already given the costumes and profile pictures but no weapon costumes, so
    // those are the likeliest to be credited here. The check avoids crediting an owned look a
    // second time.
    if (!rules::FindItem(player.sCostumeData, look) && !rules::FindItem(player.sProfileData, look)) {
      RewardData find;
      find.ItemRewards.push_back({look, 1});
      rules::CreditReward(tables, player, find);
    }
    Mount(tables, player, look);
  }
}

// Raises the price limit round by round until the combat power reaches the recommended one, or
// until kMostRounds is spent, so a target that gold upgrades can't reach still ends the loop.
void TrainForNextStages(const DataTables& tables, rules::Account& player) {
  constexpr int kMostRounds = 40;
  const BigInteger wanted = tables.MainStage_DataTable.MainStageRecommendedPower
                                .FindOrDefault(&cMainStageRecommendedPower::StageNumber, StageOf(player) + kStagesAhead)
                                .RecommendedPower_BigInteger();
  int64_t price = GoldPerClear(tables, StageOf(player));
  for (int round = 0; round < kMostRounds && stats::CombatPowerOf({tables, player}) < wanted; ++round) {
    BuyUpgradesUpTo(tables, player, price);
    // Grows by about half each round: 100, 151, 227. The added 1 moves a price of 1 on to 2, where
    // half of it would round to nothing, and the saturating sum stays at the limit of the type
    // when it would overflow.
    price = SaturateAdd(price, price / 2 + 1);
  }
}

// Goes through the item table once and gathers everything in one reward. Finance items scale with
// the stage, common items come in stacks, and of the consumable boxes one in ten is picked by its
// type number.
void FillBag(const DataTables& tables, rules::Account& player) {
  constexpr int kCurrencyPerStage = 200;
  constexpr int kClearsOfGold = 500;
  constexpr int kStack = 20;
  constexpr int kEveryNthBox = 10;
  RewardData goods;
  for (const cItem& row : tables.Item_DataTable.Item) {
    const rules::Holding holding = rules::HoldingOf(row.ItemType);
    const bool is_box = holding == rules::Holding::Consumable && row.ItemGroupType == IGT_Item;
    if (row.ItemGroupType == IGT_Finance) {
      // Stage 300 gives 60,000 of each. The stage is widened first so that the product is computed
      // in 64 bits.
      goods.FinanceRewards.push_back({row.ItemType, int64_t{StageOf(player)} * kCurrencyPerStage});
    } else if (holding == rules::Holding::Common || (is_box && ToInt(row.ItemType) % kEveryNthBox == 0)) {
      goods.ItemRewards.push_back({row.ItemType, kStack});
    }
  }
  // Gold is worth 500 clears of the hero's stage, on top of any amount that a finance row gave it.
  goods.FinanceRewards.push_back({eItemType::IT_Gold, GoldPerClear(tables, StageOf(player)) * kClearsOfGold});
  rules::CreditReward(tables, player, goods);
}

void OpenTopBranches(const DataTables& tables, rules::Account& player) {
  // Every relic at its top opens the antiquity relics.
  for (const cRelicDisplay& relic : tables.Relic_DataTable.RelicDisplay)
    player.sRelicData[relic.EffectType] = relic.MaxLv;
  // Lowers the levels above the limit and leaves the others: 40 becomes 17, 5 stays 5.
  for (auto& [relic, level] : player.sAntiquityRelicData) level = std::min(level, kAntiquityRelicLevel);

  // The weakest Antiquity weapon at the level where its first option slot waits to be opened, and the best Ancient one,
  // which shows the Antiquity ones, with all but its last option slot open, at the level where that waits.
  RewardData finds;
  // The flag chooses the slot that is left waiting: true for the piece's last one, false for its
  // first.
  constexpr std::array kPieces{std::pair{eItemType::IT_Weapon_Ancient_1, true},
                               std::pair{eItemType::IT_Weapon_Antiquity_4, false}};
  for (const auto& [piece, last] : kPieces) finds.ItemRewards.push_back({piece, 1});

  // The weakest pet one grade short of the top, with the pieces that take it there.
  const auto& pets = tables.Pet_DataTable.PetBase;
  // Weakest means the lowest item type value. A hero without pets gives the end of the list, and
  // the pet part is then skipped.
  const auto weakest = std::ranges::min_element(player.sPetData, {}, [](const auto& owned) { return owned->ItemType; });
  const cPetBase* pet = nullptr;
  if (weakest != player.sPetData.end()) {
    int top = 0;
    for (const cPetBase* row : pets.FindAll(&cPetBase::ItemType, (*weakest)->ItemType))
      top = std::max(top, row->PetGradeLevel);
    // The row one grade below the highest. With grades 0 to 5 this is the row of grade 4, whose
    // piece cost pays for the step to 5. It stays null if the table has no such row.
    pet = pets.Find(&cPetBase::ItemType, (*weakest)->ItemType, &cPetBase::PetGradeLevel, top - 1);
  }
  if (pet) finds.ItemRewards.push_back({pet->ConsumItemType, pet->GradeUpPetPieceCost});
  // Credited before the loop, which looks the two weapons up among the owned equipment.
  rules::CreditReward(tables, player, finds);
  for (const auto& [piece, last] : kPieces) {
    const auto owned = rules::FindItem(player.sEquipmentData, piece);
    const auto slots =
        tables.Equipment_DataTable.AncientEnchantConditionData.FindAll(&cAncientEnchantConditionData::ItemType, piece);
    const auto by_slot = [](const cAncientEnchantConditionData* row) { return row->SlotLv; };
    const auto waiting =
        last ? std::ranges::max_element(slots, {}, by_slot) : std::ranges::min_element(slots, {}, by_slot);
    // Without the weapon or without slot rows there is nothing to prepare.
    if (!owned || waiting == slots.end()) continue;
    owned->Level = (*waiting)->SlotGetLv;
    // One less than the waiting slot, so the slots before it count as open: if slot 3 waits, the
    // slot level is 2.
    owned->SlotLevel = (*waiting)->SlotLv - 1;
  }
  // The pet was found among the owned ones, so the lookup has a result.
  if (pet) player.FindPet(pet->ItemType)->Grade = pet->PetGradeLevel;
}

void SkipPassedMainQuests(const DataTables& tables, rules::Account& player) {
  // A main stage quest that asks for more than the hero has cleared. Quests with other goals count
  // as passed, whatever they ask for.
  const auto lies_ahead = [&](const cQuestBase& row) {
    return row.UserActionType == eUserActionType::UAT_StageClear && row.KlvModeType == eKlvModeType::KMT_MainMode &&
           row.PurposeCount > StageOf(player);
  };
  // Follows the chain from quest 1 through NextIDX until an index has no row.
  for (const cQuestBase* row = rules::QuestRow(tables, 1); row; row = rules::QuestRow(tables, row->NextIDX)) {
    // Written before the test, so the index rests on the quest that stopped the walk, or on the
    // last one of a finished chain. The quest itself isn't opened here; OpenStandingQuests opens
    // the one this index names.
    player.sQuestData->MainQuestIdx = row->QuestIDX;
    if (lies_ahead(*row)) return;
  }
}

}  // namespace server
