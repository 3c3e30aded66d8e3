/*
 * Converts dates and time spans between tick counts and their calendar, text and binary forms.
 * Calendar work goes through the day counts of std::chrono, shifted between its origin in 1970 and
 * that of the ticks in year 1. The DateTime constructors clamp, so the calendar readers can count
 * on ticks within range. Both ToString methods share one pattern expander and supply the meaning
 * of the letters.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>

#include "base/strings.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDay * TimeSpan::kTicksPerDay;
constexpr int kKindShift = 62;
// A tick is 100 ns, so the fraction of a second has seven decimal digits.
constexpr size_t kFractionDigits = 7;

chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

// Adds the day to the first of the month as a plain count, so a day past the end runs on: 31 April
// gives 1 May. Years 0 and 10,000 are let through because the constructor then clamps their ticks
// to the ends of the calendar.
int64_t TicksOfDay(int year, int month, int day) {
  const chrono::sys_days first(chrono::year(std::clamp(year, 0, 10'000)) / std::clamp(month, 1, 12) / 1);
  return (first.time_since_epoch().count() + kUnixEpochDay + day - 1) * TimeSpan::kTicksPerDay;
}

// Replaces each run of one letter by the component that `component` gives for it; other letters stand as they are.
std::string ExpandPattern(std::string_view pattern,
                          const std::function<std::optional<int64_t>(char, size_t)>& component) {
  std::string result;
  while (!pattern.empty()) {
    if (pattern[0] == '\\' && pattern.size() > 1) {
      result += pattern[1];
      pattern.remove_prefix(2);
      continue;
    }
    const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    const std::optional<int64_t> value = component(pattern[0], run);
    // The run sets the least width: 7 for HH gives 07, while 12 for a single H is still written in
    // full.
    result += value ? fmt::format("{:0{}}", *value, run) : std::string(pattern.substr(0, run));
    pattern.remove_prefix(run);
  }
  return result;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Whole seconds and fraction are scaled apart to keep the fraction precise. It may round up to a
  // full second: 1.99999999 gives 1 s and 10,000,000 ticks, which add up to 2 s.
  const double whole = std::trunc(seconds);
  const auto fraction = SaturateCast<int64_t>(std::round((seconds - whole) * kTicksPerSecond));
  return {SaturateAdd(SaturateMultiply(SaturateCast<int64_t>(whole), kTicksPerSecond), fraction)};
}

// The sign is dropped: minus 90 minutes gives 01:30:00.
std::string TimeSpan::ToString(std::string_view pattern) const {
  return ExpandPattern(pattern, [this](char letter, size_t) -> std::optional<int64_t> {
    switch (letter) {
      case 'd':
        return std::abs(Days());
      case 'h':
        return std::abs(Hours());
      case 'm':
        return std::abs(Minutes());
      case 's':
        return std::abs(Seconds());
      default:
        return std::nullopt;
    }
  });
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOfDay(year, month, day) + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                   second * TimeSpan::kTicksPerSecond,
               kind) {}

DateTime DateTime::SystemUtcNow() {
  const auto since_epoch = chrono::duration_cast<chrono::nanoseconds>(chrono::system_clock::now().time_since_epoch());
  return DateTime(kUnixEpochTicks + since_epoch.count() / 100, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  const DateTimeKind kind = text.ends_with('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  if (kind == DateTimeKind::Utc) text.remove_suffix(1);

  std::array<int, 7> parts{};
  size_t count = 0;
  while (!text.empty() && count < parts.size()) {
    std::string digits(text.substr(0, text.find_first_of("-/.T: ")));
    text.remove_prefix(std::min(digits.size() + 1, text.size()));
    // Padded on the right, since these are decimals: 25 becomes 2500000 ticks. Digits past the
    // seventh are cut. The text was already shortened by the unpadded length.
    if (count == 6) digits.resize(kFractionDigits, '0');
    const std::optional<int> number = ParseNumber<int>(digits);
    if (!number) return std::nullopt;
    parts[count++] = *number;
  }

  const auto [year, month, day, hour, minute, second, fraction] = parts;
  // Absent parts are still 0, so a text without a month or day is refused. The month is checked
  // before DaysInMonth, which needs a valid one.
  if (!text.empty() || year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, kind) + TimeSpan{fraction};
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
  const int64_t ticks = binary & ((int64_t{1} << kKindShift) - 1);
  if (ticks > kMaxTicks) return std::nullopt;
  const uint64_t kind = static_cast<uint64_t>(binary) >> kKindShift;
  // Two bits can hold 3, which is no kind; it is read as Local.
  return DateTime(ticks, std::min(static_cast<DateTimeKind>(kind), DateTimeKind::Local));
}

int64_t DateTime::ToBinary() const { return ticks_ | static_cast<int64_t>(static_cast<uint64_t>(kind_) << kKindShift); }

// Truncates towards zero, so a moment less than a second before 1970 also gives 0.
int64_t DateTime::ToUnixSeconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0, with January of year 1 (12) as the floor. For 31 January 2024 plus
  // one month, the index is 24289: year 2024, remainder 1, so February, and the day becomes 29.
  const int index = std::max(Year() * 12 + Month() - 1 + months, 12);
  const int year = index / 12;
  const int month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  return ExpandPattern(pattern, [this](char letter, size_t run) -> std::optional<int64_t> {
    switch (letter) {
      case 'y':
        return run <= 2 ? Year() % 100 : Year();
      case 'M':
        return Month();
      case 'd':
        return Day();
      case 'H':
        return Hour();
      case 'h':
        // Hour 0 gives 12, 12 stays 12 and 13 gives 1.
        return (Hour() + 11) % 12 + 1;
      case 'm':
        return Minute();
      case 's':
        return Second();
      case 'f': {
        int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond;
        // Cuts rather than rounds: a quarter of a second is 2500000 ticks, and ff drops five
        // digits to leave 25.
        for (size_t digits = kFractionDigits; digits > run; --digits) fraction /= 10;
        return fraction;
      }
      default:
        return std::nullopt;
    }
  });
}
