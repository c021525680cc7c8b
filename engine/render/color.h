// Colours: Color with float channels in [0, 1] for tints and settings, Color32 with bytes for pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend bool operator==(Color32, Color32) = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }

  // Channels outside [0, 1] (and NaN) are clamped, so a bad tint never wraps around.
  Color32 ToColor32() const;
  static Color FromColor32(Color32 c);

  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// "#RRGGBB" or "#RRGGBBAA", hexadecimal digits in either case; none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
