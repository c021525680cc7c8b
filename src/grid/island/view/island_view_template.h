// The template of the player's own island view: what the editor would have saved as its tree.
//
//   Island View            IslandView, IslandInput, a box the size of the world that catches touches
//     Background           IslandViewOffset (Background), IslandBackgroundLoader
//       Ground             IslandGroundView
//     Overlays             IslandViewOffset (Overlay)
//       Buildable Tiles    BuildableTilesGridOverlay, child "Overlay": GridOverlay with its mesh renderer
//       Expansions         ExpansionsGridOverlay, ExpansionManagerView (taps on locked land), child "Overlay":
//                          GridOverlay with its mesh renderer
//     Grid                 IslandViewOffset (Grid), IsometricGridView
//       Roads, Buildings, Scenery
//     Cinematic            IslandCinematicView
//     Building Builder     BuildingBuilderView: the building previews go under the grid
//       Perimeter          ExpansionPerimeterManagerView, child "Pieces": the fence pieces
#pragma once

namespace engine {
class EventSystem;
class GameObject;
class Physics2DRaycaster;
class Transform;
}  // namespace engine

namespace isle {

class BaseIslandView;
class BuildableTilesGridOverlay;
class BuildingBuilderView;
class ExpansionManagerView;
class ExpansionPerimeterManagerView;
class ExpansionsGridOverlay;
class IslandCameraOperatorView;
class IslandCinematicView;
class RoadBuilderView;
class WeatherManagerView;

struct IslandViewTemplate {
  // The scene's island camera, the ray caster on its camera, and the scene's event system; any may
  // be null (tests).
  struct SceneObjects {
    IslandCameraOperatorView* islandCameraOperatorView = nullptr;
    engine::Physics2DRaycaster* raycaster = nullptr;
    engine::EventSystem* eventSystem = nullptr;
  };

  static BaseIslandView* Instantiate(engine::Transform* parent, const SceneObjects& sceneObjects);

  // What the tree holds besides the root's view; the cinematic and the weather only on the player's
  // own islands.
  struct Parts {
    BuildableTilesGridOverlay* buildableTiles = nullptr;
    ExpansionsGridOverlay* expansions = nullptr;
    IslandCinematicView* cinematic = nullptr;
    RoadBuilderView* roadBuilder = nullptr;
    BuildingBuilderView* buildingBuilder = nullptr;
    ExpansionManagerView* expansionManager = nullptr;
    ExpansionPerimeterManagerView* perimeter = nullptr;
    WeatherManagerView* weather = nullptr;
  };
  // Builds the tree under a root that already carries its view, and hands the view its scene objects.
  static Parts Build(engine::GameObject& root, BaseIslandView& view, const SceneObjects& sceneObjects, bool ownIsland);
};

}  // namespace isle
