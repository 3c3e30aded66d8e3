/*
 * Follows references from one design table to another and reports rows that are missing at the far
 * end, along with a few values out of range. CheckPlayable runs four checks over the same Content,
 * and none needs the result of another. Each hands its conditions to Require, which appends a
 * problem and lets the check go on, so one run lists the gaps together.
 */
#include "content/play_checks.h"

#include <algorithm>
#include <map>

#include "base/format.h"

namespace {

constexpr int kMostWaves = 19;
constexpr int kMineBosses = 5;
constexpr int kSkillUsedEvent = 3;

void Require(Content& content, bool holds, const std::string& problem) {
  if (!holds) content.problems.push_back(problem);
}

void CheckWave(Content& content, int group, int wave) {
  using enum eMonsterPositionType;
  using Lane = cMainsStageMosterPattern;
  const cMosterPattern_DataTable& patterns = content.tables.MosterPattern_DataTable;
  const std::string name = Format("pattern {0}, wave {1}", group, wave);
  // Each lane needs a row of its own, so a wave that is absent altogether is reported three times
  // here, once a lane.
  for (const eMonsterPositionType lane : {MPT_Left, MPT_Center, MPT_Right}) {
    const Lane* row = patterns.MainsStageMosterPattern.Find(&Lane::MonsterPatternGroupIDX, group, &Lane::WaveGroupIDX,
                                                            wave, &Lane::MonsterPositionType, lane);
    Require(content, row != nullptr, Format("{0} has no row for {1}", name, lane));
  }
  const cPatternWaveDistance& distance = patterns.PatternWaveDistance.FindOrDefault(
      &cPatternWaveDistance::MonsterPatternGroupIDX, group, &cPatternWaveDistance::WaveGroupIDX, wave);
  // The upper bound follows the size of MonsterOrder, but the 12 in the message is typed by hand
  // and has to be changed along with it.
  Require(content, distance.MonsterOrderCount >= 1 && distance.MonsterOrderCount <= std::ssize(Lane{}.MonsterOrder),
          name + " needs a distance row of 1 to 12 lines");
}

void CheckPatterns(Content& content) {
  const cMosterPattern_DataTable& patterns = content.tables.MosterPattern_DataTable;
  std::map<int, int> last_waves;
  for (const cMainsStageMosterPattern& row : patterns.MainsStageMosterPattern) {
    int& last = last_waves[row.MonsterPatternGroupIDX];
    // A new group starts at 0. The 1 in the list makes sure that wave 1 is checked even if the
    // group's rows all have a lower number.
    last = std::max({last, row.WaveGroupIDX, 1});
  }
  for (const auto& [group, last] : last_waves) {
    Require(content, last <= kMostWaves, Format("pattern {0} has more than {1} waves", group, kMostWaves));
    // Going through every number up to the last finds holes: a group with rows for waves 1 and 3
    // has wave 2 reported as missing.
    for (int wave = 1; wave <= last; ++wave) CheckWave(content, group, wave);
  }

  using Boss = cVovMineDungeonPattern;
  for (const Boss& boss : patterns.VovMineDungeonPattern) {
    // The bosses form a ring: 1 leads to 2, and 5 leads back to 1. A pattern with any boss
    // therefore passes only when it has all five. With just 1 and 2 present, the problem names
    // boss 3; bosses 4 and 5 come up once their forerunners exist.
    const int next = boss.MonsterOrder % kMineBosses + 1;
    const int group = boss.MonsterPatternGroupIDX;
    Require(content,
            patterns.VovMineDungeonPattern.Find(&Boss::MonsterPatternGroupIDX, group, &Boss::MonsterOrder, next),
            Format("mine pattern {0} has no boss {1}", group, next));
  }
}

// `increase_offset` is where the dungeon's keys start in MonsterStatAd, or 0 when its increases are elsewhere.
template <class Step>
void CheckSteps(Content& content, const Table<Step>& steps, int increase_offset = 0) {
  using Power = cDungeonRecommendedPower;
  const auto& powers = content.tables.KlvDungeon_DataTable.DungeonRecommendedPower;
  const auto& increases = content.tables.MonsterStateAdjustment_DataTable.MonsterStatAd;
  for (const Step& step : steps) {
    const std::string name = Format("{0} {1}", step.KlvModeType, step.StageNumber);
    Require(content, powers.Find(&Power::KlvModeType, step.KlvModeType, &Power::StageNumber, step.StageNumber),
            name + " has no recommended power");
    // With an offset of 0 the lookup is skipped and the condition holds. With 20000, stage 3 needs
    // a row whose StageNumber is 20003.
    Require(content,
            increase_offset == 0 || increases.Find(&cMonsterStatAd::StageNumber, increase_offset + step.StageNumber),
            name + " has no monster increases");
  }
}

void CheckStages(Content& content) {
  const cKlvDungeon_DataTable& dungeons = content.tables.KlvDungeon_DataTable;
  // These four pass no offset, so just their recommended power is checked.
  CheckSteps(content, dungeons.AndroidDungeon);
  CheckSteps(content, dungeons.VovMineDungeon);
  CheckSteps(content, dungeons.MachineDungeon);
  CheckSteps(content, dungeons.UpgradeDungeon);
  CheckSteps(content, dungeons.PetDungeon, 20000);
  CheckSteps(content, dungeons.ResearchCenterDungeon, 24000);
  CheckSteps(content, dungeons.UnjuHeavyIndustryDungeon, 26000);
  // An empty table has no last stage and is passed over.
  if (const cMainStage* last = content.tables.MainStage_DataTable.MainStage.Last()) {
    Require(content, last->FailBackStage < last->StageNumber, "the last main stage must fall back to an earlier one");
  }
}

void CheckGauges(Content& content) {
  using enum eSkillNumberIDX;
  const cVurAvuri_DataTable& tables = content.tables.VurAvuri_DataTable;
  for (const cMaxVovGaugeData& gauge : tables.MaxVovGaugeData) {
    const auto require_supply = [&](int event, eSkillNumberIDX skill) {
      using Row = cVovGaugeData;
      const Row* row = tables.VovGaugeData.Find(&Row::KlvModeType, gauge.KlvModeType, &Row::VovGaugeIDX, event,
                                                &Row::SkillNumberIDX, skill);
      Require(content, row != nullptr,
              Format("{0} has no gauge supply for event {1}, {2}", gauge.KlvModeType, event, skill));
    };
    // These events do not depend on a skill, so their rows are looked up under SN_None.
    for (const int event : {1, 2, 4}) require_supply(event, SN_None);
    for (const cRozuVuvSkill_Active& skill : content.tables.Skill_DataTable.RozuVuvSkill_Active) {
      // The level 0 row stands for the skill, so that a skill with rows for many levels is asked
      // for once and not once a level.
      if (skill.SkillLevel == 0) require_supply(kSkillUsedEvent, skill.SkillNumberIDX);
    }
  }
  // The loop above starts from the gauges that exist, so it cannot notice a mode without one. This
  // one comes from the dungeons and closes that gap.
  for (const cDungeon& dungeon : content.tables.Dungeon_DataTable.Dungeon) {
    Require(content, tables.MaxVovGaugeData.Find(&cMaxVovGaugeData::KlvModeType, dungeon.KlvModeType),
            Format("{0} has no gauge", dungeon.KlvModeType));
  }
}

void CheckBaseState(Content& content) {
  // Just the first row is examined, and an empty table is no problem here.
  const cBaseStateType* base = content.tables.BaseStatType_DataTable.BaseStateType.First();
  if (!base) return;
  Require(content, base->BST_Dodge == 0, "BST_Dodge must be 0, or no monster ever hits the hero");
  const bool neutral = std::ranges::all_of(base->BST_Amplify, [](const AmplifyTier& tier) {
    return tier.AttackPower >= 1 && tier.HitPoint >= 1 && tier.Defense >= 1;
  });
  Require(content, neutral, "an amplifier must start at 1, or its first bonus cuts the stat");
}

}  // namespace

void CheckPlayable(Content& content) {
  // The order decides the order of the messages, and so which ones are printed when there are more
  // than the program shows.
  for (const auto check : {CheckPatterns, CheckStages, CheckGauges, CheckBaseState}) check(content);
}
