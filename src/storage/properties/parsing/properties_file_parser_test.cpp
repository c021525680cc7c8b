/*
 * Exercises the parser from single lines up to whole resource files. The first tests work on text
 * in memory: a table for the line rule, then a tree read under both line endings. The resource
 * tests write real files into a temporary folder and point the engine's resource root at it, which
 * must happen before any load. The last test uses an extremely deep key to check that depth costs
 * neither stack nor quadratic time.
 */
#include "src/storage/properties/parsing/properties_file_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/resources.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/storage/properties/testing/fixed_override_provider.h"

namespace isle {
namespace {

// The end is added after the last line too, so the parser also sees a final empty line.
std::string WithLineEnds(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

TEST(PropertiesFileParser, LineRule) {
  struct LineCase {
    std::string line;
    bool holds;
    bool comment;
    std::string key;
    std::string value;
  };
  // Several rows differ only in a leading space: "= x" against " = x", and "# a = 1" against "  #
  // a = 1". They pin down that the first column is judged before trimming, so trimming earlier
  // would break them.
  const std::vector<LineCase> cases = {
      {"a = b = c", true, false, "a", "b = c"},
      {"= x", false, false, "", ""},
      {"x", false, false, "", ""},
      {"", false, false, "", ""},
      {"# a = 1", false, true, "", ""},
      {"  # a = 1", true, false, "# a", "1"},
      {"a = 1 # note", true, false, "a", "1 # note"},
      {"\tkey\t=\tvalue\r", true, false, "key", "value"},
      {" = x", true, false, "", "x"},
      {"k =", true, false, "k", ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const PropertyLine parsed = PropertiesFileParser::ParseLine(c.line);
    EXPECT_EQ(parsed.holdsProperty, c.holds);
    EXPECT_EQ(parsed.isComment, c.comment);
    EXPECT_EQ(parsed.key, c.key);
    EXPECT_EQ(parsed.value, c.value);
  }
}

// What a file reads as, under both kinds of line ending.
TEST(PropertiesFileParser, KeyPathsUnderBothLineEndings) {
  // The list puts awkward keys side by side: a is both a value and a section, twice is repeated,
  // and stars stand at the start of a key and inside one. The expectations below rely on these
  // lines being read into one tree.
  const std::vector<std::string> lines = {
      "# balance",
      "a = b = c",
      "  # a = 1",
      "note = 1 # not a comment",
      "shop.daily.price = 5",
      "a..b = dot",
      "e. = empty leaf",
      ".x = root leaf",
      "*shop.price = 5",
      "shop.count = 3",
      "x.*y = 1",
      "house.type = residential",
      "twice = 1",
      "twice = 2",
      "",
  };
  // With CRLF each value reaches ParseLine with a carriage return at its end; the same
  // expectations hold only because it is trimmed off.
  for (const std::string end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end == "\n" ? "LF" : "CRLF");
    auto root = PropertiesFileParser::ParsePropertyFileFormat(WithLineEnds(lines, end), nullptr);
    EXPECT_EQ(root->BaseKey(), "Root");
    EXPECT_EQ(root->GetProperty<std::string>("a"), "b = c");
    EXPECT_EQ(root->GetProperty<std::int32_t>("# a"), 1);
    EXPECT_EQ(root->GetProperty<std::string>("note"), "1 # not a comment");
    EXPECT_EQ(root->GetNestedPropertyDictionary("shop").GetNestedPropertyDictionary("daily").GetProperty<std::int32_t>(
                  "price"),
              5);
    // The first dot ends the section name and the second belongs to the leaf, so "a..b" is the
    // leaf ".b" in section a.
    EXPECT_EQ(root->GetNestedPropertyDictionary("a").GetProperty<std::string>(".b"), "dot");
    EXPECT_EQ(root->GetNestedPropertyDictionary("e").GetProperty<std::string>(""), "empty leaf");
    // A dot in front opens no section: the whole ".x" is a leaf of the root.
    EXPECT_EQ(root->GetProperty<std::string>(".x"), "root leaf");
    // A star after a dot stays part of the leaf's name, whereas the star that starts "*shop.price"
    // must not create a section called "*shop".
    EXPECT_EQ(root->GetNestedPropertyDictionary("x").GetProperty<std::int32_t>("*y"), 1);
    EXPECT_EQ(root->GetNestedPropertyDictionary("house").Type(), "residential");
    // The tree keeps the last of two equal keys; the baking test below expects an exception for
    // the same situation.
    EXPECT_EQ(root->GetProperty<std::int32_t>("twice"), 2);
    EXPECT_FALSE(root->HasNestedProperties("*shop"));
    // The root's base key "Root" does not appear in full keys.
    EXPECT_EQ(root->GetFullKey("k"), "k");
    EXPECT_EQ(root->GetNestedPropertyDictionary("shop").GetNestedPropertyDictionary("daily").GetFullKey("price"),
              "shop.daily.price");
  }
}

TEST(PropertiesFileParser, LinesFromResourcesAndBakedOverrides) {
  engine::testing::TempFolder temp;
  const auto folder = temp.path() / "Properties";
  std::filesystem::create_directories(folder);
  ASSERT_FALSE(engine::FileSystem::WriteAtomically(folder / "b.properties",
                                                   "# c\n*a.b = 1\r\na.c = 2\nignored\nd = 4\n"));
  engine::Resources::SetRoot(temp.path());

  // Raw lines keep the comment, the carriage return and the empty piece after the last line feed.
  EXPECT_EQ(PropertiesFileParser::LoadPropertyLinesFromResources("Properties/b.properties"),
            (std::vector<std::string>{"# c", "*a.b = 1\r", "a.c = 2", "ignored", "d = 4", ""}));

  // "*a.b" has to be written with its star to match the file's key, and "zzz" is absent from the
  // file, so it must not show up in the baked lines.
  testing::FixedOverrideProvider ab("MABManager", {{"*a.b", "10"}, {"a.c", "20"}, {"zzz", "1"}});
  const PropertyOverrideProviders providers({&ab});
  EXPECT_EQ(PropertiesFileParser::LoadPropertyLinesFromResourcesWithBakedOverrides("Properties/b.properties", providers),
            (std::vector<std::string>{"*a.b = 10", "a.c = 20", "d = 4"}));

  ASSERT_FALSE(engine::FileSystem::WriteAtomically(folder / "twice.properties", "a = 1\na = 2\n"));
  EXPECT_THROW(
      PropertiesFileParser::LoadPropertyLinesFromResourcesWithBakedOverrides("Properties/twice.properties", providers),
      PropertiesException);

  // The same overrides now go through the tree: the file says 2 for a.c and the provider's 20
  // wins.
  const LoadedProperties loaded = PropertiesFileParser::LoadProperties("Properties/b.properties", &providers);
  EXPECT_EQ(loaded.source, "Resources");
  EXPECT_EQ(loaded.root->GetNestedPropertyDictionary("a").GetProperty<std::int32_t>("c"), 20);
  // The root is set through a static call, so it is cleared before the temporary folder goes out
  // of scope.
  engine::Resources::SetRoot({});
}

TEST(PropertiesFileParser, MissingResourceNamesThePath) {
  engine::testing::LogCapture log;
  try {
    PropertiesFileParser::LoadProperties("Properties/none.properties", nullptr);
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_STREQ(e.what(), "Unable to load properties file: Properties/none.properties");
  }
}

TEST(PropertiesFileParser, DeepKeysNeitherExhaustTheStackNorGrowQuadratically) {
  std::string key;
  for (int i = 0; i < 200000; ++i) key += "a.";
  // Both lines share the full path of 200000 sections, so the second line and the override below
  // must find their way down existing nodes. The tree is also destroyed at the end of the test,
  // which puts its teardown under the same depth.
  const std::string text = key + "leaf = 1\n" + key + "leaf = 2\n";
  auto root = PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
  root->AddPropertyOverride("WebService", key + "leaf", "3");
  const IPropertyDictionary* node = root.get();
  for (int i = 0; i < 200000; ++i) node = &node->GetNestedPropertyDictionary("a");
  EXPECT_EQ(node->GetProperty<std::int32_t>("leaf"), 3);
  // The 4 is the length of "leaf"; key already ends in a dot.
  EXPECT_EQ(node->GetFullKey("leaf").size(), key.size() + 4);
}

}  // namespace
}  // namespace isle
