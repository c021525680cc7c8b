/*
 * Prices a time span by taking the first bucket whose minutes reach it, so the buckets must be in
 * ascending order. Past the last limit the last price stays. The multiplier comes next and the
 * minimum of 1 last, so neither a zero price nor a zero multiplier makes it free.
 */
#include "src/core/feature_flags/gold_cost_buckets.h"

#include <algorithm>

#include "src/core/feature_flags/multiplier_properties.h"

namespace isle {

GoldCostBuckets::GoldCostBuckets(std::vector<Bucket> buckets, const MultiplierProperties& multipliers)
    : _buckets(std::move(buckets)), _multipliers(&multipliers) {}

std::int64_t GoldCostBuckets::GetGoldCostForSeconds(double seconds) const {
  const double minutes = seconds / 60.0;
  std::int64_t gold = 0;
  if (!_buckets.empty()) {
    gold = _buckets.back().second;
    for (const auto& [bucketMinutes, bucketGold] : _buckets) {
      if (bucketMinutes >= minutes) {
        gold = bucketGold;
        break;
      }
    }
  }
  return std::max<std::int64_t>(_multipliers->MultiplyProperty(gold, MultiplierType::UpspeedGoldCost), 1);
}

}  // namespace isle
