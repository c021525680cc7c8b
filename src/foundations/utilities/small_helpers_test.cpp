/*
 * Checks small independent helpers: comparer chains, null ordering, map counting, type names,
 * percent-encoding and the URL builder. The tests share nothing but the sample types declared
 * first, whose placement matters because type names are taken from them. Expectations are mostly
 * exact texts or exact comparison results, so a change in spacing, sign or magnitude fails here.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/foundations/utilities/comparer_helper.h"
#include "src/foundations/utilities/extensions.h"
#include "src/foundations/utilities/stack_trace_utility.h"
#include "src/foundations/utilities/url_builder.h"
#include "src/foundations/utilities/url_escaping.h"

namespace isle {

struct Building {};
// Two type parameters give the name tests a comma and nested angle brackets.
template <class A, class B>
struct Pair {};
struct Outer {
  struct Inner {};
};

namespace {

// Sits in the unnamed namespace, so its friendly name has to lose that qualifier too.
struct Local {};

TEST(SmallHelpers, ComparerChain) {
  struct Item {
    int a, b;
  };
  // The first comparer orders by a ascending, the second by b descending.
  const std::vector<ComparerHelper::Comparer<Item>> chain{
      [](const Item& x, const Item& y) { return x.a - y.a; },
      [](const Item& x, const Item& y) { return y.b - x.b; },
  };
  EXPECT_EQ(ComparerHelper::Compare(Item{1, 5}, Item{2, 0}, std::span(chain)), -1);
  // a ties, so the second comparer decides and its result comes back unchanged: 7 - 5 = 2, not
  // reduced to 1.
  EXPECT_EQ(ComparerHelper::Compare(Item{1, 5}, Item{1, 7}, std::span(chain)), 2);
  EXPECT_EQ(ComparerHelper::Compare(Item{1, 5}, Item{1, 5}, std::span(chain)), 0);
  // An empty chain finds no difference.
  EXPECT_EQ(ComparerHelper::Compare<Item>(Item{1, 5}, Item{1, 5}, {}), 0);
}

TEST(SmallHelpers, CompareNullPutsPresentValuesFirst) {
  int value = 0;
  EXPECT_EQ(ComparerHelper::CompareNull<int*>(&value, nullptr), -1);
  EXPECT_EQ(ComparerHelper::CompareNull<int*>(nullptr, &value), 1);
  EXPECT_EQ(ComparerHelper::CompareNull<int*>(nullptr, nullptr), 0);
  // Two present values tie; their contents are left to other comparers.
  EXPECT_EQ(ComparerHelper::CompareNull<int*>(&value, &value), 0);
  EXPECT_EQ(ComparerHelper::CompareNull(std::optional<int>(1), std::optional<int>()), -1);
}

TEST(SmallHelpers, IncrementInvokeWithAlpha) {
  std::map<std::string, int> counts;
  Extensions::Increment(counts, std::string("a"));
  Extensions::Increment(counts, std::string("a"));
  // The first Increment creates the missing entry, the second raises it to 2.
  EXPECT_EQ(counts["a"], 2);
  int seen = 0;
  Extensions::Invoke(4, [&](int v) { seen = v; });
  EXPECT_EQ(seen, 4);
  // Invoke passes on what the callable returns, here the length of "ab".
  EXPECT_EQ(Extensions::Invoke(std::string("ab"), [](const std::string& s) { return s.size(); }), 2u);
  struct Color {
    float r, g, b, a;
  };
  const Color faded = Extensions::WithAlpha(Color{0.1f, 0.2f, 0.3f, 1.0f}, 0.5f);
  EXPECT_EQ(faded.r, 0.1f);
  EXPECT_EQ(faded.a, 0.5f);
}

TEST(SmallHelpers, FriendlyTypeNames) {
  EXPECT_EQ(Extensions::GetFriendlyName<Building>(), "Building");
  EXPECT_EQ(Extensions::GetFriendlyName<int>(), "int");
  EXPECT_EQ((Extensions::GetFriendlyName<Pair<Building, int>>()), "Pair<Building,int>");
  // Inner loses its enclosing Outer as well as the namespace, and nesting is handled at each
  // level.
  EXPECT_EQ((Extensions::GetFriendlyName<Pair<Pair<int, Local>, Outer::Inner>>()), "Pair<Pair<int,Local>,Inner>");
  EXPECT_EQ(Extensions::GetFriendlyName<Local>(), "Local");
  // Works on a given name: qualifiers go, and so do the spaces after the comma and between the
  // closing brackets.
  EXPECT_EQ(Extensions::FriendlyName("std::vector<int, std::allocator<int> >"), "vector<int,allocator<int>>");
}

TEST(SmallHelpers, IsCalledFromAlwaysFalseAndWarns) {
  std::vector<std::string> warnings;
  const auto handle = engine::Log::AddHandler([&](engine::LogLevel level, const std::string& message) {
    if (level == engine::LogLevel::Warning) warnings.push_back(message);
  });
  EXPECT_FALSE(StackTraceUtility::IsCalledFrom("Update", 3, true));
  // The handler refers to the local warnings vector, so it must be gone before the test returns.
  engine::Log::RemoveHandler(handle);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "IsCalledFrom is not supposed to be used out of the editor. Please remove it from your code."}));
}

TEST(UrlEscaping, PercentEncode) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  // Letters, digits and "-._~" stay as they are. Other text is encoded byte by byte, so a
  // multi-byte character gives several escapes and a lone 0xFF still gives "%FF".
  const Case cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b+c", "a%20b%2Bc"},
      {"&=?#/%", "%26%3D%3F%23%2F%25"},
      {"\r\n\t", "%0D%0A%09"},
      {"\xC3\xA9\xF0\x9F\x98\x80", "%C3%A9%F0%9F%98%80"},
      {"\xFF", "%FF"},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
  // The explicit length keeps the zero byte inside the string; a plain literal would end at it.
  EXPECT_EQ(PercentEncode(std::string("a\0b", 3)), "a%00b");
}

TEST(UrlEscaping, BuilderSeparatesParameters) {
  URLBuilder builder("https://h/p");
  EXPECT_EQ(builder.ToString(), "https://h/p");
  // The first parameter is joined with "?" and the next with "&". Keys and values are both
  // encoded, so an "&" or "=" inside a value cannot be taken for a separator.
  builder.AddParameter("a", "1").AddParameter("b c", "x&y=z");
  EXPECT_EQ(builder.ToString(), "https://h/p?a=1&b%20c=x%26y%3Dz");
}

}  // namespace
}  // namespace isle
