// The two tile overlays over a 16 × 16 island of four expansion blocks: water on the left half,
// grass on the right, one beach tile without a colour, one tile that is not buildable.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "src/core/input_filters/input_filters.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/view_test_island.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/grid/view/overlays/buildable_tiles_grid_overlay.h"
#include "src/grid/view/overlays/expansions_grid_overlay.h"
#include "src/grid/view/overlays/grid_overlay.h"

namespace isle {
namespace {

// The two flags are public and independent, so a test can change one in place and then fire the
// event itself. A block may be unlocked and buyable at once, which the real rules need not allow.
class FakeBlock final : public IExpansionBlock {
 public:
  FakeBlock(ExpansionIndex index, bool unlocked, bool playerUnlockable)
      : _index(index), unlocked(unlocked), playerUnlockable(playerUnlockable) {}
  ExpansionIndex Index() const override { return _index; }
  bool IsUnlocked() const override { return unlocked; }
  bool IsPlayerUnlockable() const override { return playerUnlockable; }
  bool TryPortalUnlock() override { return false; }

  ExpansionIndex _index;
  bool unlocked;
  bool playerUnlockable;
};

class FakeExpansions final : public IExpansionManager {
 public:
  bool IsIndexUnlocked(const GridIndex& index) const override {
    // GetBlock is not const in the interface, so this const query has to cast; the search itself
    // changes nothing.
    const IExpansionBlock* block = const_cast<FakeExpansions*>(this)->GetBlock(ToExpansionIndex(index));
    return block != nullptr && block->IsUnlocked();
  }
  // Gives null for an index with no block, which both overlays paint as transparent. The pointer
  // goes into the vector, so it holds as long as no block is added or removed.
  IExpansionBlock* GetBlock(const ExpansionIndex& index) override {
    for (FakeBlock& block : blocks) {
      if (block.Index() == index) return &block;
    }
    return nullptr;
  }
  // These four answers are fixed and do not follow the blocks; neither overlay asks for them.
  bool HasExpansionsLeft() const override { return true; }
  std::int32_t GetLockedExpansionCount() const override { return 1; }
  std::int32_t NumberOfBoughtExpansions() const override { return 0; }
  std::int32_t NumberOfExpansionsWithBuildableTiles() const override { return 4; }

  // Block (0, 1), which covers u 0 to 7 and v 8 to 15, is the one that is locked and for sale. The
  // other three are open.
  std::vector<FakeBlock> blocks{{{0, 0}, true, false}, {{1, 0}, true, false}, {{0, 1}, false, true}, {{1, 1}, true, false}};
};

class PlainTemplates final : public IGridTileViewTemplates {
 public:
  // Each grid object gets a bare tile view, which is enough for the overlay to ask whether its
  // game object is active.
  GridObjectView* Instantiate(IGridObject& /*gridObject*/, engine::Transform* parent) const override {
    return engine::GameObject::Create("tile", parent)->AddComponent<GridTileView>();
  }
};

IslandSetup OverlaySetup() {
  // The position in the string is u, so u 0 to 7 is water in each row and u 8 to 15 is grass.
  std::vector<std::string> surfaces(16, "WWWWWWWWGGGGGGGG");
  // Beach is left out of the colour table in SetUp, which brings out the fallback colour.
  surfaces[15][15] = 'B';
  std::vector<std::string> buildable(16, std::string(16, '#'));
  buildable[2][2] = '.';
  return testing::DrawSetup(surfaces, buildable);
}

// Both colours are opaque, so multiplying their alpha by 0.4 gives exactly the alpha that
// WithAlpha puts in.
constexpr engine::Color kWater{0, 0.5f, 1, 1};
constexpr engine::Color kGrass{0, 1, 0, 1};

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

// Colours as the overlay's texture holds them.
engine::Color Texel(engine::Color color) { return engine::Color::FromColor32(color.ToColor32()); }

// Builds the island, its grid view and both overlays under one root object. No builder is
// attached, so the tests call OnStartBuilding and OnStopBuilding themselves.
class GridOverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    island = std::make_unique<testing::ViewTestIsland>(StorageDictionary(), OverlaySetup());
    engine::GameObject* root = engine::GameObject::Create("Island View");
    input = root->AddComponent<IslandInput>();
    grid = engine::GameObject::Create("Grid", root->transform())->AddComponent<IsometricGridView>();
    GridTileViewDependencies dependencies;
    dependencies.Templates = &templates;
    // The grid view comes before the overlays, because the buildable overlay subscribes to its
    // events.
    grid->Initialize(*island, filters, *input, dependencies, {grid});

    SurfaceTypeColors colors({{SurfaceType::Water, kWater}, {SurfaceType::Grass, kGrass}});
    buildable = AddManager<BuildableTilesGridOverlay>(root, "Buildable Tiles");
    // Setting the colours does not repaint, so they must be in place before Initialize paints the
    // grid.
    buildable->SetSurfaceTypeColors(colors);
    buildable->Initialize(*island, expansions, *grid);
    expansionsOverlay = AddManager<ExpansionsGridOverlay>(root, "Expansions");
    expansionsOverlay->SetSurfaceTypeColors(colors);
    expansionsOverlay->Initialize(*island, expansions);
    // One frame lets LateUpdate send the first colours.
    loop.Step(1.0 / 60);
  }

  // The views go before the island they follow.
  void TearDown() override {
    // The grid view and both overlays hang under this object, so they go with it, and their
    // OnDestroy still reaches the island's grid and the expansion manager.
    engine::Destroy(input->gameObject());
    loop.Step(1.0 / 60);
    // The flag is shared by all grid views and would otherwise carry over into the next test.
    IsometricGridView::SetTilesHidden(false);
  }

  template <class T>
  T* AddManager(engine::GameObject* root, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, root->transform());
    auto* manager = object->AddComponent<T>();
    engine::GameObject* overlayObject = engine::GameObject::Create("Overlay", object->transform());
    auto* overlay = overlayObject->AddComponent<GridOverlay>();
    overlay->SetSceneObjects(nullptr, overlayObject->AddComponent<engine::MeshRenderer>());
    // The overlay must be attached before the manager's Initialize, which gives it its size and
    // first colours.
    manager->SetGridOverlay(overlay);
    return manager;
  }

  // Reads the overlay's own array, so the tests see a repaint without stepping a frame.
  engine::Color Buildable(std::int32_t u, std::int32_t v) const { return buildable->Overlay()->GetColor(u, v); }
  engine::Color Expansion(std::int32_t u, std::int32_t v) const { return expansionsOverlay->Overlay()->GetColor(u, v); }

  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(64, 64);
  // Refers to the loop and the renderer, so it is declared after both and destroyed before them.
  engine::FrameRenderer frames{loop, *renderer};
  std::unique_ptr<testing::ViewTestIsland> island;
  FakeExpansions expansions;
  InputFilters filters;
  PlainTemplates templates;
  IslandInput* input = nullptr;
  IsometricGridView* grid = nullptr;
  BuildableTilesGridOverlay* buildable = nullptr;
  ExpansionsGridOverlay* expansionsOverlay = nullptr;
  testing::FakeTileProperties pierProperties{"pier", {2, 2}, SurfaceType::Water};
  // The anchor is the highest tile, so this 2 by 2 pier covers (4, 4) to (5, 5), all of it water
  // in the open block (0, 0).
  testing::TappableGridObject pier{pierProperties, {5, 5}, "pier"};
};

// Walks the mode through 0, 1, 3, 2 and 0. The expansions overlay shows at exactly 0 or 1, the
// buildable one at any mode with a flag set, so both show at 1.
TEST_F(GridOverlaysTest, WhichOverlayShowsFollowsTheModes) {
  EXPECT_TRUE(expansionsOverlay->Overlay()->IsVisible());
  EXPECT_FALSE(buildable->Overlay()->IsVisible());
  IsometricGridView::SetTilesHidden(true);
  EXPECT_TRUE(expansionsOverlay->Overlay()->IsVisible());
  EXPECT_TRUE(buildable->Overlay()->IsVisible());
  buildable->OnStartBuilding(SurfaceType::Water);
  // Each manager keeps its own mode, so both have to be told.
  expansionsOverlay->OnStartBuilding(SurfaceType::Water);
  EXPECT_FALSE(expansionsOverlay->Overlay()->IsVisible());
  EXPECT_TRUE(buildable->Overlay()->IsVisible());
  // The glass goes off while building is still on, taking the mode from 3 to 2; stopping then
  // takes it to 0.
  IsometricGridView::SetTilesHidden(false);
  buildable->OnStopBuilding();
  expansionsOverlay->OnStopBuilding();
  EXPECT_TRUE(expansionsOverlay->Overlay()->IsVisible());
  EXPECT_FALSE(buildable->Overlay()->IsVisible());
}

TEST_F(GridOverlaysTest, PlacingColoursOnlyFreeUnlockedBuildableTilesOfTheMask) {
  island->IsometricGrid().AddGridObject(pier);
  // Narrows the mask to water, which repaints the whole grid, the pier's tiles included.
  buildable->OnStartBuilding(SurfaceType::Water);
  const engine::Color water = Texel(WithAlpha(kWater, 0.4f));
  const engine::Color none = Texel(GridOverlay::TransparentColor);
  struct Case {
    GridIndex tile;
    engine::Color expected;
    const char* why;
  };
  const Case cases[] = {
      {{1, 1}, water, "free, buildable, unlocked water"},
      {{7, 0}, water, "water at the block's edge"},
      {{2, 2}, none, "not buildable"},
      {{4, 4}, none, "under the pier"},
      {{5, 5}, none, "under the pier's anchor"},
      {{10, 1}, none, "grass is not in the mask"},
      {{1, 10}, none, "a locked block"},
  };
  for (const Case& c : cases) EXPECT_EQ(Buildable(c.tile.u, c.tile.v), c.expected) << c.why;

  // The pier's view hidden (the building being moved) leaves its tiles as free ones.
  grid->HideGridObject(pier);
  // Hiding fires the toggled event, whose handler repaints the pier's area at once.
  EXPECT_EQ(Buildable(4, 4), water);
  grid->ShowGridObject(pier);
  EXPECT_EQ(Buildable(4, 4), none);

  // Stopping recolours every tile for every kind; a kind without a colour shows magenta.
  buildable->OnStopBuilding();
  // With the mask back at All, grass passes the test that it failed above, while the pier's tiles
  // stay blank.
  EXPECT_EQ(Buildable(10, 1), Texel(WithAlpha(kGrass, 0.4f)));
  EXPECT_EQ(Buildable(15, 15), Texel(WithAlpha(engine::Color::Magenta(), 0.4f)));
  EXPECT_EQ(Buildable(4, 4), none);
}

TEST_F(GridOverlaysTest, WritesOfOneFrameGoUpInOneUpload) {
  buildable->OnStartBuilding(SurfaceType::Water);
  loop.Step(1.0 / 60);
  // Read after a frame, so the repaint for the new mask has already been sent and counted.
  const std::int32_t before = buildable->Overlay()->UploadCount();
  loop.Step(1.0 / 60);
  EXPECT_EQ(buildable->Overlay()->UploadCount(), before);  // nothing changed, nothing sent

  island->IsometricGrid().AddGridObject(pier);
  grid->HideGridObject(pier);
  grid->ShowGridObject(pier);
  // Three repaints of the pier's tiles have reached the array, but no LateUpdate has run since.
  EXPECT_EQ(buildable->Overlay()->UploadCount(), before);
  loop.Step(1.0 / 60);
  EXPECT_EQ(buildable->Overlay()->UploadCount(), before + 1);
  // The last write of the frame wins: the pier is shown again, so its tiles end up blank.
  EXPECT_EQ(Buildable(4, 4), Texel(GridOverlay::TransparentColor));
}

TEST_F(GridOverlaysTest, TheExpansionsOverlayMarksBuyableBlocksInACheckerboard) {
  // Tile (1, 10) is in block (0, 1), as 10 / 8 gives 1; the parities 0 and 1 differ, so it gets
  // 0.4.
  EXPECT_EQ(Expansion(1, 10), Texel(WithAlpha(kWater, 0.4f)));  // block (0, 1): odd
  EXPECT_EQ(Expansion(1, 1), Texel(GridOverlay::TransparentColor));  // open already
  expansions.blocks[3].playerUnlockable = true;
  // Changing the flag repaints nothing by itself; the event makes the overlay read the block
  // again. The block is still unlocked, but this overlay looks at playerUnlockable alone.
  expansions.CanUnlockChangedEvent.Fire(expansions.blocks[3]);
  EXPECT_EQ(Expansion(10, 10), Texel(WithAlpha(kGrass, 0.25f)));  // block (1, 1): even
  EXPECT_EQ(Expansion(1, 1), Texel(GridOverlay::TransparentColor));
}

// There is no mesh renderer or view offset here, so Initialize skips those parts and the mesh can
// be checked alone.
TEST(GridOverlayMesh, OneQuadOverTheWholeGrid) {
  engine::Loop loop;
  auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<GridOverlay>();
  // The size is still 0 by 0, so the write is dropped and nothing is indexed.
  overlay->SetColor(0, 0, engine::Color::Red());  // logged: before Initialize
  overlay->Initialize({30, 20}, {0, 0});
  const auto& vertices = overlay->Mesh()->vertices();
  ASSERT_EQ(vertices.size(), 4u);
  EXPECT_EQ(vertices[0], (engine::Vector3{0, 0, 0}));
  // Half a tile is 50 by 25, so 30 steps in u end at (1500, -750). Another 20 in v move by (-1000,
  // -500) to (500, -1250), the next corner.
  EXPECT_EQ(vertices[1], (engine::Vector3{1500, -750, 0}));
  EXPECT_EQ(vertices[2], (engine::Vector3{500, -1250, 0}));
  EXPECT_EQ(vertices[3], (engine::Vector3{-1000, -500, 0}));
  EXPECT_EQ(overlay->Mesh()->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

}  // namespace
}  // namespace isle
