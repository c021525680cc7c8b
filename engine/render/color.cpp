/*
 * Turns colours from floats to bytes and back, and reads them from hexadecimal text; the parser
 * fills bytes first and leaves the scaling to FromColor32.
 */
#include "engine/render/color.h"

#include <charconv>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
  if (!(v > 0)) return 0;  // also NaN
  if (v >= 1) return 255;
  return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
}  // namespace

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::FromColor32(Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  Color32 color;
  std::uint8_t* channels[] = {&color.r, &color.g, &color.b, &color.a};
  // Seven characters give three rounds, which leaves alpha at its default 255; nine give four.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const char* begin = text.data() + 1 + i * 2;
    auto [end, error] = std::from_chars(begin, begin + 2, *channels[i], 16);
    // from_chars stops at the first non-digit without an error, so "1G" is caught by the end
    // check.
    if (error != std::errc() || end != begin + 2) return std::nullopt;
  }
  return Color::FromColor32(color);
}

}  // namespace engine
