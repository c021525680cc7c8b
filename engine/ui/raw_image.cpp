/*
 * Draws one textured quad over the pixel-adjusted rectangle. A new texture marks both material and
 * vertices dirty, whereas a new UV rectangle only changes the vertices; non-finite UV values are
 * silently ignored.
 */
#include "engine/ui/raw_image.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture == _texture) return;
  _texture = std::move(texture);
  SetMaterialDirty();
  SetVerticesDirty();
}

void RawImage::SetUVRect(Rect rect) {
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
    return;
  }
  _uvRect = rect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (_texture == nullptr || rect == nullptr) return;
  // Joining the anchors makes the size delta the whole size. An 8 by 4 texture with a UV width of
  // 0.5 becomes 4 by 4; fabs keeps the size positive for mirrored UVs.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta({std::round(static_cast<float>(_texture->width()) * std::fabs(_uvRect.width)),
                      std::round(static_cast<float>(_texture->height()) * std::fabs(_uvRect.height))});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Rect r = GetPixelAdjustedRect();
  const Color32 c = color().ToColor32();
  const Rect uv = _uvRect;
  // Corners run bottom-left, top-left, top-right, bottom-right, each paired with the same corner
  // of the UV rectangle.
  const UIVertex quad[4] = {{{r.x, r.y, 0}, c, {uv.x, uv.y}},
                            {{r.x, r.yMax(), 0}, c, {uv.x, uv.yMax()}},
                            {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}},
                            {{r.xMax(), r.y, 0}, c, {uv.xMax(), uv.y}}};
  vh.AddUIVertexQuad(quad);
}

}  // namespace engine
