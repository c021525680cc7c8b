// A hand that swipes from one target to another and back to the first, over and over until hidden:
// it rests on the first target, moves across on an easing curve and rests on the second. Both
// targets are found again every frame, so the hand follows the camera and the interface.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/animation/animation_curve.h"
#include "engine/base/vector.h"
#include "engine/render/sprite.h"
#include "src/tutorials/view/tutorial_transform_follower.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class BaseIslandView;
class GridArea;

class TutorialSwipingPointer : public TutorialTransformFollower {
 public:
  static constexpr float DefaultRotation = 25;

  struct Parts {
    // Placed on the targets and turned by the rotation; holds the offset child with the hand's picture.
    engine::RectTransform* hand = nullptr;
    engine::RectTransform* pointerOffset = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  // Seconds of one swipe and of rest per loop.
  void SetTiming(float moveSpeed, float loopDelay) {
    _moveSpeed = moveSpeed;
    _loopDelay = loopDelay;
  }

  void Initialize(const engine::Camera* uiCamera);
  void ShowGridAreaToGridArea(const BaseIslandView& islandView, const GridArea& fromGridArea, const GridArea& toGridArea,
                              float rotation = DefaultRotation, std::optional<engine::Vector3> pointerOffset = std::nullopt);
  void ShowWorldToWorld(const BaseIslandView& islandView, engine::Transform& fromTransform, engine::Sprite fromSprite,
                        engine::Transform& toTransform, engine::Sprite toSprite, float rotation = DefaultRotation,
                        std::optional<engine::Vector3> pointerOffset = std::nullopt);
  void ShowUIToWorld(const BaseIslandView& islandView, engine::RectTransform& fromRectTransform,
                     engine::Transform& toTransform, engine::Sprite toSprite, float rotation = DefaultRotation,
                     std::optional<engine::Vector3> pointerOffset = std::nullopt);
  void ShowUIToUI(engine::RectTransform& fromRectTransform, engine::RectTransform& toRectTransform,
                  float rotation = DefaultRotation, std::optional<engine::Vector3> pointerOffset = std::nullopt);
  void Hide();

  // Also while it rests where a target that went away was last seen.
  bool IsShown() const;
  float LoopTime() const { return _time; }
  // Where the hand was last placed, in interface coordinates.
  const std::optional<engine::Vector3>& Tip() const { return _lastTip; }

 private:
  // Interface positions of the two targets.
  using Positions = std::function<std::pair<engine::Vector3, engine::Vector3>()>;
  void Show(float rotation, std::optional<engine::Vector3> pointerOffset, ValidateDelegate validate, Positions positions);
  void Place(engine::Vector3 from, engine::Vector3 to);

  Parts _parts;
  float _moveSpeed = 1;
  float _loopDelay = 0.66f;
  engine::AnimationCurve _moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _time = 0;
  // The frame whose time step the loop has taken: a frame's steps after the first only place the hand.
  int _steppedFrame = -1;
  std::optional<engine::Vector3> _lastTip;
};

}  // namespace isle
