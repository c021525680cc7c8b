/*
 * Saves, prints, measures and blends grid points with the operators of the header.
 */
#include "src/grid/grid_point.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

GridPoint::GridPoint(const StorageDictionary& storage)
    : U(storage.Get<float>(GridIndex::UKey, -1.0f)), V(storage.Get<float>(GridIndex::VKey, -1.0f)) {}

StorageDictionary GridPoint::Serialize() const {
  StorageDictionary storage;
  storage.Set(GridIndex::UKey, U);
  storage.Set(GridIndex::VKey, V);
  return storage;
}

std::string GridPoint::ToString() const { return engine::Format("({0}, {1})", U, V); }

// The result is slightly shorter than 1, as (3, 4) is divided by 5.00005 rather than 5.
GridPoint GridPoint::Normalized() const {
  // The small addend keeps the zero point at zero instead of dividing by zero.
  const float d = std::sqrt(U * U + V * V) + 0.00005f;
  return {U / d, V / d};
}

float GridPoint::DistanceTo(const GridPoint& other) const {
  const float du = U - other.U;
  const float dv = V - other.V;
  return std::sqrt(du * du + dv * dv);
}

// From (0, 0) to (10, 20), t = 0.25 gives (2.5, 5), while t = 3 counts as 1 and gives (10, 20).
GridPoint GridPoint::Lerp(const GridPoint& a, const GridPoint& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

}  // namespace isle
