// A random provider for tests: it answers from scripted queues and records every draw, so a test
// fixes the outcome of a random operation and checks how many draws it made, with which bounds.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/foundations/korv_linq/i_random_provider.h"

namespace isle::testing {

class ScriptedRandomProvider final : public IRandomProvider {
 public:
  std::deque<std::int32_t> ints;
  std::deque<float> floats;

  std::vector<std::pair<std::int32_t, std::int32_t>> intDraws;
  std::vector<std::pair<float, float>> floatDraws;
  int unitDraws = 0;

  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    intDraws.emplace_back(minInclusive, maxExclusive);
    return Next(ints);
  }
  float Range(float minInclusive, float maxInclusive) override {
    floatDraws.emplace_back(minInclusive, maxInclusive);
    return Next(floats);
  }
  float Range() override {
    ++unitDraws;
    return Next(floats);
  }

  std::size_t Draws() const { return intDraws.size() + floatDraws.size() + static_cast<std::size_t>(unitDraws); }

 private:
  template <class T>
  static T Next(std::deque<T>& queue) {
    if (queue.empty()) throw std::logic_error("unscripted random draw");
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};

}  // namespace isle::testing
