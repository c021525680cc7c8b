// Items with weights, one drawn at random in proportion to its weight (scenery choices, walker
// states). Weights are taken as given; an item may be added more than once.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "src/foundations/korv_linq/engine_random_provider.h"

namespace isle {

template <class T>
class IReadOnlyWeightedList {
 public:
  virtual ~IReadOnlyWeightedList() = default;
  virtual std::int32_t Count() const = 0;
  virtual bool Contains(const T& item) const = 0;
  // An empty list gives the default without a draw; no provider means the shared engine one.
  virtual T PickRandom(IRandomProvider* rng = nullptr) const = 0;
};

template <class T>
class WeightedList final : public IReadOnlyWeightedList<T> {
 public:
  void Add(T item, float weight) {
    _weightedList.emplace_back(std::move(item), weight);
    _totalWeight += weight;
  }

  // Removes every pair holding the item, and their weights.
  void Remove(const T& item) {
    for (std::size_t i = _weightedList.size(); i-- > 0;) {
      if (item == _weightedList[i].first) {
        _totalWeight -= _weightedList[i].second;
        _weightedList.erase(_weightedList.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }

  void Clear() {
    _weightedList.clear();
    _totalWeight = 0.0f;
  }

  bool Contains(const T& item) const override {
    for (const auto& pair : _weightedList) {
      if (item == pair.first) return true;
    }
    return false;
  }

  std::int32_t Count() const override { return static_cast<std::int32_t>(_weightedList.size()); }

  // One draw in [0, total]; the first pair whose running sum exceeds it wins, and a draw at or past
  // the end (the inclusive top, or float drift in the running sum) gives the last pair.
  T PickRandom(IRandomProvider* rng = nullptr) const override {
    if (_weightedList.empty()) return T{};
    IRandomProvider& provider = korv_detail::ProviderOrDefault(rng);
    const float r = provider.Range(0.0f, _totalWeight);
    float sum = 0.0f;
    for (const auto& [item, weight] : _weightedList) {
      sum += weight;
      if (r < sum) return item;
    }
    return _weightedList.back().first;
  }

 private:
  std::vector<std::pair<T, float>> _weightedList;
  float _totalWeight = 0.0f;
};

}  // namespace isle
