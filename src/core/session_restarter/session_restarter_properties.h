// Balance data: how long the game must have been in the background. No default: the file gives it.
#pragma once

#include <string_view>

namespace isle {

class IPropertyDictionaryRoot;

class SessionRestarterProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "sessionRestarter";
  static constexpr std::string_view RestartAfterReturnFromBackgroundSecondsKey = "restartAfterReturnFromBackgroundSeconds";

  explicit SessionRestarterProperties(const IPropertyDictionaryRoot& root);

  // Seconds.
  float RestartAfterReturnFromBackgroundSeconds() const { return _value; }

 private:
  float _value;
};

}  // namespace isle
