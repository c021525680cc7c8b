/*
 * Checks how balance text becomes currency sets and single currencies, both through
 * PropertiesParser and by calling Currency::Parse directly. Each table pairs a text with its
 * expected value, or with none when parsing must fail. Together the two tests pin down that sets
 * accept looser number forms than single currencies do.
 */
#include "src/economy/currencies/currency_property_kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "src/storage/properties/testing/parse_cases.h"

namespace isle {
namespace {

using testing::ExpectParseCases;

// A currency set as name and amount pairs, compared through its entries in order.
std::vector<std::pair<std::string, std::int64_t>> Entries(const Currencies& currencies) {
  std::vector<std::pair<std::string, std::int64_t>> entries;
  for (const std::string& key : currencies.Keys()) entries.emplace_back(key, currencies.GetValue(key));
  return entries;
}

TEST(CurrencyPropertyKinds, CurrencySets) {
  using Entry = std::pair<std::string, std::int64_t>;
  struct SetCase {
    std::string text;
    // No value means the text must fail; an empty vector means it must parse to an empty set.
    std::optional<std::vector<Entry>> entries;
    std::string cause;  // the failure under the "Failed to parse" message
  };
  // A trailing minus counts, so "5-" is -5; a repeated name keeps its last amount; "1.0" passes as
  // a whole number while "1.5" fails.
  const std::vector<SetCase> cases = {
      {"[Gold,100,Cash,2]", std::vector<Entry>{{"Gold", 100}, {"Cash", 2}}, ""},
      {" Gold , 5- ", std::vector<Entry>{{"Gold", -5}}, ""},
      {"Cash,1,Cash,2", std::vector<Entry>{{"Cash", 2}}, ""},
      {"[[Cash,1.0]]", std::vector<Entry>{{"Cash", 1}}, ""},
      {"", std::vector<Entry>{}, ""},
      {"empty", std::vector<Entry>{}, ""},
      {"[]", std::vector<Entry>{}, ""},
      {"Gold,1,000", {}, "Input string 'Gold,1,000' does not contain an even amount of entries."},
      {"Gold", {}, "Input string 'Gold' does not contain an even amount of entries."},
      {"Gold,x", {}, "The second value of an entry could not be parsed to long: x."},
      {"Gold,1.5", {}, "The second value of an entry could not be parsed to long: 1.5."},
      // The message quotes the text without its brackets.
      {"[Cash,100,Gold]", {}, "Input string 'Cash,100,Gold' does not contain an even amount of entries."},
      {"Cash,1,,2", {}, "Currency can't be null or empty."},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      const Currencies parsed = PropertiesParser::Parse<Currencies>(c.text);
      // Stops the test before the next line would dereference an empty optional.
      ASSERT_TRUE(c.entries);
      EXPECT_EQ(Entries(parsed), *c.entries);
    } catch (const PropertiesException& e) {
      // A text that should have parsed but threw lands here too and fails on this check.
      EXPECT_FALSE(c.entries);
      EXPECT_EQ(e.what(), "Failed to parse '" + c.text + "' to type 'Currencies'");
      EXPECT_EQ(PropertiesException::MessageOf(e.Cause()), c.cause);
    }
  }
  const auto sets = PropertiesParser::ParseList<Currencies>("[Gold,100,Cash,2|Gold,250]");
  // An assertion rather than an expectation, since sets[1] is read next.
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(Entries(sets[1]), (std::vector<Entry>{{"Gold", 250}}));
}

TEST(CurrencyPropertyKinds, SingleCurrencies) {
  // Stricter than the sets: "5-" and "1.0" are refused here, though a set reads them as -5 and 1.
  ExpectParseCases<Currency>({{"Gold,5", Currency("Gold", 5)},
                              {" Gold, -5 ", Currency(" Gold", -5)},  // the name is kept as written
                              {"", Currency::Invalid},
                              {"empty", Currency::Invalid},
                              {"Gold", {}},
                              {"Gold,5,6", {}},
                              {"Gold,5-", {}},
                              {"Gold,1.0", {}}});
  EXPECT_FALSE(Currency::Parse("empty").IsValid());
  try {
    Currency::Parse("Gold");
    // Reached only if Parse returned. FAIL() leaves the test by returning, so the catch below does
    // not take it for the expected exception.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "currencyString does not contain two entries.");
  }
  try {
    Currency::Parse("Gold,x");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "x could not be parsed to long.");
  }
  EXPECT_EQ(PropertiesParser::ParseList<Currency>("[Cash,1|Gold,2]"),
            (std::vector<Currency>{Currency("Cash", 1), Currency("Gold", 2)}));
}

}  // namespace
}  // namespace isle
