// The root of one island's scene objects: it wires the grid view, the input, the background and
// ground, and the camera to the island model. IslandView adds what only the player's own islands
// have: the two tile overlays, and the places of the builders', expansions' and cinematic views.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/grid/island/view/island_view_dependencies.h"

namespace isle {

class BaseIsland;
class BuildingBuilderView;
class BuildableTilesGridOverlay;
class ExpansionManagerView;
class ExpansionPerimeterManagerView;
class ExpansionsGridOverlay;
class WeatherManagerView;
class Island;
class IslandBackgroundLoader;
class IslandCameraOperatorView;
class IslandCinematicView;
class RoadBuilderView;
class IslandGroundView;
class IslandInput;
class IsometricGridView;
class RoadAgentManagerView;
class OverlayManager;

// Call order: SetSceneObjects, then Initialize, then LoadIslandRoutine. The accessors return the
// scene objects as they were set, so they may be null and do not tell whether a view has been
// initialized.
class BaseIslandView : public engine::Component {
 public:
  // Plain pointers that this class neither creates nor deletes. A null member means that the scene
  // lacks the object, and Initialize then passes over the steps that need it.
  struct SceneObjects {
    IsometricGridView* isometricGridView = nullptr;
    IslandInput* islandInput = nullptr;
    IslandBackgroundLoader* islandBackgroundLoader = nullptr;
    IslandGroundView* islandGroundView = nullptr;
    IslandCameraOperatorView* islandCameraOperatorView = nullptr;
    RoadAgentManagerView* roadAgentManagerView = nullptr;
    isle::OverlayManager* overlayManager = nullptr;
  };
  // Replaces the whole set, so members left out become null. Calling it after Initialize changes
  // what the accessors return but wires up nothing new.
  void SetSceneObjects(const SceneObjects& objects) { _sceneObjects = objects; }

  virtual void Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies);
  // Loads the background pictures, then brings the camera in.
  engine::Routine LoadIslandRoutine();

  // Null until Initialize has run. The island is kept by address, so it must outlive the use of
  // this pointer.
  BaseIsland* Island() const { return _island; }
  // Inside this class the accessor's name hides the class of the same name, so the return type
  // needs the isle qualifier. The same holds for the accessors below that are named like their
  // type.
  isle::IsometricGridView* IsometricGridView() const { return _sceneObjects.isometricGridView; }
  isle::IslandInput* IslandInput() const { return _sceneObjects.islandInput; }
  isle::IslandGroundView* IslandGroundView() const { return _sceneObjects.islandGroundView; }
  IslandCameraOperatorView* CameraOperatorView() const { return _sceneObjects.islandCameraOperatorView; }
  isle::RoadAgentManagerView* RoadAgentManagerView() const { return _sceneObjects.roadAgentManagerView; }
  isle::OverlayManager* OverlayManager() const { return _sceneObjects.overlayManager; }

 protected:
  SceneObjects _sceneObjects;
  BaseIsland* _island = nullptr;
};

// Used through a BaseIslandView pointer it still does the full setup, as Initialize is virtual.
// Here SetOverlayObjects must come before Initialize as well as SetSceneObjects.
class IslandView : public BaseIslandView {
 public:
  // The same rules as for SceneObjects: nothing is owned, and a null member turns off its own
  // block in Initialize without affecting the others.
  struct OverlayObjects {
    BuildableTilesGridOverlay* buildableTilesGridOverlay = nullptr;
    ExpansionsGridOverlay* expansionsGridOverlay = nullptr;
    isle::IslandCinematicView* islandCinematicView = nullptr;
    isle::RoadBuilderView* roadBuilderView = nullptr;
    isle::BuildingBuilderView* buildingBuilderView = nullptr;
    isle::ExpansionManagerView* expansionManagerView = nullptr;
    isle::ExpansionPerimeterManagerView* expansionPerimeterManagerView = nullptr;
    isle::WeatherManagerView* weatherManagerView = nullptr;
  };
  void SetOverlayObjects(const OverlayObjects& objects) { _overlays = objects; }

  // Calls the base version itself, so callers must not run both.
  void Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies) override;

  BuildableTilesGridOverlay* BuildableTilesOverlay() const { return _overlays.buildableTilesGridOverlay; }
  ExpansionsGridOverlay* ExpansionsOverlay() const { return _overlays.expansionsGridOverlay; }
  isle::IslandCinematicView* IslandCinematicView() const { return _overlays.islandCinematicView; }
  isle::RoadBuilderView* RoadBuilderView() const { return _overlays.roadBuilderView; }
  isle::BuildingBuilderView* BuildingBuilderView() const { return _overlays.buildingBuilderView; }
  isle::ExpansionManagerView* ExpansionManagerView() const { return _overlays.expansionManagerView; }
  isle::ExpansionPerimeterManagerView* ExpansionPerimeterManagerView() const {
    return _overlays.expansionPerimeterManagerView;
  }

 private:
  // Private, unlike the base's scene objects, so a further subclass reaches these through the
  // accessors.
  OverlayObjects _overlays;
};

}  // namespace isle
