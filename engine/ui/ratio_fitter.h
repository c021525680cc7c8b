// Keeps its rectangle at a ratio of width over height: one side follows the other, or the
// rectangle fits inside (or covers) its parent.
#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RatioFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  FitMode fitMode() const { return _fitMode; }
  void SetFitMode(FitMode mode);
  float ratio() const { return _ratio; }
  // Positive and finite; anything else is refused and logged.
  void SetRatio(float ratio);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }

 private:
  void SetDirty();

  FitMode _fitMode = FitMode::None;
  float _ratio = 1;
};

}  // namespace engine
