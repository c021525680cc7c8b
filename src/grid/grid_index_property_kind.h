// How the balance data's grid index values are read. The parser knows only plain kinds; a reader
// of grid indices includes this header.
#pragma once

#include <string>
#include <string_view>

#include "src/grid/grid_index.h"
#include "src/storage/properties/parsing/properties_parser.h"

namespace isle {

template <>
struct PropertyKind<GridIndex> {
  static constexpr bool kObjectArray = false;
  static GridIndex Parse(std::string_view text) { return GridIndex::Parse(text); }
  static std::string PlainName() { return "GridIndex"; }
  static std::string DisplayName() { return PlainName(); }
};

}  // namespace isle
