// Lazy walks over grid tiles: the rows of an area, and walks made of up to four straight legs (an
// area's edge, the ring around it, one line of it). Each begin() starts the walk afresh.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "src/grid/grid_index.h"

namespace isle {

// Holds its legs by value and yields their tiles one after another, in the order given. A
// default-constructed walk has no legs and is empty.
class GridIndexWalk {
 public:
  // A straight run: tile number i, counted from 0, is (u + i*du, v + i*dv). The start is 64-bit so
  // that bounds one past the 32-bit range can be stored exactly.
  struct Leg {
    std::int64_t u = 0;
    std::int64_t v = 0;
    std::int32_t du = 0;
    std::int32_t dv = 0;
    std::int64_t count = 0;  // zero or less yields nothing
  };

  // Refers back to the walk for its legs, so the walk must outlive it and stay in place. It is a
  // position made of a leg number and a step within that leg.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = GridIndex;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = GridIndex;

    Iterator() = default;
    GridIndex operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    // The walk itself isn't compared, so only iterators of the same walk can be compared
    // meaningfully.
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._leg == b._leg && a._step == b._step; }

   private:
    friend class GridIndexWalk;
    // Skipping at once puts begin() on a real tile, or on end() when every leg is empty.
    Iterator(const GridIndexWalk* walk, std::size_t leg) : _walk(walk), _leg(leg) { SkipEmptyLegs(); }
    void SkipEmptyLegs();

    // Null only in a default-constructed iterator, which must not be dereferenced.
    const GridIndexWalk* _walk = nullptr;
    std::size_t _leg = 0;
    std::int64_t _step = 0;
  };

  GridIndexWalk() = default;
  GridIndexWalk(std::initializer_list<Leg> legs);

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, _legCount); }
  // Picks the vector's range constructor, which measures forward iterators first, so the walk is
  // run through more than once.
  std::vector<GridIndex> ToList() const { return {begin(), end()}; }

 private:
  std::array<Leg, 4> _legs{};
  std::size_t _legCount = 0;
};

// Every tile of the rectangle minU..maxU × minV..maxV: v outer, u inner, both ascending.
class GridAreaIndices {
 public:
  // Carries its own copy of the u bounds, so unlike the leg iterator it doesn't need the range
  // object to stay alive.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = GridIndex;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = GridIndex;

    Iterator() = default;
    GridIndex operator*() const { return {static_cast<std::int32_t>(_u), static_cast<std::int32_t>(_v)}; }
    Iterator& operator++() {
      // Past the last u the walk returns to the first u of the next v. After the final tile this
      // gives (_minU, _maxV + 1), exactly the position end() stands for.
      if (++_u > _maxU) {
        _u = _minU;
        ++_v;
      }
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._u == b._u && a._v == b._v; }

   private:
    friend class GridAreaIndices;
    Iterator(std::int64_t u, std::int64_t v, std::int64_t minU, std::int64_t maxU)
        : _u(u), _v(v), _minU(minU), _maxU(maxU) {}

    // 64 bits leave room for the step past the last tile when a bound is the largest 32-bit value.
    std::int64_t _u = 0;
    std::int64_t _v = 0;
    std::int64_t _minU = 0;
    std::int64_t _maxU = 0;
  };

  GridAreaIndices(std::int64_t minU, std::int64_t maxU, std::int64_t minV, std::int64_t maxV)
      : _minU(minU), _maxU(maxU), _minV(minV), _maxV(maxV) {}

  bool Empty() const { return _minU > _maxU || _minV > _maxV; }
  // An empty range must start at its end: with _minU above _maxU, the first position would
  // otherwise be read as a tile.
  Iterator begin() const { return Empty() ? end() : Iterator(_minU, _minV, _minU, _maxU); }
  // For u 0..1 and v 0..1 the end is (0,2). An empty range uses _minV, and begin() returns the
  // same position.
  Iterator end() const { return Iterator(_minU, Empty() ? _minV : _maxV + 1, _minU, _maxU); }
  std::vector<GridIndex> ToList() const { return {begin(), end()}; }

 private:
  std::int64_t _minU;
  std::int64_t _maxU;
  std::int64_t _minV;
  std::int64_t _maxV;
};

}  // namespace isle
