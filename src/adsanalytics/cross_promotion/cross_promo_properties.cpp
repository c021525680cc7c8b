/*
 * Fills the cross-promotion settings from their section of the balance data, with a fallback for
 * each absent key, and refuses times that make no sense.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_properties.h"

#include <cmath>
#include <stdexcept>

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

CrossPromoProperties::CrossPromoProperties(const IPropertyDictionaryRoot& root) {
  // Leaves the members at their initial values: both switches off, times and level 0.
  if (!root.HasNestedPropertyDictionary(PropertiesBaseKey)) return;
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(PropertiesBaseKey);
  InterstitialAdsEnabled = dictionary.GetOptionalProperty<bool>("interstitialAdsEnabled", false);
  WelcomeSceneIconsEnabled = dictionary.GetOptionalProperty<bool>("welcomeSceneIconsEnabled", false);
  TimeBetweenPopupSeconds = dictionary.GetOptionalProperty<float>("timeBetweenPopupSeconds", 0.0f);
  // The key differs from the member's name; balance data must use the key's spelling.
  TimeSinceLevelLoadSeconds = dictionary.GetOptionalProperty<float>("timeSinceBeginLevelSeconds", 0.0f);
  MinimumLevel = dictionary.GetOptionalProperty<std::int32_t>("minimumLevel", 0);
  // NaN needs the isfinite test, because NaN < 0 is false and would pass. Zero is accepted and
  // means no wait.
  if (!std::isfinite(TimeBetweenPopupSeconds) || TimeBetweenPopupSeconds < 0 ||
      !std::isfinite(TimeSinceLevelLoadSeconds) || TimeSinceLevelLoadSeconds < 0) {
    throw std::out_of_range("crossPromo's times must be finite and not negative");
  }
}

}  // namespace isle
