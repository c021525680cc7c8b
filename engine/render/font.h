// A TrueType font at one size (SDL_ttf). A font that failed to load stays usable: text drawn with
// it becomes a magenta box of roughly the text's size, and the failure is logged once at load.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/vector.h"

struct _TTF_Font;

namespace engine {

class Font {
 public:
  static std::shared_ptr<Font> Load(const std::string& path, int pointSize);

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  bool isValid() const { return _font != nullptr; }
  const std::string& path() const { return _path; }
  int pointSize() const { return _pointSize; }
  int lineHeight() const;
  // Pixels; an estimate for a font that did not load.
  Vector2 MeasureText(std::string_view text) const;

  _TTF_Font* native() const { return _font; }

 private:
  Font(std::string path, int pointSize, _TTF_Font* font) : _path(std::move(path)), _pointSize(pointSize), _font(font) {}

  std::string _path;
  int _pointSize;
  _TTF_Font* _font;
};

}  // namespace engine
