// The source of every random choice the query library and weighted lists make.
#pragma once

#include <cstdint>

namespace isle {

class IRandomProvider {
 public:
  virtual ~IRandomProvider() = default;
  // An integer from minInclusive up to but excluding maxExclusive.
  virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
  // A float from minInclusive to maxInclusive, both included.
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  // A float from 0 to 1, both included.
  virtual float Range() = 0;
};

}  // namespace isle
