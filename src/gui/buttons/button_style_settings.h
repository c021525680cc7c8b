// One button style: the background picture and the style of the button's texts. Styles are shared
// and never change.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace isle {

class TextStyleSettings;

class ButtonStyleSettings {
 public:
  ButtonStyleSettings(std::string buttonImageKey, std::shared_ptr<const TextStyleSettings> textStyleSettings)
      : _buttonImageKey(std::move(buttonImageKey)), _textStyleSettings(std::move(textStyleSettings)) {}

  // The picture's key in the shipped pictures.
  const std::string& ButtonImageKey() const { return _buttonImageKey; }
  // Loaded when asked, since the pictures need the renderer that draws them.
  engine::Sprite ButtonImage() const;
  // None leaves the button's texts in their own style.
  const std::shared_ptr<const isle::TextStyleSettings>& TextStyleSettings() const { return _textStyleSettings; }

 private:
  std::string _buttonImageKey;
  std::shared_ptr<const isle::TextStyleSettings> _textStyleSettings;
};

}  // namespace isle
