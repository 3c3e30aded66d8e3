/*
 * Answers what companions cost and may do next, and applies the requests that change them to the
 * account. Grade and skill upgrades share one path: RollTermsOf reads the terms of the next step,
 * CheckRoll tests them before the server is asked, and SettleRoll tests them again, takes the fee
 * and records the result that the server sent. Joining, levelling and the profile reward also run
 * their checks first and write afterwards. The rest only reads: it derives the stats of a level,
 * the option slots of a grade and, in ChancesOf, the actions open at this moment.
 */
#include "rules/companions.h"

#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/rewards.h"

namespace rules {
namespace {

// The profile pays no more than this many pairs of its reward row.
constexpr size_t kProfileRewardPairs = 4;

const Table<cCompanionPromotion>& Promotions(const DataTables& tables) {
  return tables.Companion_DataTable.CompanionPromotion;
}
const Table<cCompanionSkillLvUp>& SkillUps(const DataTables& tables) {
  return tables.Companion_DataTable.CompanionSkillLvUp;
}

// Tests only that the type names a companion at all; whether the account holds it is a separate
// question for FindCompanion.
bool IsOwnedCompanion(eCompanionType companion) { return companion != eCompanionType::CT_None; }

// A grade roll also needs the companion at its grade's level cap, which `from` carries; a skill
// roll has no level condition. The fee is tested last, so NotEnoughResource means that everything
// else about the request was in order.
ErrorCode CheckRoll(const DataTables& tables, const Account& account, eCompanionType type, CompanionRoll roll) {
  const auto companion = account.FindCompanion(type);
  if (!companion) return ErrorCode::InvalidRequest;
  const auto terms = RollTermsOf(tables, *companion, roll);
  if (!terms) return ErrorCode::InvalidRequest;
  if (roll == CompanionRoll::Grade && companion->Level < terms->from) return ErrorCode::InvalidRequest;
  return CanAfford(account, terms->stone, terms->cost) ? ErrorCode::Success : ErrorCode::NotEnoughResource;
}

// `promoted` is the server's verdict, and nothing is drawn here. Repeating the check first is what
// allows the two dereferences below it: success means that both the companion and its terms exist.
ErrorCode SettleRoll(const Asking& asking, Account& account, eCompanionType type, CompanionRoll roll, bool promoted) {
  if (const ErrorCode refused = CheckRoll(asking.tables, account, type, roll); refused != ErrorCode::Success) {
    return refused;
  }
  CompanionData& companion = *account.FindCompanion(type);
  // Taken before the grade or skill level rises, because the same call afterwards would give the
  // terms of the following step.
  const RollTerms terms = *RollTermsOf(asking.tables, companion, roll);
  Consume(account, terms.stone, terms.cost);
  const bool grade = roll == CompanionRoll::Grade;
  // A reference into the record, so the reset or the increase below lands in the counter of the
  // roll that was made; the other counter keeps its value.
  int& correction = grade ? companion.GradeCorrection : companion.SkillLvCorrection;
  if (promoted) {
    ++(grade ? companion.Grade : companion.SkillLv);
    correction = 0;
  } else {
    // The step stays where it is and the next attempt gets a better chance, since RollTermsOf
    // hands this counter to RollSucceeds.
    AddSaturating(correction, grade ? GameConst::COMPANION_UPGRADE_ADD_PROBABILITY
                                    : GameConst::COMPANION_SKILLUPGRADE_ADD_PROBABILITY);
  }
  return ErrorCode::Success;
}

}  // namespace

bool IsCompanionAvailable(const DataTables& tables, const Account& account, eCompanionType companion) {
  const auto* row = tables.Companion_DataTable.CompanionAcquisitionConditions.Find(
      &cCompanionAcquisitionConditions::CompanionType, companion);
  if (!row) return false;
  // When the row asks for a level above 1, that level alone decides and the row's stage number is
  // not looked at.
  if (row->CharacterLv > 1) return account.sCharacterData->Level >= row->CharacterLv;
  return account.MainStageData->MaxClearId >= row->StageNumber;
}

const cCompanionPromotion* PromotionRow(const DataTables& tables, int grade) {
  return Promotions(tables).Find(&cCompanionPromotion::CompanionGrade, grade);
}

const cCompanionSkillLvUp* SkillUpRow(const DataTables& tables, int skill_level) {
  return SkillUps(tables).Find(&cCompanionSkillLvUp::SkillLevel, skill_level);
}

// Widened to 64 bits so that a caller can add up many steps without overflowing an int.
std::optional<int64_t> CompanionLevelCost(const DataTables& tables, int level) {
  const auto* row = tables.Companion_DataTable.CompanionLvUp.Find(&cCompanionLvUp::Level, level);
  if (!row) return std::nullopt;
  return int64_t{row->Cost};
}

// The row count is the highest grade only while the grades run from 1 without gaps: 8 rows mean
// grades 1 to 8.
int HighestCompanionGrade(const DataTables& tables) { return static_cast<int>(Promotions(tables).size()); }

// Skill levels are taken to start at 0, hence one less than the row count: 8 rows mean levels 0 to
// 7.
int HighestCompanionSkillLevel(const DataTables& tables) { return static_cast<int>(SkillUps(tables).size()) - 1; }

// Fee, stone and base chance come from the row of the present step; the next row supplies `to` and
// proves that there is a next step. At the last grade the present row still exists, but the
// missing next one makes the result empty.
std::optional<RollTerms> RollTermsOf(const DataTables& tables, const CompanionData& companion, CompanionRoll roll) {
  if (roll == CompanionRoll::Grade) {
    const auto* now = PromotionRow(tables, companion.Grade);
    const auto* next = PromotionRow(tables, companion.Grade + 1);
    if (!now || !next) return std::nullopt;
    return RollTerms{.stone = now->PromotionStone,
                     .cost = now->Cost,
                     .chance = now->PromotionProbability,
                     .correction = companion.GradeCorrection,
                     .from = now->MaxLv,
                     .to = next->MaxLv};
  }
  const auto* now = SkillUpRow(tables, companion.SkillLv);
  const auto* next = SkillUpRow(tables, companion.SkillLv + 1);
  if (!now || !next) return std::nullopt;
  return RollTerms{.stone = now->SkillGradeStone,
                   .cost = now->Cost,
                   .chance = now->UpgradeProbability,
                   .correction = companion.SkillLvCorrection,
                   .from = now->SkillLevel,
                   .to = next->SkillLevel};
}

// The comparison is strict and the sum is 64 bits wide. With a chance of 3,000,000 and a
// correction of 500,000, a draw of 3,499,999 succeeds and 3,500,000 fails. Once the sum reaches
// kRollScale, every draw below that scale succeeds.
bool RollSucceeds(const RollTerms& terms, int drawn) {
  return int64_t{drawn} < int64_t{terms.chance} + terms.correction;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetCompanion& request) {
  const eCompanionType type = request.CompanionType;
  if (!IsOwnedCompanion(type) || account.FindCompanion(type)) return ErrorCode::InvalidRequest;
  return IsCompanionAvailable(asking.tables, account, type) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetCompanion& request) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const eCompanionType type = request.CompanionType;
  // A new companion starts at level 0, so its first level is paid from the cost row of level 0,
  // while its grade starts at 1.
  account.sCompanionData.push_back(
      std::make_shared<CompanionData>(CompanionData{.Type = type, .Level = 0, .Grade = 1}));
  CountAction(asking.tables, account, Action::CompanionAcquired);
  return ErrorCode::Success;
}

// All the levels are bought or none: the whole price is summed before Spend, and the level rises
// only once Spend has accepted.
ErrorCode Apply(const Asking& asking, Account& account, const ReqCompanionLvUp& request) {
  const auto companion = account.FindCompanion(request.CompanionType);
  if (!companion || request.Count < 1) return ErrorCode::InvalidRequest;
  const auto* cap = PromotionRow(asking.tables, companion->Grade);
  // Compares with the levels left under the cap instead of adding Count to the level, which a huge
  // Count could overflow. At level 8 with a cap of 10, a Count of 2 passes and 3 is refused.
  if (!cap || request.Count > cap->MaxLv - companion->Level) return ErrorCode::InvalidRequest;
  int64_t price = 0;
  // The row of a level prices the step that leaves it: going from 8 to 10 adds the rows of 8 and
  // 9. A gap in the cost table refuses the whole request.
  for (int level = companion->Level; level < companion->Level + request.Count; ++level) {
    const auto cost = CompanionLevelCost(asking.tables, level);
    if (!cost) return ErrorCode::InvalidRequest;
    price += *cost;
  }
  if (!Spend(account, eItemType::IT_Growthstone, price)) return ErrorCode::NotEnoughResource;
  companion->Level += request.Count;
  CountAction(asking.tables, account, Action::CompanionLevel);
  return ErrorCode::Success;
}

// Steps for one companion add up, so counts of 2 and 3 become a single request for 5. For another
// companion `into` stays as it was, and false tells the caller to keep the steps apart.
bool Merge(ReqCompanionLvUp& into, const ReqCompanionLvUp& step) {
  if (into.CompanionType != step.CompanionType) return false;
  into.Count += step.Count;
  return true;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqCompanionGradeUp& request) {
  return CheckRoll(asking.tables, account, request.CompanionType, CompanionRoll::Grade);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqCompanionGradeUp& request,
                const RspCompanionGradeUp& outcome) {
  return SettleRoll(asking, account, request.CompanionType, CompanionRoll::Grade, outcome.IsPromoted);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqCompanionSkillLvUp& request) {
  return CheckRoll(asking.tables, account, request.CompanionType, CompanionRoll::Skill);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqCompanionSkillLvUp& request,
                const RspCompanionSkillLvUp& outcome) {
  return SettleRoll(asking, account, request.CompanionType, CompanionRoll::Skill, outcome.IsPromoted);
}

namespace {

// Null both when the companion has no profile row and when that row names a reward that does not
// exist. Check refuses in either case, so Apply may use the pointer untested.
const cFixReward* ProfileReward(const DataTables& tables, eCompanionType companion) {
  const auto* profile = tables.Companion_DataTable.CompanionProfile.Find(&cCompanionProfile::CompanionType, companion);
  return profile ? FixRewardRow(tables, profile->RewardIDX) : nullptr;
}

}  // namespace

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetCompanionProfileReward& request) {
  const auto companion = account.FindCompanion(request.CompanionType);
  if (!companion || companion->IsGetReward) return ErrorCode::InvalidRequest;
  return ProfileReward(asking.tables, request.CompanionType) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetCompanionProfileReward& request, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const auto companion = account.FindCompanion(request.CompanionType);
  const cFixReward* row = ProfileReward(asking.tables, request.CompanionType);
  RewardData reward;
  for (size_t pair = 0; pair < kProfileRewardPairs; ++pair) {
    const ItemCount& entry = row->RewardItem[pair];
    // An entry without a positive count is skipped and does not end the loop, so a later pair is
    // still paid.
    if (entry.Count > 0) AppendItem(asking.tables, reward, entry.Item, entry.Count);
  }
  // This flag is what makes the reward a single one: Check refuses the companion once it is set.
  companion->IsGetReward = true;
  // Crediting has to come before the move below, which empties `reward` into the answer.
  paid.credited = CreditReward(asking.tables, account, reward);
  paid.reward = std::move(reward);
  return ErrorCode::Success;
}

}  // namespace rules

namespace rules {
namespace {

constexpr int kOwnStats = 6;
constexpr int kAttributes = 9;
// Options are rolled only from this grade on.
constexpr int kLastGradeWithoutOptions = 7;

// Indexes 6 to 8 read possession effects 0 to 2 of the companion's own row; 0 to 5 read the start
// stats, which stand in one array for all companions. Missing data gives 0.
float BaseAttribute(const DataTables& tables, eCompanionType companion, int index) {
  if (index >= kOwnStats) {
    const auto* row = tables.Companion_DataTable.CompanionBaseStat.Find(&cCompanionBaseStat::CompanionType, companion);
    return row ? row->PossessionEffect[index - kOwnStats].Value : 0;
  }
  const cBaseStateType* base = tables.BaseStatType_DataTable.BaseStateType.First();
  // The array has no place for the enum's value 0, so companion 1 reads entry 0. Value 0 itself
  // wraps round to the largest size_t and is caught by the bound below.
  const auto place = static_cast<size_t>(companion) - 1;
  if (!base || place >= base->BST_Companion.size()) return 0;
  const CompanionStartStats& start = base->BST_Companion[place];
  // This order gives the indexes 0 to 5 their meaning. CompanionAttribute adds `Stat[index]` of a
  // level row to the value, so both must keep the same order.
  const float values[kOwnStats] = {
      static_cast<float>(start.AttackPower), start.AttackSpeedIncrease, start.CriticalChance,
      start.CriticalDamageIncrease,          start.SuperCriticalChance, start.SuperCriticalDamageIncrease};
  return values[index];
}

const CompanionLevelRow* StatusRow(const DataTables& tables, eCompanionType companion, int level) {
  return tables.CompanionStatus_DataTable.Of(companion).FindIf(
      [level](const CompanionLevelRow& row) { return row.Lv == static_cast<float>(level); });
}

}  // namespace

// A level row holds the whole gain over the base, not the gain over the level before, so one row
// is added and nothing is summed. Index 7 at level 3 is possession effect 1 plus owned effect 1 of
// row 3. A level without a row shows the base, while a companion without any rows shows 0.
float CompanionAttribute(const DataTables& tables, eCompanionType companion, int level, int index) {
  if (index < 0 || index >= kAttributes || tables.CompanionStatus_DataTable.Of(companion).empty()) return 0;
  const float base = BaseAttribute(tables, companion, index);
  if (level < 1) return base;
  const CompanionLevelRow* row = StatusRow(tables, companion, level);
  if (!row) return base;
  return base + (index < kOwnStats ? row->Stat[index].Value : row->OwnedEffect[index - kOwnStats].Value);
}

std::optional<int> OwnedEffectLevel(const DataTables& tables, eCompanionType companion, int index) {
  // An index below 6 turns into a huge number here, which fails the size test in every row and so
  // gives no level.
  const size_t effect = static_cast<size_t>(index - kOwnStats);
  const CompanionLevelRow* row =
      tables.CompanionStatus_DataTable.Of(companion).FindIf([effect](const CompanionLevelRow& each) {
        return effect < each.OwnedEffect.size() && each.OwnedEffect[effect].Value != 0;
      });
  return row ? std::optional<int>(static_cast<int>(row->Lv)) : std::nullopt;
}

bool HasCompanionLevel(const DataTables& tables, eCompanionType companion, int level) {
  return StatusRow(tables, companion, level) != nullptr;
}

std::vector<int> OptionSlotGrades(const DataTables& tables) {
  std::vector<int> grades;
  for (const cCompanionPromotion& row : Promotions(tables)) {
    // Each row with slots gives its grade once, whatever its count. The result matches the slots
    // one to one only while the count grows by one a grade: counts of 0, 1 and 2 at grades 7, 8
    // and 9 give 8 and 9.
    if (row.OptionSlotCount != 0) grades.push_back(row.CompanionGrade);
  }
  return grades;
}

int OptionSlotCount(const DataTables& tables, int grade) {
  const auto* row = PromotionRow(tables, grade);
  return row ? row->OptionSlotCount : 0;
}

// For a companion not yet held only `acquire` can be true; for one that is held it stays false.
CompanionChances ChancesOf(const DataTables& tables, const Account& account, eCompanionType type, int pending_levels) {
  const auto companion = account.FindCompanion(type);
  if (!companion) return {.acquire = IsCompanionAvailable(tables, account, type)};
  CompanionChances chances;
  const int level = companion->Level + pending_levels;
  if (const auto* cap = PromotionRow(tables, companion->Grade)) {
    const auto cost = CompanionLevelCost(tables, level);
    chances.level = level < cap->MaxLv && cost && Currency(account, eItemType::IT_Growthstone) >= *cost;
    // Counts pending levels too, so the grade can light up before the account holds the last
    // level. `level` needs a value below the cap and this one needs the cap itself, so the two are
    // never true together.
    chances.grade = companion->Grade < HighestCompanionGrade(tables) && level == cap->MaxLv &&
                    ItemAmount(account, cap->PromotionStone) >= cap->Cost;
  }
  if (const auto* step = SkillUpRow(tables, companion->SkillLv)) {
    chances.skill = companion->SkillLv < HighestCompanionSkillLevel(tables) &&
                    ItemAmount(account, step->SkillGradeStone) >= step->Cost;
  }
  if (companion->Grade > kLastGradeWithoutOptions) {
    const auto& options = companion->OptionEffect;
    const bool unrolled =
        std::ranges::any_of(options, [](const auto& option) { return option.EffectType == eEffectType::ET_None; });
    // Something is left to roll if an existing option is still blank or if the grade grants more
    // slots than there are options: two slots with one rolled option give true.
    chances.option = unrolled || std::ssize(options) < OptionSlotCount(tables, companion->Grade);
  }
  return chances;
}

}  // namespace rules
