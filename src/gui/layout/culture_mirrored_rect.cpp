/*
 * Compares the culture's direction with the remembered state and reflects the rectangle only when
 * they differ. Enabling and each update run the same check, so a rectangle is turned once per
 * change of direction, not once per frame.
 */
#include "src/gui/layout/culture_mirrored_rect.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

void CultureMirroredRect::SetFlipsPicture(bool flips) {
  if (flips == _flipsPicture) return;
  _flipsPicture = flips;
  // Added while a right-to-left culture was current, the rectangle already stands mirrored.
  if (_mirrored) TurnPictureOver();
}

void CultureMirroredRect::OnEnable() { FollowCurrentCulture(); }

void CultureMirroredRect::Update() { FollowCurrentCulture(); }

void CultureMirroredRect::FollowCurrentCulture() {
  const bool rightToLeft = Localization::CurrentCulture().Info().IsRightToLeft();
  if (rightToLeft == _mirrored) return;
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  // The state stays unchanged here, so the next update tries again.
  if (rect == nullptr) return;
  // Mirroring is its own inverse, so going back needs nothing kept.
  const engine::Vector2 min = rect->anchorMin();
  const engine::Vector2 max = rect->anchorMax();
  const engine::Vector2 pivot = rect->pivot();
  const engine::Vector2 position = rect->anchoredPosition();
  // Reflection swaps the two anchors as well as subtracting them from 1: a span of 0 to 0.25
  // becomes 0.75 to 1, with min still below max.
  rect->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  rect->SetPivot({1 - pivot.x, pivot.y});
  rect->SetAnchoredPosition({-position.x, position.y});
  if (_flipsPicture) TurnPictureOver();
  _mirrored = rightToLeft;
}

void CultureMirroredRect::TurnPictureOver() {
  const engine::Vector3 scale = transform()->localScale();
  transform()->SetLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace isle
