// A tile of the isometric grid: column u and row v. Stored as "U" and "V", written as "(u,v)".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "src/foundations/geometry/direction.h"
#include "src/grid/wrapping_int.h"

namespace isle {

class StorageDictionary;
struct GridPoint;

struct GridIndex {
  std::int32_t u = -1;
  std::int32_t v = -1;

  static const GridIndex Invalid;
  static const GridIndex Zero;
  static constexpr std::string_view UKey = "U";
  static constexpr std::string_view VKey = "V";
  static constexpr std::string_view TrimChars = "()[]{}";

  // The default is Invalid, so an index nobody set is never mistaken for a tile.
  constexpr GridIndex() = default;
  constexpr GridIndex(std::int32_t u_, std::int32_t v_) : u(u_), v(v_) {}
  // The floor of each coordinate.
  explicit GridIndex(const GridPoint& point);
  // Missing keys read as -1, so a save without a position gives Invalid.
  explicit GridIndex(const StorageDictionary& storage);

  constexpr bool IsInvalid() const { return u < 0 || v < 0; }

  StorageDictionary Serialize() const;
  std::string ToString() const;

  // The text "u,v", optionally wrapped in any of TrimChars; each number may carry white space and a
  // sign. Throws std::invalid_argument.
  static GridIndex Parse(std::string_view valueString);

  constexpr GridIndex WithOffset(std::int32_t uOffset, std::int32_t vOffset) const {
    return {WrapAdd(u, uOffset), WrapAdd(v, vOffset)};
  }
  GridIndex GetNeighbour(Direction direction) const;
  constexpr bool IsNeighbour(const GridIndex& other) const {
    const bool sameU = other.u == u;
    const bool sameV = other.v == v;
    return (sameV && (other.u == WrapAdd(u, 1) || other.u == WrapSub(u, 1))) ||
           (sameU && (other.v == WrapAdd(v, 1) || other.v == WrapSub(v, 1)));
  }
  // A diagonal step reports only its u part.
  Direction GetSingleMoveDirection(const GridIndex& to) const;

  friend constexpr GridIndex operator+(const GridIndex& left, const GridIndex& right) {
    return {WrapAdd(left.u, right.u), WrapAdd(left.v, right.v)};
  }
  friend constexpr GridIndex operator-(const GridIndex& left, const GridIndex& right) {
    return {WrapSub(left.u, right.u), WrapSub(left.v, right.v)};
  }
  friend constexpr bool operator==(const GridIndex&, const GridIndex&) = default;
};

inline constexpr GridIndex GridIndex::Invalid{-1, -1};
inline constexpr GridIndex GridIndex::Zero{0, 0};

// The index stored as a map under key; GridIndex::Invalid when the key is absent.
GridIndex GetGridIndex(const StorageDictionary& storage, std::string_view key);

}  // namespace isle

template <>
struct std::hash<isle::GridIndex> {
  std::size_t operator()(const isle::GridIndex& index) const noexcept {
    const std::uint64_t bits = (std::uint64_t{static_cast<std::uint32_t>(index.u)} << 32) |
                               static_cast<std::uint32_t>(index.v);
    return std::hash<std::uint64_t>{}(bits);
  }
};
