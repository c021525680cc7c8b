// The base of the tutorial objects that stay on a target while it moves: an interface element, an
// object on the island or an area of its grid, or an element of the world map. Every frame the target
// is found again and projected through the camera that shows it onto the interface plane, so a hand
// or a highlight stays on a building while the player pans and zooms.
#pragma once

#include <functional>

#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "src/gui/safe_area/root_canvas.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class BaseIslandView;
class GridArea;
struct GridSize;

class TutorialTransformFollower : public RootCanvasListener {
 public:
  using ValidateDelegate = std::function<bool()>;
  using FollowCallback = std::function<void()>;
  // A world position, found again at every call.
  using GetPositionDelegate = std::function<engine::Vector3()>;
  // A size in canvas units as seen through the camera.
  using GetSizeDelegate = std::function<engine::Vector2(const engine::Camera*)>;

  // Null for an interface drawn straight onto the screen, where world and screen points agree.
  void Initialize(const engine::Camera* uiCamera) { _uiCamera = uiCamera; }
  const engine::Camera* UICamera() const { return _uiCamera; }

  // Replaces any following: the first step runs at once, then one a frame until validate says no.
  void StartFollowing(ValidateDelegate validateDelegate, FollowCallback followCallback);
  void StopFollowing();
  bool IsFollowing() const { return static_cast<bool>(_follow); }

  // A camera of none is the interface's own.
  engine::Vector3 WorldToUIPosition(engine::Vector3 worldPosition, const engine::Camera* cam) const;
  engine::Vector3 WorldToUIPosition(engine::Vector3 worldPosition, const BaseIslandView& islandView) const;

  static GetPositionDelegate RectWorldCenterPositionFunction(engine::RectTransform& targetTransform);
  static GetPositionDelegate TransformPositionFunction(engine::Transform& targetTransform);
  // The middle of the picture of an object that stands on its position.
  static GetPositionDelegate SpritePositionFunction(engine::Transform& targetTransform, engine::Sprite sprite);
  static GetPositionDelegate GridAreaPositionFunction(const BaseIslandView& islandView, const GridArea& gridArea);

  GetSizeDelegate RectSizeFunction(engine::RectTransform& targetTransform) const;
  GetSizeDelegate SpriteSizeFunction(engine::Sprite sprite) const;
  GetSizeDelegate GridSizeFunction(const GridSize& gridSize) const;

  // A destroyed object counts as missing.
  static bool ValidateTransform(const engine::ObjectRef<engine::GameObject>& target) { return target.get() != nullptr; }

  static const engine::Camera* IslandCamera(const BaseIslandView& islandView);

 protected:
  // After the frame's camera moves, so the follower never trails its target by a frame.
  void LateUpdate() override;

  float CanvasScaleFactor() const;
  float CanvasHeight() const;

 private:
  void Step();

  const engine::Camera* _uiCamera = nullptr;
  ValidateDelegate _validate;
  FollowCallback _follow;
};

}  // namespace isle
