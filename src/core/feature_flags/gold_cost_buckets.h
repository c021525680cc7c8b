// The gold price of speeding up a timed process: a step function of the minutes left, capped by
// its last bucket, never below 1 gold.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace isle {

class MultiplierProperties;

class GoldCostBuckets {
 public:
  using Bucket = std::pair<double, std::int64_t>;  // minutes, gold

  // multipliers outlives the buckets.
  GoldCostBuckets(std::vector<Bucket> buckets, const MultiplierProperties& multipliers);

  std::int64_t GetGoldCostForSeconds(double seconds) const;
  const std::vector<Bucket>& Buckets() const { return _buckets; }

 private:
  std::vector<Bucket> _buckets;
  const MultiplierProperties* _multipliers;
};

}  // namespace isle
