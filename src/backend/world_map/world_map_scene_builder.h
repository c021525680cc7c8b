// Builds the world map of a scene: the map's camera rig and its bounds, one world-space canvas with
// the dotted paths between neighbouring islands, and a marker per island of the layout file.
#pragma once

namespace engine {
class EventSystem;
class Scene;
}  // namespace engine

namespace isle {

class WorldMapView;

struct WorldMapSceneBuilder {
  // The event system is the scene's one, whose drag threshold the view sets.
  static WorldMapView* Build(engine::Scene& scene, engine::EventSystem* eventSystem);
};

}  // namespace isle
