/*
 * Covers three layers in turn: lookups on a setup held in memory, the translation between a setup
 * and its JSON text, and loading from a data folder. The plain tests touch no files; they work on
 * SmallSetup or on texts handed straight to Parse. The fixture tests write files into a temporary
 * folder that serves as the resource root and then go through the loader. A refusal shows
 * differently in each layer: Parse throws IslandSetupError with the fault, while LoadIslandSetup
 * returns null and logs an error that names the file.
 */
#include "src/grid/island/island_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/buildings/properties/building_enums.h"
#include "src/grid/island/island_setup_loader.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// Three tiles wide, two deep: entry u + 3v.
IslandSetup SmallSetup() {
  IslandSetup setup;
  setup.Size = {3, 2};
  // Six different surface types, so a lookup that lands on a wrong entry returns a wrong type. The
  // flags below merely alternate and could not show a slip of two entries.
  setup.SurfaceTypes = {SurfaceType::Grass, SurfaceType::Beach, SurfaceType::Water,
                        SurfaceType::Sand,  SurfaceType::Rock,  SurfaceType::Snow};
  setup.Buildable = {true, false, true, false, true, false};
  return setup;
}

// A lookup folds u and v into u + width * v and checks that sum alone, so a u beyond the row is
// not refused by itself. Here (3, 0) gives 3, the Sand tile that is also (0, 1), and (4, -1) gives
// 4 - 3 = 1, the Beach tile. Sums outside 0 to 5, such as 6 for (3, 1) or -1 for (-1, 0), yield
// None and not buildable.
TEST(IslandSetupTest, OnlyTheFlatIndexIsBounded) {
  const IslandSetup setup = SmallSetup();
  // With both coordinates at this value the sum is 4 x 2147483647 = 8589934588, which does not fit
  // in 32 bits; the lookup must still answer None rather than run into signed overflow.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t u;
    std::int32_t v;
    SurfaceType surface;
    bool buildable;
  };
  for (const Case& c : std::vector<Case>{{0, 0, SurfaceType::Grass, true},
                                         {2, 0, SurfaceType::Water, true},
                                         {3, 0, SurfaceType::Sand, false},  // the next row's first tile
                                         {2, 1, SurfaceType::Snow, false},
                                         {3, 1, SurfaceType::None, false},
                                         {-1, 0, SurfaceType::None, false},
                                         {4, -1, SurfaceType::Beach, false},  // 4 - 3: the previous row
                                         {0, -1, SurfaceType::None, false},
                                         {kMax, kMax, SurfaceType::None, false}}) {
    const TileData tile = setup.GetTileData(c.u, c.v);
    EXPECT_EQ(tile.SurfaceType, c.surface) << c.u << "," << c.v;
    EXPECT_EQ(tile.Buildable, c.buildable) << c.u << "," << c.v;
    EXPECT_EQ(setup.GetSurfaceType(c.u, c.v), c.surface);
    EXPECT_EQ(setup.GetBuildable(c.u, c.v), c.buildable);
  }
  EXPECT_EQ(setup.ToIndex(2, 1), 5);
  EXPECT_EQ(setup.GetSurfaceType(GridIndex(1, 1)), SurfaceType::Rock);

  // Each tile array is bounded by its own length. Tile (2, 1) is entry 5, which the six surface
  // types still hold but the two remaining flags do not, so the surface is found and the flag
  // falls back to false.
  IslandSetup shortFlags = SmallSetup();
  shortFlags.Buildable.resize(2);
  EXPECT_EQ(shortFlags.GetTileData(2, 1).SurfaceType, SurfaceType::Snow);
  EXPECT_FALSE(shortFlags.GetTileData(2, 1).Buildable);
}

TEST(IslandSetupTest, AnchorsAreFoundByExactIdentifierFirstInList) {
  IslandSetup setup = SmallSetup();
  // Two entries share an identifier and a third differs only in case, so the expected index (10,
  // 6) proves both the first match and the exact comparison. The indices lie outside the 3 x 2
  // grid, which is fine here because lookups do not run Check.
  setup.Anchors = {{"Harbour", {10, 6}, {2, 2}}, {"harbour", {1, 1}, {}}, {"Harbour", {3, 3}, {}}};
  ASSERT_NE(setup.TryGetAnchor("Harbour"), nullptr);
  EXPECT_EQ(setup.TryGetAnchor("Harbour")->Index, (IntPair{10, 6}));
  EXPECT_EQ(setup.TryGetAnchor("Plaza"), nullptr);
  // The given pair is subtracted from the anchor's index: (10 - 2, 6 - 1) = (8, 5). An unknown
  // identifier gives an empty optional instead of a position.
  EXPECT_EQ(setup.TryGetAnchorPosition("Harbour", {2, 1}), GridIndex(8, 5));
  EXPECT_EQ(setup.TryGetAnchorPosition("Plaza", {2, 1}), std::nullopt);
}

// Files may omit fields, so a changed default silently changes the meaning of each file that
// relies on it. The tile arrays are the exception: they start empty, and Check wants width x
// height entries, hence the one-tile arrays in the text parsed below.
TEST(IslandSetupTest, Defaults) {
  const IslandSetup setup;
  EXPECT_EQ(setup.IslandId, IslandId::IslandA);
  EXPECT_EQ(setup.Size, (IntPair{1, 1}));
  EXPECT_TRUE(setup.Expansions.empty());
  EXPECT_TRUE(setup.RequireExpansionChests);
  EXPECT_EQ(setup.MusicClip, MusicClip::None);

  const IslandSetupExpansion expansion;
  EXPECT_TRUE(expansion.Unlockable);
  EXPECT_FALSE(expansion.PortalUnlockable || expansion.InitiallyUnlocked || expansion.AutomaticallyUnlocked);
  EXPECT_TRUE(expansion.GeneratePerimeter);
  EXPECT_EQ(expansion.ExpansionChestType, ExpansionChestType::None);
  EXPECT_EQ(expansion.ExpansionChestPositionType, ExpansionChestPositionType::Random);

  // A file with only the tiles keeps every other default.
  IslandSetup parsed = IslandSetupLoader::Parse(R"({"Size": [1, 1], "SurfaceTypes": ["G"], "Buildable": ["#"]})");
  IslandSetup expected;
  expected.SurfaceTypes = {SurfaceType::Grass};
  expected.Buildable = {true};
  EXPECT_EQ(parsed, expected);
}

// The setup must pass Check as well as survive the trip, so its indices stay inside the 3 x 2
// grid. Most fields are moved off their defaults, since a field that ToText forgot would otherwise
// come back equal by default.
TEST(IslandSetupTest, TheFileFormReadsBackToTheSameSetup) {
  IslandSetup setup = SmallSetup();
  setup.IslandId = IslandId::IslandD;
  setup.SurfaceTypes[5] = SurfaceType::None;
  // Both numbers have an exact binary form, so the comparison after the trip can be exact.
  setup.Offset = {1.5f, -2.25f};
  setup.Size = {3, 2};
  IslandSetupExpansion block;
  block.Index = {0, 0};
  block.InitiallyUnlocked = true;
  block.SceneryItemCount = 4;
  block.ExpansionChestType = static_cast<ExpansionChestType>(25);
  block.ExpansionChestPositionType = ExpansionChestPositionType::Hint;
  // A hint counts tiles within its own block. Blocks are 8 tiles wide, so 7 is the largest u that
  // is accepted.
  block.ExpansionChestHintIndex = {7, 3};
  setup.Expansions = {block, IslandSetupExpansion{}};
  setup.RequireExpansionChests = false;
  setup.BackgroundSize = {2, 1};
  setup.BackgroundImageAssets = {"Islands/D/0_0", "Islands/D/1_0"};
  setup.IslandBounds = {{10.0f, -20.0f}, {300.5f, 150.0f}};
  setup.ColorGradingTexture = "Islands/D/grading";
  setup.SpecialBuildings = {{"ferryPier", {2, 1}, true}};
  // The quotes inside the identifier make the trip depend on ToText escaping them.
  setup.Anchors = {{"Quay \"east\"", {1, 0}, {2, 2}}};
  setup.WeatherViewTemplate = "WeatherView";
  setup.ParticlesTemplate = "Fireflies";
  setup.MusicClip = MusicClip::SnowIsland;
  setup.LocalizationKey = "island_d_name";

  const std::string text = IslandSetupLoader::ToText(setup);
  EXPECT_EQ(IslandSetupLoader::Parse(text), setup);
  // Entries 0 to 2 form the first row and 3 to 5 the second, whose last tile was set to None above
  // and is written as a dot. The match includes line breaks and indentation, so a change of layout
  // fails here even if Parse still reads the text.
  EXPECT_NE(text.find("\"SurfaceTypes\": [\n    \"GBW\",\n    \"SR.\"\n  ]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"ExpansionChestType\": \"Type25\""), std::string::npos);
}

TEST(IslandSetupTest, BadSetupsAreRefusedWithTheirFault) {
  struct Case {
    std::string text;
    std::string fault;
  };
  // A valid 2 x 2 grid without its outer braces. Cases that test an index append their list to it,
  // so that the tile counts pass and the index is the fault reported.
  const std::string tiles = R"("Size": [2, 2], "SurfaceTypes": ["GG", "GW"], "Buildable": ["##", ".#"])";
  // Several numbers sit just past a limit. 2147483648 is one more than a 32-bit integer holds, and
  // 1e39 exceeds the largest float, about 3.4e38. The product 100000 x 100000 has to be formed in
  // 64 bits to be reported as 10000000000. Block 268435456 starts at tile 268435456 x 8 =
  // 2147483648, so that product must not wrap into a negative number either. In the same 100000
  // case both arrays are too short and the surface types are named, because they are checked
  // first.
  for (const Case& c : std::vector<Case>{
           {"{\"Size\": [2, 2],", "the text is not JSON"},
           {"[1, 2]", "'setup' must be an object"},
           {R"({"Offset": [7e777, 0]})", "the text is not JSON"},
           {R"({"Size": [0, 3]})", "the size (0, 3) is not positive"},
           {R"({"Size": [2, 2], "SurfaceTypes": ["GG"], "Buildable": ["##", "##"]})",
            "the surface types hold 2 entries, not 2 x 2 = 4"},
           {R"({"Size": [2, 2], "SurfaceTypes": ["GG", "GG"], "Buildable": ["##", "##", "#"]})",
            "the buildable flags hold 5 entries, not 2 x 2 = 4"},
           {R"({"Size": [2, 2], "SurfaceTypes": ["GG", "GG"]})", "the buildable flags hold 0 entries"},
           {R"({"Size": [100000, 100000], "SurfaceTypes": ["G"], "Buildable": ["#"]})",
            "the surface types hold 1 entries, not 100000 x 100000 = 10000000000"},
           {R"({"Size": [2, 1], "SurfaceTypes": ["GX"], "Buildable": ["##"]})",
            "'SurfaceTypes' holds the unknown tile 'X' in row 0, column 1"},
           {R"({"Size": [2, 1], "SurfaceTypes": ["GG"], "Buildable": ["#1"]})", "'Buildable' holds the unknown tile '1'"},
           {R"({"Size": [1, 2147483648]})", "'Size' must be a 32-bit integer"},
           {R"({"Size": [1.5, 2]})", "'Size' must be a 32-bit integer"},
           {R"({"Size": [1, 2, 3]})", "'Size' must be a pair of integers"},
           {R"({"Offset": [1e39, 0]})", "'Offset' lies outside the range of a 32-bit float"},
           {R"({"IslandId": "IslandZ"})", "'IslandId' names no value: 'IslandZ'"},
           {R"({"IslandId": "None"})", "'IslandId' names no island"},
           {R"({"MusicClip": 3})", "'MusicClip' must be a text"},
           {R"({"Expansions": {}})", "'Expansions' must be a list"},
           {R"({"Expansions": [{"ExpansionChestType": "Type41"}]})", "'ExpansionChestType' names no value: 'Type41'"},
           {"{" + tiles + R"(, "SpecialBuildings": [{"BaseKey": "ferryPier", "Index": [-1, 0]}]})",
            "special building 0 ('ferryPier') stands at [-1, 0], outside the grid"},
           {"{" + tiles + R"(, "SpecialBuildings": [{"BaseKey": "a", "Index": [0, 0]}, {"BaseKey": "b", "Index": [2, 0]}]})",
            "special building 1 ('b') stands at [2, 0], outside the grid"},
           {"{" + tiles + R"(, "Anchors": [{"Identifier": "Quay", "Index": [0, 2]}]})",
            "anchor 0 ('Quay') lies at [0, 2], outside the grid"},
           {"{" + tiles + R"(, "Anchors": [{"Identifier": "Quay", "Index": [0, 0], "Size": [-1, 1]}]})",
            "anchor 0 ('Quay') has the negative size [-1, 1]"},
           {"{" + tiles + R"(, "Expansions": [{"Index": [0, 0]}, {"Index": [1, 0]}]})",
            "expansion 1 has the block index [1, 0], outside the grid"},
           {"{" + tiles + R"(, "Expansions": [{"Index": [0, -1]}]})",
            "expansion 0 has the negative block index [0, -1]"},
           {"{" + tiles + R"(, "Expansions": [{"Index": [268435456, 0]}]})",
            "expansion 0 has the block index [268435456, 0], outside the grid"},
           {"{" + tiles + R"(, "Expansions": [{"ExpansionChestHintIndex": [8, 0]}]})",
            "expansion 0 has the chest hint [8, 0], outside its block"},
       }) {
    try {
      IslandSetupLoader::Parse(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const IslandSetupError& error) {
      // The fault need only occur somewhere in the message, so a case may quote just the telling
      // part. An exception of another type is not caught here and fails the test.
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

class IslandSetupLoaderTest : public ::testing::Test {
 protected:
  // The folders come first because opening an ofstream does not create missing directories, and
  // Write would then quietly produce no file.
  void SetUp() override {
    std::filesystem::create_directories(_data / "IslandSetups");
    std::filesystem::create_directories(_data / "EventIslandSetups");
    engine::Resources::SetRoot(_data.path());
  }
  // The root is static and would outlast the fixture, leaving later tests pointed at this test's
  // folder.
  void TearDown() override { engine::Resources::SetRoot({}); }

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call reads it. Writing to an existing path replaces its content.
  void Write(const std::string& path, const std::string& text) { std::ofstream(_data / path) << text; }
  // The smallest text that passes the check: one grass tile, buildable. The id is pasted in
  // unescaped, so it must be a plain name.
  static std::string Valid(std::string_view id) {
    return "{\"IslandId\": \"" + std::string(id) + R"(", "Size": [1, 1], "SurfaceTypes": ["G"], "Buildable": ["#"]})";
  }

  engine::testing::TempFolder _data;
};

TEST_F(IslandSetupLoaderTest, LoadsByIslandFromItsFolder) {
  Write("IslandSetups/IslandB.json", Valid("IslandB"));
  Write("EventIslandSetups/EventIsland01.json", Valid("EventIsland01"));
  // The path follows from the id alone; neither of these two files has been written.
  EXPECT_EQ(IslandSetupLoader::GetSetupPath(IslandId::IslandA), "IslandSetups/IslandA.json");
  EXPECT_EQ(IslandSetupLoader::GetSetupPath(IslandId::LEI_EventIsland01), "EventIslandSetups/LEI_EventIsland01.json");

  std::shared_ptr<const IslandSetup> island = IslandSetupLoader::LoadIslandSetup(IslandId::IslandB);
  ASSERT_NE(island, nullptr);
  EXPECT_EQ(island->IslandId, IslandId::IslandB);
  std::shared_ptr<const IslandSetup> event = IslandSetupLoader::LoadIslandSetup(IslandId::EventIsland01);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->IslandId, IslandId::EventIsland01);

  // Capturing starts only now, to cover the two islands without a file. A missing file is an
  // ordinary answer, null without an error entry, unlike a refused one.
  LogCapture log;
  EXPECT_EQ(IslandSetupLoader::LoadIslandSetup(IslandId::IslandD), nullptr);
  EXPECT_EQ(IslandSetupLoader::LoadIslandSetup(IslandId::EventIsland02), nullptr);
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST_F(IslandSetupLoaderTest, ARefusedFileIsNamedAndLeftOut) {
  // One row of two tiles gives 2 entries where 2 x 2 needs 4. The files are written in the order
  // C, B, A, so the sorted result below cannot come from the order of writing.
  Write("IslandSetups/IslandC.json", R"({"Size": [2, 2], "SurfaceTypes": ["GG"], "Buildable": ["##", "##"]})");
  Write("IslandSetups/IslandB.json", Valid("IslandB"));
  Write("IslandSetups/IslandA.json", Valid("IslandA"));
  Write("IslandSetups/notes.txt", "not a setup");

  LogCapture log;
  EXPECT_EQ(IslandSetupLoader::LoadIslandSetup(IslandId::IslandC), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Island setup 'IslandSetups/IslandC.json' is refused: the surface types hold 2 entries"));

  // Of the four files two remain: IslandC is refused and notes.txt is no setup. One bad file must
  // not cost the others their place.
  const std::vector<std::shared_ptr<const IslandSetup>> all = IslandSetupLoader::LoadAllRegularIslandSetups();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->IslandId, IslandId::IslandA);
  EXPECT_EQ(all[1]->IslandId, IslandId::IslandB);
}

TEST_F(IslandSetupLoaderTest, ARunReadsEachSetupOnceUntilItsFileChanges) {
  engine::Loop loop;
  Write("IslandSetups/IslandB.json", Valid("IslandB"));
  std::shared_ptr<const IslandSetup> first = IslandSetupLoader::LoadIslandSetup(IslandId::IslandB);
  ASSERT_NE(first, nullptr);
  // These compare pointers, not contents: both ways of loading must hand out the very same object
  // while the file stays unchanged.
  EXPECT_EQ(IslandSetupLoader::LoadAllRegularIslandSetups().at(0), first);
  EXPECT_EQ(IslandSetupLoader::LoadIslandSetup(IslandId::IslandB), first);

  // A file written again (an update, a download) is read again.
  Write("IslandSetups/IslandB.json",
        R"({"IslandId": "IslandB", "Size": [2, 1], "SurfaceTypes": ["GG"], "Buildable": ["##"]})");
  std::shared_ptr<const IslandSetup> second = IslandSetupLoader::LoadIslandSetup(IslandId::IslandB);
  ASSERT_NE(second, nullptr);
  // Holding first keeps the old object alive, so the new one cannot reuse its address and the
  // comparison is reliable. Holders of the old pointer keep the old setup; they must load again to
  // see the new size.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Size.x, 2);
}

}  // namespace
}  // namespace isle
