// A texture on the interface as it is (no sprite): a render target, a downloaded picture. uvRect
// picks the part of the texture shown, in coordinates from its bottom-left, 0 to 1.
#pragma once

#include <memory>

#include "engine/render/rect.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);
  Rect uvRect() const { return _uvRect; }
  void SetUVRect(Rect rect);
  // Sizes the rectangle to the shown part of the texture, one pixel a unit.
  void SetNativeSize();

  std::shared_ptr<Texture> mainTexture() const override { return _texture; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
