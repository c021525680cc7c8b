/*
 * Checks the localised numbers, durations and dates against the shipped translations. Each value
 * is built through Localization, and a helper then selects a culture and translates it, so one
 * value can be checked in several languages. The expected texts are UTF-8 bytes and depend on the
 * shipped data: a changed translation file can break them without any change in the code. The last
 * test reads the debug texts, which show the class and format chosen for a value.
 */
#include "src/services/localization/localized_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/testing/localization_fixture.h"

namespace isle {
namespace {

using L = Localization;
// The UTF-8 bytes of U+00A0, the no-break space; named because it looks like a plain blank in a
// failure message.
constexpr const char* kNbsp = "\xC2\xA0";

// The shipped translation files and culture data.
class LocalizedNumbersTest : public ::testing::Test {
 protected:
  // Makes the culture current and leaves it so; a later call selects its own again, which keeps
  // the order of the checks free.
  std::string In(const char* identifier, const LocalizedString& text) {
    const LocalizationCulture* culture = L::FindCulture(identifier);
    // An unknown identifier gives a text that no expectation matches, so the check fails with the
    // name in its message and no null culture is selected.
    if (culture == nullptr) return "<no culture " + std::string(identifier) + ">";
    L::SetCulture(culture);
    return L::Translate(text);
  }

  // Google Test creates a new test object for each test, so this is set up and torn down around
  // each one.
  testing::LocalizationFixture fixture;
};

TEST_F(LocalizedNumbersTest, NumbersFollowTheCulture) {
  struct Case {
    LocalizedString value;
    const char* english;
    const char* german;
  };
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. 9007199254740993 is 2^53 + 1,
  // which a double cannot hold, so it shows that 64-bit values stay exact. With trailing zeros, -1
  // decimals falls back to two, as in "2.50". The number formatting 9 has no name of its own here
  // and gives the plain grouped number.
  const Case cases[] = {
      {L::Integer(1234567), "1,234,567", "1.234.567"},
      {L::Integer(-1234567), "-1,234,567", "-1.234.567"},
      {L::Integer(std::int64_t{9007199254740993}), "9,007,199,254,740,993", "9.007.199.254.740.993"},
      {L::Integer(999), "999", "999"},
      {L::Integer(2.5f), "3", "3"},
      {L::Integer(-2.5), "-3", "-3"},
      {L::Integer(engine::Decimal::Parse("1234.5")), "1,235", "1.235"},
      {L::Float(2.5, 2, true), "2.50", "2,50"},
      {L::Float(2.5, 2, false), "2.5", "2,5"},
      {L::Float(3.0, 2, false), "3", "3"},
      {L::Float(1234.5f, 1, true), "1,234.5", "1.234,5"},
      {L::Float(1234.5f, 1, false), "1234.5", "1234,5"},
      {L::Float(0.125, 2, true), "0.13", "0,13"},
      {L::Float(1.005, 2, true), "1.01", "1,01"},
      {L::Float(2.5, -1, true), "2.50", "2,50"},
      {L::Float(0.1f, 3, false), "0.1", "0,1"},
      {L::Float(engine::Decimal::Parse("0.125"), 2, false), "0.13", "0,13"},
      {L::Float(16777217, 0, true), "16,777,216", "16.777.216"},  // through a 32-bit float
      {L::Float(std::numeric_limits<double>::quiet_NaN(), 2, true), "NaN", "NaN"},
      {L::Integer(5, NumberFormatting::TimesX), "x5", "x5"},
      {L::Integer(5, NumberFormatting::XTimes), "5x", "5x"},
      {L::Integer(5, NumberFormatting::PlusX), "+5", "+5"},
      {L::Integer(5, NumberFormatting::XPlus), "5+", "5+"},
      {L::Integer(5, NumberFormatting::PlusPercentage), "+5%", "+5%"},
      {L::Integer(5, NumberFormatting::MinusX), "-5", "-5"},
      {L::Integer(5, NumberFormatting::XMinus), "5-", "5-"},
      {L::Integer(1500, static_cast<NumberFormatting>(9)), "1,500", "1.500"},
      {L::Percentage(0.125f, 1), "12.5%", "12,5\xC2\xA0%"},
      {L::Percentage(50), "50%", "50\xC2\xA0%"},
      {L::Percentage(12345), "12345%", "12345\xC2\xA0%"},
  };
  for (const Case& c : cases) {
    // The same value object is translated in both languages, which shows that no text is fixed
    // when it is built.
    EXPECT_EQ(In("English", c.value), c.english) << c.value.ToString();
    EXPECT_EQ(In("German", c.value), c.german) << c.value.ToString();
  }
}

TEST_F(LocalizedNumbersTest, OtherCulturesGroupAndWriteTheirOwnWay) {
  // Hindi groups the last three digits and then pairs.
  EXPECT_EQ(In("Hindi", L::Integer(1234567)), "12,34,567");
  // The literal is split because a hex escape takes in every hex digit that follows, so "\xAF234"
  // would be one oversized escape. The three bytes are U+202F, the narrow no-break space.
  EXPECT_EQ(In("French", L::Float(1234.5, 1, true)), "1\xE2\x80\xAF" "234,5");
  EXPECT_EQ(In("Turkish", L::Percentage(50)), "%50");
  // Arabic digits, two UTF-8 bytes each, with plain commas between the groups.
  EXPECT_EQ(In("Arabic", L::Integer(1234567)), "\xD9\xA1,\xD9\xA2\xD9\xA3\xD9\xA4,\xD9\xA5\xD9\xA6\xD9\xA7");
  // Farsi has digits of its own, with other code points than the Arabic ones above.
  EXPECT_EQ(In("Farsi", L::Integer(25)), "\xDB\xB2\xDB\xB5");
}

// The exception comes while the value is built, before any translation, and for whole-number input
// as well. With trailing zeros the same -1 is accepted, as the first test shows.
TEST_F(LocalizedNumbersTest, ANegativeCountOfDecimalsWithoutTrailingZerosIsRefused) {
  EXPECT_THROW(L::Float(2.5, -1, false), std::invalid_argument);
  EXPECT_THROW(L::Float(2, -3, false), std::invalid_argument);
}

TEST_F(LocalizedNumbersTest, TimeSpans) {
  using engine::TimeSpan;
  auto span = [](int days, int hours, int minutes, int seconds) {
    // Turns the parts into seconds from the largest unit down: 1 day and 30 minutes are (24 * 60 +
    // 30) * 60 = 88200.
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
  };
  struct Case {
    TimeSpan span;
    bool hide;
    TimeSpanFormatting parts;
    const char* english;
  };
  using F = TimeSpanFormatting;
  // The cases cover each leading unit, with zero parts hidden and shown, and limits above and
  // below the number of units left. Fractions are cut, so 59.9 seconds give "59s", and days have
  // no larger unit to roll into, so 400 days stay "400d".
  const Case cases[] = {
      {TimeSpan::FromSeconds(3725), false, F::TwoParts, "1h 2m"},
      {span(1, 0, 0, 0), false, F::TwoParts, "1d 0h"},
      {span(1, 0, 0, 0), true, F::TwoParts, "1d"},
      {span(1, 0, 30, 0), true, F::ThreeParts, "1d"},  // the hidden hours end the text
      {span(1, 0, 30, 0), false, F::ThreeParts, "1d 0h 30m"},
      {span(1, 2, 3, 4), false, F::FourParts, "1d 2h 3m 4s"},
      {span(1, 2, 3, 4), false, F::OnePart, "1d"},
      {span(0, 2, 5, 10), false, F::TwoParts, "2h 5m"},
      {span(0, 2, 0, 10), true, F::ThreeParts, "2h"},
      {span(0, 2, 0, 10), false, F::FourParts, "2h 0m 10s"},
      {span(0, 0, 3, 59), false, F::OnePart, "3m"},
      {span(0, 0, 3, 0), true, F::TwoParts, "3m"},
      {span(0, 0, 3, 0), false, F::TwoParts, "3m 0s"},
      {span(0, 0, 0, 45), false, F::TwoParts, "45s"},
      {TimeSpan(), true, F::FourParts, "0s"},
      {TimeSpan::FromSeconds(-90), false, F::TwoParts, "-30s"},
      {TimeSpan::FromSeconds(59.9), false, F::TwoParts, "59s"},
      {span(400, 0, 0, 0), true, F::TwoParts, "400d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(In("English", L::TimeSpan(c.span, c.hide, c.parts)), c.english) << c.english;
  }
  // Leaves out the number of parts; the default yields two, so the 5 seconds of 1 h 2 min 5 s are
  // dropped.
  const LocalizedString remaining = L::TimeSpan(TimeSpan::FromSeconds(3725), false);
  // The no-break spaces belong to the German unit patterns, while the blank between the two parts
  // is a plain one added by the code.
  EXPECT_EQ(In("German", remaining), std::string("1") + kNbsp + "Std. 2" + kNbsp + "Min.");
  EXPECT_EQ(In("Japanese", remaining), "1時間 2分");
  EXPECT_EQ(In("Arabic", remaining), "\xD9\xA1 س \xD9\xA2 د");
}

// Unlike the parts of a duration, these counts are grouped, as in "1,500 hours", and the word
// follows the number: "1 day" is singular.
TEST_F(LocalizedNumbersTest, CountedUnits) {
  EXPECT_EQ(In("English", L::Days(1)), "1 day");
  EXPECT_EQ(In("English", L::Hours(1500)), "1,500 hours");
  EXPECT_EQ(In("German", L::Minutes(1)), "1 Minute");
  EXPECT_EQ(In("Russian", L::Days(5)), "5 дн.");
  EXPECT_EQ(In("Arabic", L::Days(2)), "\xD9\xA2 يومان");
}

TEST_F(LocalizedNumbersTest, Dates) {
  const engine::DateTime date(2024, 3, 5, 14, 7, 9, engine::DateTimeKind::Utc);
  // Same clock fields as the Utc date. Both must give 14:07 on a machine in any time zone, so a
  // conversion to local time would show up here.
  const engine::DateTime local(2024, 3, 5, 14, 7, 9, engine::DateTimeKind::Local);
  EXPECT_EQ(In("English", L::Date(date, DateFormatting::DateHourMinute)), "05 Mar 2024 14:07");
  EXPECT_EQ(In("English", L::Date(local, DateFormatting::DateHourMinute)), "05 Mar 2024 14:07");
  EXPECT_EQ(In("English", L::Date(date, DateFormatting::MonthYear)), "March 2024");
  EXPECT_EQ(In("English", L::Date(date)), "3/5/24");
  EXPECT_EQ(In("German", L::Date(date)), "05.03.24");
  EXPECT_EQ(In("German", L::Date(date, DateFormatting::MonthYear)), "März 2024");
  EXPECT_EQ(In("Russian", L::Date(date, DateFormatting::MonthYear)), "март 2024");
  // A value outside the named formats gives the same text as the default short date.
  EXPECT_EQ(In("English", L::Date(date, static_cast<DateFormatting>(7))), "3/5/24");
  const std::string thai = In("Thai", L::Date(date, DateFormatting::MonthYear));
  // Both checks are needed: the short month name must be present and the full one absent.
  // Searching for the name leaves the rest of the Thai date open.
  EXPECT_NE(thai.find("มี.ค."), std::string::npos) << thai;
  EXPECT_EQ(thai.find("มีนาคม"), std::string::npos) << thai;
}

// No culture is selected, since the debug texts do not use one. They also show that a double and a
// float keep separate classes, that dropping trailing zeros picks "0.##" over "N2", and that a
// decorated integer is a format string around the plain one.
TEST_F(LocalizedNumbersTest, DebugTexts) {
  EXPECT_EQ(L::Integer(5).ToString(), "[RawIntegerString: Int=5]");
  EXPECT_EQ(L::Float(2.5, 2, false).ToString(), "[RawDoubleString: Double=2.5, Format=0.##]");
  EXPECT_EQ(L::Float(2.5f, 1, true).ToString(), "[RawFloatString: Float=2.5, Format=N1]");
  EXPECT_EQ(L::Integer(5, NumberFormatting::TimesX).ToString(),
            "[FormatString: Format=[RawLiteralString: Literal=x{0}], Args=[RawIntegerString: Int=5]]");
}

}  // namespace
}  // namespace isle
