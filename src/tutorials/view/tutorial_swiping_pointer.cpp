/*
 * Turns each pair of targets into one function that yields both positions in interface coordinates
 * and one that tells whether the targets still live, and hands them to Show. Show resets the loop
 * clock and gives the base class a callback, which runs at once and then on every LateUpdate: it
 * advances the clock, asks for fresh positions and lets Place put the hand between them. When a
 * target dies the base drops the callback, so the hand stays where it was until Hide or another
 * Show.
 */
#include "src/tutorials/view/tutorial_swiping_pointer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "src/grid/grid_area.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {

void TutorialSwipingPointer::Initialize(const engine::Camera* uiCamera) {
  TutorialTransformFollower::Initialize(uiCamera);
  Hide();
}

void TutorialSwipingPointer::ShowGridAreaToGridArea(const BaseIslandView& islandView, const GridArea& fromGridArea,
                                                    const GridArea& toGridArea, float rotation,
                                                    std::optional<engine::Vector3> pointerOffset) {
  engine::ObjectRef<const BaseIslandView> view = &islandView;
  // A grid area is not an object that can be destroyed, so validation has nothing to test and the
  // swipe runs until it is hidden, stopped or replaced.
  Show(rotation, pointerOffset, [] { return true; },
       [this, view, from = GridAreaPositionFunction(islandView, fromGridArea),
        to = GridAreaPositionFunction(islandView, toGridArea)] {
         const engine::Camera* cam = view.get() != nullptr ? IslandCamera(*view.get()) : nullptr;
         return std::pair{WorldToUIPosition(from(), cam), WorldToUIPosition(to(), cam)};
       });
}

void TutorialSwipingPointer::ShowWorldToWorld(const BaseIslandView& islandView, engine::Transform& fromTransform,
                                              engine::Sprite fromSprite, engine::Transform& toTransform,
                                              engine::Sprite toSprite, float rotation,
                                              std::optional<engine::Vector3> pointerOffset) {
  engine::ObjectRef<const BaseIslandView> view = &islandView;
  engine::ObjectRef<engine::GameObject> first = fromTransform.gameObject();
  engine::ObjectRef<engine::GameObject> second = toTransform.gameObject();
  // Losing either target ends the following, since a swipe needs both ends.
  Show(rotation, pointerOffset, [first, second] { return ValidateTransform(first) && ValidateTransform(second); },
       [this, view, from = SpritePositionFunction(fromTransform, std::move(fromSprite)),
        to = SpritePositionFunction(toTransform, std::move(toSprite))] {
         const engine::Camera* cam = view.get() != nullptr ? IslandCamera(*view.get()) : nullptr;
         return std::pair{WorldToUIPosition(from(), cam), WorldToUIPosition(to(), cam)};
       });
}

void TutorialSwipingPointer::ShowUIToWorld(const BaseIslandView& islandView, engine::RectTransform& fromRectTransform,
                                           engine::Transform& toTransform, engine::Sprite toSprite, float rotation,
                                           std::optional<engine::Vector3> pointerOffset) {
  engine::ObjectRef<const BaseIslandView> view = &islandView;
  engine::ObjectRef<engine::GameObject> first = fromRectTransform.gameObject();
  engine::ObjectRef<engine::GameObject> second = toTransform.gameObject();
  Show(rotation, pointerOffset, [first, second] { return ValidateTransform(first) && ValidateTransform(second); },
       [this, view, from = RectWorldCenterPositionFunction(fromRectTransform),
        to = SpritePositionFunction(toTransform, std::move(toSprite))] {
         const engine::Camera* cam = view.get() != nullptr ? IslandCamera(*view.get()) : nullptr;
         // The two ends are seen by different cameras: the start goes through the interface's own,
         // the end through the island's. Both land on the interface plane, so Place can blend
         // them.
         return std::pair{WorldToUIPosition(from(), UICamera()), WorldToUIPosition(to(), cam)};
       });
}

void TutorialSwipingPointer::ShowUIToUI(engine::RectTransform& fromRectTransform, engine::RectTransform& toRectTransform,
                                        float rotation, std::optional<engine::Vector3> pointerOffset) {
  engine::ObjectRef<engine::GameObject> first = fromRectTransform.gameObject();
  engine::ObjectRef<engine::GameObject> second = toRectTransform.gameObject();
  Show(rotation, pointerOffset, [first, second] { return ValidateTransform(first) && ValidateTransform(second); },
       [this, from = RectWorldCenterPositionFunction(fromRectTransform),
        to = RectWorldCenterPositionFunction(toRectTransform)] {
         return std::pair{WorldToUIPosition(from(), UICamera()), WorldToUIPosition(to(), UICamera())};
       });
}

bool TutorialSwipingPointer::IsShown() const { return gameObject()->activeSelf(); }

void TutorialSwipingPointer::Hide() {
  StopFollowing();
  _lastTip.reset();
  gameObject()->SetActive(false);
}

void TutorialSwipingPointer::Show(float rotation, std::optional<engine::Vector3> pointerOffset, ValidateDelegate validate,
                                  Positions positions) {
  gameObject()->SetActive(true);
  if (_parts.hand != nullptr) _parts.hand->transform()->SetLocalEulerAngles({0, 0, rotation});
  if (_parts.pointerOffset != nullptr) _parts.pointerOffset->transform()->SetLocalPosition(pointerOffset.value_or(engine::Vector3{}));
  _time = 0;
  // Marks this frame as already counted, so the step that StartFollowing runs at once, and a
  // LateUpdate later in the same frame, leave the clock at zero and the hand starts on the first
  // target.
  _steppedFrame = engine::Time::frameCount();
  _lastTip.reset();
  StartFollowing(std::move(validate), [this, positions = std::move(positions)] {
    const int frame = engine::Time::frameCount();
    if (frame != _steppedFrame) {
      _steppedFrame = frame;
      const float loop = _moveSpeed + _loopDelay;
      const float step = engine::Time::deltaTime();
      // With the default timing a loop lasts 1 + 0.66 = 1.66 seconds, so a clock of 1.6 plus a
      // step of 0.1 wraps to 0.04. A negative step counts as zero. A loop of zero or an infinite
      // step is skipped, as fmod would turn the clock into NaN.
      if (loop > 0 && std::isfinite(step)) _time = std::fmod(_time + std::max(step, 0.0f), loop);
    }
    const auto [from, to] = positions();
    Place(from, to);
  });
}

// With the default timing u stays 0 until the clock reaches 0.33, is 0.5 at 0.83 and stays 1 from
// 1.33 until the loop wraps at 1.66, where the hand jumps back to the first target. A swipe time
// of zero or less keeps it on the second target.
void TutorialSwipingPointer::Place(engine::Vector3 from, engine::Vector3 to) {
  // Half the rest on each target, the swipe between.
  const float u = _moveSpeed > 0 ? std::clamp((_time - _loopDelay * 0.5f) / _moveSpeed, 0.0f, 1.0f) : 1.0f;
  const float along = std::clamp(_moveCurve.Evaluate(u), 0.0f, 1.0f);
  const engine::Vector3 at = from + (to - from) * along;
  // Stored before the test below, so Tip answers even without a hand or a root rectangle.
  _lastTip = at;
  auto* root = gameObject()->GetComponent<engine::RectTransform>();
  if (root == nullptr || _parts.hand == nullptr) return;
  const engine::Vector2 anchor = TutorialScreenFraction(*root, {at.x, at.y});
  // Both anchors on one point, with no offset from it, hold the hand's pivot at that fraction of
  // the root.
  _parts.hand->SetAnchors(anchor, anchor);
  _parts.hand->SetAnchoredPosition({0, 0});
}

}  // namespace isle
