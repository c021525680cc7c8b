/*
 * Turns the daily-progress section into a checked, sorted set of values, either from a property
 * dictionary or from values passed in directly. Both constructors end the same way: enabled
 * rewards are moved into _determinedRewards and sorted by target day, and Check then throws if the
 * result cannot be used. No object therefore gets built with an empty reward list or an increment
 * below 1.
 */
#include "src/economy/daily_progress/daily_progress_properties.h"

#include <algorithm>
#include <string>
#include <utility>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

DailyProgressRewardProperties::DailyProgressRewardProperties(const IPropertyDictionary& dictionary)
    : _isEnabled(dictionary.GetProperty<bool>("enabled")),
      _target(dictionary.GetProperty<std::int32_t>("target")),
      _reward(dictionary.GetProperty<isle::Currency>("reward")) {}

DailyProgressManagerProperties::DailyProgressManagerProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  _unlockLevel = section.GetProperty<std::int32_t>("minimumLevel");
  _notificationMode = section.GetProperty<DailyRewardsNotificationMode>("notificationMode");
  _notificationPreSeconds = section.GetProperty<std::int32_t>("notificationPreSeconds");
  _randomStreakRewards = section.GetPropertyList<isle::Currency>("randomStreakRewards");
  _randomStreakTargetIncrement = section.GetProperty<std::int32_t>("randomStreakTargetIncrement");
  for (DailyProgressRewardProperties& reward : section.GetAllNestedPropertyDictionariesWithType(
           DailyProgressRewardProperties::TypeName,
           [](const IPropertyDictionary& entry) { return DailyProgressRewardProperties(entry); })) {
    // IsEnabled also asks for a target above 0, so an entry switched on with target 0 is dropped
    // here. Entries with targets 5, 0 and 2 end up as 2 and 5 after the sort.
    if (reward.IsEnabled()) _determinedRewards.push_back(std::move(reward));
  }
  // The stable sort keeps entries with the same target in the order the section gave them.
  std::stable_sort(_determinedRewards.begin(), _determinedRewards.end(),
                   [](const auto& a, const auto& b) { return a.Target() < b.Target(); });
  Check();
}

DailyProgressManagerProperties::DailyProgressManagerProperties(
    std::int32_t unlockLevel, DailyRewardsNotificationMode mode, std::int32_t notificationPreSeconds,
    std::vector<isle::Currency> randomStreakRewards, std::int32_t randomStreakTargetIncrement,
    std::vector<DailyProgressRewardProperties> rewards)
    : _unlockLevel(unlockLevel),
      _notificationMode(mode),
      _notificationPreSeconds(notificationPreSeconds),
      _randomStreakRewards(std::move(randomStreakRewards)),
      _randomStreakTargetIncrement(randomStreakTargetIncrement) {
  // The vector was taken by value, so moving its elements out does not touch the caller's copy.
  for (DailyProgressRewardProperties& reward : rewards) {
    if (reward.IsEnabled()) _determinedRewards.push_back(std::move(reward));
  }
  std::stable_sort(_determinedRewards.begin(), _determinedRewards.end(),
                   [](const auto& a, const auto& b) { return a.Target() < b.Target(); });
  // Runs after the filter, so a list holding only disabled entries counts as empty and throws.
  Check();
}

void DailyProgressManagerProperties::Check() const {
  // A string is needed because a literal and a string_view cannot be joined with +.
  const std::string section(SectionKey);
  if (_determinedRewards.empty()) {
    throw PropertiesException("'" + section + "' needs at least one enabled dailyProgressReward");
  }
  if (_randomStreakRewards.empty()) {
    throw PropertiesException("'" + section + ".randomStreakRewards' needs at least one currency");
  }
  if (_randomStreakTargetIncrement < 1) {
    throw PropertiesException("'" + section + ".randomStreakTargetIncrement' must be at least 1");
  }
}

}  // namespace isle
