// A small town's roads, paths and river with their cars, citizens and boat, drawn offscreen at the
// reference size: every agent gets a view, and the views draw the kinds' pictures where the agents
// are; one citizen carries a balloon.
// ISLE_CITYVIEWS_SCREENSHOT names a file to write the frame to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/walker_balloons/walker_balloon_view.h"
#include "src/citylife/walkers/walker_view.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {
namespace {

const std::vector<std::string> kTown{
    "RRRRRRRRR.WWWW",
    "R.PPPPP.R.W..W",
    "R.P...P.R.W..W",
    "R.PPPPP.R.W..W",
    "RRRRRRRRR.WWWW",
};

class WalkerViewsScreenshotTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  void SetUp() override {
    engine::Random::InitState(11);
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    engine::Screen::Set(1280, 720, 96);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    const engine::Vector3 centre = IsometricGridView::GridPointToLocalPosition({6.5f, 1.5f});
    cameraObject->transform()->SetPosition({centre.x, centre.y, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(200);
    camera->SetBackgroundColor({0.3f, 0.76f, 0.92f, 1});
    for (int v = -4; v < 9; ++v) {
      for (int u = -2; u < 16; ++u) {
        AddTile("ground/Grass_0", u, v, 0);
        const std::string picture = RoadPicture(u, v);
        if (!picture.empty()) AddTile(picture, u, v, 1);
      }
    }
    Draw(kTown);
    // Boats need water on the island: one tile of it away from the town.
    std::vector<std::string> surfaces(8, std::string(16, 'G'));
    surfaces[7][15] = 'W';
    grid = std::make_unique<IsometricGrid>(testing::DrawSetup(surfaces));
    manager = std::make_unique<WalkerSpawnerManager>(*grid, roadsChanged, *timing, paths, agents, kinds);
    manager->SpawnRoadAgents(false);
    root = engine::GameObject::Create("Road Agents");
    view = root->AddComponent<RoadAgentManagerView>();
    view->Initialize(agents, *timing);
  }
  void TearDown() override {
    if (root != nullptr) engine::Destroy(root);
    clock.Play(0.01);
    frames.reset();
  }

  static char At(int u, int v) {
    if (v < 0 || v >= static_cast<int>(kTown.size()) || u < 0 || u >= static_cast<int>(kTown[v].size())) return '.';
    return kTown[v][u];
  }
  // The picture of a road or path tile joined to its like neighbours (NE 1, SE 2, SW 4, NW 8).
  static std::string RoadPicture(int u, int v) {
    const char c = At(u, v);
    if (c == '.') return {};
    const int mask = (At(u, v - 1) == c ? 1 : 0) | (At(u + 1, v) == c ? 2 : 0) | (At(u, v + 1) == c ? 4 : 0) |
                     (At(u - 1, v) == c ? 8 : 0);
    const char* layer = c == 'R' ? "roads/Road/Grass/" : c == 'P' ? "roads/Path/Grass/" : "roads/River/Grass/";
    return std::string(layer) + std::to_string(mask);
  }
  void AddTile(const std::string& picture, int u, int v, int order) {
    // A tile's picture hangs from its bottom corner, one tile below its index.
    const engine::Vector3 at =
        IsometricGridView::GridPointToLocalPosition({static_cast<float>(u) + 1, static_cast<float>(v) + 1});
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<engine::SpriteRenderer>();
    tile->transform()->SetPosition({at.x, at.y + 50, 0});
    tile->SetSprite(engine::SpriteLibrary::Load(picture));
    tile->SetSortingLayerName("Ground");
    tile->SetSortingOrder(order);
  }

  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  WalkerPropertiesList kinds{*loaded.root, list};
  engine::Event<> roadsChanged;
  std::unique_ptr<IsometricGrid> grid;
  std::unique_ptr<WalkerSpawnerManager> manager;
  engine::GameObject* root = nullptr;
  RoadAgentManagerView* view = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(WalkerViewsScreenshotTest, CarsAndCitizensAreDrawnOnTheirRoadsAndPaths) {
  for (int i = 0; i < 90; ++i) clock.Play(1.0 / 30);
  ASSERT_FALSE(agents.RoadAgents().empty());
  EXPECT_EQ(view->RoadAgentViews().size(), agents.RoadAgents().size());
  bool car = false, citizen = false, boat = false;
  RoadAgentView* carrier = nullptr;
  for (RoadAgentView* agentView : view->RoadAgentViews()) {
    ASSERT_NE(agentView->Agent(), nullptr);
    car |= agentView->Agent()->WalkerType() == WalkerType::Car;
    citizen |= agentView->Agent()->WalkerType() == WalkerType::Pedestrian;
    boat |= agentView->Agent()->WalkerType() == WalkerType::Boat;
    if (carrier == nullptr && agentView->Agent()->WalkerType() == WalkerType::Pedestrian) carrier = agentView;
    ASSERT_NE(agentView->MainSpriteRenderer(), nullptr);
    EXPECT_TRUE(agentView->MainSpriteRenderer()->sprite()) << agentView->gameObject()->name();
  }
  EXPECT_TRUE(car);
  EXPECT_TRUE(citizen);
  EXPECT_TRUE(boat);
  // The look of a carried balloon, without the balloon model behind it.
  ASSERT_NE(carrier, nullptr);
  WalkerBalloonView* balloon = WalkerBalloonViewTemplate::Instantiate(carrier->transform());
  balloon->transform()->SetLocalPosition({0, WalkerView::BalloonHeight, 0});
  balloon->transform()->Find("Icon")->gameObject()->GetComponent<engine::SpriteRenderer>()->SetSprite(
      engine::SpriteLibrary::Load("currencies/Cash_default"));
  if (const char* path = std::getenv("ISLE_CITYVIEWS_SCREENSHOT")) frames->RequestScreenshot(path);
  clock.Play(1.0 / 30);
  // The top of the balloon's bubble, above its picture, is white over the town.
  const auto pixelAt = [&](engine::Vector3 world) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Both count rows from the bottom.
    return renderer->ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  };
  const engine::Vector3 top = balloon->transform()->position() + engine::Vector3{0, 46, 0};
  const engine::Color32 bubble = pixelAt(top);
  EXPECT_GT(bubble.r, 200) << int(bubble.r) << "," << int(bubble.g) << "," << int(bubble.b);
  EXPECT_GT(bubble.b, 200);
}

}  // namespace
}  // namespace isle
