// Dims the screen around one spot that covers a target while it moves: an interface element, an
// element of the world map, an object on the island or an area of its grid. Touches outside the spot
// are caught; inside it they reach what lies beneath only when allowed.
#pragma once

#include <array>
#include <optional>

#include "engine/render/sprite.h"
#include "src/tutorials/view/tutorial_presentation.h"
#include "src/tutorials/view/tutorial_transform_follower.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BaseIslandView;
class GridArea;
class WorldMapView;

class TutorialMask : public TutorialTransformFollower {
 public:
  struct Parts {
    // The four dim panels around the spot (below, above, left, right) and the spot itself.
    std::array<engine::RectTransform*, 4> panels{};
    engine::Image* spot = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  void Initialize(const engine::Camera* uiCamera, const WorldMapView* worldMapView);
  void ShowOnUI(engine::RectTransform& targetTransform, bool canClickInsideMask = true);
  void ShowOnWorldMap(engine::RectTransform& targetTransform, bool canClickInsideMask = true);
  // An object on the island drawn by the sprite, standing on the transform's position.
  void ShowOnIsland(const BaseIslandView& islandView, engine::Transform& targetTransform, engine::Sprite sprite,
                    bool canClickInsideMask = true);
  void ShowOnIsland(const BaseIslandView& islandView, const GridArea& gridArea, bool canClickInsideMask = true);
  void Hide();

  bool IsShown() const { return _shown; }
  // The spot as last placed, in screen coordinates.
  const std::optional<TutorialTarget::ScreenRect>& Spot() const { return _lastSpot; }

 private:
  // An interface target is seen through the interface's camera, which may be none.
  enum class Through { Interface, World };
  void ShowInternal(bool canClickInsideMask, Through through, const engine::Camera* camera, ValidateDelegate validate,
                    GetSizeDelegate sizeFunction, GetPositionDelegate positionFunction);
  void Place(engine::Vector3 uiPosition, engine::Vector2 size);

  Parts _parts;
  engine::ObjectRef<const WorldMapView> _worldMapView;
  bool _shown = false;
  std::optional<TutorialTarget::ScreenRect> _lastSpot;
};

}  // namespace isle
