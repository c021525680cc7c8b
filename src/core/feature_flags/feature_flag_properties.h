// The on/off switches of features. Every switch is required: a balance file without one fails.
#pragma once

#include <string_view>

#include "src/core/feature_flags/crane_bar_buy_button.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionaryRoot;

// Holds one property object per switch, all filled during construction, so an instance that exists
// has found each of its keys. A new switch needs a member, an accessor and an initializer with its
// key, and the key must then be present in the balance data.
class FeatureFlagProperties {
 public:
  // The section of the balance data under which the keys of all the switches are looked up.
  static constexpr std::string_view SectionKey = "featureFlags";

  explicit FeatureFlagProperties(const IPropertyDictionaryRoot& root);

  // Like the accessors below, it returns a reference to the property held here and not a plain
  // bool, so the reference must not outlive this object.
  const PersistentProperty<bool>& InstantlyBuyTreasureChestEnabled() const { return _instantlyBuyTreasureChestEnabled; }
  const PersistentProperty<bool>& CurrenciesTraderEnabled() const { return _currenciesTraderEnabled; }
  const PersistentProperty<bool>& HUDVideoButtonEnabled() const { return _hudVideoButtonEnabled; }
  const PersistentProperty<bool>& ComeBackRewardNotificationsEnabled() const {
    return _comeBackRewardNotificationsEnabled;
  }
  const PersistentProperty<bool>& NativeSharingButtonsEnabled() const { return _nativeSharingButtonsEnabled; }
  const PersistentProperty<bool>& SessionRestarterEnabled() const { return _sessionRestarterEnabled; }
  const PersistentProperty<bool>& WelcomeSceneEnabled() const { return _welcomeSceneEnabled; }
  const PersistentProperty<bool>& WheelOfFortuneDoubleRewardsWithVideoEnabled() const {
    return _wheelOfFortuneDoubleRewardsWithVideoEnabled;
  }
  const PersistentProperty<bool>& CutTimeInHalfIslandUnlockEnabled() const { return _cutTimeInHalfIslandUnlockEnabled; }
  const PersistentProperty<bool>& SimpleRateUsPopupEnabled() const { return _simpleRateUsPopupEnabled; }
  // The accessor has the same name as the enumeration and hides it inside the class, so the type
  // has to be written as isle::CraneBarBuyButton here and at the member.
  const PersistentProperty<isle::CraneBarBuyButton>& CraneBarBuyButton() const { return _craneBarBuyButton; }
  const PersistentProperty<bool>& CranesOverviewEnabled() const { return _cranesOverviewEnabled; }
  const PersistentProperty<bool>& CranesOverviewIAPEnabled() const { return _cranesOverviewIAPEnabled; }
  const PersistentProperty<bool>& CacheExpansionCostWhenViewedEnabled() const {
    return _cacheExpansionCostWhenViewedEnabled;
  }
  const PersistentProperty<bool>& ShowTooltipOnBarWithWarningEnabled() const {
    return _showTooltipOnBarWithWarningEnabled;
  }

 private:
  // An empty tag that carries no data; it keeps the private constructor apart from the public one,
  // which also takes a dictionary.
  struct FromSection {};
  FeatureFlagProperties(const IPropertyDictionary& section, FromSection);

  // Members are initialized in this order whatever the initializer list says, so keep both in the
  // same order when adding one.
  PersistentProperty<bool> _instantlyBuyTreasureChestEnabled;
  PersistentProperty<bool> _currenciesTraderEnabled;
  PersistentProperty<bool> _hudVideoButtonEnabled;
  PersistentProperty<bool> _comeBackRewardNotificationsEnabled;
  PersistentProperty<bool> _nativeSharingButtonsEnabled;
  PersistentProperty<bool> _sessionRestarterEnabled;
  PersistentProperty<bool> _welcomeSceneEnabled;
  PersistentProperty<bool> _wheelOfFortuneDoubleRewardsWithVideoEnabled;
  PersistentProperty<bool> _cutTimeInHalfIslandUnlockEnabled;
  PersistentProperty<bool> _simpleRateUsPopupEnabled;
  // The one setting here that is not on or off: it picks one of the names declared in EnumNames
  // for the enumeration.
  PersistentProperty<isle::CraneBarBuyButton> _craneBarBuyButton;
  PersistentProperty<bool> _cranesOverviewEnabled;
  PersistentProperty<bool> _cranesOverviewIAPEnabled;
  PersistentProperty<bool> _cacheExpansionCostWhenViewedEnabled;
  PersistentProperty<bool> _showTooltipOnBarWithWarningEnabled;
};

}  // namespace isle
