// The building preview in the game scene of a new game, drawn offscreen at 1280x720: a landmark's
// preview with its boost area among the buildings it would boost, a building with its decorations,
// and the preview's coming, turning and going. ISLE_PREVIEW_LANDMARK_SCREENSHOT and
// ISLE_PREVIEW_ACCESSORY_SCREENSHOT name files for the two pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/building_preview_view.h"
#include "src/builder/building_builder/building_preview_view_template.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/builder/building_renderer/building_sprite.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building/building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/buildings/views/building_kind_views.h"
#include "src/buildings/views/building_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/tweener/tweener.h"
#include "src/grid/grid_point.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/services/particles/spawned_particles.h"

namespace isle {
namespace {

// The offscreen renderer is created at this size and OnScreen measures its margins from it, so
// pictures and on-screen checks agree.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The fixture opens nothing by itself: each test calls OpenNewGame first, and until then the
// island, view, grid and camera pointers are null. The helpers then place real buildings on the
// real island and show previews on its grid, so the tests look for free tiles instead of naming
// them.
class BuildingPreviewViewSceneTest : public ::testing::Test {
 public:
  BuildingPreviewViewSceneTest() {
    // The layers are set before a scene loads, since renderers ask for theirs by name. The order
    // of the names matters as much as the names.
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
  }
  ~BuildingPreviewViewSceneTest() override {
    // Time scale and sorting layers are static and outlive the fixture, so both go back to plain
    // values for the next test in the same process.
    engine::Time::SetTimeScale(1);
    // The model is null when OpenNewGame stopped at the renderer's assertion. Releasing it here,
    // in the destructor's body, happens while the clock, the renderer and the services are still
    // alive.
    if (model != nullptr) model->Release();
    engine::SortingLayer::SetLayers({"Default"});
  }

  // Runs whole frames of a thirtieth of a second, rounding a part frame up: 0.5 gives 15 frames
  // and 0.45 gives 14. The small tolerance absorbs the error of adding 1/30 repeatedly, which
  // could otherwise buy 0.1 a fourth frame.
  void Play(double seconds) {
    for (double t = 0; t < seconds - 1e-6; t += 1.0 / 30) clock.Play(1.0 / 30);
  }

  void OpenNewGame() {
    // Pictures load only where there is something to draw them.
    renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    // Seeded before the load, so whatever the new game draws from engine::Random comes out the
    // same on each run.
    engine::Random::InitState(4);
    model = testing::LoadNewGameScene(clock);
    // Past the first visit's introduction.
    Play(5);
    // The tests need the concrete Island, for CanPlaceBuilding and AddGridTile; the assertion
    // stops here if the current island is of another type.
    island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
    ASSERT_NE(island, nullptr);
    view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    ASSERT_NE(view, nullptr);
    grid = view->IsometricGridView();
    camera = view->CameraOperatorView()->CameraToOperate();
  }

  const BuildingPropertiesList& Kinds() const { return model->GetGame()->Properties().BuildingPropertiesList(); }
  // The first shop kind of the type that the test's room takes.
  const BuildingProperties* FirstKind(BuildingType type, int maxSide, bool withAccessories = false) const {
    for (const BuildingProperties* kind : Kinds().GetBuildings(BuildingAvailability::Shop, type)) {
      // Both sides are bounded, not the area: a limit of 2 takes 1 x 1, 1 x 2 and 2 x 2 but passes
      // over 2 x 3.
      if (kind->Size().u > maxSide || kind->Size().v > maxSide) continue;
      if (withAccessories && AccessoryUtilities::GetAccessoryGroupCount(*kind) == 0) continue;
      return kind;
    }
    // Null when no kind qualifies, so callers check before they dereference.
    return nullptr;
  }

  // Looks at the anchor's grid point alone, not at the whole footprint. The margin of 200 pixels
  // leaves room for the rest of the building: x must lie between 200 and 1080, y between 200 and
  // 520.
  bool OnScreen(GridIndex index) const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(grid->GridPointToWorldPosition(GridPoint(index.u, index.v)));
    return screen.x > 200 && screen.x < kWidth - 200 && screen.y > 200 && screen.y < kHeight - 200;
  }
  // Asks about the whole footprint, on the kind's own surface type. The answer holds only until
  // the next Place, which can take the tiles.
  bool Free(const IBuildingProperties& kind, GridIndex anchor) const {
    return island->CanPlaceBuilding(kind, GridArea(anchor, kind.Size()), kind.SurfaceType(), nullptr);
  }
  // The first anchor, row by row, where the kind fits (and, when asked, that the camera shows).
  GridIndex FirstFree(const IBuildingProperties& kind, bool onScreen) const {
    const GridSize gridSize = island->IsometricGrid().Size();
    for (std::int32_t v = 0; v < gridSize.v; ++v) {
      for (std::int32_t u = 0; u < gridSize.u; ++u) {
        if (Free(kind, {u, v}) && (!onScreen || OnScreen({u, v}))) return {u, v};
      }
    }
    // The invalid index is the one sign of failure; tests that go on to use the anchor for more
    // than showing a preview assert on it first.
    return GridIndex::Invalid;
  }

  // Makes the building the way a saved one is read, with nothing saved but its state, so it starts
  // out as Normal and no construction has to be played through.
  Building* Place(const BuildingProperties& kind, GridIndex anchor) {
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    std::unique_ptr<IIslandGridObject> tile =
        model->GetGame()->IslandGridTileFactory().DeserializeGridTile(saved, &kind, anchor, BuildingObtainSource::ShopCash);
    // The raw pointer is taken before the tile is moved away, because afterwards the unique_ptr is
    // empty. On success the island holds the building and the caller only borrows it; a tile that
    // is no Building is destroyed here and gives null.
    auto* building = dynamic_cast<Building*>(tile.get());
    return building != nullptr && island->AddGridTile(std::move(tile)) ? building : nullptr;
  }

  // A house of at most 2 x 2 on the first free spot, its view made.
  Building* PlaceAHouse() {
    const BuildingProperties* kind = FirstKind(BuildingType::Residential, 2);
    const GridIndex anchor = kind != nullptr ? FirstFree(*kind, false) : GridIndex::Invalid;
    // One check covers both failures, since a missing kind was turned into an invalid anchor
    // above.
    if (anchor.IsInvalid()) return nullptr;
    Building* building = Place(*kind, anchor);
    Play(0.1);
    return building;
  }
  // A preview for a building that already stands. It carries the building, its area and its
  // facing, where NewPreview passes null and an unflipped area; with the Moving source the view
  // lifts the building instead of dropping it in.
  std::shared_ptr<BuildingPreview> MovingPreview(Building& building) {
    return std::make_shared<BuildingPreview>(building.BuildingProperties(), &building, building.Area(),
                                             building.IsFlipped(), *island, BuildingSource::Moving, nullptr);
  }

  // The view hangs from the grid's transform, so its local places are grid places. Initialize
  // starts the intro at once, which lets a test look at the tweens before a single frame is
  // played.
  BuildingPreviewView* Show(const std::shared_ptr<BuildingPreview>& preview) {
    BuildingPreviewView* shown = BuildingPreviewViewTemplate::Instantiate(*grid->transform());
    shown->Initialize(preview, *grid, view->CameraOperatorView(), nullptr);
    return shown;
  }
  // Without image data the preview is given null; the decorations test passes its own to choose
  // the accessory.
  std::shared_ptr<BuildingPreview> NewPreview(const BuildingProperties& kind, GridIndex anchor,
                                              std::shared_ptr<const IBuildingImageData> imageData = nullptr) {
    return std::make_shared<BuildingPreview>(kind, nullptr, GridArea(anchor, kind.Size()), false, *island,
                                             BuildingSource::Shop, std::move(imageData));
  }
  // The frames played after the scroll give the camera time to arrive before anything is drawn or
  // measured.
  void LookAt(GridIndex index) {
    const engine::Vector3 at = grid->GridPointToWorldPosition(GridPoint(index.u, index.v));
    view->CameraOperatorView()->ScrollTo(std::nullopt, {at.x, at.y}, 0.1f, true);
    Play(0.5);
  }
  // Does nothing when the variable is unset. The request is followed by one frame, since a picture
  // can only come from a frame that is drawn.
  void Screenshot(const char* variable) {
    if (const char* path = std::getenv(variable)) {
      frames->RequestScreenshot(path);
      Play(1.0 / 30);
    }
  }

  // Members are destroyed from the last to the first, so the frame renderer goes before the
  // renderer and the clock's loop it was built on, and the services go last.
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
  // Borrowed from the loaded game and its scene; the fixture deletes none of them, and they are of
  // no use once the model is released.
  Island* island = nullptr;
  BaseIslandView* view = nullptr;
  IsometricGridView* grid = nullptr;
  engine::Camera* camera = nullptr;
};

// The expected areas and sizes are worked out from the landmark's own size and first boost level,
// so the test holds when the building properties change, as long as a fitting spot exists.
TEST_F(BuildingPreviewViewSceneTest, ALandmarksPreviewShowsItsBoostAreaAndItsNeighboursGlowEveryTwoRealSeconds) {
  OpenNewGame();
  const BuildingProperties* landmark = FirstKind(BuildingType::Landmark, 2);
  ASSERT_NE(landmark, nullptr);
  const auto* landmarkKind = dynamic_cast<const ILandmarkBuildingProperties*>(landmark);
  ASSERT_NE(landmarkKind, nullptr);
  // Checked before front(), which is undefined on an empty list.
  ASSERT_FALSE(landmarkKind->BoostTilesPerLevel().empty());
  const std::int32_t reach = landmarkKind->BoostTilesPerLevel().front();
  // With a reach of 0 there would be no ring around the landmark to hold the neighbours.
  ASSERT_GE(reach, 1);
  const GridSize size = landmark->Size();
  // Several kinds are gathered because each is judged on its own surface type, so a tile that
  // refuses one may take another.
  std::vector<const BuildingProperties*> smallKinds;
  for (const BuildingProperties* kind : Kinds().GetBuildings(BuildingAvailability::Shop, BuildingType::Decoration)) {
    if (kind->Size() == GridSize::One) smallKinds.push_back(kind);
  }
  ASSERT_FALSE(smallKinds.empty());
  const auto fitting = [&](GridIndex at) -> const BuildingProperties* {
    for (const BuildingProperties* kind : smallKinds) {
      if (Free(*kind, at)) return kind;
    }
    return nullptr;
  };

  // Room for the landmark, two small buildings within its reach and one just past it.
  struct Neighbour {
    const BuildingProperties* kind = nullptr;  // none found yet
    GridIndex at;
  };
  GridIndex anchor = GridIndex::Invalid;
  std::vector<Neighbour> inside;
  Neighbour outside;
  const GridSize gridSize = island->IsometricGrid().Size();
  // Both loops stop as soon as an anchor is set, so on leaving them inside and outside still
  // belong to that anchor.
  for (std::int32_t v = 0; v < gridSize.v && anchor.IsInvalid(); ++v) {
    for (std::int32_t u = 0; u < gridSize.u && anchor.IsInvalid(); ++u) {
      const GridIndex a(u, v);
      if (!Free(*landmark, a)) continue;
      const GridArea own(a, size);
      const GridArea reached = LandmarkBuilding::GetBoostArea(own, reach);
      // Finds made for an earlier anchor must not count for this one.
      inside.clear();
      outside = Neighbour{};
      // The offsets span size + 2 * reach tiles, counting the footprint from the anchor toward
      // lower indices: size 2 and reach 3 give -4 to 3, eight tiles, the same number as the
      // underlay's width below.
      for (std::int32_t dv = -size.v - reach + 1; dv <= reach && inside.size() < 2; ++dv) {
        for (std::int32_t du = -size.u - reach + 1; du <= reach && inside.size() < 2; ++du) {
          const GridIndex at(a.u + du, a.v + dv);
          // Nothing is placed during the search, so the landmark's own tiles still look free and
          // have to be left out by hand.
          if (own.IsOverlapping(GridArea(at, GridSize::One)) || !island->IsometricGrid().IsWithinBounds(at)) continue;
          // Apart from each other, so each keeps its own tile.
          if (!inside.empty() && std::abs(inside.front().at.u - at.u) + std::abs(inside.front().at.v - at.v) < 2) continue;
          if (const BuildingProperties* kind = fitting(at)) inside.push_back({kind, at});
        }
      }
      // Up to three tiles past the reach on the anchor's own row are tried: for a reach of 3,
      // offsets 4, 5 and 6. The overlap check makes sure that none of them is inside the boost
      // area.
      for (std::int32_t du = reach + 1; du <= reach + 3 && outside.kind == nullptr; ++du) {
        const GridIndex at(a.u + du, a.v);
        if (!island->IsometricGrid().IsWithinBounds(at) || reached.IsOverlapping(GridArea(at, GridSize::One))) continue;
        if (const BuildingProperties* kind = fitting(at)) outside = Neighbour{kind, at};
      }
      if (inside.size() == 2 && outside.kind != nullptr) anchor = a;
    }
  }
  ASSERT_FALSE(anchor.IsInvalid()) << "no room for the landmark and its neighbours";
  // Placing waits until the search is over, because each new building changes what Free answers.
  std::vector<Building*> boosted;
  for (const Neighbour& n : inside) boosted.push_back(Place(*n.kind, n.at));
  Building* far = Place(*outside.kind, outside.at);
  for (Building* b : boosted) ASSERT_NE(b, nullptr);
  ASSERT_NE(far, nullptr);
  LookAt(anchor);

  const std::shared_ptr<BuildingPreview> preview = NewPreview(*landmark, anchor);
  BuildingPreviewView* shown = Show(preview);
  Play(0.5);
  // An assertion, since the next line dereferences the optional.
  ASSERT_TRUE(shown->PulsedArea().has_value());
  EXPECT_EQ(*shown->PulsedArea(), LandmarkBuilding::GetBoostArea(preview->Area(), reach));
  BuildingUnderlay* underlay = shown->Objects().boostUnderlay;
  ASSERT_NE(underlay, nullptr);
  EXPECT_TRUE(underlay->gameObject()->activeInHierarchy());
  // The reach is added on both sides and the underlay's scale counts tiles: size 2 and reach 3
  // make 8.
  const float width = static_cast<float>(size.u + 2 * reach);
  EXPECT_FLOAT_EQ(underlay->transform()->localScale().x, width);
  // The reach plays no part in the height. The area grows evenly around the footprint, so its
  // middle stays where the footprint's is; two tiles deep, that is one ElementSize.y up.
  EXPECT_FLOAT_EQ(underlay->transform()->localPosition().y, size.v * 0.5f * IsometricGridView::ElementSize.y);
  EXPECT_EQ(underlay->SpriteRenderer()->color(), LandmarkBuildingView::BoostUnderlayColor);

  const auto viewOf = [&](Building* b) { return dynamic_cast<BuildingView*>(grid->GetGridObjectView(b)); };
  // Asserted once here, because the checks below dereference each view without looking.
  for (Building* b : boosted) ASSERT_NE(viewOf(b), nullptr);
  ASSERT_NE(viewOf(far), nullptr);
  // The game's clock stands still: the glow keeps real time.
  engine::Time::SetTimeScale(0);
  // Half a second was played after the preview appeared, so this makes 1.7 seconds, short of two.
  // The next half second makes 2.2, and the glow must have begun.
  Play(1.2);
  for (Building* b : boosted) EXPECT_FALSE(viewOf(b)->IsPulsing());
  Play(0.5);
  for (Building* b : boosted) EXPECT_TRUE(viewOf(b)->IsPulsing());
  // The building just past the reach stays dark, which shows that the glow is bound to the area
  // and not to nearness.
  EXPECT_FALSE(viewOf(far)->IsPulsing());
  engine::Time::SetTimeScale(1);
  Play(0.4);  // the glow rises
  Screenshot("ISLE_PREVIEW_LANDMARK_SCREENSHOT");

  // Over a spot it cannot take, among the same buildings, it turns red and the glow follows it.
  shown->MoveTo(boosted.front()->Area().Index());
  // The preview now covers a tile that one of the boosted buildings holds.
  EXPECT_FALSE(preview->CanPlace());
  EXPECT_EQ(shown->Objects().buildingSprite->MainSpriteRenderer()->color(), (engine::Color{1, 0, 0, 1}));
  // The preview's area is read again after the move, so this compares with the new place and not
  // the first one.
  EXPECT_EQ(*shown->PulsedArea(), LandmarkBuilding::GetBoostArea(preview->Area(), reach));
  shown->CancelPreview(false);
  // The frames after cancelling let the preview go while the game is still loaded.
  Play(0.1);
}

TEST_F(BuildingPreviewViewSceneTest, OtherBuildingsHaveNoBoostAreaAndNoGlow) {
  OpenNewGame();
  const BuildingProperties* house = FirstKind(BuildingType::Residential, 2);
  ASSERT_NE(house, nullptr);
  BuildingPreviewView* shown = Show(NewPreview(*house, FirstFree(*house, false)));
  Play(0.1);
  EXPECT_FALSE(shown->PulsedArea().has_value());
  // The template makes the underlay for each preview, so it exists here too; it must merely be
  // switched off.
  EXPECT_FALSE(shown->Objects().boostUnderlay->gameObject()->activeSelf());
  shown->CancelPreview(false);
  Play(0.1);
}

// The floor and hole scale to the footprint; the arrows only move with it, and the touch area is
// drawn in world units for the footprint, so neither is shrunk a second time.
TEST_F(BuildingPreviewViewSceneTest, TheFootprintScalesToTheBuildingsSizeWhileArrowsAndTouchAreaKeepTheirOwn) {
  OpenNewGame();
  const BuildingProperties* small = FirstKind(BuildingType::Decoration, 1);
  const BuildingProperties* house = nullptr;
  // The house must be exactly 2 x 2, the footprint whose floor keeps full scale, and FirstKind can
  // only set an upper bound.
  for (const BuildingProperties* kind : Kinds().GetBuildings(BuildingAvailability::Shop, BuildingType::Residential)) {
    if (kind->Size() == GridSize(2, 2)) {
      house = kind;
      break;
    }
  }
  ASSERT_NE(small, nullptr);
  ASSERT_NE(house, nullptr);
  BuildingPreviewView* wide = Show(NewPreview(*house, FirstFree(*house, false)));
  std::vector<engine::Vector3> wideArrows;
  // The places are copied, because this preview is gone before the small one is measured against
  // it.
  for (const BuildingPreviewArrowView* arrow : wide->Objects().arrows) wideArrows.push_back(arrow->transform()->localPosition());
  wide->CancelPreview(false);
  Play(0.1);

  BuildingPreviewView* shown = Show(NewPreview(*small, FirstFree(*small, false)));
  const BuildingPreviewView::SceneObjects& parts = shown->Objects();
  // One tile against the two the floor is drawn for: half the scale.
  EXPECT_EQ(parts.tiles->localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Transform* arrow = parts.arrows[i]->transform();
    // Only the place shrinks: an arrow at 75, 78 on the wide preview belongs at 37.5, 39 here.
    EXPECT_FLOAT_EQ(arrow->localPosition().x, wideArrows[i].x * 0.5f);
    EXPECT_FLOAT_EQ(arrow->localPosition().y, wideArrows[i].y * 0.5f);
    // Equal to the root's scale, so no parent in between shrinks the arrow. One hung under the
    // tiles would come out at half size.
    EXPECT_EQ(arrow->lossyScale(), shown->transform()->lossyScale()) << "arrow " << i;
  }
  const std::vector<engine::Vector2> path = parts.floorCollider->GetPath(0);
  ASSERT_EQ(path.size(), 6u);
  EXPECT_EQ(path[1], (engine::Vector2{50, 25}));
  EXPECT_EQ(path[3], (engine::Vector2{0, 80}));
  EXPECT_EQ(parts.floorCollider->transform()->lossyScale(), shown->transform()->lossyScale());
  shown->CancelPreview(false);
  Play(0.1);
}

TEST_F(BuildingPreviewViewSceneTest, ABuildingsDecorationsShowOnItsPreviewAndTakeItsColour) {
  OpenNewGame();
  const BuildingProperties* decorated = nullptr;
  // Types are tried in this order and the first kind found is kept.
  for (BuildingType type : {BuildingType::Residential, BuildingType::Commercial, BuildingType::Decoration}) {
    if (decorated == nullptr) decorated = FirstKind(type, 2, true);
  }
  ASSERT_NE(decorated, nullptr) << "no shop building carries decorations";
  // Asked to be on screen, unlike in most tests, because this one takes a picture.
  const GridIndex anchor = FirstFree(*decorated, true);
  ASSERT_FALSE(anchor.IsInvalid());
  LookAt(anchor);

  const auto shownWith = [&](std::int32_t accessoryIndex) {
    BuildingPreviewView* shown = Show(NewPreview(*decorated, anchor, std::make_shared<ManualBuildingImageData>(accessoryIndex, 0)));
    Play(0.1);
    return shown;
  };
  // The control: with index -1 the sprite must have no children, so those found with index 0 can
  // only come from the decoration.
  BuildingPreviewView* plain = shownWith(-1);
  EXPECT_TRUE(plain->Objects().buildingSprite->Children().empty());
  plain->CancelPreview(false);
  Play(0.1);

  BuildingPreviewView* shown = shownWith(0);
  // A reference, so the loop after the move goes over the sprite's children as they are by then.
  const std::vector<BuildingSpriteChild*>& parts = shown->Objects().buildingSprite->Children();
  ASSERT_FALSE(parts.empty());
  for (const BuildingSpriteChild* part : parts) {
    const engine::SpriteRenderer* drawn = part->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(static_cast<bool>(drawn->sprite()));
    EXPECT_EQ(drawn->sortingLayerName(), BuildingPreviewViewTemplate::SortingLayer);
    EXPECT_GT(drawn->sortingOrder(), 1) << "a decoration draws over its building";
  }
  Play(0.5);
  Screenshot("ISLE_PREVIEW_ACCESSORY_SCREENSHOT");
  // Where it cannot stand, its decorations turn red with it.
  Building* blocker = Place(*decorated, anchor);
  ASSERT_NE(blocker, nullptr);
  // The preview already stands on this anchor. Moving it there again makes it judge the tiles
  // anew, now that the blocker holds them.
  shown->MoveTo(anchor);
  for (const BuildingSpriteChild* part : parts) {
    EXPECT_EQ(part->gameObject()->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{1, 0, 0, 1}));
  }
  shown->CancelPreview(false);
  Play(0.1);
}

TEST_F(BuildingPreviewViewSceneTest, APreviewComesSwaysTurnsAndSettlesWithItsTweensAndDust) {
  OpenNewGame();
  const BuildingProperties* kind = nullptr;
  for (const BuildingProperties* k : Kinds().GetBuildings(BuildingAvailability::Shop, BuildingType::Residential)) {
    // A kind that cannot be mirrored would have no turn to test.
    if (k->CanMirror() && k->Size().u <= 2 && k->Size().v <= 2) {
      kind = k;
      break;
    }
  }
  ASSERT_NE(kind, nullptr);
  const GridIndex anchor = FirstFree(*kind, false);
  ASSERT_FALSE(anchor.IsInvalid());
  const std::shared_ptr<BuildingPreview> preview = NewPreview(*kind, anchor);
  BuildingPreviewView* shown = Show(preview);
  const BuildingPreviewView::SceneObjects& parts = shown->Objects();
  // A new building drops in, with its sparkles, then sways.
  EXPECT_TRUE(parts.buildIntroTweener->IsPlaying());
  EXPECT_FALSE(parts.moveIntroTweener->IsPlaying());
  EXPECT_FALSE(parts.idleTweener->IsPlaying());
  ASSERT_NE(parts.buildIntroParticles, nullptr);
  EXPECT_TRUE(parts.buildIntroParticles->gameObject()->activeSelf());
  // The length is asked of the tweener, as the look's file may change it; the extra tenth carries
  // the play past the end.
  Play(parts.buildIntroTweener->AnimationTime() + 0.1);
  EXPECT_FALSE(parts.buildIntroTweener->IsPlaying());
  EXPECT_TRUE(parts.idleTweener->IsPlaying());

  // The turn: the building takes its new side only once it is edge-on.
  BuildingSprite* sprite = parts.buildingSprite;
  // The test turns the preview, not the view, and so also checks that the view follows its
  // preview.
  preview->Flip(true);
  EXPECT_TRUE(parts.flipIntroTweener->IsPlaying());
  EXPECT_GT(sprite->transform()->localScale().x, 0);
  Play(parts.flipIntroTweener->AnimationTime() + 1.0 / 30);
  // The sign sits on the sprite itself, while the tween narrows a parent of it, so the mirrored
  // side remains once the tween is back at full width.
  EXPECT_LT(sprite->transform()->localScale().x, 0);
  // The touch area is mirrored along with the picture, so touches keep matching what is seen.
  EXPECT_LT(parts.buildingColliderRoot->localScale().x, 0);
  // Either will do: a very short second half may be over within the frame just played.
  EXPECT_TRUE(parts.flipOutroTweener->IsPlaying() || parts.flipOutroTweener->IsAtEnd());
  Play(parts.flipOutroTweener->AnimationTime() + 0.1);

  // Placed: the sway stops, the building settles and goes with a puff of dust left behind.
  Building* placed = Place(*kind, anchor);
  ASSERT_NE(placed, nullptr);
  Play(0.1);
  engine::ObjectRef<BuildingPreviewView> alive(shown);
  // Taken out of parts beforehand, because after the outro the view is destroyed and nothing may
  // be read through parts again.
  SpawnedParticles* dust = parts.outroParticles;
  ASSERT_NE(dust, nullptr);
  engine::ObjectRef<SpawnedParticles> dustAlive(dust);
  shown->PlaceBuilding(*placed);
  EXPECT_TRUE(shown->IsPlayingOutro());
  EXPECT_FALSE(parts.idleTweener->IsPlaying());
  EXPECT_TRUE(parts.outroTweener->IsPlaying());
  EXPECT_FALSE(parts.stoepsParent->gameObject()->activeSelf());
  Play(parts.outroTweener->AnimationTime() + 0.1);
  // The reference turns null by itself when the object is destroyed; the plain pointer in shown
  // would tell nothing.
  EXPECT_EQ(alive.get(), nullptr);
  ASSERT_NE(dustAlive.get(), nullptr) << "the dust outlives the preview";
  EXPECT_TRUE(dust->gameObject()->activeInHierarchy());
  // The dust has been handed to the grid. Left under the preview's root it would have been
  // destroyed together with it.
  EXPECT_EQ(dust->transform()->parent(), grid->transform());
  Play(3);
  // Nobody removes the dust here; it must end on its own within three seconds.
  EXPECT_EQ(dustAlive.get(), nullptr);
}

// The builder sends the camera to the preview as it appears, while its intro has the building away
// from its place: the camera must aim at where the building comes to rest.
TEST_F(BuildingPreviewViewSceneTest, TheCameraAimsAtWhereTheBuildingRestsNotWhereItsIntroStartsIt) {
  OpenNewGame();
  Building* building = PlaceAHouse();
  ASSERT_NE(building, nullptr);
  const BuildingProperties* kind = &building->BuildingProperties();
  // Looked for after the house is placed, so the new preview does not land on it.
  const GridIndex free = FirstFree(*kind, false);
  ASSERT_FALSE(free.IsInvalid());
  struct Case {
    const char* name;
    std::shared_ptr<BuildingPreview> preview;
  };
  for (const Case& c :
       {Case{"new, dropped in", NewPreview(*kind, free)},
        Case{"moved, lifted", MovingPreview(*building)}}) {
    SCOPED_TRACE(c.name);
    BuildingPreviewView* shown = Show(c.preview);
    const BuildingPreviewView::SceneObjects& parts = shown->Objects();
    // Read before any frame is played, while the building is still at the start of its intro.
    const engine::Vector3 target = shown->CameraPositionTarget();
    const engine::Vector3 startedAt = parts.buildingSprite->transform()->position();
    // With the built-in layout a new building starts 60 above its place and a moved one 14 below
    // it, both well past 5.
    EXPECT_GT(std::abs(startedAt.y - target.y), 5) << "the intro starts the building away from its place";
    // Each case plays one of the two intros, so waiting for the longer one serves both.
    Play(std::max(parts.buildIntroTweener->AnimationTime(), parts.moveIntroTweener->AnimationTime()) + 0.1);
    // At rest: the sway back at its start.
    parts.idleTweener->StopAndReset(false);
    const engine::Vector3 rest = parts.buildingSprite->transform()->position();
    EXPECT_NEAR(target.x, rest.x, 0.01);
    EXPECT_NEAR(target.y, rest.y, 0.01);
    // Asked again at rest, the target must not have moved: it does not depend on the tween.
    EXPECT_NEAR(shown->CameraPositionTarget().y, rest.y, 0.01);
    shown->CancelPreview(false);
    Play(0.1);
  }
}

TEST_F(BuildingPreviewViewSceneTest, AMovedBuildingIsLiftedAndItsViewShowsAgainOnlyWhenTheOutroEnds) {
  OpenNewGame();
  Building* building = PlaceAHouse();
  ASSERT_NE(building, nullptr);
  // The building's own view belongs to the grid and not to the preview, so the pointer can still
  // be used after the preview has gone.
  GridObjectView* own = grid->GetGridObjectView(building);
  ASSERT_NE(own, nullptr);
  const auto preview = MovingPreview(*building);
  BuildingPreviewView* shown = Show(preview);
  const BuildingPreviewView::SceneObjects& parts = shown->Objects();
  EXPECT_TRUE(parts.moveIntroTweener->IsPlaying());
  EXPECT_FALSE(parts.buildIntroTweener->IsPlaying());
  EXPECT_FALSE(own->gameObject()->activeSelf());
  Play(0.5);
  shown->CancelPreview(true);
  EXPECT_FALSE(own->gameObject()->activeSelf()) << "hidden until the outro ends";
  // The length is read before the first frame runs, while the preview still exists.
  Play(parts.outroTweener->AnimationTime() + 0.1);
  EXPECT_TRUE(own->gameObject()->activeSelf());
}

}  // namespace
}  // namespace isle
