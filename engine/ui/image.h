// A sprite on the interface: stretched over the rectangle (simple), as a nine-slice whose corners
// keep their size (sliced), repeated (tiled), or partly drawn as a progress fill (filled:
// horizontal, vertical, or radial around a corner, an edge's middle or the centre). Without a
// sprite it is a plain box of its colour.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {

class Image : public MaskableGraphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // The values of fillOrigin for each method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const Sprite& sprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  // Shown instead of the sprite while set (sprite-swap transitions use it).
  const Sprite& overrideSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
  void SetOverrideSprite(Sprite sprite);

  Type type() const { return _type; }
  void SetType(Type type);
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve);
  bool fillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fill);
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method);
  int fillOrigin() const { return _fillOrigin; }
  // 0..1 for horizontal and vertical, 0..3 for radial fills; out of range is clamped.
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise);
  float fillAmount() const { return _fillAmount; }
  // Clamped to 0..1; NaN is refused.
  void SetFillAmount(float amount);
  float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);
  // Sprite pixels per interface unit.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's size in interface units.
  void SetNativeSize();

  std::shared_ptr<Texture> mainTexture() const override;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect DrawingRect() const;
  void Simple(VertexHelper& vh) const;
  void Sliced(VertexHelper& vh) const;
  void Tiled(VertexHelper& vh) const;
  void Filled(VertexHelper& vh) const;

  Sprite _sprite;
  Sprite _overrideSprite;
  Type _type = Type::Simple;
  bool _preserveAspect = false;
  bool _fillCenter = true;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  float _fillAmount = 1;
  float _pixelsPerUnitMultiplier = 1;
};

}  // namespace engine
