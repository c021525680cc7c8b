/*
 * Plays a looping demonstration of a drag over the island. TutorialDragLoop turns elapsed time
 * into a frame that says how far along the hand is, which picture it has and how the clock looks,
 * and touches nothing on the screen. TutorialDraggingCursor restarts the loop on each show, moves
 * its time on at most once per engine frame and gives the result to Place, which moves the hand
 * and passes the rest to the hand's picture and the clock. Those two run short size animations of
 * their own, started by the frame in which the hold finishes.
 */
#include "src/tutorials/view/tutorial_dragging_cursor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {

namespace {

constexpr float kPopDuration = 0.3f;

// 1 at both ends, up to 1 + height halfway.
float Pop(float time, float height) {
  // Clamping keeps the result at 1 once the time is past the end, where the sine is about zero.
  // With height 0.12 the peak comes at 0.15 s: t is 0.5 and the result 1.12.
  const float t = std::clamp(time / kPopDuration, 0.0f, 1.0f);
  return 1 + height * std::sin(t * 3.14159265f);
}

void SetAlphaOf(engine::Image* image, float alpha) {
  if (image == nullptr) return;
  engine::Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}

}  // namespace

TutorialDragLoop::TutorialDragLoop(Timing timing)
    : _timing(timing), _moveCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1)) {}

void TutorialDragLoop::Restart() {
  _time = 0;
  // Left set, this would keep holdFinished false in the next loop after a restart made between the
  // hold's end and the rest.
  _played = false;
}

float TutorialDragLoop::Duration() const {
  return _timing.startDelay + _timing.holdDuration + _timing.holdFinishedAnimationDuration + _timing.dragDuration +
         _timing.loopDelay;
}

TutorialDragFrame TutorialDragLoop::Step(float deltaTime) {
  // With the default timing the stages end at 0.5, 1.5, 2.0 and 3.0 s, and the rest lasts until
  // 3.66 s. A time equal to a stage's end belongs to the next stage.
  const float holdEnd = _timing.startDelay + _timing.holdDuration;
  const float holdFinishedEnd = holdEnd + _timing.holdFinishedAnimationDuration;
  const float dragEnd = holdFinishedEnd + _timing.dragDuration;
  TutorialDragFrame frame;
  if (_time < _timing.startDelay) {
    frame = {.along = 0, .cursor = CursorState::Point, .clockFill = 0, .clockAlpha = 0, .holdFinished = false};
  } else if (_time < holdEnd) {
    const float fill = _timing.holdDuration > 0 ? (_time - _timing.startDelay) / _timing.holdDuration : 1;
    frame = {.along = 0, .cursor = CursorState::Hold, .clockFill = std::clamp(fill, 0.0f, 1.0f), .clockAlpha = 1,
             .holdFinished = false};
  } else if (_time < holdFinishedEnd) {
    // True for the first frame that lands in this stage and false for those after it, so the sound
    // and the animations are not started again every frame.
    frame = {.along = 0, .cursor = CursorState::Hold, .clockFill = 1, .clockAlpha = 1, .holdFinished = !_played};
    _played = true;
  } else if (_time < dragEnd) {
    const float d = std::clamp(_timing.dragDuration > 0 ? (_time - holdFinishedEnd) / _timing.dragDuration : 1, 0.0f, 1.0f);
    frame = {.along = std::clamp(_moveCurve.Evaluate(d), 0.0f, 1.0f), .cursor = CursorState::Hold, .clockFill = 1,
             .clockAlpha = 1 - d, .holdFinished = false};
  } else {
    frame = {.along = 1, .cursor = CursorState::Point, .clockFill = 1, .clockAlpha = 0, .holdFinished = false};
    // The rest clears the mark, so the next loop can report its own finished hold.
    _played = false;
  }
  const float total = Duration();
  // The remainder carries over: 3.65 plus 0.02 gives 0.01, not 0. The time stands still for a step
  // that is not finite, a negative step counts as zero, and a zero total is kept from fmod, which
  // would return NaN.
  if (total > 0 && std::isfinite(deltaTime)) _time = std::fmod(_time + std::max(deltaTime, 0.0f), total);
  return frame;
}

void TutorialHandCursor::SetParts(engine::Image* image, engine::Sprite pointSprite, engine::Sprite holdSprite) {
  _image = image;
  _pointSprite = std::move(pointSprite);
  _holdSprite = std::move(holdSprite);
  // State and picture are set together, because SetCursor returns early on a state equal to the
  // stored one and would not put the picture right.
  _currentState = CursorState::Point;
  if (_image != nullptr) _image->SetSprite(_pointSprite);
}

void TutorialHandCursor::SetCursor(CursorState cursorState) {
  if (cursorState == _currentState) return;
  _currentState = cursorState;
  if (_image != nullptr) _image->SetSprite(cursorState == CursorState::Hold ? _holdSprite : _pointSprite);
}

void TutorialHandCursor::PlayHoldFinishedAnimation() { _animationTime = 0; }

void TutorialHandCursor::Update() {
  // An empty time means that nothing is playing; starting the animation again sets it back to 0.
  if (!_animationTime) return;
  *_animationTime += engine::Time::deltaTime();
  // A squeeze: narrower and shorter for a moment.
  const float scale = 2 - Pop(*_animationTime, 0.12f);
  // The size is set before the time is cleared, so the last step, with Pop back at 1, leaves the
  // hand at full size. Halfway it is 2 - 1.12 = 0.88.
  transform()->SetLocalScale({scale, scale, 1});
  if (*_animationTime >= kPopDuration) _animationTime.reset();
}

void TutorialHoldClock::SetFill(float fillPercentage) {
  if (_parts.fill != nullptr) _parts.fill->SetFillAmount(fillPercentage);
}

void TutorialHoldClock::SetAlpha(float alpha) {
  for (engine::Image* image : {_parts.ring, _parts.background, _parts.fill}) SetAlphaOf(image, alpha);
}

float TutorialHoldClock::Fill() const { return _parts.fill != nullptr ? _parts.fill->fillAmount() : 0; }

// SetAlpha gives the three pictures the same value, so the ring answers for all of them.
float TutorialHoldClock::Alpha() const { return _parts.ring != nullptr ? _parts.ring->color().a : 0; }

void TutorialHoldClock::PlayClockFinishedAnimation() { _animationTime = 0; }

void TutorialHoldClock::Update() {
  if (!_animationTime) return;
  *_animationTime += engine::Time::deltaTime();
  const float scale = Pop(*_animationTime, 0.25f);
  // Swells to 1.25 at 0.15 s and is back at 1 in the last step, before the time is cleared.
  transform()->SetLocalScale({scale, scale, 1});
  if (*_animationTime >= kPopDuration) _animationTime.reset();
}

void TutorialDraggingCursor::Initialize(const engine::Camera* uiCamera) {
  TutorialTransformFollower::Initialize(uiCamera);
  Hide();
}

void TutorialDraggingCursor::ShowGridAreaToGridArea(const BaseIslandView& islandView, const GridArea& fromGridArea,
                                                    const GridArea& toGridArea, float rotation,
                                                    std::optional<engine::Vector3> pointerOffset) {
  gameObject()->SetActive(true);
  if (_parts.hand != nullptr) _parts.hand->transform()->SetLocalEulerAngles({0, 0, rotation});
  if (_parts.pointerOffset != nullptr) _parts.pointerOffset->transform()->SetLocalPosition(pointerOffset.value_or(engine::Vector3{}));
  _loop.Restart();
  // Marks this frame as already stepped, so a placement made during the show itself reads the loop
  // at time 0, on the first spot.
  _steppedFrame = engine::Time::frameCount();
  _lastTip.reset();
  if (_parts.handCursor != nullptr) _parts.handCursor->SetCursor(CursorState::Point);
  if (_parts.clock != nullptr) {
    _parts.clock->SetFill(0);
    _parts.clock->SetAlpha(0);
  }
  // The function below is kept after this call returns and the island may be destroyed meanwhile,
  // so it holds a reference that it can test for null.
  engine::ObjectRef<const BaseIslandView> view = &islandView;
  StartFollowing([] { return true; }, [this, view, from = GridAreaPositionFunction(islandView, fromGridArea),
                                       to = GridAreaPositionFunction(islandView, toGridArea)] {
    const BaseIslandView* island = view.get();
    const engine::Camera* cam = island != nullptr ? IslandCamera(*island) : nullptr;
    // Without its island the hand stays where it was last placed.
    if (cam == nullptr) return;
    // The loop moves on once a frame, and not in the frame the hand is shown.
    const int frame = engine::Time::frameCount();
    float step = 0;
    if (frame != _steppedFrame) {
      _steppedFrame = frame;
      step = engine::Time::deltaTime();
    }
    Place(_loop.Step(step), WorldToUIPosition(from(), cam), WorldToUIPosition(to(), cam));
  });
}

bool TutorialDraggingCursor::IsShown() const { return gameObject()->activeSelf(); }

void TutorialDraggingCursor::Hide() {
  // Following stops first, so that no later step sets the tip again.
  StopFollowing();
  _lastTip.reset();
  gameObject()->SetActive(false);
}

void TutorialDraggingCursor::Place(const TutorialDragFrame& frame, engine::Vector3 from, engine::Vector3 to) {
  if (_parts.handCursor != nullptr) {
    _parts.handCursor->SetCursor(frame.cursor);
    if (frame.holdFinished) _parts.handCursor->PlayHoldFinishedAnimation();
  }
  if (_parts.clock != nullptr) {
    _parts.clock->SetFill(frame.clockFill);
    _parts.clock->SetAlpha(frame.clockAlpha);
    if (frame.holdFinished) _parts.clock->PlayClockFinishedAnimation();
  }
  // This stands outside the null checks, so the sound plays even without a hand picture or a
  // clock.
  if (frame.holdFinished) AudioManager::PlayClip(Clip::HoldFinished, 1, 0);
  // The easing is already in along, so a straight blend is enough: from x 200 to 1000, 0.5 gives
  // 600.
  const engine::Vector3 at = from + (to - from) * frame.along;
  // Stored before the early return, so Tip() answers even when there is no hand to move.
  _lastTip = engine::Vector2{at.x, at.y};
  auto* root = gameObject()->GetComponent<engine::RectTransform>();
  if (root == nullptr || _parts.hand == nullptr) return;
  const engine::Vector2 anchor = TutorialScreenFraction(*root, *_lastTip);
  // Both anchors at one point and no offset from them put the hand exactly there.
  _parts.hand->SetAnchors(anchor, anchor);
  _parts.hand->SetAnchoredPosition({0, 0});
}

}  // namespace isle
