/*
 * Builds an island view's object tree in code and wires its components together. Instantiate makes
 * the root with its IslandView and passes both to Build, which adds input, background, overlays,
 * grid and builders below it and hands the view its scene objects. What Build returns as Parts
 * goes to the view in a second step, as its overlay objects. A flag decides whether the cinematic
 * and the weather are made, so callers of Build must expect those two to be null.
 */
#include "src/grid/island/view/island_view_template.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "src/builder/building_builder/building_builder_view.h"
#include "src/builder/building_builder/building_preview_view_template.h"
#include "src/builder/road_builder/road_builder_view.h"
#include "src/citylife/cinematic/island_cinematic_view.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/citylife/weather/weather_view_builder.h"
#include "src/grid/expansions/perimeter/views/expansion_perimeter_manager_view.h"
#include "src/grid/expansions/views/expansion_manager_view.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/island_background_loader.h"
#include "src/grid/island/view/island_ground_view.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/view/island_view_offset.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/grid/view/overlays/buildable_tiles_grid_overlay.h"
#include "src/grid/view/overlays/expansions_grid_overlay.h"
#include "src/grid/view/overlays/grid_overlay.h"
#include "src/gui/overlays/overlay_manager.h"

namespace isle {

namespace {

// Catches touches anywhere over the island, behind every grid object.
constexpr float kTouchAreaSize = 1.0e6f;

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  return engine::GameObject::Create(name, parent->transform());
}

// Returns the component because others need the pointer: the background loader, both grid overlays
// and the isometric grid are each handed the offset of their layer.
IslandViewOffset* AddOffset(engine::GameObject* object, IslandViewOffset::Layer layer) {
  auto* offset = object->AddComponent<IslandViewOffset>();
  offset->SetLayer(layer);
  return offset;
}

// The offset is not on the new object but on the shared "Overlays" parent, so it has to be passed
// in. The mesh renderer sits beside the GridOverlay and must exist before SetSceneObjects receives
// it.
GridOverlay* AddOverlay(engine::GameObject* manager, IslandViewOffset* offset) {
  engine::GameObject* object = Child(manager, "Overlay");
  auto* meshRenderer = object->AddComponent<engine::MeshRenderer>();
  auto* overlay = object->AddComponent<GridOverlay>();
  overlay->SetSceneObjects(offset, meshRenderer);
  return overlay;
}

}  // namespace

// The view component is added before Build runs, since Build calls SetSceneObjects on it. The
// result has its scene and overlay objects but no island yet; that comes with the view's own
// Initialize.
BaseIslandView* IslandViewTemplate::Instantiate(engine::Transform* parent, const SceneObjects& sceneObjects) {
  engine::GameObject* root = engine::GameObject::Create("Island View", parent);
  auto* view = root->AddComponent<IslandView>();
  const Parts parts = Build(*root, *view, sceneObjects, true);
  // The values are matched by position, so their order here is part of the call.
  view->SetOverlayObjects({parts.buildableTiles, parts.expansions, parts.cinematic, parts.roadBuilder,
                           parts.buildingBuilder, parts.expansionManager, parts.perimeter, parts.weather});
  return view;
}

// Expects a root without this tree, as it adds input, collider and children unconditionally. With
// ownIsland false the cinematic and the weather are skipped and their Parts entries stay null;
// everything else is built the same way.
IslandViewTemplate::Parts IslandViewTemplate::Build(engine::GameObject& rootObject, BaseIslandView& view,
                                                    const SceneObjects& sceneObjects, bool ownIsland) {
  engine::GameObject* root = &rootObject;
  auto* input = root->AddComponent<IslandInput>();
  input->SetSceneObjects(sceneObjects.raycaster, sceneObjects.eventSystem);
  root->AddComponent<engine::BoxCollider2D>()->SetSize({kTouchAreaSize, kTouchAreaSize});

  engine::GameObject* background = Child(root, "Background");
  auto* backgroundLoader = background->AddComponent<IslandBackgroundLoader>();
  backgroundLoader->SetIslandViewOffset(AddOffset(background, IslandViewOffset::Layer::Background));
  auto* ground = Child(background, "Ground")->AddComponent<IslandGroundView>();

  engine::GameObject* overlays = Child(root, "Overlays");
  // One offset serves both overlays, so the buildable tiles and the expansions get the same
  // placement source and layer.
  IslandViewOffset* overlayOffset = AddOffset(overlays, IslandViewOffset::Layer::Overlay);
  engine::GameObject* buildableObject = Child(overlays, "Buildable Tiles");
  auto* buildable = buildableObject->AddComponent<BuildableTilesGridOverlay>();
  buildable->SetGridOverlay(AddOverlay(buildableObject, overlayOffset));
  engine::GameObject* expansionsObject = Child(overlays, "Expansions");
  auto* expansions = expansionsObject->AddComponent<ExpansionsGridOverlay>();
  expansions->SetGridOverlay(AddOverlay(expansionsObject, overlayOffset));
  // Loaded once for both overlays. The first setter gets the named object because it is still
  // needed; the last one may take it by move, so any further use of the colours must go before
  // that move.
  SurfaceTypeColors colors = SurfaceTypeColors::Load();
  buildable->SetSurfaceTypeColors(colors);
  expansions->SetSurfaceTypeColors(std::move(colors));

  engine::GameObject* gridObject = Child(root, "Grid");
  auto* grid = gridObject->AddComponent<IsometricGridView>();
  // The three parents are children of the grid object, which carries the Grid offset, so roads,
  // buildings and scenery hang below it.
  IsometricGridView::SceneObjects gridObjects;
  gridObjects.islandViewOffset = AddOffset(gridObject, IslandViewOffset::Layer::Grid);
  gridObjects.roadsParent = Child(gridObject, "Roads")->transform();
  gridObjects.buildingsParent = Child(gridObject, "Buildings")->transform();
  gridObjects.sceneryParent = Child(gridObject, "Scenery")->transform();
  grid->SetSceneObjects(gridObjects);
  // Cars and walkers share the grid's place and drawing order with the buildings they pass.
  auto* roadAgents = Child(gridObject, "Road Agents")->AddComponent<RoadAgentManagerView>();
  // The perimeter hangs below the grid object, and its fence pieces get a "Pieces" child of their
  // own as parent. The view receives a function that builds a piece and a shared, read-only asset
  // collection, loaded once per tree.
  engine::GameObject* perimeterObject = Child(gridObject, "Perimeter");
  auto* perimeter = perimeterObject->AddComponent<ExpansionPerimeterManagerView>();
  perimeter->SetSceneObjects(&ExpansionPerimeterManagerView::BuildPiece, Child(perimeterObject, "Pieces")->transform(),
                             std::make_shared<const ExpansionPerimeterAssetCollection>(ExpansionPerimeterAssetCollection::Load()));

  // The icons and plings above the town's objects, drawn over the world.
  auto* worldOverlays = Child(root, "World Overlays")->AddComponent<OverlayManager>();

  BaseIslandView::SceneObjects viewObjects;
  viewObjects.isometricGridView = grid;
  viewObjects.islandInput = input;
  viewObjects.islandBackgroundLoader = backgroundLoader;
  viewObjects.islandGroundView = ground;
  // The scene's island camera follows whichever island is shown.
  viewObjects.islandCameraOperatorView = sceneObjects.islandCameraOperatorView;
  viewObjects.roadAgentManagerView = roadAgents;
  viewObjects.overlayManager = worldOverlays;
  // The view gets its scene objects here, before the cinematic, builders and weather exist. Those
  // reach it later through Parts, so code run by SetSceneObjects can't count on them.
  view.SetSceneObjects(viewObjects);
  IslandCinematicView* cinematic = ownIsland ? Child(root, "Cinematic")->AddComponent<IslandCinematicView>() : nullptr;
  auto* roadBuilder = Child(root, "Road Builder")->AddComponent<RoadBuilderView>();
  auto* buildingBuilder = Child(root, "Building Builder")->AddComponent<BuildingBuilderView>();
  // The lambda captures nothing, so it stays valid after Build returns, and the preview's parent
  // is chosen by whoever calls it.
  buildingBuilder->SetBuildingPreviewTemplate(
      [](engine::Transform& parent) { return BuildingPreviewViewTemplate::Instantiate(parent); });
  // Goes on the existing "Expansions" object beside its overlay, not on a new child.
  auto* expansionManagerView = expansionsObject->AddComponent<ExpansionManagerView>();
  // Over the town, under the builders' previews and the cinematic.
  WeatherManagerView* weather = ownIsland ? BuildWeatherView(*root->transform()) : nullptr;
  // Filled by position, so this list must follow the order in which Parts declares its fields.
  return {buildable, expansions, cinematic, roadBuilder, buildingBuilder, expansionManagerView, perimeter, weather};
}

}  // namespace isle
