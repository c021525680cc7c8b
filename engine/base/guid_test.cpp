/*
 * Pins the Guid text form, the spellings the parser takes or refuses, the version and variant
 * digits of new values, and the sort order. Most checks lean on one known value whose bytes count
 * upwards, so a misplaced byte shows in the text.
 */
#include "engine/base/guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/format.h"

namespace engine {
namespace {

// Byte i holds i, which makes the printed digits name the byte they came from: the text starts 03
// 02 01 00.
Guid Counting() {
  Guid::Bytes bytes;
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return Guid(bytes);
}

TEST(GuidTest, TextFormReadsTheFirstThreeGroupsLittleEndian) {
  EXPECT_EQ(Counting().ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
  EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(Format("id {0}", Counting()), "id 03020100-0504-0706-0809-0a0b0c0d0e0f");
}

TEST(GuidTest, ParseAcceptsTheCommonForms) {
  for (const char* text : {"03020100-0504-0706-0809-0a0b0c0d0e0f", "03020100-0504-0706-0809-0A0B0C0D0E0F",
                           "{03020100-0504-0706-0809-0a0b0c0d0e0f}", "(03020100-0504-0706-0809-0a0b0c0d0e0f)",
                           "030201000504070608090a0b0c0d0e0f", "  03020100-0504-0706-0809-0a0b0c0d0e0f\n"}) {
    std::optional<Guid> guid = Guid::TryParse(text);
    ASSERT_TRUE(guid) << text;
    EXPECT_EQ(*guid, Counting()) << text;
  }
  EXPECT_EQ(Guid::Parse("{03020100-0504-0706-0809-0A0B0C0D0E0F}"), Counting());
}

TEST(GuidTest, ParseRejectsBadText) {
  // Besides wrong lengths, the list has an underscore for a hyphen, a hyphen one place early, a
  // digit past f, unmatched brackets and a sign that number parsers would often take. The last
  // entry is 32 characters long only until its space is trimmed, which leaves 31.
  for (const char* text : {"", "03020100-0504-0706-0809-0a0b0c0d0e0", "03020100-0504-0706-0809-0a0b0c0d0e0f0",
                           "03020100-0504-0706-0809_0a0b0c0d0e0f", "0302010-00504-0706-0809-0a0b0c0d0e0f",
                           "03020100-0504-0706-0809-0a0b0c0d0e0g", "{03020100-0504-0706-0809-0a0b0c0d0e0f)",
                           "{03020100-0504-0706-0809-0a0b0c0d0e0f", "+3020100-0504-0706-0809-0a0b0c0d0e0f",
                           "030201000504070608090a0b0c0d0e0 "}) {
    EXPECT_FALSE(Guid::TryParse(text)) << text;
  }
  EXPECT_THROW(Guid::Parse("not a guid"), std::invalid_argument);
}

TEST(GuidTest, NewGuidsAreVersionFourAndDistinct) {
  std::unordered_set<Guid> seen;
  for (int i = 0; i < 200; ++i) {
    Guid guid = Guid::NewGuid();
    std::string text = guid.ToString();
    ASSERT_EQ(text.size(), 36u);
    // Offset 14 is the first digit of the third group, offset 19 that of the fourth.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    for (std::size_t at = 0; at < text.size(); ++at) {
      bool hyphen = at == 8 || at == 13 || at == 18 || at == 23;
      char c = text[at];
      EXPECT_TRUE(hyphen ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << text;
    }
    EXPECT_EQ(Guid::TryParse(text), guid);
    // A false second would mean a repeated value; the set also puts the hash and equality to use.
    EXPECT_TRUE(seen.insert(guid).second);
  }
  EXPECT_FALSE(seen.contains(Guid::Empty));
}

TEST(GuidTest, OrdersAsTheTextDoes) {
  std::vector<Guid> guids = {Guid::Empty, Counting()};
  for (int i = 0; i < 50; ++i) guids.push_back(Guid::NewGuid());
  std::sort(guids.begin(), guids.end());
  for (std::size_t i = 1; i < guids.size(); ++i) {
    // The sort used the byte comparison, so comparing texts here checks one order against the
    // other.
    EXPECT_LT(guids[i - 1].ToString(), guids[i].ToString());
  }
  EXPECT_EQ(guids.front(), Guid::Empty);
}

}  // namespace
}  // namespace engine
