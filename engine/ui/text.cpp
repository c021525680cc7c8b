/*
 * Turns a string and its layout settings into one white picture plus a quad for each piece of
 * text. Setters that change something mark the vertices dirty, and mostly the layout too.
 * OnPopulateMesh then lays the text out, composes a new picture if the text or its settings differ
 * from the last ones, and builds the quads from the places noted on the way. PrepareTexture
 * uploads those pixels and compares version counts to see a stale texture, so it shows the current
 * text only after the mesh was built. Preferred sizes use a second generator with its own cached
 * key, so measuring leaves the drawn layout alone.
 */
#include "engine/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_face.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
constexpr int kMaxPicture = 4096;  // pixels a side; larger texts are cut

// The settings that decide the picture: the colour only tints it.
TextGenerationSettings Uncoloured(TextGenerationSettings settings) {
  // GetGenerationSettings fills in the graphic's colour; without one fixed value here, a colour
  // fade would count as a new layout on each step.
  settings.color = Color::White();
  return settings;
}

// Direction and script stay set on a TTF_Font, so they are set again before each piece: a
// left-to-right piece may follow a right-to-left one on the same font. The generator measures with
// the same setting, which keeps widths and pictures in step.
void SetPieceFont(TTF_Font* font, const TextPiece& piece) {
  if (piece.shaped) {
    TTF_SetFontDirection(font, piece.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // SDL_ttf takes a four-letter ISO 15924 code; "Zyyy", the common script, stands in for names
    // of another length.
    TTF_SetFontScriptName(font, piece.script.size() == 4 ? piece.script.c_str() : "Zyyy");
  }
}
}  // namespace

Text::Text() { _settings.font = FontFace::Default(); }

Text::~Text() = default;

// For settings that alter both the mesh and the preferred size.
void Text::Changed() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Changed();
}

void Text::SetFont(std::shared_ptr<FontFace> font) {
  if (font == _settings.font) return;
  _settings.font = std::move(font);
  Changed();
}

void Text::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 5000 twice changes the size to 1000 once and then
  // does nothing.
  size = std::clamp(size, 1, 1000);
  if (size == _settings.fontSize) return;
  _settings.fontSize = size;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == _settings.fontStyle) return;
  _settings.fontStyle = style;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  // The spacing multiplies the height of each line, so a NaN or an infinity would spread to the
  // tops of the lines below.
  if (!std::isfinite(spacing) || spacing == _settings.lineSpacing) return;
  _settings.lineSpacing = spacing;
  Changed();
}

void Text::SetSupportRichText(bool rich) {
  if (rich == _settings.richText) return;
  _settings.richText = rich;
  Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == _settings.textAnchor) return;
  _settings.textAnchor = alignment;
  // Alignment moves the lines but not the size the text asks for, so the layout stays as it is.
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == _settings.horizontalOverflow) return;
  _settings.horizontalOverflow = mode;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (mode == _settings.verticalOverflow) return;
  _settings.verticalOverflow = mode;
  Changed();
}

void Text::SetResizeTextForBestFit(bool fit) {
  if (fit == _settings.resizeTextForBestFit) return;
  _settings.resizeTextForBestFit = fit;
  Changed();
}

void Text::SetResizeTextMinSize(int size) {
  size = std::clamp(size, 1, 1000);
  if (size == _settings.resizeTextMinSize) return;
  _settings.resizeTextMinSize = size;
  Changed();
}

void Text::SetResizeTextMaxSize(int size) {
  size = std::clamp(size, 1, 1000);
  if (size == _settings.resizeTextMaxSize) return;
  _settings.resizeTextMaxSize = size;
  Changed();
}

float Text::pixelsPerUnit() const {
  const Canvas* owner = canvas();
  return owner != nullptr ? owner->scaleFactor() : 1;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings settings = _settings;
  settings.generationExtents = extents;
  settings.scaleFactor = pixelsPerUnit();
  settings.color = color();
  return settings;
}

void Text::OnBeforeRebuild() {
  // A change of the canvas's scale goes through none of the setters, so it is found by comparing
  // with the last layout's. At scale 2 a 14-unit text needs 28-pixel glyphs; the old picture would
  // be stretched.
  if (_laid && pixelsPerUnit() != _laidScale) SetVerticesDirty();
}

void Text::Layout(const TextGenerationSettings& settings) {
  const TextGenerationSettings key = Uncoloured(settings);
  if (_laid && key == _laidSettings && _laidText == _text) return;
  // The key is stored before Populate runs, so a text without a usable font is reported once and
  // not again until its text or settings change.
  _laid = true;
  _laidSettings = key;
  _laidText = _text;
  _laidScale = settings.scaleFactor;
  if (!_generator.Populate(_text, settings) && !_text.empty()) {
    Log::ErrorFormat("Text '{0}' has no usable font", name());
  }
  // Also needed after a failure: Populate has emptied the pieces, so this clears the picture of
  // the earlier text.
  Compose();
}

// Works in two passes. The first renders each piece and finds the box around them all, the second
// merges their alpha into one picture of that size.
void Text::Compose() {
  const std::vector<TextPiece>& pieces = _generator.pieces();
  const float scale = _laidScale > 0 ? _laidScale : 1;
  std::vector<SDL_Surface*> surfaces(pieces.size(), nullptr);
  // Places share their index with the pieces; one that cannot be rendered keeps a size of zero and
  // gets no quad.
  _places.assign(pieces.size(), {});
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TextPiece& piece = pieces[i];
    if (piece.text.empty() || piece.face == nullptr) continue;
    TTF_Font* font = piece.face->AtSize(piece.pixelSize, piece.style);
    if (font == nullptr) continue;
    SetPieceFont(font, piece);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) continue;
    // The second pass reads alpha from the top byte of 32-bit pixels, which holds for this format.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(surface);
      surface = converted;
      if (surface == nullptr) continue;
    }
    surfaces[i] = surface;
    PiecePlace& place = _places[i];
    // From interface units to whole pixels: 10.3 units at scale 1.5 are 15.45, so pixel 15.
    place.x = static_cast<int>(std::lround(piece.rect.x * scale));
    place.y = static_cast<int>(std::lround(piece.rect.y * scale));
    place.width = surface->w;
    place.height = surface->h;
    minX = std::min(minX, place.x);
    minY = std::min(minY, place.y);
    maxX = std::max(maxX, place.x + place.width);
    maxY = std::max(maxY, place.y + place.height);
  }
  _pixels.clear();
  _pixelsWidth = _pixelsHeight = 0;
  // If nothing was rendered, the minimums are still INT_MAX and the maximums INT_MIN, and the
  // picture stays empty.
  if (minX < maxX && minY < maxY) {
    _pixelsWidth = std::min(maxX - minX, kMaxPicture);
    _pixelsHeight = std::min(maxY - minY, kMaxPicture);
    // White everywhere so that filtering at glyph edges never pulls in a dark colour.
    _pixels.assign(static_cast<size_t>(_pixelsWidth) * _pixelsHeight, Color32{255, 255, 255, 0});
    for (size_t i = 0; i < pieces.size(); ++i) {
      SDL_Surface* surface = surfaces[i];
      if (surface == nullptr) continue;
      PiecePlace& place = _places[i];
      // From here on the place counts from the picture's own corner, as the texture coordinates
      // need.
      place.x -= minX;
      place.y -= minY;
      SDL_LockSurface(surface);
      for (int row = 0; row < surface->h; ++row) {
        const int y = place.y + row;
        if (y < 0 || y >= _pixelsHeight) continue;
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                             static_cast<ptrdiff_t>(row) * surface->pitch);
        // Surface rows run down and picture rows up: in a picture 20 high, y 0 lands in row 19.
        Color32* target = _pixels.data() + static_cast<size_t>(_pixelsHeight - 1 - y) * _pixelsWidth;
        for (int col = 0; col < surface->w; ++col) {
          const int x = place.x + col;
          if (x < 0 || x >= _pixelsWidth) continue;
          const unsigned alpha = source[col] >> 24;
          const unsigned existing = target[x].a;
          // Pieces can overlap, so alpha is combined and not overwritten: 128 over 128 gives 128 +
          // 128 * 127 / 255 = 191.
          target[x].a = static_cast<std::uint8_t>(alpha + existing * (255 - alpha) / 255);
        }
      }
      SDL_UnlockSurface(surface);
    }
  }
  for (SDL_Surface* surface : surfaces) {
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  ++_pictureVersion;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Rect r = GetPixelAdjustedRect();
  Layout(GetGenerationSettings({r.width, r.height}));
  if (_pixelsWidth <= 0 || _pixelsHeight <= 0) return;
  const float scale = _laidScale > 0 ? _laidScale : 1;
  const float w = static_cast<float>(_pixelsWidth), h = static_cast<float>(_pixelsHeight);
  const std::vector<TextPiece>& pieces = _generator.pieces();
  const Color own = color();
  for (size_t i = 0; i < pieces.size() && i < _places.size(); ++i) {
    const PiecePlace& place = _places[i];
    if (place.width <= 0 || place.height <= 0) continue;
    const TextPiece& piece = pieces[i];
    Color tint = own;
    // A tagged colour still fades with the graphic: alpha 1 at a graphic's 0.5 gives 0.5. Other
    // pieces take the graphic's present colour, since piece.color may date from an earlier layout.
    if (piece.colored) tint = {piece.color.r, piece.color.g, piece.color.b, piece.color.a * own.a};
    const Color32 c = tint.ToColor32();
    // The piece's picture, placed where its pixels fall; y runs down in the layout, up in the mesh.
    const float x0 = r.x + piece.rect.x;
    const float top = r.yMax() - piece.rect.y;
    // The size comes from the rendered picture, so its pixels match the screen's: 30 pixels at
    // scale 2 span 15 units.
    const float x1 = x0 + static_cast<float>(place.width) / scale;
    const float bottom = top - static_cast<float>(place.height) / scale;
    const float u0 = static_cast<float>(place.x) / w, u1 = static_cast<float>(place.x + place.width) / w;
    // place.y counts from the top, v from the bottom: with h 40, a piece at y 10 and 20 high gets
    // v1 0.75 and v0 0.25.
    const float v1 = (h - static_cast<float>(place.y)) / h, v0 = (h - static_cast<float>(place.y + place.height)) / h;
    const UIVertex quad[4] = {{{x0, bottom, 0}, c, {u0, v0}},
                              {{x0, top, 0}, c, {u0, v1}},
                              {{x1, top, 0}, c, {u1, v1}},
                              {{x1, bottom, 0}, c, {u1, v0}}};
    vh.AddUIVertexQuad(quad);
  }
}

std::shared_ptr<Texture> Text::PrepareTexture(Renderer& renderer) {
  if (_pixelsWidth <= 0 || _pixelsHeight <= 0) return nullptr;
  // A picture whose renderer is gone is made again by this one.
  if (_texture == nullptr || _textureVersion != _pictureVersion || _texture->native() == nullptr) {
    _texture = renderer.CreateTexture(_pixelsWidth, _pixelsHeight, _pixels, "text: " + _text.substr(0, 32));
    _textureVersion = _pictureVersion;
  }
  return _texture;
}

float Text::preferredWidth() const {
  const TextGenerationSettings settings = Uncoloured(GetGenerationSettings({0, 0}));
  // A negative width means not measured yet. A new key also discards the height, which
  // preferredHeight relies on.
  if (_preferredWidth < 0 || _preferredKeyText != _text || !(_preferredKeySettings == settings)) {
    _preferredKeyText = _text;
    _preferredKeySettings = settings;
    _preferredHeight = -1;
    _preferredWidth = _measure.GetPreferredWidth(_text, settings);
  }
  return _preferredWidth;
}

float Text::preferredHeight() const {
  const RectTransform* rect = rectTransform();
  const float width = rect != nullptr ? rect->rect().width : 0;
  preferredWidth();  // brings the key up to date
  // The height depends on the width the text wraps at, so it is kept together with that width.
  if (_preferredHeight < 0 || _preferredHeightWidth != width) {
    _preferredHeightWidth = width;
    _preferredHeight = _measure.GetPreferredHeight(_text, Uncoloured(GetGenerationSettings({width, 0})));
  }
  return _preferredHeight;
}

}  // namespace engine
