/*
 * Connects a mask to the graphic beside it: changes of state mark that graphic's material dirty,
 * while ray casts are tested against the rectangle.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool show) {
  if (show == _showMaskGraphic) return;
  _showMaskGraphic = show;
  MarkGraphicDirty();
}

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
  const Graphic* own = graphic();
  return isActiveAndEnabled() && own != nullptr && own->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  // A disabled mask rejects no point. Unlike MaskEnabled, this test asks for no graphic, so the
  // rectangle filters ray casts even without one.
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Mask::OnEnable() { MarkGraphicDirty(); }

void Mask::OnDisable() { MarkGraphicDirty(); }

void Mask::MarkGraphicDirty() {
  if (Graphic* own = graphic()) own->SetMaterialDirty();
}

}  // namespace engine
