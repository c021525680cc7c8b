// Balance data: how long the game must have been in the background. No default: the file gives it.
#pragma once

#include <string_view>

namespace isle {

class IPropertyDictionaryRoot;

class SplashScreenTriggerProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "splashScreen";
  static constexpr std::string_view ShowAfterReturnFromBackgroundSecondsKey = "showAfterReturnFromBackgroundSeconds";

  explicit SplashScreenTriggerProperties(const IPropertyDictionaryRoot& root);

  // Seconds.
  float ShowAfterReturnFromBackgroundSeconds() const { return _value; }

 private:
  float _value;
};

}  // namespace isle
