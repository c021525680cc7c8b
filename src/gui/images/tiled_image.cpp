/*
 * Builds the mesh of a sprite whose centre is repeated in rows and columns with gaps and row
 * offsets. The setters store the pattern and mark the mesh as out of date, and the next rebuild
 * runs OnPopulateMesh. That finds the texture rectangle inside the sprite's borders, shrinks the
 * borders to fit, derives the tile size and pitch, limits the tile count and writes one clipped
 * quad a tile. Images of another type go to the base class, and a tiled one draws no borders.
 */
#include "src/gui/images/tiled_image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace isle {

namespace {

// Same order as the sprite's border vector, so it can be filled straight from x, y, z, w;
// ImagePaddingOffset has a different order.
struct Borders {
  float left, bottom, right, top;
};

// Borders in units, scaled as the pixel-adjusted rectangle is to the graphic's own, and shrunk
// together when the two opposite ones do not fit.
void FitAxis(float& low, float& high, float adjustedSize, float ownSize) {
  if (ownSize != 0) {
    low *= adjustedSize / ownSize;
    high *= adjustedSize / ownSize;
  }
  const float sum = low + high;
  // Borders of 6 and 6 in a width of 10 become 5 and 5; no inside is left, and OnPopulateMesh then
  // draws nothing.
  if (sum > adjustedSize && sum != 0) {
    low *= adjustedSize / sum;
    high *= adjustedSize / sum;
  }
}

void AddQuad(engine::VertexHelper& vh, engine::Vector2 min, engine::Vector2 max, engine::Vector2 uvMin,
             engine::Vector2 uvMax, engine::Color32 color) {
  const int first = vh.currentVertCount();
  vh.AddVert({min.x, min.y, 0}, color, {uvMin.x, uvMin.y});
  vh.AddVert({min.x, max.y, 0}, color, {uvMin.x, uvMax.y});
  vh.AddVert({max.x, max.y, 0}, color, {uvMax.x, uvMax.y});
  vh.AddVert({max.x, min.y, 0}, color, {uvMax.x, uvMin.y});
  vh.AddTriangle(first, first + 1, first + 2);
  vh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace

void TiledImage::SetImagePadding(ImagePaddingOffset padding) {
  _imagePadding = padding;
  SetVerticesDirty();
}

void TiledImage::SetTileOffsets(std::vector<engine::Vector2> offsets) {
  _tileOffsets = std::move(offsets);
  SetVerticesDirty();
}

void TiledImage::OnPopulateMesh(engine::VertexHelper& vh) {
  const engine::Sprite& shown = overrideSprite();
  if (!shown || type() != Type::Tiled) {
    Image::OnPopulateMesh(vh);
    return;
  }
  // The sprite's inner texture rectangle.
  float ulo = 0, vlo = 0, uhi = 1, vhi = 1;
  const engine::Rect r = shown.rect();
  const engine::Vector4 border = shown.border();
  // With a placeholder texture the coordinates stay at the full 0 to 1, and its size is not used.
  if (!shown.texture()->isPlaceholder()) {
    const float tw = static_cast<float>(shown.texture()->width());
    const float th = static_cast<float>(shown.texture()->height());
    ulo = (r.x + border.x) / tw;
    vlo = (r.y + border.y) / th;
    uhi = (r.xMax() - border.z) / tw;
    vhi = (r.yMax() - border.w) / th;
  }
  const engine::Rect rect = GetPixelAdjustedRect();
  const engine::RectTransform* own = rectTransform();
  const engine::Rect ownRect = own != nullptr ? own->rect() : rect;
  const float ppu = pixelsPerUnit();
  Borders b{border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu};
  FitAxis(b.left, b.right, rect.width, ownRect.width);
  FitAxis(b.bottom, b.top, rect.height, ownRect.height);

  // Cleared before the early returns below, so that an image with nothing to draw ends up with an
  // empty mesh.
  vh.Clear();
  if (!fillCenter()) return;

  const float L = b.left, B = b.bottom, X1 = rect.width - b.right, Y1 = rect.height - b.top;
  float tileW = (r.width - border.x - border.z) / ppu;
  // Written as a negation so that NaN is caught too. Borders that take up the whole sprite leave
  // no centre size, and the tile then gets the size of the inside.
  if (!(tileW > 0)) tileW = X1 - L;
  float tileH = (r.height - border.y - border.w) / ppu;
  if (!(tileH > 0)) tileH = Y1 - B;
  const ImagePaddingOffset& pad = _imagePadding;
  float px = tileW + pad.left + pad.right;
  float py = tileH + pad.top + pad.bottom;
  // Nothing to tile, or a pitch that would never advance.
  if (!(X1 - L > 0) || !(Y1 - B > 0) || !(px > 0) || !(py > 0) || !std::isfinite(px) || !std::isfinite(py)) return;
  // Rounded up so that a partly visible last tile counts: 40 units at a pitch of 18 need 3 tiles.
  // The counts stay double because a tiny pitch could give more than an int holds.
  double nx = std::ceil((X1 - L) / px);
  double ny = std::ceil((Y1 - B) / py);
  if (4.0 * nx * ny > kMaxVertices) {
    engine::Log::Error("Too many sprite tiles on Image \"" + name() +
                       "\". The tile size will be increased. To remove the limit on the number of tiles, set the "
                       "Wrap mode to Repeat in the Image Import Settings");
    // About 16,250 tiles in the ratio of the old counts, so every tile grows in both directions.
    const double ratio = nx / ny;
    nx = std::max(1.0, std::floor(std::sqrt(16250.0 * ratio)));
    ny = std::max(1.0, std::floor(std::sqrt(16250.0 / ratio)));
    tileH = static_cast<float>((Y1 - B) / ny);
    tileW = static_cast<float>((X1 - L) / nx);
    px = tileW + pad.left + pad.right;
    py = tileH + pad.top + pad.bottom;
  }
  const engine::Color32 colour = color().ToColor32();
  float vMax = vhi;
  for (int i = 0; i < static_cast<int>(ny); ++i) {
    const engine::Vector2 offset = _tileOffsets.empty() ? engine::Vector2{0, 0}
                                                        : _tileOffsets[static_cast<std::size_t>(i) % _tileOffsets.size()];
    const float yb = offset.y + B + py * i + pad.bottom;
    const float yt = offset.y + B + py * (i + 1) - pad.top;
    const float bottom = std::max(B, yb);
    const float top = std::min(Y1, yt);
    if (yt > Y1) vMax = vlo + (vhi - vlo) * (Y1 - bottom) / (yt - bottom);
    const float vMin = yb < B ? vlo + (vhi - vlo) * (B - yb) / tileH : vlo;
    float uMax = uhi;
    for (int j = 0; j < static_cast<int>(nx); ++j) {
      const float xl = offset.x + L + px * j + pad.left;
      const float xr = offset.x + L + px * (j + 1) - pad.right;
      const float left = std::max(L, xl);
      const float right = std::min(X1, xr);
      if (xr > X1) uMax = ulo + (uhi - ulo) * (X1 - left) / (xr - left);
      // A tile that starts left of the inside loses the hidden share of its texture: starting at
      // -5 with a width of 10 and no border, it begins halfway through the range.
      const float uMin = xl < L ? ulo + (uhi - ulo) * (L - xl) / tileW : ulo;
      AddQuad(vh, {rect.x + left, rect.y + bottom}, {rect.x + right, rect.y + top}, {uMin, vMin}, {uMax, vMax}, colour);
    }
  }
}

}  // namespace isle
