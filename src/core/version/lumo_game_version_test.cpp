/*
 * Pins down how versions are parsed, ordered, hashed and stored. Tables of cases cover parsing and
 * ordering, with the comparison operators and the named methods checked against one expected sign.
 * The remaining tests cover absent versions, sorting, and the difference between a missing stored
 * version and one stored without its fields.
 */
#include "src/core/version/lumo_game_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

using Version = std::optional<LumoGameVersion>;

TEST(LumoGameVersionTest, ParsesExactlyThreeIntegers) {
  struct Case {
    const char* text;
    Version expected;
  };
  // Leading zeros, signs and white space around a number are accepted, while a wrong number of
  // pieces, an empty piece or trailing letters are not. 2147483647 is the largest 32-bit integer,
  // so the last case, one higher, must fail instead of wrapping round.
  const Case cases[] = {
      {"1.4.1", LumoGameVersion(1, 4, 1)},
      {"01.4.1", LumoGameVersion(1, 4, 1)},
      {" 2 . -3 .+4 ", LumoGameVersion(2, -3, 4)},
      {"2147483647.0.0", LumoGameVersion(2147483647, 0, 0)},
      {"1.4", std::nullopt},
      {"1.4.1.0", std::nullopt},
      {"1..1", std::nullopt},
      {"a.b.c", std::nullopt},
      {"", std::nullopt},
      {"1.4.1x", std::nullopt},
      {"2147483648.0.0", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LumoGameVersion::TryParse(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(LumoGameVersionTest, OrdersByMajorMinorRevision) {
  struct Case {
    LumoGameVersion a, b;
    int compareTo;  // a.CompareTo(b): -1 when a is later
  };
  // The pairs show that an earlier part outweighs later ones: 1.4.1 is later than 1.3.9 although
  // its revision is smaller.
  const Case cases[] = {
      {{1, 4, 1}, {1, 3, 9}, -1}, {{1, 4, 1}, {1, 4, 0}, -1}, {{2, 0, 0}, {1, 9, 9}, -1},
      {{1, 4, 1}, {1, 4, 1}, 0},  {{1, 3, 0}, {1, 4, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
    EXPECT_EQ(c.a.CompareTo(c.b), c.compareTo);
    // CompareTo is negative for the later version, so its sign runs opposite to the operators: -1
    // goes with a > b.
    EXPECT_EQ(c.a > c.b, c.compareTo < 0);
    EXPECT_EQ(c.a<c.b, c.compareTo> 0);
    EXPECT_EQ(c.a >= c.b, c.compareTo <= 0);
    EXPECT_EQ(c.a <= c.b, c.compareTo >= 0);
    EXPECT_EQ(c.a == c.b, c.compareTo == 0);
    EXPECT_EQ(c.a.GreaterThan(c.b), c.compareTo < 0);
    EXPECT_EQ(c.a.LessThan(c.b), c.compareTo > 0);
  }
}

TEST(LumoGameVersionTest, AbsentVersionsAreEqualAndOlderThanAnyVersion) {
  const Version absent;
  // Even 0.0.0, which counts as Invalid, is a present version and so newer than an absent one.
  const Version present = LumoGameVersion(0, 0, 0);
  EXPECT_TRUE(absent == Version());
  EXPECT_FALSE(absent > Version());
  EXPECT_FALSE(absent < Version());
  EXPECT_TRUE(absent >= Version());
  EXPECT_TRUE(absent <= Version());
  EXPECT_TRUE(absent < present);
  EXPECT_TRUE(present > absent);
  EXPECT_FALSE(absent > present);
  EXPECT_FALSE(absent == present);
  EXPECT_TRUE(present->GreaterThan(absent));
  EXPECT_FALSE(present->LessThan(absent));
  EXPECT_EQ(present->CompareTo(absent), -1);
}

TEST(LumoGameVersionTest, SortsLatestFirstWithCompareTo) {
  std::vector<LumoGameVersion> versions{{1, 3, 0}, {2, 0, 0}, {1, 4, 1}};
  // Testing for less than 0 gives false for equal versions, the strict ordering that std::sort
  // requires.
  std::sort(versions.begin(), versions.end(),
            [](const LumoGameVersion& a, const LumoGameVersion& b) { return a.CompareTo(b) < 0; });
  EXPECT_EQ(versions, (std::vector<LumoGameVersion>{{2, 0, 0}, {1, 4, 1}, {1, 3, 0}}));
}

TEST(LumoGameVersionTest, CurrentTextFormsAndInvalid) {
  // These two expectations repeat the built-in version text and must change together with it.
  EXPECT_EQ(LumoGameVersion::GetCurrentVersion(), LumoGameVersion(1, 4, 1));
  EXPECT_EQ(LumoGameVersion::GetCurrentVersion().ToString(), "1.4.1");
  EXPECT_EQ(LumoGameVersion(1, 4, 7).WithoutRevision(), LumoGameVersion(1, 4, 0));
  EXPECT_TRUE(LumoGameVersion(0, 0, 0).IsInvalid());
  EXPECT_FALSE(LumoGameVersion(0, 0, 1).IsInvalid());
  // The repeated 1.4.1 collapses into one entry, while 1.1.4 stays apart although it has the same
  // numbers in another order.
  std::unordered_set<LumoGameVersion> set{{1, 4, 1}, {1, 4, 1}, {1, 1, 4}};
  EXPECT_EQ(set.size(), 2u);
}

TEST(LumoGameVersionTest, StoresMajorMinorRevision) {
  StorageDictionary stored = LumoGameVersion(3, 2, 1).Serialize();
  // The default of -1 differs from the stored numbers, so a missing key could not pass for a
  // written one.
  EXPECT_EQ(stored.Get<std::int32_t>("Major", -1), 3);
  EXPECT_EQ(stored.Get<std::int32_t>("Minor", -1), 2);
  EXPECT_EQ(stored.Get<std::int32_t>("Revision", -1), 1);
  EXPECT_EQ(LumoGameVersion(stored), LumoGameVersion(3, 2, 1));
  EXPECT_EQ(LumoGameVersion(StorageDictionary()), LumoGameVersion::Invalid);
}

TEST(LumoGameVersionTest, ReadUnderAKeyOrTheRunningVersionWhenAbsent) {
  StorageDictionary storage;
  EXPECT_EQ(GetVersion(storage, "version"), LumoGameVersion(1, 4, 1));
  EXPECT_EQ(storage.InternalDictionary().Count(), 0u);  // the fallback is not stored
  storage.Set("version", LumoGameVersion(2, 0, 7));
  // 2.0.7 differs from the running version, which shows that the value came from storage and not
  // from the fallback.
  EXPECT_EQ(GetVersion(storage, "version"), LumoGameVersion(2, 0, 7));
  // A stored map without the keys is version 0.0.0, not the running one.
  storage.GetStorageDict("empty");
  EXPECT_EQ(GetVersion(storage, "empty"), LumoGameVersion::Invalid);
}

}  // namespace
}  // namespace isle
