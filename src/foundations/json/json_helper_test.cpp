/*
 * Exercises path lookup and the typed reads, mostly on one shared constant document. Tables of
 * paths cover the values found, the defaults and the paths that must throw; separate documents
 * cover a list at the root, a sub-object that outlives its parent and text that does not decode.
 */
#include "src/foundations/json/json_helper.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace isle::Json {
namespace {

const JsonHelper& Document() {
  // The list at a.b holds an object, a fraction, a numeric string, a boolean and a null, so an
  // index picks the kind of value to convert.
  static const JsonHelper document(R"({
    "a": {"b": [{"c": "x"}, 2.5, "7", true, null]},
    "list": [1.9, "7", true], "n": -3.7, "big": 1e20, "s": " -12 ", "bad": "12x", "flag": false
  })");
  return document;
}

TEST(JsonHelperTest, PathsReadStringsAndInts) {
  struct Case {
    const char* path;
    std::string text;  // GetString with default "d"
    int number;        // GetInt with default -1
  };
  // Every path is read both ways, as the rules differ: -3.7 keeps its fraction as text but
  // truncates to -3, 1e20 clamps to the largest int, and " -12 " keeps its spaces as text yet
  // parses as a number.
  const Case cases[] = {
      {"a.b[0].c", "x", -1},
      {"a.b[1]", "2.5", 2},
      {"a..b[1].", "2.5", 2},  // empty parts are dropped
      {"a.b[1][3]", "2.5", 2},  // one index per part
      {"a.b[2]", "7", 7},
      {"a.b[3]", "d", -1},
      {"a.b[4]", "d", -1},  // a null is nothing
      {"a.b[x]", "d", -1},
      {"list[0]", "1.9", 1},
      {"n", "-3.7", -3},
      {"big", "1E+20", std::numeric_limits<int>::max()},
      {"s", " -12 ", -12},
      {"bad", "12x", -1},
      {"flag", "d", -1},
      {"a.missing", "d", -1},
      {"a.b.c", "d", -1},  // a name on a list finds nothing
      {"n.x", "d", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Document().GetString(c.path, "d"), c.text);
    EXPECT_EQ(Document().GetInt(c.path, -1), c.number);
  }
}

TEST(JsonHelperTest, ListReads) {
  EXPECT_EQ(Document().GetIntArray("list"), (std::vector<std::int32_t>{1, 7, 0}));
  EXPECT_EQ(Document().GetIntArray("missing"), std::nullopt);
  EXPECT_EQ(Document().GetArrayCount("missing"), 0);
  EXPECT_EQ(Document().GetArrayCount("a.b"), 5);
  EXPECT_EQ(Document().GetArrayAsList("a.b")->size(), 5u);
  EXPECT_EQ(Document().GetArrayAsList("a.nothing"), nullptr);
}

TEST(JsonHelperTest, IndexingWhatIsNoListOrPastTheEndIsAnError) {
  // a.b has five elements, so 5 is the first index past its end. The values at a and n and the
  // root itself are not lists.
  const char* paths[] = {"a.b[5]", "a.b[-1]", "a[0]", "n[0]", "[0]"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    EXPECT_THROW(Document().LocateProperty(path), JsonPathError);
    EXPECT_THROW(Document().GetString(path, ""), JsonPathError);
  }
  const char* notLists[] = {"a", "n", "s"};
  for (const char* path : notLists) {
    SCOPED_TRACE(path);
    EXPECT_THROW(Document().GetArrayAsList(path), JsonPathError);
    EXPECT_THROW(Document().GetArrayCount(path), JsonPathError);
    EXPECT_THROW(Document().GetIntArray(path), JsonPathError);
  }
}

TEST(JsonHelperTest, TopLevelListsAndSubObjects) {
  JsonHelper list("[[3, 4], {\"k\": 9}]");
  // Two parts, two steps: [0] selects [3, 4], then [1] selects 4.
  EXPECT_EQ(list.GetInt("[0].[1]", 0), 4);
  EXPECT_EQ(list.GetInt("[0][1]", -1), -1);  // only the first index of a part counts: a list is no int
  EXPECT_EQ(list.GetInt("[1].k", 0), 9);
  std::optional<JsonHelper> sub;
  {
    // The parent goes out of scope before sub is read, so the read works only if sub shares
    // ownership of the tree.
    JsonHelper parent(R"({"o": {"k": "v"}})");
    sub = parent.GetObject("o");
    EXPECT_FALSE(parent.GetObject("p"));
  }
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->GetString("k", ""), "v");
}

TEST(JsonHelperTest, UnsignedReadsReinterpretTheIntBits) {
  // -3.7 truncates to -3, whose bits read as unsigned are 4294967296 - 3.
  EXPECT_EQ(Document().GetUInt("n", 0), 4294967293u);
  EXPECT_EQ(Document().GetUInt("missing", 4000000000u), 4000000000u);
}

TEST(JsonHelperTest, UndecodableTextLocatesNothing) {
  JsonHelper broken("{\"a\": ");
  EXPECT_EQ(broken.LocateProperty("a"), nullptr);
  EXPECT_EQ(broken.GetInt("a", 5), 5);
  // The empty path means the root, which is null after a failed decode.
  EXPECT_FALSE(broken.GetObject(""));
}

}  // namespace
}  // namespace isle::Json
