// One text style: the text's colour and the mesh effects (gradient, shadow, outline) drawn with
// it, in order. Styles are shared and never change.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "src/gui/text_effects/lumo_text_effect.h"

namespace isle {

class TextStyleSettings {
 public:
  TextStyleSettings(engine::Color textColor, std::vector<std::shared_ptr<const LumoTextEffectBase>> effects)
      : _textColor(textColor), _effects(std::move(effects)) {}

  engine::Color TextColor() const { return _textColor; }
  const std::vector<std::shared_ptr<const LumoTextEffectBase>>& Effects() const { return _effects; }

 private:
  engine::Color _textColor;
  std::vector<std::shared_ptr<const LumoTextEffectBase>> _effects;
};

}  // namespace isle
