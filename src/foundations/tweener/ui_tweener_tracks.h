// Tracks of the interface: canvas groups, images, layout elements, outline and shadow effects,
// texts and rectangles. The rectangle-to-rectangle tracks read their targets' live world positions
// at every sample, so they follow targets that move.
#pragma once

#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "src/foundations/tweener/tweener_track.h"

namespace isle {

using RectRef = engine::ObjectRef<engine::RectTransform>;

// The pattern for the classes below: the template arguments name the component, the type of the
// start and, where it differs, the type of the end. UpdateComponentValue is the public sampling
// step, while ResetDynamicFromValue stays protected because the base calls it from
// ResetComponentValue when the start is dynamic.
class CanvasGroupAlphaTweenerTrack : public TweenerTrack<engine::CanvasGroup, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// A flag has no values in between, so this track switches according to ToggleValue instead of
// blending.
class CanvasGroupInteractableTweenerTrack : public TweenerTrack<engine::CanvasGroup, bool> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Fades the alpha alone. The tint is read afresh at each sample, so other code may change it
// during the fade.
class ImageAlphaTweenerTrack : public TweenerTrack<engine::Image, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Writes the whole colour, alpha included. If an ImageAlphaTweenerTrack runs on the same image,
// whichever is applied later decides the alpha.
class ImageColorTweenerTrack : public TweenerTrack<engine::Image, engine::Color> {
 public:
  void UpdateComponentValue(float v) override;
  // Stores the end just as SetTo does; the image changes only at the next sample, and a running
  // blend then heads for the new colour from the same start.
  void SetToValue(engine::Color color) { _to = color; }
 protected:
  void ResetDynamicFromValue() override;
};

class ImageFillTweenerTrack : public TweenerTrack<engine::Image, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Writes To when the curve reaches 1, nothing otherwise.
class ImageSpriteTweenerTrack : public TweenerTrack<engine::Image, engine::Sprite> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Drives the preferred height held by the layout element; the rectangle's own size is not written
// here.
class LayoutElementPreferredHeightTweenerTrack : public TweenerTrack<engine::LayoutElement, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class LayoutElementPreferredWidthTweenerTrack : public TweenerTrack<engine::LayoutElement, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Outline effects are shadows drawn all round, so both take either.
class OutlineAlphaTweenerTrack : public TweenerTrack<engine::Shadow, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Replaces the entire effect colour, so it competes with an alpha track on the same effect.
class OutlineColorTweenerTrack : public TweenerTrack<engine::Shadow, engine::Color> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Does the same work on the same component type as OutlineAlphaTweenerTrack. An object carrying
// several effects needs the intended one passed to SetComponent.
class ShadowAlphaTweenerTrack : public TweenerTrack<engine::Shadow, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class ShadowColorTweenerTrack : public TweenerTrack<engine::Shadow, engine::Color> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Like the image version, this changes only the alpha of the text's colour.
class TextAlphaTweenerTrack : public TweenerTrack<engine::Text, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TextColorTweenerTrack : public TweenerTrack<engine::Text, engine::Color> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Drives one axis and leaves the other alone, so it can run beside the Y track with its own delay,
// duration and curve. RectTransformAnchoredPositionTweenerTrack writes both axes and would
// overwrite it on the same rectangle.
class AnchoredPositionXTweenerTrack : public TweenerTrack<engine::RectTransform, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class AnchoredPositionYTweenerTrack : public TweenerTrack<engine::RectTransform, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Here z is the local z of the object's transform, because the anchored position itself is
// two-dimensional.
class AnchoredPositionZTweenerTrack : public TweenerTrack<engine::RectTransform, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// The two-dimensional anchored position from x and y of From and To.
class RectTransformAnchoredPositionTweenerTrack
    : public TweenerTrack<engine::RectTransform, engine::Vector3, engine::Vector3> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// The start and end are plain numbers, so a dynamic start is captured once per reset or
// initialization and then stays fixed during the play.
class RectTransformHeightTweenerTrack : public TweenerTrack<engine::RectTransform, float, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class RectTransformWidthTweenerTrack : public TweenerTrack<engine::RectTransform, float, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Moves a third rectangle between two others. Start and end are weak references rather than
// positions, so the path shifts whenever either of them moves.
class RectTransformPositionRectTransformTweenerTrack : public TweenerTrack<engine::RectTransform, RectRef, RectRef> {
 public:
  void UpdateComponentValue(float v) override;
  // Extends the base check, which looks at the component alone, to the rectangles at both ends.
  bool IsTargetAlive() const override;
 protected:
  // The start is a rectangle, not a value to capture, and its position is read at each sample
  // anyway. With a dynamic start, a reset therefore leaves both _from and the component unchanged.
  void ResetDynamicFromValue() override {}
};

// Mixes a fixed start with a live end: _from is a world position stored in the track, while _to is
// a rectangle looked up at each sample. A start given through SetFrom must therefore be in world
// space.
class RectTransformPositionTweenerTrack : public TweenerTrack<engine::RectTransform, engine::Vector3, RectRef> {
 public:
  void UpdateComponentValue(float v) override;
  bool IsTargetAlive() const override;
 protected:
  void ResetDynamicFromValue() override;
};

// The end is a whole rectangle although only its world x is used. The X, Y and Z tracks can be
// combined on one component, each with its own curve or even its own target.
class RectTransformPositionXTweenerTrack : public TweenerTrack<engine::RectTransform, float, RectRef> {
 public:
  void UpdateComponentValue(float v) override;
  bool IsTargetAlive() const override;
 protected:
  void ResetDynamicFromValue() override;
};

class RectTransformPositionYTweenerTrack : public TweenerTrack<engine::RectTransform, float, RectRef> {
 public:
  void UpdateComponentValue(float v) override;
  // Needed because sampling dereferences _to, which the base check does not cover.
  bool IsTargetAlive() const override;
 protected:
  void ResetDynamicFromValue() override;
};

// _from is a world z, not the local z that AnchoredPositionZTweenerTrack works with, so start
// values cannot simply be carried from one to the other.
class RectTransformPositionZTweenerTrack : public TweenerTrack<engine::RectTransform, float, RectRef> {
 public:
  void UpdateComponentValue(float v) override;
  bool IsTargetAlive() const override;
 protected:
  void ResetDynamicFromValue() override;
};

}  // namespace isle
