#pragma once

#include <array>
#include <bitset>
#include <initializer_list>

#include "base/big_integer.h"
#include "foundation/tables/enums.h"

namespace stats {

inline constexpr int kCompanionCount = 14;
// Hero stats and amplifiers, the companions' own stats, the companion-wide stats, and the rest.
inline constexpr int kStatCount = 71 + kCompanionCount * 7 + 11 + 35;

// The seven stats that each companion has of its own, in the order of their effect types.
enum class CompanionStat {
  AttackPower,
  AttackSpeed,
  AttackSpeedIncrease,
  CriRate,
  CriPower,
  SuperCriRate,
  SuperCriPower
};

constexpr bool IsCompanion(eCompanionType type) { return ToInt(type) >= 1 && ToInt(type) <= kCompanionCount; }
constexpr eEffectType EffectOf(eCompanionType type, CompanionStat stat) {
  return static_cast<eEffectType>(100 * ToInt(type) + ToInt(stat));
}

// Where a block keeps an effect type; -1 for one that it does not keep.
constexpr int SlotOf(eEffectType effect) {
  const int number = ToInt(effect);
  if (number >= 1 && number <= 71) return number - 1;
  if (number >= 100 && number < 1500 && number % 100 < 7) return 71 + (number / 100 - 1) * 7 + number % 100;
  if (number >= 2000 && number <= 2010) return 169 + number - 2000;
  if (number >= 3000 && number <= 3034) return 180 + number - 3000;
  return -1;
}

// A set of effect types, written as single ones and inclusive ranges.
class StatSet {
 public:
  struct Range {
    Range(eEffectType only) : first(only), last(only) {}
    Range(eEffectType first, eEffectType last) : first(first), last(last) {}
    eEffectType first;
    eEffectType last;
  };

  StatSet() = default;
  StatSet(std::initializer_list<Range> ranges);

  bool Contains(eEffectType effect) const { return SlotOf(effect) >= 0 && slots_[SlotOf(effect)]; }
  StatSet operator+(const StatSet& other) const;
  StatSet operator-(const StatSet& other) const;
  const std::bitset<kStatCount>& slots() const { return slots_; }

 private:
  std::bitset<kStatCount> slots_;
};

// The four ways in which a value reaches a block.
enum class Dispatch {
  Hero,           // Takes everything, and rounds the sixth attack amplifier to three decimals.
  Comparison,     // Takes no hot-time bonus.
  ArenaPlayer,    // Takes no advert or hot-time bonus.
  TableOpponent,  // Takes only the rates that its row also has.
};

}  // namespace stats

// One value for each stat effect type. Nothing in it is scaled or capped.
class StatusData_Class {
 public:
  // 0 for a type that a block does not keep, and for a companion's attack power, which is a big integer.
  float operator[](eEffectType effect) const { return stats::SlotOf(effect) < 0 ? 0 : values_[stats::SlotOf(effect)]; }
  const BigInteger& AttackPowerOf(eCompanionType companion) const { return companion_attack_.at(ToInt(companion) - 1); }

  void Set(eEffectType effect, float value);
  void GetEffectTypeValue(eEffectType effect, float value, stats::Dispatch dispatch);
  void AddAttackPower(eCompanionType companion, const BigInteger& power) {
    companion_attack_.at(ToInt(companion) - 1) += power;
  }
  // Adds the given stats of another block.
  void Add(const StatusData_Class& other, const stats::StatSet& which);

  bool operator==(const StatusData_Class&) const = default;

 private:
  std::array<float, stats::kStatCount> values_{};
  std::array<BigInteger, stats::kCompanionCount> companion_attack_;
};
