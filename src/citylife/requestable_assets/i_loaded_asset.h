// What a downloaded content package answers: texts, pictures and sprite sheets by key. Each lookup
// gives its value or, when the package lacks it, the reason.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "src/gui/text/text_style_type.h"
#include "src/services/localization/localized_string.h"

namespace isle {

struct LoadedText {
  LocalizedString text;
  TextStyleType style = TextStyleType::None;
  std::string error;  // empty when found
  explicit operator bool() const { return error.empty(); }
};

struct LoadedImage {
  engine::Sprite sprite;
  std::string error;
  explicit operator bool() const { return error.empty() && static_cast<bool>(sprite); }
};

struct LoadedSpriteSheet {
  std::vector<engine::Sprite> sprites;
  int columns = 0;
  int rows = 0;
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

class ILoadedAsset {
 public:
  virtual ~ILoadedAsset() = default;
  virtual LoadedText TryGetText(const std::string& key) const = 0;
  virtual LoadedImage TryGetImage(const std::string& key) const = 0;
  virtual LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const = 0;
};

}  // namespace isle
