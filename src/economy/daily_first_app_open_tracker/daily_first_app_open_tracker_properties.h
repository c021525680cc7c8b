// Balance data: how many days of first openings the tracker remembers.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class IPropertyDictionaryRoot;

class DailyFirstAppOpenTrackerProperties {
 public:
  static constexpr std::string_view SectionKey = "dailyFirstAppOpenTracker";
  static constexpr std::string_view StackSizeKey = "stackSize";

  // Throws PropertiesException for a missing key or a size below 1.
  explicit DailyFirstAppOpenTrackerProperties(const IPropertyDictionaryRoot& root);

  std::int32_t StackSize() const { return _stackSize; }

 private:
  std::int32_t _stackSize;
};

}  // namespace isle
