// Keeps its rectangle at an aspect ratio (width over height): one side follows the other, or the
// rectangle fits inside (or covers) its parent.
#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  AspectMode aspectMode() const { return _aspectMode; }
  void SetAspectMode(AspectMode mode);
  float aspectRatio() const { return _aspectRatio; }
  // Positive and finite; anything else is refused and logged.
  void SetAspectRatio(float ratio);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }

 private:
  void SetDirty();

  AspectMode _aspectMode = AspectMode::None;
  float _aspectRatio = 1;
};

}  // namespace engine
