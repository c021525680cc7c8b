// Ranges that a scene component carries as settings. The integer form draws with its upper bound
// excluded (a setting of 30 to 60 gives 30 to 59), unlike RangeExtensions on Range<int>.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/format.h"

namespace isle {

template <class T>
class SerializedRange {
 public:
  SerializedRange() = default;
  SerializedRange(T minimum, T maximum) : _minimum(minimum), _maximum(maximum) {}
  virtual ~SerializedRange() = default;

  T Minimum() const { return _minimum; }
  T Maximum() const { return _maximum; }
  virtual T PickRandom() const = 0;

  std::string ToString() const { return engine::Format("[{0} ~ {1}]", _minimum, _maximum); }

 protected:
  T _minimum{};
  T _maximum{};
};

class SerializedIntRange final : public SerializedRange<std::int32_t> {
 public:
  using SerializedRange::SerializedRange;
  // Minimum up to but excluding Maximum.
  std::int32_t PickRandom() const override;
};

class SerializedFloatRange final : public SerializedRange<float> {
 public:
  using SerializedRange::SerializedRange;
  // Both bounds included.
  float PickRandom() const override;
};

}  // namespace isle
