// Road pictures: every shape of every layer picture on every surface its type may lie on resolves to
// a shipped picture, a tile picks its entry from its four joins, and a road renderer stacks one
// layer renderer per layer in order.
#include "src/citylife/roads/views/road_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/roads/road_base.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/roads/roads_grid.h"
#include "engine/ui/image.h"
#include "src/citylife/roads/views/road_image.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/citylife/roads/views/road_view.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// Gives each test a small world, an offscreen renderer for loading sprites and both road asset
// collections. The members are created in the order they are declared, before the constructor body
// uses them.
class RoadPictures : public ::testing::Test {
 protected:
  RoadPictures() {
    engine::SpriteLibrary::SetRenderer(renderer.get());
    layers->Initialize();
    roads->Initialize();
  }
  // The destructor body runs before the members are destroyed, so the sprite library lets go of
  // the renderer while it still exists.
  ~RoadPictures() override { engine::SpriteLibrary::SetRenderer(nullptr); }

  // Its clock's loop is the test's loop.
  testing::CityLifeWorld world;
  // A reference into world, which therefore has to stay declared above it.
  engine::Loop& loop = world.clock.loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(64, 64);
  std::unique_ptr<RoadLayerSettingsAssetCollection> layers = RoadLayerSettingsAssetCollection::Load();
  std::unique_ptr<RoadSettingsAssetCollection> roads = RoadSettingsAssetCollection::Load();
};

TEST_F(RoadPictures, EveryShapeOfEveryTypeResolvesOnEverySurfaceTheTypeAllows) {
  // Capturing starts before the first lookup, so an error logged for any combination fails the
  // check at the end, even where a sprite was still returned.
  engine::testing::LogCapture log;
  for (RoadType type : RoadEnumExtensions::BaseRoadTypes()) {
    const BaseRoadTypeData data = *RoadEnumExtensions::TryGetBaseRoadTypeData(type);
    // Alone, over a river (a water crossing) and beside a path (a land crossing).
    for (RoadCrossingType crossing : {RoadCrossingType::None, RoadCrossingType::Water, RoadCrossingType::Land}) {
      const std::shared_ptr<const RoadLayerSettings> settings = RoadLayerSettingsAssetCollection::GetAsset(type, crossing);
      ASSERT_NE(settings, nullptr) << ToString(type);
      for (SurfaceType surface : SurfaceTypeExtensions::BaseSurfaceTypes) {
        // The type's surfaces are a set of flags; a surface outside the set is skipped, since no
        // pictures are promised for it.
        if (!EnumExtensions::Contains(data.SurfaceType, surface)) continue;
        // Crossings hold two layers, which water never does.
        if (crossing != RoadCrossingType::None && surface == SurfaceType::Water) continue;
        // The sixteen values cover every combination of four joins, one bit each: NE is 1, SE is
        // 2, SW is 4 and NW is 8. Index 5 is thus NE with SW, a straight piece, and index 6 is SE
        // with SW, a bend.
        for (int index = 0; index < 16; ++index) {
          const RoadSpriteData* sprite =
              settings->GetRoadSprite(surface, (index & 1) != 0, (index & 2) != 0, (index & 4) != 0, (index & 8) != 0);
          // A missing entry stops the test because the next line reads through the pointer. A
          // missing picture only records a failure, so one run lists every combination that lacks
          // one.
          ASSERT_NE(sprite, nullptr);
          EXPECT_TRUE(static_cast<bool>(sprite->Sprite.Get()))
              << ToString(type) << " " << NameOf(crossing) << " " << NameOf(surface) << " " << index;
        }
      }
    }
    EXPECT_TRUE(static_cast<bool>(RoadSettingsAssetCollection::GetAsset(type)->DefaultSprite())) << ToString(type);
  }
  EXPECT_FALSE(log.Any(engine::LogLevel::Error));
}

TEST_F(RoadPictures, TheJoinsPickTheEntryAndTheCrossingPicksThePicture) {
  const auto settings = RoadLayerSettingsAssetCollection::GetAsset(RoadType::Road, RoadCrossingType::None);
  // Returns the sprite's key rather than the sprite, so the expectations can name the exact entry.
  // The key ends in the sum of the join bits: SE and NW give 2 + 8 = 10, and all four give 15.
  const auto key = [&](bool ne, bool se, bool sw, bool nw) {
    return settings->GetRoadSprite(SurfaceType::Grass, ne, se, sw, nw)->Sprite.key();
  };
  EXPECT_EQ(key(false, false, false, false), "roads/Road/Grass/0");
  EXPECT_EQ(key(true, false, false, false), "roads/Road/Grass/1");
  EXPECT_EQ(key(true, false, true, false), "roads/Road/Grass/5");
  EXPECT_EQ(key(false, true, false, true), "roads/Road/Grass/10");
  EXPECT_EQ(key(true, true, true, true), "roads/Road/Grass/15");
  // The layer type depends on the road type as well as the crossing: over water a road becomes a
  // concrete bridge, but a path becomes a wooden one.
  EXPECT_EQ(RoadLayerSettingsAssetCollection::GetLayerType(RoadType::Road, RoadCrossingType::Water), RoadLayerType::ConcreteBridge);
  EXPECT_EQ(RoadLayerSettingsAssetCollection::GetLayerType(RoadType::Path, RoadCrossingType::Water), RoadLayerType::WoodBridge);
  EXPECT_EQ(RoadLayerSettingsAssetCollection::GetLayerType(RoadType::OneWayRoad, RoadCrossingType::Land), RoadLayerType::Crossing);
  engine::testing::LogCapture log;
  // Any is not a type a tile can be drawn as, so the lookup falls back to the plain road and logs
  // an error. The capture is opened just before this call to catch that message.
  EXPECT_EQ(RoadLayerSettingsAssetCollection::GetLayerType(RoadType::Any, RoadCrossingType::None), RoadLayerType::Road);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown road / crossing type combination: Any, None"));
}

TEST_F(RoadPictures, ARoadRendererStacksItsLayersAndDrawsThemAgainAfterAChange) {
  // A path crossing a road in the middle of a straight road along u.
  world.Draw({"RRR"});
  testing::PathRoad& middle = *world.roads[1];
  // The road is listed first, yet the path is expected at the bottom below, so the drawing order
  // does not follow this list. Both layers name all four directions, while the picture expected is
  // 10, SE with NW, which matches the two neighbours in the row.
  RoadLayers crossing = testing::LayersOf({{RoadType::Road, Direction::NE_SE_SW_NW}, {RoadType::Path, Direction::NE_SE_SW_NW}});
  middle.SetRoadLayers(crossing);

  // The view is built but never initialized with the road, so it has no subscription and the test
  // must call UpdateSprites itself after each change.
  RoadView* view = RoadView::Build(nullptr);
  RoadRenderer& renderer = *view->RoadRenderer();
  // Given while the stack is still empty, which checks that the order is remembered and then
  // counted up from 40 as layers are built.
  renderer.SetSortingOrder(40);
  renderer.UpdateSprites(middle, SurfaceType::Grass);
  ASSERT_EQ(renderer.RoadLayerRenderers().size(), 2u);
  // The path first and plain, the road above it with the crossing picture, joined NW and SE.
  EXPECT_EQ(renderer.RoadLayerRenderers()[0]->gameObject()->name(), "Path_Grass_None");
  EXPECT_EQ(renderer.RoadLayerRenderers()[1]->gameObject()->name(), "Road_Grass_Land");
  EXPECT_EQ(renderer.RoadLayerRenderers()[0]->MainRenderer()->SpriteRenderer()->sortingOrder(), 40);
  EXPECT_EQ(renderer.RoadLayerRenderers()[1]->MainRenderer()->SpriteRenderer()->sortingOrder(), 41);
  EXPECT_EQ(renderer.RoadLayerRenderers()[1]->MainRenderer()->SpriteRenderer()->sprite(),
            engine::SpriteLibrary::Load("roads/Crossing/Grass/10"));
  EXPECT_EQ(renderer.RoadLayerRenderers()[1]->MainRenderer()->SpriteRenderer()->sortingLayerName(), RoadView::SortingLayer);

  // With the path gone, the road becomes the first layer and is drawn plain. Its joins stay the
  // same, so the index is still 10, but the picture comes from the Road set instead of Crossing.
  middle.SetRoadLayers(testing::LayersOf({{RoadType::Road, Direction::NE_SE_SW_NW}}));
  renderer.UpdateSprites(middle, SurfaceType::Grass);
  ASSERT_EQ(renderer.RoadLayerRenderers().size(), 1u);
  EXPECT_EQ(renderer.RoadLayerRenderers()[0]->MainRenderer()->SpriteRenderer()->sprite(),
            engine::SpriteLibrary::Load("roads/Road/Grass/10"));
  // The old renderers stop drawing at once and are gone at the end of the frame.
  loop.Step(0);
  // Passing true counts inactive objects as well. The old renderers were switched off at once, so
  // without it they would be left out even if they had not been destroyed.
  EXPECT_EQ(view->gameObject()->GetComponentsInChildren<RoadLayerRenderer>(true).size(), 1u);
  // Destruction waits for the end of the frame, so one more step is run to finish it while the
  // fixture's world still exists.
  engine::Destroy(view->gameObject());
  loop.Step(0);
}

TEST_F(RoadPictures, EachRoadTypeNamesItsIconsForTheIslandsSurfaces) {
  const auto river = RoadSettingsAssetCollection::GetAsset(RoadType::River);
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(Localization::Translate(river->LocalizedName()), "River");
  // Icons are chosen by the surfaces asked for: the river has one for water, while the one-way
  // river has none for grass and sand together. An empty list is a valid answer here, not an
  // error.
  EXPECT_EQ(river->GetSpritesforSurfaces(SurfaceType::Water).size(), 1u);
  const auto oneWayRiver = RoadSettingsAssetCollection::GetAsset(RoadType::OneWayRiver);
  EXPECT_TRUE(oneWayRiver->GetSpritesforSurfaces(SurfaceType::Grass | SurfaceType::Sand).empty());
  // None has settings of its own, and its name is the label for removing roads.
  EXPECT_EQ(Localization::Translate(RoadSettingsAssetCollection::GetAsset(RoadType::None)->LocalizedName()), "Remove roads");
}

TEST_F(RoadPictures, ARoadImageShowsTheTypesIconAndName) {
  engine::GameObject* object = engine::GameObject::Create("RoadImage");
  auto* icon = object->AddComponent<engine::Image>();
  auto* name = object->AddComponent<RoadImageNameComponent>();
  auto* image = object->AddComponent<RoadImage>();
  // The parts are handed over before Initialize, which fills the icon from the road type alone.
  image->SetParts(icon, {name});
  image->Initialize(RoadType::Path);
  EXPECT_EQ(icon->sprite(), engine::SpriteLibrary::Load("road_icons/Path"));
  engine::Destroy(object);
  loop.Step(0);
}

}  // namespace
}  // namespace isle
