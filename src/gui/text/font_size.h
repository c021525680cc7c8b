// The font sizes a text may take, in font units; a text that shrinks to fit steps through them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class FontSize : std::int32_t {
  None = 0,
  Size18 = 18,
  Size20 = 20,
  Size24 = 24,
  Size30 = 30,
  Size36 = 36,
  Size50 = 50,
  Size60 = 60,
};

template <>
struct EnumNames<FontSize> {
  using E = FontSize;
  static constexpr std::string_view kTypeName = "FontSize";
  static constexpr std::array<EnumName<E>, 8> kValues{{{"None", E::None},
                                                       {"Size18", E::Size18},
                                                       {"Size20", E::Size20},
                                                       {"Size24", E::Size24},
                                                       {"Size30", E::Size30},
                                                       {"Size36", E::Size36},
                                                       {"Size50", E::Size50},
                                                       {"Size60", E::Size60}}};
};

}  // namespace isle
