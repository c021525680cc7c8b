/*
 * Draws text as a sprite whose texture the renderer makes from the font and the text. The setters
 * for text, font, scale and anchor only mark it dirty; the next Submit rebuilds it before adding
 * it to the list.
 */
#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

void TextRenderer::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _dirty = true;
}

void TextRenderer::SetFont(std::shared_ptr<Font> font) {
  _font = std::move(font);
  _dirty = true;
}

void TextRenderer::SetPixelsPerUnit(float pixelsPerUnit) {
  if (!(std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0)) {
    Log::ErrorFormat("TextRenderer '{0}': pixels per unit must be positive, got {1}", name(), pixelsPerUnit);
    // The old scale stays in force, and no rebuild is asked for.
    return;
  }
  _pixelsPerUnit = pixelsPerUnit;
  _dirty = true;
}

void TextRenderer::SetAnchor(Vector2 anchor) {
  _anchor = anchor;
  _dirty = true;
}

void TextRenderer::Submit(DrawList& list, Renderer& renderer) {
  // A picture whose renderer is gone is made again by this one.
  if (_dirty || (_sprite && _sprite.texture()->native() == nullptr)) {
    if (_font == nullptr || _text.empty()) {
      _sprite = {};
      if (_font == nullptr && !_text.empty()) Log::ErrorFormat("TextRenderer '{0}' has no font", name());
    } else if (auto texture = renderer.CreateTextTexture(*_font, _text)) {
      _sprite = Sprite::Create(std::move(texture), _anchor, _pixelsPerUnit);
    }
    // Cleared whatever the outcome, so a missing font is logged once per change and not at every
    // frame.
    _dirty = false;
  }
  if (!_sprite) return;
  SpriteDraw draw;
  draw.world = worldMatrix();
  draw.color = _color;
  draw.key = sortingKey();
  list.AddSprite(_sprite, draw);
}

}  // namespace engine
