// A stepped loop with scripted input, the trusted clock on a fake device, the game's timing, a plain
// island and an island camera over the fixture's 200×100 screen. A relay stands in for the island's
// input: a collider over the whole world that passes presses and pinches on as the island's input does.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/events/pinch_event_data.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/testing/world_input_fixture.h"
#include "src/citylife/camera_operator/island_camera_input.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/managers/fps_limiter.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/grid/island/base_island.h"
#include "src/grid/testing/setup_builder.h"

namespace isle::testing {

class CameraTestIsland final : public BaseIsland {
 public:
  CameraTestIsland(StorageDictionary storage, isle::IslandSetup setup) : BaseIsland(std::move(storage), std::move(setup)) {}
  isle::GameContext GameContext() const override { return GameContext::Default; }
  IWritableIslandState& IslandState() override { throw std::logic_error("no island state in camera tests"); }
  bool IsActive() const override { return true; }
  bool IsIndexUnlocked(const GridIndex& /*index*/) const override { return true; }
};

// The grid view's projection: a tile is 100 by 50 world units, (0, 0) at the top corner.
class CameraTestGridPositions final : public IIsometricGridPositions {
 public:
  engine::Vector3 GridPointToWorldPosition(const GridPoint& p) const override {
    return {(p.U - p.V) * 50, (p.U + p.V) * -25 - 50, 0};
  }
  // As the island's grid picks: a tile on from the point a position was made from.
  GridPoint WorldPositionToGridPoint(const engine::Vector3& w) const override {
    return {w.x / 100 - w.y / 50, -w.x / 100 - w.y / 50};
  }
};

class IslandInputRelay : public engine::Component,
                         public IslandInputEvents,
                         public engine::IPointerDownHandler,
                         public engine::IBeginPinchHandler,
                         public engine::IPinchHandler,
                         public engine::IEndPinchHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override { PointerDownEvent.Fire(e); }
  void OnBeginPinch(engine::PinchEventData& e) override { BeginPinchEvent.Fire(e); }
  void OnPinch(engine::PinchEventData& e) override { PinchEvent.Fire(e); }
  void OnEndPinch(engine::PinchEventData& e) override { EndPinchEvent.Fire(e); }
};

class CameraFixture : public engine::testing::WorldInputFixture {
 protected:
  void SetUp() override {
    WorldInputFixture::SetUp();
    FPSLimiter::ResetForTests();
    clock = &AntiCheatDateTime::InstallForRun(
        std::make_unique<AntiCheatDateTime>(FakeDependencies(device, server, store)));
    clock->Start();
    timing = std::make_unique<Timing>(StorageDictionary(), *clock);
    setup = UniformSetup(40, 40);
    // The grid of 40 × 40 tiles spans x in [-2000, 2000] and y in [-2050, -50]; the sea around it
    // leaves room to zoom out past the farthest size.
    setup.IslandBounds = {{0, -1050}, {4000, 2000}};
    island = std::make_unique<CameraTestIsland>(StorageDictionary(), setup);
    handler = std::make_shared<InputDisableRequestHandler>();

    engine::GameObject* inputObject = engine::GameObject::Create("Island Input");
    inputObject->AddComponent<engine::BoxCollider2D>()->SetSize({100000, 100000});
    relay = inputObject->AddComponent<IslandInputRelay>();

    engine::GameObject* boundsObject = engine::GameObject::Create("Camera Bounds");
    bounds = boundsObject->AddComponent<engine::BoxCollider2D>();
    bounds->SetEnabled(false);  // the box only limits the camera; it is never hit
    view = camera->gameObject()->AddComponent<IslandCameraOperatorView>();
    view->SetCameraToOperate(camera);
    view->SetCameraBounds(bounds);
  }

  // The views go before the island whose events they follow, as the island's view goes before the model.
  void TearDown() override {
    if (view != nullptr) engine::Destroy(view);
    Play(1);
    WorldInputFixture::TearDown();
  }

  void Initialize() { view->Initialize(*island, *timing, handler, *relay, grid); }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      device->Pass(kFrame);
      loop.Step(kFrame);
    }
  }

  engine::Vector2 CameraAt() const { return view->CameraPosition(); }

  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  std::shared_ptr<FakeTimeServer> server = std::make_shared<FakeTimeServer>();
  std::shared_ptr<RecordingProgressStore> store = std::make_shared<RecordingProgressStore>();
  AntiCheatDateTime* clock = nullptr;  // owned by the loop's run
  std::unique_ptr<Timing> timing;
  IslandSetup setup;
  std::unique_ptr<CameraTestIsland> island;
  std::shared_ptr<InputDisableRequestHandler> handler;
  CameraTestGridPositions grid;
  IslandInputRelay* relay = nullptr;
  engine::BoxCollider2D* bounds = nullptr;
  IslandCameraOperatorView* view = nullptr;
};

}  // namespace isle::testing
