// Properties: the balance data of one game. It reads the balance file once, with the overrides in
// force at that moment, and builds one typed properties object per feature, each once and in a
// fixed order, so that an object built with others only ever sees earlier ones. Nothing in it
// changes afterwards, so the games of one run may share it (Shared).
#pragma once

#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "src/core/ads/ad_properties.h"

namespace isle {

// Names alone are enough for the pointers and references below, which spares every user of this
// header the feature headers. Code that uses an accessor's result must include that feature's own
// header. Only the ad properties are included in full, because some accessors below reach into
// their fields.
class AdventCalendarEventLocalProperties;
class AdventCalendarEventTriggerProperties;
class BuildingAccessoriesProperties;
class BuildingPropertiesList;
class BuildingXpSourcesProperties;
class ComeBackNotificationProperties;
class DailyFirstAppOpenTrackerProperties;
class ExpansionCostProperties;
class BuildingFeatureFlagsProperties;
class FeatureFlagProperties;
class GoldCostBucketsProperties;
class IslandPropertiesList;
class MultiplierProperties;
class PerformanceMonitorProperties;
// Never handed out by an accessor: the class only owns it, so that the texts stay alive.
class PropertyDictionary;
class PropertyOverrideProviders;
class QuestsManagerProperties;
class RoadsManagerProperties;
class StoepDecorationPropertiesList;
class SessionRestarterProperties;
class WelcomeSceneSocialButtonsProperties;
class SplashScreenTriggerProperties;
class StartingCurrenciesProperties;
// One type for two objects, the cash and the gold purchases.
class CurrencyIapsProperties;
class PreOrderRewardProperties;
class WalkerBalloonSpawnerProperties;
class WalkerPropertiesList;
class WeatherManagerProperties;
class XPLevelsProperties;
class CranesProperties;
class CraneOfferManagerProperties;
class HUDVideoButtonProperties;

class CrossPromoProperties;
class BuildingWarehouseProperties;
class IapFramesProperties;
class BuildingPreviewBadgeProperties;
class CurrenciesTraderProperties;
class CurrencyConversionsProperties;
class TreasureChestManagerProperties;
class WheelOfFortuneProperties;
class KeyDealsProperties;
class NewsletterProperties;
class DailyProgressManagerProperties;
class CitySituationsProperties;
class CityAdvisorProperties;
class TutorialManagerProperties;
// Used below as a vector's element while still incomplete. That works because the header only
// names the vector behind a pointer or a reference and never touches its elements.
class StarterPackProperties;
// Platform services.
class DeepLinkRewardProperties;
struct RatingRequesterProperties;
struct NativeSharingButtonProperties;
class MultiCurrencyIAPSaleEventTriggerProperties;
// Photo mode.
struct PhotoModeProperties;
// Live operations: leaderboards.
class LeaderboardsProperties;
// Quests: the features that earn currencies.
class GameplayFeaturesProperties;
class OneTimeOfferBuildingProperties;
class OneTimeOfferTreasureChestProperties;
class BuildingPackManagerProperties;

// Most accessors carry the name of the type they return. Inside the class that name then means the
// method, so the types are written with isle:: in front. Types without a method of the same name,
// such as CurrencyIapsProperties, can do without it. A new accessor named after its type needs the
// prefix in its return type and in its member.
class Properties {
 public:
  // A path relative to the resources. Shared resolves it to a full path for the file's stamp,
  // while the constructor passes it to the parser as it is.
  static constexpr std::string_view BalanceFile = "Properties/raxo.objects.properties";

  // providers may be null. Throws PropertiesException for a missing file, section or required key,
  // or a malformed value; nothing is caught.
  explicit Properties(const PropertyOverrideProviders* providers);
  // The balance data for a new game. Within a run (while a loop is current) a game whose balance
  // file and overrides are those of the previous call gets the same object; a file written again
  // (size or time) or other overrides build a new one. Throws as the constructor does.
  static std::shared_ptr<const Properties> Shared(const PropertyOverrideProviders* providers);
  // Only declared here, since the member types are incomplete in this header.
  ~Properties();
  // The typed objects are built from one another and from the texts in _root, so a copy would need
  // all of them rebuilt. Deleting the copy operations also leaves the class without moves, so an
  // instance stays at one address and is passed around by shared_ptr.
  Properties(const Properties&) = delete;
  Properties& operator=(const Properties&) = delete;

  // The text the loader returned as the source, stored unchanged. The reference is valid as long
  // as this object.
  const std::string& PropertiesSource() const { return _propertiesSource; }

  // This and the accessors below return references into this object. Whoever keeps one must also
  // keep the shared_ptr to the Properties, or it dangles once the last owner lets go. The pointers
  // behind them are set by the constructor, which throws if it cannot build one, so dereferencing
  // needs no check.
  const isle::MultiplierProperties& MultiplierProperties() const { return *_multiplierProperties; }
  const isle::BuildingXpSourcesProperties& BuildingXpSourcesProperties() const { return *_buildingXpSourcesProperties; }
  // The same instance that the accessories, XP levels, walkers, tutorials and several others were
  // built with, so what they took from it agrees with what is read here.
  const isle::BuildingPropertiesList& BuildingPropertiesList() const { return *_buildingPropertiesList; }
  const isle::XPLevelsProperties& XPLevelsProperties() const { return *_xpLevelsProperties; }
  const isle::QuestsManagerProperties& QuestsManagerProperties() const { return *_questsManagerProperties; }
  const isle::IslandPropertiesList& IslandPropertiesList() const { return *_islandPropertiesList; }
  // How many accessory variants each building's picture has; read here until the pictures carry it.
  const isle::BuildingAccessoriesProperties& BuildingAccessoriesProperties() const {
    return *_buildingAccessoriesProperties;
  }
  // Separate from the building feature flags below: each is built from the balance on its own, and
  // neither knows the other.
  const isle::FeatureFlagProperties& FeatureFlagProperties() const { return *_featureFlagProperties; }
  const isle::BuildingFeatureFlagsProperties& BuildingFeatureFlagsProperties() const {
    return *_buildingFeatureFlagsProperties;
  }
  const isle::StartingCurrenciesProperties& StartingCurrenciesProperties() const {
    return *_startingCurrenciesProperties;
  }
  const isle::PerformanceMonitorProperties& PerformanceMonitorProperties() const {
    return *_performanceMonitorProperties;
  }
  const isle::DailyFirstAppOpenTrackerProperties& DailyFirstAppOpenTrackerProperties() const {
    return *_dailyFirstAppOpenTrackerProperties;
  }
  // Built from the balance and the building list, so it has to come after the list in the
  // constructor.
  const isle::ComeBackNotificationProperties& ComeBackNotificationProperties() const {
    return *_comeBackNotificationProperties;
  }
  const isle::SplashScreenTriggerProperties& SplashScreenTriggerProperties() const {
    return *_splashScreenTriggerProperties;
  }
  const isle::SessionRestarterProperties& SessionRestarterProperties() const { return *_sessionRestarterProperties; }
  // Built with the multipliers, as are the expansion costs and the wheel of fortune.
  const isle::GoldCostBucketsProperties& GoldCostBucketsProperties() const { return *_goldCostBucketsProperties; }
  // Gameplay events.
  const isle::AdventCalendarEventTriggerProperties& AdventCalendarEventTriggerProperties() const {
    return *_adventCalendarEventTriggerProperties;
  }
  // A separate object from the trigger's properties above. Only this one is built with the
  // building list.
  const isle::AdventCalendarEventLocalProperties& AdventCalendarEventLocalProperties() const {
    return *_adventCalendarEventLocalProperties;
  }
  const isle::RoadsManagerProperties& RoadsManagerProperties() const { return *_roadsManagerProperties; }
  // Same return type as GoldIapsProperties, so the compiler does not notice when the two are mixed
  // up.
  const CurrencyIapsProperties& CashIapsProperties() const { return *_cashIapsProperties; }
  const CurrencyIapsProperties& GoldIapsProperties() const { return *_goldIapsProperties; }
  const isle::PreOrderRewardProperties& PreOrderRewardProperties() const { return *_preOrderRewardProperties; }
  const isle::CranesProperties& CranesProperties() const { return *_cranesProperties; }
  // Not the same as CranesProperties: the two are separate objects, and each is built from the
  // balance alone.
  const isle::CraneOfferManagerProperties& CraneOfferManagerProperties() const {
    return *_craneOfferManagerProperties;
  }
  const isle::HUDVideoButtonProperties& HUDVideoButtonProperties() const { return *_hudVideoButtonProperties; }
  const isle::BuildingWarehouseProperties& BuildingWarehouseProperties() const {
    return *_buildingWarehouseProperties;
  }
  const isle::IapFramesProperties& IapFramesProperties() const { return *_iapFramesProperties; }
  const isle::BuildingPreviewBadgeProperties& BuildingPreviewBadgeProperties() const {
    return *_buildingPreviewBadgeProperties;
  }
  const isle::WalkerPropertiesList& WalkerPropertiesList() const { return *_walkerPropertiesList; }
  // Despite the similar name this does not use the walker list. It is built with the multipliers,
  // and the walker list with the buildings.
  const isle::WalkerBalloonSpawnerProperties& WalkerBalloonSpawnerProperties() const {
    return *_walkerBalloonSpawnerProperties;
  }
  const isle::WeatherManagerProperties& WeatherManagerProperties() const { return *_weatherManagerProperties; }
  const isle::ExpansionCostProperties& ExpansionCostProperties() const { return *_expansionCostProperties; }
  const isle::WelcomeSceneSocialButtonsProperties& WelcomeSceneSocialButtonsProperties() const {
    return *_welcomeSceneSocialButtonsProperties;
  }
  const isle::StoepDecorationPropertiesList& StoepDecorationPropertiesList() const {
    return *_stoepDecorationPropertiesList;
  }
  const isle::CurrenciesTraderProperties& CurrenciesTraderProperties() const { return *_currenciesTraderProperties; }
  // Independent of the currencies trader above: neither object is built from the other.
  const isle::CurrencyConversionsProperties& CurrencyConversionsProperties() const {
    return *_currencyConversionsProperties;
  }
  const isle::TreasureChestManagerProperties& TreasureChestManagerProperties() const {
    return *_treasureChestManagerProperties;
  }
  const isle::WheelOfFortuneProperties& WheelOfFortuneProperties() const { return *_wheelOfFortuneProperties; }
  const isle::KeyDealsProperties& KeyDealsProperties() const { return *_keyDealsProperties; }
  const isle::NewsletterProperties& NewsletterProperties() const { return *_newsletterProperties; }
  const isle::DailyProgressManagerProperties& DailyProgressManagerProperties() const {
    return *_dailyProgressManagerProperties;
  }
  const isle::CitySituationsProperties& CitySituationsProperties() const { return *_citySituationsProperties; }
  const isle::CityAdvisorProperties& CityAdvisorProperties() const { return *_cityAdvisorProperties; }
  const isle::TutorialManagerProperties& TutorialManagerProperties() const { return *_tutorialManagerProperties; }
  // In balance order.
  const std::vector<isle::StarterPackProperties>& AllStarterPackProperties() const { return *_starterPackProperties; }
  // Platform services.
  const std::vector<DeepLinkRewardProperties>& AllDeepLinkingRewardProperties() const {
    return *_allDeepLinkingRewardProperties;
  }
  const isle::RatingRequesterProperties& RatingRequesterProperties() const { return *_ratingRequesterProperties; }
  const isle::MultiCurrencyIAPSaleEventTriggerProperties& MultiCurrencyIAPSaleEventTriggerProperties() const {
    return *_multiCurrencyIAPSaleEventTriggerProperties;
  }
  const isle::NativeSharingButtonProperties& NativeSharingButtonProperties() const {
    return *_nativeSharingButtonProperties;
  }
  // The building and the treasure chest offers have separate types, so unlike the purchases above
  // they cannot be confused unnoticed.
  const isle::OneTimeOfferBuildingProperties& OneTimeOfferBuildingProperties() const {
    return *_oneTimeOfferBuildingProperties;
  }
  const isle::OneTimeOfferTreasureChestProperties& OneTimeOfferTreasureChestProperties() const {
    return *_oneTimeOfferTreasureChestProperties;
  }
  const isle::BuildingPackManagerProperties& BuildingPackManagerProperties() const {
    return *_buildingPackManagerProperties;
  }
  // Advertising: the ad managers' limits, the interstitials' rules and the ad network.
  const isle::AdsProperties& AdsProperties() const { return *_adsProperties; }
  // Has no member of its own in this class. The object was built separately and then moved into
  // AdsProperties, so this is a shortcut to one of its fields, like the accessors that follow.
  const isle::AdMobManagerProperties& AdMobManagerProperties() const { return _adsProperties->AdMob; }
  const isle::InterstitialAdsProperties& InterstitialAdsProperties() const { return _adsProperties->InterstitialAds; }
  // The three video ad sets and the app open ads share one type. Nothing but the accessor's name
  // tells them apart, so a wrong digit compiles and silently returns another set's values.
  const VideoAdsProperties& VideoAds1Properties() const { return _adsProperties->VideoAds1; }
  const VideoAdsProperties& VideoAds2Properties() const { return _adsProperties->VideoAds2; }
  const VideoAdsProperties& VideoAds3Properties() const { return _adsProperties->VideoAds3; }
  // The general set. The one for level-ups below has the same type but is a separate field with
  // values of its own.
  const RewardedInterstitialAdsProperties& RewardedInterstitialProperties() const {
    return _adsProperties->RewardedInterstitial;
  }
  const RewardedInterstitialAdsProperties& RewardedInterstitialLevelUpProperties() const {
    return _adsProperties->RewardedInterstitialLevelUp;
  }
  // Reuses the type of the video ads, although it has its own field.
  const VideoAdsProperties& AppOpenAdsProperties() const { return _adsProperties->AppOpenAds; }
  const isle::CrossPromoProperties& CrossPromoProperties() const { return *_crossPromoProperties; }
  // Live operations: the global leaderboard.
  const isle::LeaderboardsProperties& LeaderboardsProperties() const { return *_leaderboardsProperties; }
  const isle::GameplayFeaturesProperties& GameplayFeaturesProperties() const { return *_gameplayFeaturesProperties; }
  // Photo mode.
  const isle::PhotoModeProperties& PhotoModeProperties() const { return *_photoModeProperties; }

 private:
  // Independent of the typed objects: it is moved out of the loader's result before the first of
  // them is built.
  std::string _propertiesSource;
  // Owns the texts the typed objects read from.
  std::unique_ptr<PropertyDictionary> _root;
  // All typed members are declared after _root, and each one after those it was built from.
  // Members are destroyed in reverse order, so nothing loses a text or an object it may refer to
  // while it still exists. A new member belongs below everything it is given in the constructor.
  std::unique_ptr<isle::MultiplierProperties> _multiplierProperties;
  std::unique_ptr<isle::BuildingXpSourcesProperties> _buildingXpSourcesProperties;
  // Must stay above the members built with it, such as the accessories, the XP levels, the walkers
  // and the tutorials, and below the multipliers and XP sources that it is given itself.
  std::unique_ptr<isle::BuildingPropertiesList> _buildingPropertiesList;
  std::unique_ptr<isle::XPLevelsProperties> _xpLevelsProperties;
  // Declared before the accessories although it is built after them. The order here need not match
  // the constructor's: the pointers start out null and are filled in its body, so the declarations
  // decide only the order of destruction.
  std::unique_ptr<isle::IslandPropertiesList> _islandPropertiesList;
  std::unique_ptr<isle::BuildingAccessoriesProperties> _buildingAccessoriesProperties;
  std::unique_ptr<isle::FeatureFlagProperties> _featureFlagProperties;
  std::unique_ptr<isle::BuildingFeatureFlagsProperties> _buildingFeatureFlagsProperties;
  std::unique_ptr<isle::StartingCurrenciesProperties> _startingCurrenciesProperties;
  std::unique_ptr<isle::PerformanceMonitorProperties> _performanceMonitorProperties;
  std::unique_ptr<isle::DailyFirstAppOpenTrackerProperties> _dailyFirstAppOpenTrackerProperties;
  std::unique_ptr<isle::ComeBackNotificationProperties> _comeBackNotificationProperties;
  std::unique_ptr<isle::SplashScreenTriggerProperties> _splashScreenTriggerProperties;
  std::unique_ptr<isle::SessionRestarterProperties> _sessionRestarterProperties;
  std::unique_ptr<isle::GoldCostBucketsProperties> _goldCostBucketsProperties;
  // Gameplay events.
  std::unique_ptr<isle::AdventCalendarEventTriggerProperties> _adventCalendarEventTriggerProperties;
  std::unique_ptr<isle::AdventCalendarEventLocalProperties> _adventCalendarEventLocalProperties;
  std::unique_ptr<isle::RoadsManagerProperties> _roadsManagerProperties;
  // The cash and gold pointers have the same type, so only the constructor's two factory calls
  // determine which holds what.
  std::unique_ptr<CurrencyIapsProperties> _cashIapsProperties;
  std::unique_ptr<CurrencyIapsProperties> _goldIapsProperties;
  std::unique_ptr<isle::TutorialManagerProperties> _tutorialManagerProperties;
  std::unique_ptr<isle::PreOrderRewardProperties> _preOrderRewardProperties;
  std::unique_ptr<isle::CranesProperties> _cranesProperties;
  std::unique_ptr<isle::CraneOfferManagerProperties> _craneOfferManagerProperties;
  std::unique_ptr<isle::HUDVideoButtonProperties> _hudVideoButtonProperties;
  std::unique_ptr<isle::BuildingWarehouseProperties> _buildingWarehouseProperties;
  std::unique_ptr<isle::IapFramesProperties> _iapFramesProperties;
  std::unique_ptr<isle::BuildingPreviewBadgeProperties> _buildingPreviewBadgeProperties;
  std::unique_ptr<isle::WalkerPropertiesList> _walkerPropertiesList;
  std::unique_ptr<isle::QuestsManagerProperties> _questsManagerProperties;
  // Was given the multipliers as a raw pointer, which _multiplierProperties, declared further up,
  // keeps valid until this object is gone.
  std::unique_ptr<isle::WalkerBalloonSpawnerProperties> _walkerBalloonSpawnerProperties;
  std::unique_ptr<isle::WeatherManagerProperties> _weatherManagerProperties;
  std::unique_ptr<isle::ExpansionCostProperties> _expansionCostProperties;
  std::unique_ptr<isle::WelcomeSceneSocialButtonsProperties> _welcomeSceneSocialButtonsProperties;
  std::unique_ptr<isle::StoepDecorationPropertiesList> _stoepDecorationPropertiesList;
  std::unique_ptr<isle::CurrenciesTraderProperties> _currenciesTraderProperties;
  std::unique_ptr<isle::CurrencyConversionsProperties> _currencyConversionsProperties;
  std::unique_ptr<isle::TreasureChestManagerProperties> _treasureChestManagerProperties;
  std::unique_ptr<isle::WheelOfFortuneProperties> _wheelOfFortuneProperties;
  std::unique_ptr<isle::KeyDealsProperties> _keyDealsProperties;
  std::unique_ptr<isle::NewsletterProperties> _newsletterProperties;
  std::unique_ptr<isle::DailyProgressManagerProperties> _dailyProgressManagerProperties;
  std::unique_ptr<isle::CitySituationsProperties> _citySituationsProperties;
  std::unique_ptr<isle::CityAdvisorProperties> _cityAdvisorProperties;
  // A pointer to a vector, not a plain vector, so that the element type may stay incomplete in
  // this header. It is never null, and with no starter packs in the balance it would point to an
  // empty vector.
  std::unique_ptr<std::vector<isle::StarterPackProperties>> _starterPackProperties;
  // Platform services.
  std::unique_ptr<std::vector<DeepLinkRewardProperties>> _allDeepLinkingRewardProperties;
  std::unique_ptr<isle::RatingRequesterProperties> _ratingRequesterProperties;
  std::unique_ptr<isle::MultiCurrencyIAPSaleEventTriggerProperties> _multiCurrencyIAPSaleEventTriggerProperties;
  std::unique_ptr<isle::NativeSharingButtonProperties> _nativeSharingButtonProperties;
  std::unique_ptr<isle::OneTimeOfferBuildingProperties> _oneTimeOfferBuildingProperties;
  std::unique_ptr<isle::OneTimeOfferTreasureChestProperties> _oneTimeOfferTreasureChestProperties;
  std::unique_ptr<isle::BuildingPackManagerProperties> _buildingPackManagerProperties;
  // Also owns the AdMob and interstitial properties, which is why neither appears as a member
  // here.
  std::unique_ptr<isle::AdsProperties> _adsProperties;
  std::unique_ptr<isle::CrossPromoProperties> _crossPromoProperties;
  // Live operations: leaderboards.
  std::unique_ptr<isle::LeaderboardsProperties> _leaderboardsProperties;
  // Photo mode.
  std::unique_ptr<isle::PhotoModeProperties> _photoModeProperties;
  // Being the last member, it is the first to be destroyed.
  std::unique_ptr<isle::GameplayFeaturesProperties> _gameplayFeaturesProperties;
};

}  // namespace isle
