#include "stats/best_damage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "stats/core/combat_power.h"
#include "stats/core/fixed_point.h"
#include "stats/core/item_effects.h"
#include "stats/fighter_stats.h"

namespace stats {
namespace {

using enum eEffectType;

// The shortest attack clip of any figure at an animation speed of 1, and one hit in each.
constexpr double kShortestSwingSeconds = 0.5;
// The companions' skills go one at a time, at most one in this while.
constexpr double kCompanionSkillGapSeconds = GameConst::SKILL_GLOBAL_COOL_TIME;

// The hero as its records make it, with nothing of a battle under way.
class RecordedHero final : public FighterStats {
 public:
  RecordedHero(Finals finals, const Baseline& baseline) {
    SetFinals(std::move(finals));
    baseline_ = baseline;
  }

  BigInteger Return_Final_HP() override { return PLS_FinalHitPoint; }
  BigInteger Return_Final_DEF() const override { return PLS_FinalDefense; }
  eVurAvuriEffectType Return_VurAvuriEffect() const override { return eVurAvuriEffectType::VAET_None; }
  Records<SkillData> ReturnPassiveSkills() const override { return {}; }

 private:
  bool DashIsNormalAttack(Form form) const override { return form == Form::Normal; }
};

// The strongest of what the companions' skills give the party while they last.
struct Buffs {
  float critical = 0;  // added to the critical factor
  float swift = 0;     // added to the attack speed's increase
  float valor = 0;     // a share of each hit added to it
};

const cDebuff* DebuffRow(const DataTables& tables, int index) {
  return index > 0 ? tables.Debuff_DataTable.Debuff.Find(&cDebuff::DebuffIDX, index) : nullptr;
}

const cCompanionSkill* CompanionSkillRow(const DataTables& tables, const CompanionData& companion) {
  const cCompanionBaseStat* base =
      tables.Companion_DataTable.CompanionBaseStat.Find(&cCompanionBaseStat::CompanionType, companion.Type);
  if (!base) return nullptr;
  return tables.Skill_DataTable.CompanionSkill.Find(&cCompanionSkill::SkillNumberIDX, base->SkillNumberIDX,
                                                    &cCompanionSkill::SkillLevel, std::max(companion.SkillLv, 1));
}

Buffs BestBuffs(const DataTables& tables, const Records<CompanionData>& companions) {
  Buffs best;
  for (const auto& companion : companions) {
    const cCompanionSkill* skill = CompanionSkillRow(tables, *companion);
    const cDebuff* buff = skill ? DebuffRow(tables, skill->DebuffIDX) : nullptr;
    if (!buff) continue;
    if (buff->DebuffType == eDebuffType::DT_Critical) best.critical = std::max(best.critical, buff->Figures);
    if (buff->DebuffType == eDebuffType::DT_Swift) best.swift = std::max(best.swift, buff->Figures);
    if (buff->DebuffType == eDebuffType::DT_Valor) best.valor = std::max(best.valor, buff->Figures);
  }
  return best;
}

// The passive that quickens and strengthens the companions once the hero's hit sets it off.
float CompanionQuickening(const DataTables& tables, const rules::Account& account) {
  for (const auto& skill : account.sSkillData) {
    if (skill->SkillIdx != eSkillNumberIDX::SN_Compain_AC_PE_Up) continue;
    if (const cRozuVuvSkill_Passive* row = PassiveRow(tables, *skill)) return std::max(row->Effect[0].Value, 0.f);
  }
  return 0;
}

// The chances of a source's hits: each is critical at the one chance and, if so, super-critical at the other.
struct Chances {
  double critical = 0;
  double super = 0;  // of all the hits
};

Chances ChancesOf(float critical, float super) {
  const double critical_chance = std::clamp<double>(critical, 0, 1);
  return {critical_chance, critical_chance * std::clamp<double>(super, 0, 1)};
}

// What a gauge event of the mode gives, the most of its rows.
float GaugeSupply(const DataTables& tables, eKlvModeType mode, int event) {
  float most = 0;
  for (const cVovGaugeData& row : tables.VurAvuri_DataTable.VovGaugeData) {
    if (row.KlvModeType == mode && row.VovGaugeIDX == event) most = std::max(most, row.GaugeSupply);
  }
  return most;
}

// The share of the fight that the hero can spend in the VurAvuri form: the form lasts its time, and the gauge that
// starts it fills no faster than every swing, skill and hit taken can fill it; all of it where the hits taken are
// not reckoned. None where the hero owns no crystal or the mode has no gauge.
float TransformedShare(const Situation& situation, const FighterStats& hero, double swings, double skill_uses,
                       double hits_taken) {
  enum { kAttack = 1, kHitTaken = 2, kSkill = 3 };
  const auto& crystals = situation.account.sVurAvuriData;
  const cMaxVovGaugeData* gauge =
      situation.tables.VurAvuri_DataTable.MaxVovGaugeData.Find(&cMaxVovGaugeData::KlvModeType, situation.mode);
  if (!crystals || crystals->Crystal.ValueOr(eCrystalType::PCT_VovCrystal) <= 0 || !gauge) return 0;
  const DataTables& tables = situation.tables;
  const double lasting = hero.Return_VurAvuriDuration();
  if (std::isinf(hits_taken)) return lasting > 0 ? 1 : 0;
  const double filling = swings * GaugeSupply(tables, situation.mode, kAttack) +
                         skill_uses * GaugeSupply(tables, situation.mode, kSkill) +
                         hits_taken * GaugeSupply(tables, situation.mode, kHitTaken);
  if (filling <= 0 || lasting <= 0) return 0;
  const double filled_in = gauge->VovGaugeMax / filling;
  return static_cast<float>(lasting / (lasting + filled_in));
}

// The hits of one use of a skill: one, or one each cycle while it lasts.
double HitsOfUse(float duration, float cycle) {
  return cycle > 0 && duration > cycle ? std::ceil(duration / cycle) : 1.0;
}

BigInteger PerSecond(const BigInteger& hit, double each_second) {
  return Multiply_Solution(hit, static_cast<float>(each_second));
}

// The battle's own product: the factor cut to seven decimal places, truncated towards zero.
BigInteger BattleProduct(const BigInteger& value, float factor) {
  constexpr int kScale = 10'000'000;
  return value * BigInteger(factor * kScale) / kScale;
}

// The hits of a fight, source by source: what they deal on the average a second, and how far a run's luck with its
// criticals spreads it. Each hit's critical is rolled on its own, so over a fight the spread of the sum is the root of
// the sum of the hits' variances. A run four of those deviations above the average comes about once in thirty thousand
// fights, and the caller's margin lies above that; fewer hits than the fastest cadence gives only lower that bound.
// Where the fight's time is not known, every hit counts as a critical one and none as super-critical: the rare
// super-critical hits of a real run stay below what criticals throughout would deal, and the margin covers a lucky run
// of them.
class Hits {
 public:
  explicit Hits(double seconds) : seconds_(seconds) {}

  // `each_second` hits of a source at `chances`, each dealing what `hit_of` gives of its critical.
  template <typename HitOf>
  BigInteger Add(double each_second, const Chances& chances, const HitOf& hit_of) {
    const BigInteger plain = hit_of(Critical::None);
    if (chances.critical <= 0) return PerSecond(plain, each_second);
    const BigInteger critical = std::max(hit_of(Critical::Critical), plain);
    if (seconds_ <= 0) return PerSecond(critical, each_second);
    const BigInteger super = chances.super > 0 ? std::max(hit_of(Critical::Super), critical) : critical;
    const BigInteger average = plain + BattleProduct(critical - plain, static_cast<float>(chances.critical)) +
                               BattleProduct(super - critical, static_cast<float>(chances.super));
    const double mean = average.ToDouble();
    const auto spread = [&](const BigInteger& hit) { return std::pow(hit.ToDouble() - mean, 2); };
    variance_ += each_second * ((1 - chances.critical) * spread(plain) +
                                (chances.critical - chances.super) * spread(critical) + chances.super * spread(super));
    return PerSecond(average, each_second);
  }

  // Four deviations of the fight's sum, a second of it.
  BigInteger Luck() const {
    constexpr double kDeviations = 4;
    return seconds_ > 0 ? BigInteger(kDeviations * std::sqrt(variance_ * seconds_) / seconds_) : BigInteger();
  }

 private:
  double seconds_;
  double variance_ = 0;  // of a second's hits
};

}  // namespace

float Advantage(float attacker, float defender) { return (attacker - defender) / (attacker + defender) * 100; }

BigInteger ThroughDefense(const BigInteger& damage, const BigInteger& defense, float piercing) {
  const BigInteger left = defense + 1 - defense * static_cast<int>(piercing) / 100;
  const int reduction = (left * 10000 / (left + 100)).ToInt32();
  return BattleProduct(damage, 1 - 0.0001f * reduction);
}

float PiercingOnMonster(float base, float attacker, float armor) {
  constexpr float kHundredth = 0.01f;
  float piercing = base;
  float floor = 0;
  if (attacker + armor != 0) {
    piercing += Advantage(attacker, armor);
    floor = GameConst::MINIMUM_ARMORPIERCING_VALUE * 100;
  }
  // NaN gives the floor.
  piercing = std::min(piercing > floor ? piercing : floor, 100.f);
  return std::min(piercing, GameConst::LEADER_COMPANION_ARMORPIERCING_VALUE_MAX * kHundredth);
}

float PiercingOnArenaHero(float base, float attacker, float defender, float armor) {
  constexpr float kHundredth = 0.01f;
  float piercing = base;
  if (attacker + armor != 0) piercing += Advantage(attacker, defender);
  // NaN gives none.
  piercing = std::min(piercing > 0 ? piercing : 0, 100.f);
  return std::min(piercing, GameConst::PVP_LEADER_COMPANION_ARMORPIERCING_VALUE_MAX * kHundredth);
}

BestDamage BestDamageOf(const Situation& situation, const Foe& foe) {
  const DataTables& tables = situation.tables;
  const Baseline baseline(tables);
  const SourceRules rules;
  RecordedHero hero(HeroFinals(situation, baseline, SourceBuilder(situation, rules).BuildAll()), baseline);
  const Records<CompanionData> companions = situation.Companions();
  const Buffs buffs = BestBuffs(tables, companions);
  hero.CriticalBuff = buffs.critical > 0;
  hero.Edward_Critical_Buff = buffs.critical;

  const float piercing_stat = hero.Return_PLS_Attribute(ET_ArmorPiercing);
  const auto piercing = [&](int base, int arena_base) {
    return foe.arena_hero ? PiercingOnArenaHero(arena_base * 0.01f, piercing_stat, foe.armor, 0)
                          : PiercingOnMonster(base * 0.01f, piercing_stat, foe.armor);
  };
  using namespace GameConst;
  const float normal_piercing = piercing(LEADER_BASE_ARMORPIERCING_VALUE, PVP_LEADER_BASE_ARMORPIERCING_VALUE);
  const float skill_piercing =
      piercing(LEADER_BASE_SKILL_ARMORPIERCING_VALUE, PVP_LEADER_BASE_SKILL_ARMORPIERCING_VALUE);
  // A companion's skill pierces no more than its attack.
  const float companion_piercing =
      piercing(std::max(COMPANION_BASE_ARMORPIERCING_VALUE, COMPANION_BASE_SKILL_ARMORPIERCING_VALUE),
               std::max(PVP_COMPANION_BASE_ARMORPIERCING_VALUE, PVP_COMPANION_BASE_SKILL_ARMORPIERCING_VALUE));
  // Each hit as it lands: with the valour buff, through the defence.
  const auto landed = [&](float pierced, BigInteger hit) {
    hit += BattleProduct(hit, buffs.valor);
    return ThroughDefense(hit, foe.defense, pierced);
  };
  // The hero's own hits in either form, by the share of the fight spent in each.
  float transformed = 0;
  const auto in_forms = [&](float pierced, const auto& hit_in) {
    const BigInteger normal = landed(pierced, hit_in(Form::Normal));
    const BigInteger vuravuri = landed(pierced, hit_in(Form::VurAvuri));
    return BattleProduct(normal, 1 - transformed) + BattleProduct(std::max(normal, vuravuri), transformed);
  };
  const Chances chances =
      ChancesOf(hero.Return_PLS_Attribute(ET_CriticalChance), hero.Return_PLS_Attribute(ET_SuperCriticalChance));
  Hits fight(foe.seconds);

  std::vector<std::pair<const cRozuVuvSkill_Active*, double>> skills;  // with their uses a second
  for (const auto& skill : situation.Skills()) {
    const cRozuVuvSkill_Active* row = tables.Skill_DataTable.RozuVuvSkill_Active.Find(
        &cRozuVuvSkill_Active::SkillNumberIDX, skill->SkillIdx, &cRozuVuvSkill_Active::SkillLevel, skill->Grade);
    if (row) skills.emplace_back(row, 1.0 / std::max(hero.Return_Skill_Cooldown(row->CoolTime), 0.1f));
  }
  double skill_uses = 0;
  for (const auto& [row, uses] : skills) skill_uses += uses;
  const double swings = hero.Return_AttackSpeed(buffs.swift) / kShortestSwingSeconds;
  transformed = TransformedShare(situation, hero, swings, skill_uses, foe.attacks_a_second);

  BestDamage best;
  best.hero = fight.Add(swings, chances, [&](Critical critical) {
    return in_forms(normal_piercing, [&](Form form) { return hero.Return_NormalAttackDamage(form, critical); });
  });
  // Each hit of a use rolls its critical on its own: the use's hits of the one factor, and its one hit of the other.
  for (const auto& [row, uses] : skills) {
    const double hits = HitsOfUse(row->DurationTime, row->HitCycle);
    for (const auto& [factor, each_second] : {std::pair(row->Dmg1, uses * hits), std::pair(row->Dmg2, uses)}) {
      best.skills += fight.Add(each_second, chances, [&, factor = factor](Critical critical) {
        return in_forms(skill_piercing, [&](Form form) { return hero.Return_SkillDamage(factor, form, critical); });
      });
    }
  }

  const float quickening = CompanionQuickening(tables, situation.account);
  for (const auto& companion : companions) {
    const eCompanionType type = companion->Type;
    const Chances own_chances =
        ChancesOf(hero.Return_Companion_CriticalRate(type), hero.Return_Companion_Super_CriticalRate(type));
    const double attacks = hero.Return_Companion_AttackSpeed(type, quickening + buffs.swift) / kShortestSwingSeconds;
    best.companions += fight.Add(attacks, own_chances, [&](Critical critical) {
      return landed(companion_piercing, hero.Return_Companion_AttackPower(type, true, critical));
    });
    const cCompanionSkill* row = CompanionSkillRow(tables, *companion);
    if (!row) continue;
    const double hits = HitsOfUse(row->DurationTime, row->HitCycle) * std::max(row->ObjectCreationNumber, 1);
    const double cooldown =
        std::max<double>(hero.Return_Companion_SkillCooldown(row->CoolTime), kCompanionSkillGapSeconds);
    for (const auto& [factor, each_second] :
         {std::pair(row->Dmg1, hits / cooldown), std::pair(row->Dmg2, 1 / cooldown)}) {
      best.companions += fight.Add(each_second, own_chances, [&, factor = factor](Critical critical) {
        return landed(companion_piercing, hero.Return_Companion_SkillDamage(type, factor, true, critical));
      });
    }
  }
  best.luck = fight.Luck();
  return best;
}

}  // namespace stats
