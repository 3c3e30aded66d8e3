/*
 * Pins down the edge cases of the base value types: formatting, big integers, dates, UTF-8 text,
 * JSON fields and ownership. Part and Whole list their fields once, and parsing, writing, copying
 * and comparing all work from that list. The ownership tests destroy or retire a Tracked object
 * and then check that references, hooks, events and slots no longer reach it.
 */
#include <gtest/gtest.h>

#include "base/callback.h"
#include "base/format.h"
#include "base/hook.h"
#include "base/json.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "base/slot.h"
#include "base/strings.h"

namespace {

// Apple is 0 and Plum 0x11. Last shares Plum's value, so it prints as "Plum"; a value without a
// name prints as its number.
NAMED_ENUM(Fruit, None = -1, Apple, Pear = 0x10, Plum, Last = Plum)

struct Part {
  Fruit fruit{};
  int64_t amount = 0;
  FIELDS(fruit, amount)
};

struct Whole : Part {
  std::vector<std::shared_ptr<Part>> parts;
  OrderedMap<int, std::string> names;
  DateTime time;
  FIELDS_AFTER(Part, parts, names, time)
};

TEST(Format, WritesNumbersInEveryStyle) {
  // Halves round away from zero: 5.25 gives 5.3 and 2.5 gives 3. 9.995f gives 10.00 although the
  // stored float lies just below 9.995. A negative that rounds to zero loses its sign, and
  // placeholders with no matching argument stay as they are written.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{0:N0}", -1234567), "-1,234,567"},
      {Format("{0:N0}", BigInteger::Pow(10, 21)), "1,000,000,000,000,000,000,000"},
      {Format("{0:D2}|{1:D2}", 5, 123), "05|123"},
      {Format("{0:0.0}", 5.25f), "5.3"},
      {Format("{0:0.00}", 9.995f), "10.00"},
      {Format("{0:00.00}", 5.26), "05.26"},
      {Format("{0:0.0}", -0.04), "0.0"},
      {Format("{0:#.##}|{1:#.##}", 0.5, 12.0), ".5|12"},
      {Format("{0:0.}", 2.5), "3"},
      {Format("{0}|{1}|{2}", 0.1f, 1500.0, 0.00125), "0.1|1500|0.00125"},
      {Format("{{{0,3}}} {1} {x}", "a"), "{  a} {1} {x}"},
      {Format("{0} {1}", Fruit::Last, static_cast<Fruit>(99)), "Plum 99"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(BigInteger, TruncatesAndSurvivesValuesThatAreNotFinite) {
  EXPECT_EQ(BigInteger(-7) / 2, -3);
  EXPECT_EQ(BigInteger(std::nan("")), 0);
  EXPECT_EQ(BigInteger(INFINITY), BigInteger(std::numeric_limits<float>::max()));
  EXPECT_EQ(BigInteger::Pow(10, 400).ToDouble(), INFINITY);
  // -10^41 is far below the 64-bit range and stops at its lower end instead of wrapping.
  EXPECT_EQ(BigInteger::Pow(-10, 41).ToInt64(), INT64_MIN);
  EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
  EXPECT_EQ(SaturateCast<int>(3e9f), INT32_MAX);
}

TEST(DateTime, FollowsTheCalendar) {
  const DateTime time = DateTime::Parse("2024-01-31T18:30:05.25Z").value();
  EXPECT_EQ(time.ticks(), 638'423'226'052'500'000);
  EXPECT_EQ(time.DayOfWeek(), Weekday::Wednesday);
  // February 2024 has no 31st, so the day falls back to the 29th. The text drops the quarter
  // second.
  EXPECT_EQ(time.AddMonths(1).ToString(), "2024-02-29 18:30:05");
  EXPECT_EQ(DateTime::FromBinary(time.ToBinary())->kind(), DateTimeKind::Utc);
  EXPECT_EQ(time.AddDays(1e12), DateTime::Max());
  for (const char* bad : {"", "2023-02-29", "2024-01-01 24:00", "soon"}) EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(Strings, LimitsCountUtf16UnitsAndNeverSplitACharacter) {
  EXPECT_EQ(Utf16Length("a한😀"), 4);
  // The emoji takes two units, so a limit of 3 would cut it in half; the prefix ends before it, at
  // 2.
  EXPECT_EQ(Utf16Prefix("a한😀", 3), "a한");
  // 0x80 cannot follow 0xE0, so each of the two bytes becomes a replacement character of its own
  // and the z survives.
  EXPECT_EQ(DecodeUtf8("\xE0\x80z"), U"\uFFFD\uFFFDz");
}

TEST(Fields, JsonAndDeepCopyWorkFromTheOneList) {
  // The keys 9 and 1 stand in this order to show that the map keeps insertion order and does not
  // sort.
  const char* text = R"({"fruit":16,"amount":5,"parts":[{"fruit":0,"amount":-2}],"names":{"9":"b","1":"a"},)"
                     R"("time":"2024-03-09T01:02:03.0000004"})";
  const Whole whole = FromJson<Whole>(text).value();
  EXPECT_EQ(ToJson(whole), text);

  const Whole copy = DeepCopy(whole);
  // Writes through the copy's shared_ptr. Had only the pointer been copied, `whole` would change
  // too and no difference would show.
  copy.parts[0]->amount = 3;
  EXPECT_EQ(Differences(whole, copy), std::vector<std::string>{".parts[0].amount: -2 != 3"});
  // 4294967296 is 2^32, which would pass for Apple (0) if it were cut to 32 bits.
  for (const char* bad : {"", "null", "[]", R"({"fruit":4294967296})", R"({"parts":1})"}) {
    EXPECT_FALSE(FromJson<Whole>(bad)) << bad;
  }
}

TEST(Ownership, ReferencesHooksAndEventsEndWithTheirOwner) {
  Hook<int()> hook{"test.answer"};
  Event<> event;
  auto owner = std::make_unique<Tracked>();
  const Ref<Tracked> ref = owner.get();
  hook.Bind(owner.get(), [] { return 7; });
  // Destroys the owner while the event is being raised, so the next listener must be skipped
  // within that same call.
  event.Add(Lifetime::Forever(), [&] { owner.reset(); });
  event.Add(owner.get(), [] { FAIL() << "called after its owner was destroyed"; });

  EXPECT_EQ(hook(), 7);
  event();
  EXPECT_EQ(hook(), 0);
  EXPECT_FALSE(ref);
  EXPECT_THROW(*ref, std::logic_error);
}

// Retired ahead of its destructor, as a removed component is.
struct Retiring : Tracked {
  void Retire() { Expire(); }
};

TEST(Ownership, AReferenceMadeAfterItsTargetRetiredIsEmpty) {
  // One object has handed out a reference before it retires and the other has not; a reference
  // made later must be empty for both.
  Retiring asked, never_asked;
  const Ref<Retiring> before = &asked;
  asked.Retire();
  never_asked.Retire();
  EXPECT_FALSE(before);
  EXPECT_FALSE(Ref<Retiring>(&asked));
  EXPECT_FALSE(Ref<Retiring>(&never_asked));
  Event<> event;
  event.Add(&never_asked, [] { FAIL() << "called for a retired owner"; });
  event();
}

// A slot has one subscriber: a second binding while the first still holds it is a fault that names where both were
// made. Once the first holder is gone, another binds it quietly.
TEST(Ownership, ASlotBoundAgainWhileItIsHeldIsAFault) {
  std::vector<std::string> faults;
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Fault) faults.emplace_back(line);
  });
  Slot<Callback<int()>> slot;
  auto first = std::make_unique<Tracked>();
  Tracked second, third;
  slot.Bind(first.get(), [] { return 1; });
  first.reset();
  slot.Bind(&second, [] { return 2; });
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(slot(), 2);

  slot.Bind(&third, [] { return 3; });
  ASSERT_EQ(faults.size(), 1u);
  const std::string& fault = faults[0];
  // The first and last places of the file name differ only if it occurs at least twice, once for
  // each binding.
  EXPECT_NE(fault.find("values_test.cpp"), fault.rfind("values_test.cpp")) << fault;
  EXPECT_EQ(slot(), 3);
}

}  // namespace
