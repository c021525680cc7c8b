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
class Physics2DRaycaster;
class Transform;
}  // namespace engine

namespace isle {

class BaseIslandView;
class IslandCameraOperatorView;

struct IslandViewTemplate {
  // The scene's island camera, the ray caster on its camera, and the scene's event system; any may
  // be null (tests).
  struct SceneObjects {
    IslandCameraOperatorView* islandCameraOperatorView = nullptr;
    engine::Physics2DRaycaster* raycaster = nullptr;
    engine::EventSystem* eventSystem = nullptr;
  };

  static BaseIslandView* Instantiate(engine::Transform* parent, const SceneObjects& sceneObjects);
};

}  // namespace isle
