// The balance data of the display's video button: how often and how long an offer shows, and the
// table of rewards it draws from. Every value is required.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class HUDVideoButtonRewardProperties {
 public:
  // The type name by which the button's section picks out its reward rows.
  static constexpr std::string_view Type = "hudVideoButtonReward";
  explicit HUDVideoButtonRewardProperties(const IPropertyDictionary& section);
  // Builds a row from plain values, with no property tree behind it.
  HUDVideoButtonRewardProperties(std::string currencyType, std::int32_t minimumAmount, std::int32_t maximumAmount,
                                 float weight, bool enabled)
      : _currencyType(std::move(currencyType)),
        _minimumAmount(minimumAmount),
        _maximumAmount(maximumAmount),
        _weight(weight),
        _enabled(enabled) {}

  // The currency name of the reward: the row's own key.
  const std::string& CurrencyType() const { return _currencyType; }
  // Inclusive. With 5 and 10 an offer gives 5 to 9; with 4 and 4 it gives 4.
  std::int32_t MinimumAmount() const { return _minimumAmount; }
  // Exclusive.
  std::int32_t MaximumAmount() const { return _maximumAmount; }
  // Relative to the sum over the enabled rows: weights 1 and 3 give the first row a quarter of the
  // range.
  float Weight() const { return _weight; }
  // A disabled row adds no weight, yet it can still be drawn when it is the last row and the draw
  // passes all others.
  bool Enabled() const { return _enabled; }

 private:
  std::string _currencyType;
  std::int32_t _minimumAmount;
  std::int32_t _maximumAmount;
  float _weight;
  bool _enabled;
};

class HUDVideoButtonProperties {
 public:
  static constexpr std::string_view SectionKey = "hudVideoButton";

  explicit HUDVideoButtonProperties(const IPropertyDictionaryRoot& root);
  HUDVideoButtonProperties(std::int64_t availableIntervalMinutes, double availableDurationSeconds,
                           double showAfterSeconds, std::vector<HUDVideoButtonRewardProperties> rewardProperties)
      : _availableIntervalMinutes(availableIntervalMinutes),
        _availableDurationSeconds(availableDurationSeconds),
        _showAfterSeconds(showAfterSeconds),
        _rewardProperties(std::move(rewardProperties)) {}

  // Whole minutes, while the two durations below are in seconds and may have fractions.
  std::int64_t AvailableIntervalMinutes() const { return _availableIntervalMinutes; }
  double AvailableDurationSeconds() const { return _availableDurationSeconds; }
  double ShowAfterSeconds() const { return _showAfterSeconds; }
  // The order of the rows matters: a draw is matched against them from first to last, and the last
  // one is the fallback. The reference lives as long as this object.
  const std::vector<HUDVideoButtonRewardProperties>& RewardProperties() const { return _rewardProperties; }

 private:
  std::int64_t _availableIntervalMinutes;
  double _availableDurationSeconds;
  double _showAfterSeconds;
  std::vector<HUDVideoButtonRewardProperties> _rewardProperties;
};

}  // namespace isle
