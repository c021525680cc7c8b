// Clips the graphics below it to the area its own graphic covers, and lets ray casts reach them only
// inside its rectangle. SDL's renderer clips to rectangles only, so the covered area is the
// on-screen bounding box of the mask graphic's mesh: exact for plain, sliced and linearly filled
// images (a fill bar cut by its mask), a box around other shapes. With showMaskGraphic off the mask
// graphic itself is not drawn.
#pragma once

#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool show);
  // The graphic on the same object, if any.
  Graphic* graphic() const;
  // Enabled, on an active object, with a graphic that is enabled.
  bool MaskEnabled() const;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MarkGraphicDirty();

  bool _showMaskGraphic = true;
};

}  // namespace engine
