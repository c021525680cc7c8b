// The mesh effects a text style carries (a colour gradient across the glyphs, a drop shadow, an
// outline), applied in the style's order to a text's finished mesh. Each is a small immutable value
// read from the style table.
#pragma once

#include <string_view>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "src/gui/text_effects/gradient_direction.h"

namespace engine {
class VertexHelper;
}

namespace isle {

class LumoTextEffectBase {
 public:
  explicit LumoTextEffectBase(std::string_view /*name*/) {}
  virtual ~LumoTextEffectBase() = default;

  // Reworks the mesh as a triangle stream.
  virtual void Apply(engine::VertexHelper& vh) const = 0;
  // Same kind and the same values, within float noise.
  virtual bool Equals(const LumoTextEffectBase& other) const = 0;
};

class LumoTextEffectGradient final : public LumoTextEffectBase {
 public:
  LumoTextEffectGradient(engine::Color topColor, engine::Color bottomColor, float colorFadeOffset,
                         GradientDirection direction = GradientDirection::TopToBottom)
      : LumoTextEffectBase("Gradient"),
        _gradientDirection(direction),
        _gradientTopColor(topColor),
        _gradientBottomColor(bottomColor),
        _gradientColorFadeOffset(colorFadeOffset) {}

  void Apply(engine::VertexHelper& vh) const override;
  bool Equals(const LumoTextEffectBase& other) const override;

  GradientDirection Direction() const { return _gradientDirection; }
  engine::Color TopColor() const { return _gradientTopColor; }
  engine::Color BottomColor() const { return _gradientBottomColor; }
  float ColorFadeOffset() const { return _gradientColorFadeOffset; }

 private:
  GradientDirection _gradientDirection;
  engine::Color _gradientTopColor;
  engine::Color _gradientBottomColor;
  float _gradientColorFadeOffset;
};

// A coloured copy of the glyphs, moved by its size (a shadow) or spread around them (an outline).
class LumoTextEffectCopy : public LumoTextEffectBase {
 public:
  engine::Color Color() const { return _color; }
  engine::Vector2 Size() const { return _size; }

 protected:
  LumoTextEffectCopy(std::string_view name, engine::Color color, engine::Vector2 size)
      : LumoTextEffectBase(name), _color(color), _size(size) {}
  bool SameValues(const LumoTextEffectCopy& other) const;

 private:
  engine::Color _color;
  engine::Vector2 _size;
};

class LumoTextEffectShadow final : public LumoTextEffectCopy {
 public:
  LumoTextEffectShadow(engine::Color color, engine::Vector2 size) : LumoTextEffectCopy("Shadow", color, size) {}

  void Apply(engine::VertexHelper& vh) const override;
  bool Equals(const LumoTextEffectBase& other) const override;
};

class LumoTextEffectOutline final : public LumoTextEffectCopy {
 public:
  LumoTextEffectOutline(engine::Color color, engine::Vector2 size) : LumoTextEffectCopy("Outline", color, size) {}

  void Apply(engine::VertexHelper& vh) const override;
  bool Equals(const LumoTextEffectBase& other) const override;
};

}  // namespace isle
