// The balance data of the cross-promotion popup and the welcome scene's icons ("crossPromo").
// Without the section nothing is shown.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class IPropertyDictionaryRoot;

class CrossPromoProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "crossPromo";

  CrossPromoProperties() = default;
  explicit CrossPromoProperties(const IPropertyDictionaryRoot& root);

  bool InterstitialAdsEnabled = false;
  bool WelcomeSceneIconsEnabled = false;
  float TimeBetweenPopupSeconds = 0;
  float TimeSinceLevelLoadSeconds = 0;
  std::int32_t MinimumLevel = 0;
};

}  // namespace isle
