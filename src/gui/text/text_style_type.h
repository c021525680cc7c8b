// The text styles of the interface kit, by name; None keeps a widget's own style.
#pragma once

#include <cstdint>

namespace isle {

enum class TextStyleType : std::int32_t {
  None = -1,
  Default_Black = 0,
};

}  // namespace isle
