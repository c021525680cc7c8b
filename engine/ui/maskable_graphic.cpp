/*
 * Marks the material dirty when a graphic's maskable setting really changes.
 */
#include "engine/ui/maskable_graphic.h"

namespace engine {

void MaskableGraphic::SetMaskable(bool maskable) {
  if (maskable == _maskable) return;
  _maskable = maskable;
  SetMaterialDirty();
}

}  // namespace engine
