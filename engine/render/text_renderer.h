// A line of text in the world, drawn with a font at the object's place. The picture of the text is
// made again only when the text or the font changes.
#pragma once

#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"

namespace engine {

class Font;

class TextRenderer : public RendererComponent {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text);
  const std::shared_ptr<Font>& font() const { return _font; }
  void SetFont(std::shared_ptr<Font> font);
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  // Normalised point of the text's box that sits at the object's position.
  Vector2 anchor() const { return _anchor; }
  void SetAnchor(Vector2 anchor);
  // Font pixels per world unit.
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  void SetPixelsPerUnit(float pixelsPerUnit);

  void Submit(DrawList& list, Renderer& renderer) override;

 private:
  std::string _text;
  std::shared_ptr<Font> _font;
  Color _color = Color::White();
  Vector2 _anchor{0.5f, 0.5f};
  float _pixelsPerUnit = 1;
  Sprite _sprite;
  bool _dirty = true;
};

}  // namespace engine
