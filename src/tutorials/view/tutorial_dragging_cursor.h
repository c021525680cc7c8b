// The hand that shows a drag: it points at the first spot, presses and holds while a clock fills,
// drags to the second spot and rests there, over and over until hidden. Both spots are found again
// every frame, so the hand follows the camera.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/tutorials/view/tutorial_transform_follower.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BaseIslandView;
class GridArea;

enum class CursorState : std::int32_t { Point = 0, Hold = 1 };

// One frame of the drag's loop.
struct TutorialDragFrame {
  // 0 on the first spot, 1 on the second.
  float along = 0;
  CursorState cursor = CursorState::Point;
  float clockFill = 0;
  float clockAlpha = 0;
  // The hold has just finished: the first frame after it in this loop.
  bool holdFinished = false;
};

// The loop's timing, apart from the screen.
class TutorialDragLoop {
 public:
  struct Timing {
    float startDelay = 0.5f;
    float holdDuration = 1;
    float holdFinishedAnimationDuration = 0.5f;
    float dragDuration = 1;
    float loopDelay = 0.66f;
  };

  explicit TutorialDragLoop(Timing timing);
  TutorialDragLoop() : TutorialDragLoop(Timing{}) {}

  void Restart();
  // The frame at the loop's current time; then the time moves on by deltaTime.
  TutorialDragFrame Step(float deltaTime);
  float Duration() const;
  float Time() const { return _time; }

 private:
  Timing _timing;
  engine::AnimationCurve _moveCurve;
  float _time = 0;
  bool _played = false;
};

// The hand's picture: pointing or pressing.
class TutorialHandCursor : public engine::Component {
 public:
  void SetParts(engine::Image* image, engine::Sprite pointSprite, engine::Sprite holdSprite);
  // The same state again keeps the picture.
  void SetCursor(CursorState cursorState);
  CursorState CurrentState() const { return _currentState; }
  // A short squeeze when the hold is done.
  void PlayHoldFinishedAnimation();

 protected:
  void Update() override;

 private:
  engine::Image* _image = nullptr;
  engine::Sprite _pointSprite;
  engine::Sprite _holdSprite;
  CursorState _currentState = CursorState::Point;
  std::optional<float> _animationTime;
};

// A ring that fills round while the hand holds.
class TutorialHoldClock : public engine::Component {
 public:
  struct Parts {
    engine::Image* ring = nullptr;
    engine::Image* background = nullptr;
    // A radial fill.
    engine::Image* fill = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  void SetFill(float fillPercentage);
  // Keeps each picture's own red, green and blue.
  void SetAlpha(float alpha);
  void PlayClockFinishedAnimation();
  float Fill() const;
  float Alpha() const;

 protected:
  void Update() override;

 private:
  Parts _parts;
  std::optional<float> _animationTime;
};

class TutorialDraggingCursor : public TutorialTransformFollower {
 public:
  struct Parts {
    // Placed on the spot, turned by the rotation; holds the offset child.
    engine::RectTransform* hand = nullptr;
    engine::RectTransform* pointerOffset = nullptr;
    TutorialHandCursor* handCursor = nullptr;
    TutorialHoldClock* clock = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(const engine::Camera* uiCamera);
  // Starts the loop over from the first spot.
  void ShowGridAreaToGridArea(const BaseIslandView& islandView, const GridArea& fromGridArea,
                              const GridArea& toGridArea, float rotation = 0,
                              std::optional<engine::Vector3> pointerOffset = std::nullopt);
  void Hide();
  bool IsShown() const;
  // The fingertip's screen position as last placed.
  const std::optional<engine::Vector2>& Tip() const { return _lastTip; }
  const TutorialDragLoop& Loop() const { return _loop; }

 private:
  void Place(const TutorialDragFrame& frame, engine::Vector3 from, engine::Vector3 to);

  Parts _parts;
  TutorialDragLoop _loop;
  // The frame whose time step the loop has taken: a frame's steps after the first only place the hand.
  int _steppedFrame = -1;
  std::optional<engine::Vector2> _lastTip;
};

}  // namespace isle
