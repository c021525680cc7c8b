/*
 * Pins down the layer checker from the smallest piece up: glob matching alone, then parsing an
 * order and looking paths up in it, then reading includes out of text, and last a run of Check
 * over a small source tree written to disk. The text-based tests feed string streams, so only the
 * tree fixture touches the file system. Order builds a LayerOrder from inline text for the lookup
 * and tree tests.
 */
#include "tools/include_layers/include_layers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace isle::tools {
namespace {

TEST(IncludeLayersGlob, MatchesStarsWithinAndAcrossFolders) {
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  };
  const Case cases[] = {
      {"src/**/views/**", "src/core/scene_loading/views/a.h", true},
      {"src/**/views/**", "src/core/views.h", false},
      {"src/**/*_view.*", "src/gui/hud/currency_bar_view.h", true},
      {"src/**/*_view.*", "src/gui/hud/currency_bar_view_model.h", false},
      {"src/*/views/**", "src/a/b/views/c.h", false},
      {"src/*_view.h", "src/a/b_view.h", false},
      {"**", "", true},
      {"a*", "a", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GlobMatches(c.pattern, c.path), c.matches) << c.pattern << " on " << c.path;
  }
}

LayerOrder Order(const std::string& text) {
  std::istringstream in(text);
  std::string error;
  LayerOrder order = LayerOrder::Parse(in, error);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(error, "");
  return order;
}

TEST(IncludeLayersOrder, LongestPrefixHoldsAndGlobsWinOverPrefixes) {
  // "engine/render/screen." is longer than "engine/render/", so screen.h stays in base while
  // sprite.h is drawing. bar_test.cpp matches the globs of both views and top, and the higher
  // layer, top, holds.
  LayerOrder order = Order(
      "# lowest first\n"
      "[base]\n engine/\n engine/render/screen.  # a platform query, not drawing\n"
      "[model]\n src/\n src/core/game/game_stats.\n"
      "[drawing]\n engine/render/\n"
      "[views]\n src/**/views/**\n src/core/game/\n"
      "[top]\n src/**/*_test.cpp\n");
  struct Case {
    const char* path;
    const char* layer;
  };
  const Case cases[] = {
      {"engine/core/time.h", "base"},
      {"engine/render/screen.h", "base"},
      {"engine/render/sprite.h", "drawing"},
      {"src/core/game/game.cpp", "views"},
      {"src/core/game/game_stats.h", "model"},
      {"src/core/wallet/views/bar.h", "views"},
      {"src/core/wallet/views/bar_test.cpp", "top"},
  };
  for (const Case& c : cases) {
    auto layer = order.LayerOf(c.path);
    ASSERT_TRUE(layer.has_value()) << c.path;
    EXPECT_EQ(order.Name(*layer), c.layer) << c.path;
  }
  EXPECT_FALSE(order.LayerOf("app/main.cpp").has_value());
}

TEST(IncludeLayersOrder, RefusesMalformedFiles) {
  // In turn: no layer at all, a pattern before the first header, a layer named twice, and a header
  // that is not closed.
  for (const char* text : {"", "src/\n[a]\n", "[a]\n[a]\n", "[a\n"}) {
    std::istringstream in(text);
    std::string error;
    LayerOrder::Parse(in, error);
    EXPECT_NE(error, "") << text;
  }
}

TEST(IncludeLayersIncludes, ReadsQuotedIncludesOnly) {
  std::istringstream text(
      "#include <vector>\n"
      "  #  include   \"a/b.h\"\n"
      "// #include \"commented.h\"\n"
      "#include \"unterminated.h\n"
      "#include\"c.h\"  // why\n");
  auto includes = QuotedIncludes("f.cpp", text);
  ASSERT_EQ(includes.size(), 2u);
  EXPECT_EQ(includes[0].target, "a/b.h");
  EXPECT_EQ(includes[0].line, 2);
  EXPECT_EQ(includes[1].target, "c.h");
  EXPECT_EQ(includes[1].line, 5);
}

class IncludeLayersTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, so tests of this fixture do not share files;
    // leftovers of an interrupted run are cleared before use.
    root_ = std::filesystem::path(::testing::TempDir()) /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  std::filesystem::path root_;
};

TEST_F(IncludeLayersTree, ReportsUpwardIncludesAndFilesInNoLayer) {
  // Only b.h's first include goes upward. gone.h does not exist, "../low/a.h" and "d.h" are found
  // relative to c.h's own folder, and notes.txt is not read as source. The folder "absent" must
  // not upset the run.
  Write("src/low/a.h", "#include \"src/low/b.h\"\n");
  Write("src/low/b.h", "#include \"src/high/c.h\"\n#include \"src/gone.h\"\n");
  Write("src/high/c.h", "#include \"../low/a.h\"\n#include \"d.h\"\n");
  Write("src/high/d.h", "");
  Write("src/stray/e.h", "");
  Write("src/low/notes.txt", "#include \"src/high/c.h\"\n");
  LayerOrder order = Order("[low]\nsrc/low/\n[high]\nsrc/high/\n");
  auto findings = Check(root_, {"src", "absent"}, order);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].message, "src/low/b.h:1: includes src/high/c.h (layer high) from layer low");
  EXPECT_EQ(findings[0].key, "src/low/b.h -> src/high/c.h");
  EXPECT_EQ(findings[1].message, "src/stray/e.h: is in no layer");
}

TEST(IncludeLayersBaseline, KeepsKeysWithoutComments) {
  std::istringstream in("# known\nsrc/a.h -> src/b.h\n\n  src/c.h -> src/d.h  # to mend\n");
  EXPECT_EQ(ReadBaseline(in), (std::set<std::string>{"src/a.h -> src/b.h", "src/c.h -> src/d.h"}));
}

}  // namespace
}  // namespace isle::tools
