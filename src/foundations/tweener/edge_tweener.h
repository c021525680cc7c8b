// Moves the start of two anchored-position tracks out by the safe-area margins, so an element that
// slides in from a screen edge starts beyond the phone's notch or bar. It follows every change of
// the safe area while enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class AnchoredPositionXTweenerTrack;
class AnchoredPositionYTweenerTrack;
class SafeAreaRect;

class EdgeTweener : public engine::Component {
 public:
  enum class HorizontalType { None = 0, Left = 1, Right = 2 };
  enum class VerticalType { None = 0, Top = 1, Bottom = 2 };

  // Scene data, set by the builder.
  void SetSafeArea(SafeAreaRect* safeArea);
  void SetHorizontal(HorizontalType type, float offset, AnchoredPositionXTweenerTrack* track);
  void SetVertical(VerticalType type, float offset, AnchoredPositionYTweenerTrack* track);

  void UpdateTweenerTrack();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  engine::ObjectRef<SafeAreaRect> _safeArea;
  HorizontalType _horizontalType = HorizontalType::None;
  float _horizontalOffset = 0;
  engine::ObjectRef<AnchoredPositionXTweenerTrack> _xTweenerTrack;
  VerticalType _verticalType = VerticalType::None;
  float _verticalOffset = 0;
  engine::ObjectRef<AnchoredPositionYTweenerTrack> _yTweenerTrack;
  engine::EventHandle _handle = 0;
};

}  // namespace isle
