// A position on the isometric grid, stored as "U" and "V".
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class StorageDictionary;

struct GridIndex {
  std::int32_t U = -1;
  std::int32_t V = -1;

  // The position used when none is stored.
  static const GridIndex Invalid;

  constexpr GridIndex() = default;
  constexpr GridIndex(std::int32_t u, std::int32_t v) : U(u), V(v) {}
  // Missing keys read as -1, so an old save without a position gives Invalid.
  explicit GridIndex(const StorageDictionary& storage);

  StorageDictionary Serialize() const;

  // The balance form "u,v", optionally wrapped in any of ( ) [ ] { }. Throws std::invalid_argument.
  static GridIndex Parse(std::string_view text);

  friend constexpr bool operator==(const GridIndex&, const GridIndex&) = default;
};

inline constexpr GridIndex GridIndex::Invalid{-1, -1};

}  // namespace isle
