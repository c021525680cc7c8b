#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Texture coordinates of a sprite, from the texture's bottom-left: the whole rectangle and the part
// inside its border.
struct SpriteUV {
  Rect outer{0, 0, 1, 1};
  Rect inner{0, 0, 1, 1};
};

SpriteUV UVOf(const Sprite& sprite) {
  SpriteUV uv;
  if (!sprite || sprite.texture()->isPlaceholder()) return uv;
  const float tw = static_cast<float>(sprite.texture()->width());
  const float th = static_cast<float>(sprite.texture()->height());
  const Rect r = sprite.rect();
  const Vector4 b = sprite.border();
  uv.outer = {r.x / tw, r.y / th, r.width / tw, r.height / th};
  uv.inner = {(r.x + b.x) / tw, (r.y + b.y) / th, (r.width - b.x - b.z) / tw, (r.height - b.y - b.w) / th};
  return uv;
}

void AddQuad(VertexHelper& vh, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color32 color) {
  const UIVertex quad[4] = {{{p0.x, p0.y, 0}, color, {uv0.x, uv0.y}},
                            {{p0.x, p1.y, 0}, color, {uv0.x, uv1.y}},
                            {{p1.x, p1.y, 0}, color, {uv1.x, uv1.y}},
                            {{p1.x, p0.y, 0}, color, {uv1.x, uv0.y}}};
  vh.AddUIVertexQuad(quad);
}

// Borders that do not fit the size shrink in proportion.
void FitBorders(float size, float& low, float& high) {
  if (low + high > size && low + high > 0) {
    const float scale = std::max(size, 0.0f) / (low + high);
    low *= scale;
    high *= scale;
  }
}

struct Borders {
  float left, right, bottom, top;
};

// The sprite's borders in interface units, fitted to the rectangle.
Borders FittedBorders(Vector4 border, float pixelsPerUnit, const Rect& r) {
  Borders fitted{border.x / pixelsPerUnit, border.z / pixelsPerUnit, border.y / pixelsPerUnit, border.w / pixelsPerUnit};
  FitBorders(r.width, fitted.left, fitted.right);
  FitBorders(r.height, fitted.bottom, fitted.top);
  return fitted;
}

// One stretch along an axis: where it is drawn and which texture coordinates it shows.
struct Span {
  float from, to, uvFrom, uvTo;
  bool centre;
};

constexpr int kMaxTiles = 16000;

std::vector<Span> TiledSpans(float start, float end, float low, float high, float tile, float outerLo,
                             float innerLo, float innerHi, float outerHi, bool& capped) {
  std::vector<Span> spans;
  if (low > 0) spans.push_back({start, start + low, outerLo, innerLo, false});
  const float a = start + low, b = end - high;
  if (b > a) {
    if (!(tile > 0)) {
      spans.push_back({a, b, innerLo, innerHi, true});
    } else {
      if ((b - a) / tile > kMaxTiles) {
        tile = (b - a) / kMaxTiles;
        capped = true;
      }
      for (float x = a; x < b; x += tile) {
        const float x2 = std::min(x + tile, b);
        spans.push_back({x, x2, innerLo, innerLo + (innerHi - innerLo) * (x2 - x) / tile, true});
        if (x2 >= b) break;
      }
    }
  }
  if (high > 0) spans.push_back({end - high, end, innerHi, outerHi, false});
  return spans;
}

float Angle(Vector2 v) { return std::atan2(v.y, v.x); }

// The point where a ray from c (inside or on the unit square) leaves the square. Rays start on an
// edge or corner for the 90 and 180 degree fills; an exit right at the start (a ray along that edge,
// bent outwards by rounding) does not count.
Vector2 Exit(Vector2 c, float angle) {
  constexpr float kFlat = 1e-5f;
  const Vector2 d{std::cos(angle), std::sin(angle)};
  float t = INFINITY;
  auto consider = [&t](float candidate) {
    if (candidate > 1e-5f) t = std::min(t, candidate);
  };
  if (d.x > kFlat) consider((1 - c.x) / d.x);
  if (d.x < -kFlat) consider(-c.x / d.x);
  if (d.y > kFlat) consider((1 - c.y) / d.y);
  if (d.y < -kFlat) consider(-c.y / d.y);
  if (!std::isfinite(t)) t = 0;
  return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// The filled part of the unit square as a fan around c: from the start angle, sweeping by sweep
// radians (negative: clockwise).
std::vector<Vector2> RadialFan(Vector2 c, float start, float sweep) {
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  struct Corner {
    float along;
    Vector2 point;
  };
  std::vector<Corner> corners;
  for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    if ((p - c).magnitude() < 1e-6f) continue;
    float along = sweep >= 0 ? Angle(p - c) - start : start - Angle(p - c);
    along = std::fmod(along, kTau);
    if (along < 0) along += kTau;
    if (along > 1e-6f && along < std::fabs(sweep) - 1e-6f) corners.push_back({along, p});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
  std::vector<Vector2> fan{Exit(c, start)};
  for (const Corner& corner : corners) fan.push_back(corner.point);
  fan.push_back(Exit(c, start + sweep));
  return fan;
}

Vector2 Rotate(Vector2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void Image::SetSprite(Sprite sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  SetAllDirty();
}

void Image::SetOverrideSprite(Sprite sprite) {
  if (sprite == _overrideSprite) return;
  _overrideSprite = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (type == _type) return;
  _type = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve == _preserveAspect) return;
  _preserveAspect = preserve;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
  if (fill == _fillCenter) return;
  _fillCenter = fill;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == _fillMethod) return;
  _fillMethod = method;
  SetFillOrigin(_fillOrigin);
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  const int limit = (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) ? 1 : 3;
  origin = std::clamp(origin, 0, limit);
  if (origin == _fillOrigin) return;
  _fillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == _fillClockwise) return;
  _fillClockwise = clockwise;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) {
    Log::ErrorFormat("Image '{0}': fill amount must be a number", name());
    return;
  }
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  if (!(std::isfinite(multiplier) && multiplier > 0)) {
    Log::ErrorFormat("Image '{0}': pixels per unit multiplier must be positive", name());
    return;
  }
  _pixelsPerUnitMultiplier = multiplier;
  SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
  const Sprite& shown = overrideSprite();
  const float spritePixels = shown ? shown.pixelsPerUnit() : 100;
  const Canvas* owner = canvas();
  const float reference = owner != nullptr ? owner->referencePixelsPerUnit() : 100;
  return spritePixels / reference * _pixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
  const Sprite& shown = overrideSprite();
  RectTransform* rect = rectTransform();
  if (!shown || rect == nullptr) return;
  const float ppu = pixelsPerUnit();
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta({shown.rect().width / ppu, shown.rect().height / ppu});
  SetAllDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
  const Sprite& shown = overrideSprite();
  return shown ? shown.texture() : nullptr;
}

float Image::preferredWidth() const {
  const Sprite& shown = overrideSprite();
  if (!shown) return 0;
  if (_type == Type::Sliced || _type == Type::Tiled) return (shown.border().x + shown.border().z) / pixelsPerUnit();
  return shown.rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const Sprite& shown = overrideSprite();
  if (!shown) return 0;
  if (_type == Type::Sliced || _type == Type::Tiled) return (shown.border().y + shown.border().w) / pixelsPerUnit();
  return shown.rect().height / pixelsPerUnit();
}

Rect Image::DrawingRect() const {
  Rect r = GetPixelAdjustedRect();
  const Sprite& shown = overrideSprite();
  if (!_preserveAspect || !shown || shown.rect().height <= 0 || r.height <= 0) return r;
  const float spriteRatio = shown.rect().width / shown.rect().height;
  const float rectRatio = r.width / r.height;
  const RectTransform* rect = rectTransform();
  const Vector2 pivot = rect != nullptr ? rect->pivot() : Vector2{0.5f, 0.5f};
  if (spriteRatio > rectRatio) {
    const float height = r.width / spriteRatio;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    const float width = r.height * spriteRatio;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Sprite& shown = overrideSprite();
  if (!shown) {
    if (_type == Type::Filled) {
      Filled(vh);
    } else {
      Simple(vh);
    }
    return;
  }
  switch (_type) {
    case Type::Simple:
      Simple(vh);
      break;
    case Type::Sliced:
      if (shown.hasBorder()) {
        Sliced(vh);
      } else {
        Simple(vh);
      }
      break;
    case Type::Tiled:
      Tiled(vh);
      break;
    case Type::Filled:
      Filled(vh);
      break;
  }
}

void Image::Simple(VertexHelper& vh) const {
  const Rect r = DrawingRect();
  const Rect uv = UVOf(overrideSprite()).outer;
  AddQuad(vh, {r.x, r.y}, {r.xMax(), r.yMax()}, {uv.x, uv.y}, {uv.xMax(), uv.yMax()}, color().ToColor32());
}

void Image::Sliced(VertexHelper& vh) const {
  const Rect r = GetPixelAdjustedRect();
  const Sprite& shown = overrideSprite();
  const SpriteUV uv = UVOf(shown);
  const float ppu = pixelsPerUnit();
  const Vector4 b = shown.border();
  const auto [left, right, bottom, top] = FittedBorders(b, ppu, r);
  const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
  const float us[4] = {uv.outer.x, uv.inner.x, uv.inner.xMax(), uv.outer.xMax()};
  const float vs[4] = {uv.outer.y, uv.inner.y, uv.inner.yMax(), uv.outer.yMax()};
  const Color32 c = color().ToColor32();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !_fillCenter) continue;
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      AddQuad(vh, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, c);
    }
  }
}

void Image::Tiled(VertexHelper& vh) const {
  const Rect r = GetPixelAdjustedRect();
  const Sprite& shown = overrideSprite();
  const SpriteUV uv = UVOf(shown);
  const float ppu = pixelsPerUnit();
  const Vector4 b = shown.border();
  const auto [left, right, bottom, top] = FittedBorders(b, ppu, r);
  const float tileW = (shown.rect().width - b.x - b.z) / ppu;
  const float tileH = (shown.rect().height - b.y - b.w) / ppu;
  bool capped = false;
  const std::vector<Span> columns = TiledSpans(r.x, r.xMax(), left, right, tileW, uv.outer.x, uv.inner.x,
                                               uv.inner.xMax(), uv.outer.xMax(), capped);
  const std::vector<Span> rows = TiledSpans(r.y, r.yMax(), bottom, top, tileH, uv.outer.y, uv.inner.y,
                                            uv.inner.yMax(), uv.outer.yMax(), capped);
  if (capped) Log::WarningFormat("Image '{0}': too many tiles; they were made larger", name());
  const Color32 c = color().ToColor32();
  for (const Span& row : rows) {
    for (const Span& col : columns) {
      if (row.centre && col.centre && !_fillCenter) continue;
      AddQuad(vh, {col.from, row.from}, {col.to, row.to}, {col.uvFrom, row.uvFrom}, {col.uvTo, row.uvTo}, c);
    }
  }
}

void Image::Filled(VertexHelper& vh) const {
  if (_fillAmount <= 0) return;
  const Rect r = DrawingRect();
  const Rect uv = UVOf(overrideSprite()).outer;
  const Color32 c = color().ToColor32();
  // Points of the unit square map to the drawing rectangle and to the sprite's texture rectangle.
  auto position = [&](Vector2 n) { return Vector3{r.x + n.x * r.width, r.y + n.y * r.height, 0}; };
  auto texture = [&](Vector2 n) { return Vector2{uv.x + n.x * uv.width, uv.y + n.y * uv.height}; };
  auto quad = [&](Vector2 n0, Vector2 n1) {
    const Vector3 p0 = position(n0), p1 = position(n1);
    AddQuad(vh, {p0.x, p0.y}, {p1.x, p1.y}, texture(n0), texture(n1), c);
  };
  const float f = _fillAmount;
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      if (_fillOrigin == static_cast<int>(OriginHorizontal::Left)) {
        quad({0, 0}, {f, 1});
      } else {
        quad({1 - f, 0}, {1, 1});
      }
      return;
    case FillMethod::Vertical:
      if (_fillOrigin == static_cast<int>(OriginVertical::Bottom)) {
        quad({0, 0}, {1, f});
      } else {
        quad({0, 1 - f}, {1, 1});
      }
      return;
    default:
      break;
  }
  if (f >= 1) {
    quad({0, 0}, {1, 1});
    return;
  }
  constexpr float kPi = std::numbers::pi_v<float>;
  const float turn = _fillClockwise ? 1.0f : -1.0f;  // clockwise turns the start back by the half sweep
  Vector2 centre;
  Vector2 start;
  float sweep = 0;
  switch (_fillMethod) {
    case FillMethod::Radial90: {
      static constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      centre = kCorners[_fillOrigin];
      const Vector2 inward = Vector2{0.5f, 0.5f} - centre;
      start = Rotate(inward, turn * kPi / 4);
      sweep = f * kPi / 2;
      break;
    }
    case FillMethod::Radial180: {
      static constexpr Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      centre = kEdges[_fillOrigin];
      const Vector2 inward = Vector2{0.5f, 0.5f} - centre;
      start = Rotate(inward, turn * kPi / 2);
      sweep = f * kPi;
      break;
    }
    default: {
      static constexpr Vector2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
      centre = {0.5f, 0.5f};
      start = kStarts[_fillOrigin];
      sweep = f * 2 * kPi;
      break;
    }
  }
  const std::vector<Vector2> fan = RadialFan(centre, Angle(start), _fillClockwise ? -sweep : sweep);
  const int first = vh.currentVertCount();
  vh.AddVert(position(centre), c, texture(centre));
  for (Vector2 n : fan) vh.AddVert(position(n), c, texture(n));
  for (int i = 0; i + 1 < static_cast<int>(fan.size()); ++i) vh.AddTriangle(first, first + 1 + i, first + 2 + i);
}

}  // namespace engine
