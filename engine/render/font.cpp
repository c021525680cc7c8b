/*
 * Opens fonts through SDL_ttf and measures text with them. Each open font holds one TTF_Init,
 * which its destructor gives back; a failed open gives it back at once and leaves a null handle,
 * for which sizes are worked out from the point size.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kMaxPointSize = 1000;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pointSize) {
  if (pointSize < 1 || pointSize > kMaxPointSize) {
    Log::ErrorFormat("Font '{0}': point size {1} is outside 1..{2}", path, pointSize, kMaxPointSize);
    // A size out of range is logged and pulled to the nearest limit, so loading goes on.
    pointSize = std::clamp(pointSize, 1, kMaxPointSize);
  }
  if (TTF_Init() != 0) {
    Log::ErrorFormat("Font '{0}': cannot start the font library: {1}", path, TTF_GetError());
    return std::shared_ptr<Font>(new Font(path, pointSize, nullptr));
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
  if (font == nullptr) {
    Log::ErrorFormat("Font '{0}' could not be loaded: {1}", path, TTF_GetError());
    TTF_Quit();
  }
  return std::shared_ptr<Font>(new Font(path, pointSize, font));
}

Font::~Font() {
  if (_font != nullptr) {
    TTF_CloseFont(_font);
    TTF_Quit();  // balances the TTF_Init of Load: the library stays up while any font is open
  }
}

int Font::lineHeight() const { return _font != nullptr ? TTF_FontLineSkip(_font) : _pointSize; }

Vector2 Font::MeasureText(std::string_view text) const {
  if (text.empty()) return {0, static_cast<float>(lineHeight())};
  if (_font != nullptr) {
    int w = 0;
    int h = 0;
    // The copy supplies the closing zero that a string_view need not have.
    if (TTF_SizeUTF8(_font, std::string(text).c_str(), &w, &h) == 0) return {static_cast<float>(w), static_cast<float>(h)};
  }
  // Counts code points, not bytes, so a placeholder for non-Latin text is not too wide.
  const auto points = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  // Two code points at size 20 are estimated at 2 * 20 * 0.6 = 24 wide and 20 high.
  return {static_cast<float>(points) * _pointSize * 0.6f, static_cast<float>(_pointSize)};
}

}  // namespace engine
