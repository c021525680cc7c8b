// Which way a gradient runs across a text or an image.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Each name runs from the gradient's first colour to its second: TopToBottom puts the first colour
// at the top, RightToLeft puts it at the right.
enum class GradientDirection : std::int32_t {
  TopToBottom = 0,
  LeftToRight = 1,
  BottomToTop = 2,
  RightToLeft = 3,
};

template <>
struct EnumNames<GradientDirection> {
  using E = GradientDirection;
  static constexpr std::string_view kTypeName = "GradientDirection";
  // A new enumerator needs its own row here, and the array size raised with it.
  static constexpr std::array<EnumName<E>, 4> kValues{{{"TopToBottom", E::TopToBottom},
                                                       {"LeftToRight", E::LeftToRight},
                                                       {"BottomToTop", E::BottomToTop},
                                                       {"RightToLeft", E::RightToLeft}}};
};

}  // namespace isle
