/*
 * Connects an island's scene objects to its model by handing each view the references it works
 * with. The base Initialize collects what the tile views share into one record, passes it to the
 * grid view, and then sets up input, background, ground, road agents and camera. The derived
 * Initialize runs all of that first, because its builder views, overlays and weather use the grid
 * and camera. A step whose scene object or required dependency is null is skipped silently, so a
 * partly filled scene still starts. LoadIslandRoutine belongs after Initialize, which is where the
 * background loader gets its list of pictures.
 */
#include "src/grid/island/view/base_island_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/builder/building_builder/building_builder_view.h"
#include "src/builder/road_builder/road_builder_view.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/cinematic/island_cinematic_view.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/citylife/weather/weather_manager_view.h"
#include "src/citylife/weather/weather_view_builder.h"
#include "src/grid/expansions/perimeter/views/expansion_perimeter_manager_view.h"
#include "src/grid/expansions/views/expansion_manager_view.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/island_background_loader.h"
#include "src/grid/island/view/island_ground_view.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/grid/view/overlays/buildable_tiles_grid_overlay.h"
#include "src/grid/view/overlays/expansions_grid_overlay.h"
#include "src/gui/overlays/overlay_manager.h"

namespace isle {

// The scene objects must already be set, since they are read here and not looked up. The order
// matters at the start: the record has to be filled before the grid view receives it further down.
void BaseIslandView::Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies) {
  _island = &island;
  GridTileViewIslandViewDependencies tileViewRecord;
  tileViewRecord.IsometricGridView = _sceneObjects.isometricGridView;
  // The camera is asked for here although the camera operator's own Initialize comes last in this
  // method, so CameraToOperate has to work on an operator that is not yet initialized. Without an
  // operator the overlays simply get no camera.
  if (isle::OverlayManager* overlays = _sceneObjects.overlayManager) {
    overlays->Initialize(islandViewDependencies.InputDisableRequestHandler);
    if (IslandCameraOperatorView* camera = _sceneObjects.islandCameraOperatorView) overlays->SetCamera(camera->CameraToOperate());
    tileViewRecord.OverlayManager = overlays;
  }
  // The sidewalks stand in the grid view, before the buildings that hide parts of them.
  if (auto* ownIsland = dynamic_cast<isle::Island*>(&island); ownIsland != nullptr && _sceneObjects.isometricGridView != nullptr) {
    // Both sidewalk objects are children of the grid view's transform, so they move with the grid.
    // An island that is not an Island fails the cast and gets neither of them.
    engine::GameObject* stoeps = engine::GameObject::Create("Stoeps", _sceneObjects.isometricGridView->transform());
    tileViewRecord.StoepsGridView = stoeps->AddComponent<StoepsGridView>();
    tileViewRecord.StoepsGridView->Initialize(ownIsland->StoepsManager().StoepsGrid(), *_sceneObjects.isometricGridView);
    engine::GameObject* decorations =
        engine::GameObject::Create("StoepDecorations", _sceneObjects.isometricGridView->transform());
    tileViewRecord.StoepDecorationsGridView = decorations->AddComponent<StoepDecorationsGridView>();
    tileViewRecord.StoepDecorationsGridView->Initialize(ownIsland->StoepsManager().DecorationsGrid(),
                                                        *_sceneObjects.isometricGridView);
  }
  const IslandSetup& setup = island.IslandSetup();
  // The filters and the input are passed by reference, so all three pointers must be non-null
  // before they are followed. If one is missing the grid view stays uninitialized and the record
  // built above goes unused.
  if (_sceneObjects.isometricGridView != nullptr && _sceneObjects.islandInput != nullptr &&
      islandViewDependencies.InputFilters != nullptr) {
    _sceneObjects.isometricGridView->Initialize(island, *islandViewDependencies.InputFilters, *_sceneObjects.islandInput,
                                                islandViewDependencies.GridTileViewDependencies, tileViewRecord);
  }
  // Here the disable handler is dereferenced and therefore required, while the overlay manager and
  // the camera operator take the same handler as a plain pointer.
  if (_sceneObjects.islandInput != nullptr && islandViewDependencies.InputDisableRequestHandler != nullptr &&
      islandViewDependencies.IslandInputLayerMask != nullptr) {
    _sceneObjects.islandInput->Initialize(*islandViewDependencies.InputDisableRequestHandler,
                                          *islandViewDependencies.IslandInputLayerMask);
  }
  if (_sceneObjects.islandBackgroundLoader != nullptr) {
    _sceneObjects.islandBackgroundLoader->Initialize(setup.BackgroundImageAssets, setup.BackgroundSize,
                                                     setup.ColorGradingTexture);
  }
  if (_sceneObjects.islandGroundView != nullptr) _sceneObjects.islandGroundView->Initialize(setup);
  // The agents' view runs on the shared timing, so without timing it is left uninitialized even
  // when the scene has one.
  if (_sceneObjects.roadAgentManagerView != nullptr && islandViewDependencies.Timing != nullptr) {
    _sceneObjects.roadAgentManagerView->Initialize(island.RoadAgentManager(), *islandViewDependencies.Timing);
  }
  // The camera operator comes last because it is given both the input and the grid view, which
  // have been set up by now. Its disable handler is not part of the condition and may arrive as
  // null.
  if (_sceneObjects.islandCameraOperatorView != nullptr && islandViewDependencies.Timing != nullptr &&
      _sceneObjects.islandInput != nullptr && _sceneObjects.isometricGridView != nullptr) {
    _sceneObjects.islandCameraOperatorView->Initialize(island, *islandViewDependencies.Timing,
                                                       islandViewDependencies.InputDisableRequestHandler,
                                                       *_sceneObjects.islandInput, *_sceneObjects.isometricGridView);
  }
}

// Yielding the loader's routine holds this one until that routine has ended, so the enter
// animation does not start over a half-loaded background. With no loader there is nothing to wait
// for and the animation starts straight away.
engine::Routine BaseIslandView::LoadIslandRoutine() {
  if (_sceneObjects.islandBackgroundLoader != nullptr) co_yield _sceneObjects.islandBackgroundLoader->LoadRoutine();
  if (IslandCameraOperatorView* camera = _sceneObjects.islandCameraOperatorView) camera->ShowEnterAnimation();
}

// The cast decides everything after the base call: for an island that is not an Island, ownIsland
// is null and all the blocks below are skipped, which leaves just the base wiring.
void IslandView::Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies) {
  BaseIslandView::Initialize(island, islandViewDependencies);
  // The builders' views come first; the overlays follow them.
  auto* ownIsland = dynamic_cast<isle::Island*>(&island);
  // The camera operator, the disable handler and the HUD updater go in as pointers and are not
  // checked, so a missing camera does not keep the building view from being set up.
  if (ownIsland != nullptr && _overlays.buildingBuilderView != nullptr && IsometricGridView() != nullptr) {
    _overlays.buildingBuilderView->Initialize(ownIsland->BuildingBuilder(), *IsometricGridView(), CameraOperatorView(),
                                              islandViewDependencies.InputDisableRequestHandler,
                                              islandViewDependencies.HUDRegionUpdater);
  }
  // The overlay is initialized before it starts listening to the builders. An island may have no
  // road builder, hence the separate check, whereas the building builder is handed over as a
  // reference without one.
  if (ownIsland != nullptr && _overlays.buildableTilesGridOverlay != nullptr && IsometricGridView() != nullptr) {
    _overlays.buildableTilesGridOverlay->Initialize(island, ownIsland->ExpansionManager(), *IsometricGridView());
    _overlays.buildableTilesGridOverlay->ListenToBuildingBuilder(ownIsland->BuildingBuilder());
    if (ownIsland->RoadBuilder() != nullptr) _overlays.buildableTilesGridOverlay->ListenToRoadBuilder(*ownIsland->RoadBuilder());
  }
  if (ownIsland != nullptr && _overlays.expansionsGridOverlay != nullptr) {
    _overlays.expansionsGridOverlay->Initialize(island, ownIsland->ExpansionManager());
    _overlays.expansionsGridOverlay->ListenToBuildingBuilder(ownIsland->BuildingBuilder());
    if (ownIsland->RoadBuilder() != nullptr) _overlays.expansionsGridOverlay->ListenToRoadBuilder(*ownIsland->RoadBuilder());
  }
  // All six pointers in this condition besides the island are followed in the call, so a single
  // missing one leaves road building without its view.
  if (ownIsland != nullptr && _overlays.roadBuilderView != nullptr && ownIsland->RoadBuilder() != nullptr &&
      islandViewDependencies.InputFilters != nullptr && islandViewDependencies.PopupManagerView != nullptr &&
      IsometricGridView() != nullptr && IslandInput() != nullptr) {
    _overlays.roadBuilderView->Initialize(*ownIsland->RoadBuilder(), *islandViewDependencies.InputFilters,
                                          *islandViewDependencies.PopupManagerView, *IsometricGridView(), *IslandInput(),
                                          islandViewDependencies.InputDisableRequestHandler);
  }
  if (ownIsland != nullptr && _overlays.expansionManagerView != nullptr && IsometricGridView() != nullptr &&
      IslandInput() != nullptr) {
    _overlays.expansionManagerView->Initialize(ownIsland->ExpansionManager(), *IsometricGridView(), *IslandInput());
  }
  if (ownIsland != nullptr && _overlays.expansionPerimeterManagerView != nullptr) {
    _overlays.expansionPerimeterManagerView->Initialize(ownIsland->ExpansionPerimeterManager());
  }
  if (ownIsland != nullptr && _overlays.weatherManagerView != nullptr && ownIsland->WeatherManager() != nullptr &&
      islandViewDependencies.Timing != nullptr && IsometricGridView() != nullptr) {
    // Finds the upright box in world space that holds the whole grid. The grid is drawn
    // isometrically, so the lowest x and the lowest y can come from different corners and all four
    // are compared. The corners use the size itself, one past the last index, to reach the far
    // ends.
    const IntPair size = island.IslandSetup().Size;
    engine::Vector2 low{0, 0};
    engine::Vector2 high{0, 0};
    // The first corner replaces the zeros instead of being compared with them. Otherwise the box
    // would always include the world's origin: corners with x from 100 to 400 would give a low of
    // 0 instead of 100.
    bool first = true;
    for (const GridIndex corner : {GridIndex(0, 0), GridIndex(size.x, 0), GridIndex(0, size.y), GridIndex(size.x, size.y)}) {
      const engine::Vector3 at = IsometricGridView()->GridIndexToWorldPosition(corner);
      low = first ? engine::Vector2{at.x, at.y} : engine::Vector2{std::min(low.x, at.x), std::min(low.y, at.y)};
      high = first ? engine::Vector2{at.x, at.y} : engine::Vector2{std::max(high.x, at.x), std::max(high.y, at.y)};
      first = false;
    }
    // Takes a centre and a size: x from -300 to 500 becomes centre 100 and width 800. The area is
    // fitted before the weather view is initialized.
    FitWeatherToArea(*_overlays.weatherManagerView, {(low.x + high.x) / 2, (low.y + high.y) / 2},
                     {high.x - low.x, high.y - low.y});
    _overlays.weatherManagerView->Initialize(*ownIsland->WeatherManager(), *islandViewDependencies.Timing);
  }
  if (ownIsland != nullptr && _overlays.islandCinematicView != nullptr && islandViewDependencies.Timing != nullptr) {
    // The callback captures nothing and calls a static method, so it holds no pointer to this view
    // or its grid. It is set before Initialize, so it is in place when the cinematic view begins
    // its work.
    _overlays.islandCinematicView->SetShowGridTiles([] { IsometricGridView::SetTilesHidden(false); });
    _overlays.islandCinematicView->Initialize(ownIsland->IslandCinematic(), *islandViewDependencies.Timing,
                                              islandViewDependencies.CinematicHUD, islandViewDependencies.HUDRegionUpdater,
                                              islandViewDependencies.InputDisableRequestHandler, CameraOperatorView());
  }
}

}  // namespace isle
