/*
 * Binds each feature switch to its key in the balance data's feature flag section. The public
 * constructor finds the section and delegates to the private one, which builds all the properties
 * from it.
 */
#include "src/core/feature_flags/feature_flag_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// Delegating lets the section be looked up once and shared by all the properties; the empty
// FromSection tag selects the private constructor.
FeatureFlagProperties::FeatureFlagProperties(const IPropertyDictionaryRoot& root)
    : FeatureFlagProperties(root.GetPropertyDictionary(SectionKey), FromSection{}) {}

// Keys are not always the member's name: the video button reads "hudVideoEnabled", and the
// expansion cost switch reads "cacheExpansionCostWhenViewed". Renaming a member must leave its key
// as it is, or existing balance files no longer match.
FeatureFlagProperties::FeatureFlagProperties(const IPropertyDictionary& section, FromSection)
    : _instantlyBuyTreasureChestEnabled(section, "instantlyBuyTreasureChestEnabled"),
      _currenciesTraderEnabled(section, "currenciesTraderEnabled"),
      _hudVideoButtonEnabled(section, "hudVideoEnabled"),
      _comeBackRewardNotificationsEnabled(section, "comeBackRewardNotificationsEnabled"),
      _nativeSharingButtonsEnabled(section, "nativeSharingButtonsEnabled"),
      _sessionRestarterEnabled(section, "sessionRestarterEnabled"),
      _welcomeSceneEnabled(section, "welcomeSceneEnabled"),
      _wheelOfFortuneDoubleRewardsWithVideoEnabled(section, "wheelOfFortuneDoubleRewardsWithVideoEnabled"),
      _cutTimeInHalfIslandUnlockEnabled(section, "cutTimeInHalfIslandUnlockEnabled"),
      _simpleRateUsPopupEnabled(section, "simpleRateUsPopupEnabled"),
      _craneBarBuyButton(section, "craneBarBuyButton"),
      _cranesOverviewEnabled(section, "cranesOverviewEnabled"),
      _cranesOverviewIAPEnabled(section, "cranesOverviewIAPEnabled"),
      _cacheExpansionCostWhenViewedEnabled(section, "cacheExpansionCostWhenViewed"),
      _showTooltipOnBarWithWarningEnabled(section, "showTooltipOnBarWithWarningEnabled") {}

}  // namespace isle
