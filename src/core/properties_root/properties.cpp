/*
 * Loads the balance file with its overrides and builds every typed properties object from the
 * result, in one fixed sequence. Shared puts a one-entry cache in front of this: it compares the
 * file's path, write time, size and overrides with those of the last build and constructs anew
 * only on a difference. The entry lives in the current loop's run state, so without a loop each
 * call builds its own object. Parsing errors pass through both ways to the caller.
 */
#include "src/builder/stoeps/stoep_decoration_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/adsanalytics/cross_promotion/cross_promo_properties.h"
#include "src/liveops/leaderboards/leaderboards_properties.h"

#include "src/backend/welcome_scene/welcome_scene_social_buttons_properties.h"
#include "src/buildings/building_warehouse/building_warehouse_properties.h"
#include "src/buildings/crane_offers/crane_offer_properties.h"
#include "src/buildings/cranes/cranes_properties.h"
#include "src/buildings/dependencies/building_feature_flags_properties.h"

#include "src/buildings/accessories/building_accessories_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game/notifications/come_back_notification_properties.h"
#include "src/citylife/roads/roads_manager_properties.h"
#include "src/citylife/walker_balloons/walker_balloon_properties.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/citylife/weather/weather_manager.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/economy/newsletter/newsletter_properties.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/session_restarter/session_restarter_properties.h"
#include "src/core/splash_screen/splash_screen_trigger_properties.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/economy/daily_progress/daily_progress_properties.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker_properties.h"
#include "src/economy/hud_video_button/hud_video_button_properties.h"
#include "src/economy/building_packs/building_pack_properties.h"
#include "src/economy/one_time_offer/one_time_offer_properties.h"
#include "src/economy/pre_order_reward/pre_order_reward_properties.h"
#include "src/economy/shop/building_preview_badge_properties.h"
#include "src/economy/shop/currency_iap_properties.h"
#include "src/economy/key_deals/key_deals_properties.h"
#include "src/economy/starter_pack/starter_pack_properties.h"
#include "src/economy/starting_currencies/starting_currencies_properties.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/grid/expansions/expansion_cost_properties.h"
#include "src/grid/island/island_properties.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_local_properties.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/liveops/triggers/advent_calendar_event_trigger.h"
#include "src/quests/city_advisor/city_advisor_properties.h"
#include "src/quests/city_situations/city_situations_properties.h"
#include "src/quests/gameplay_features/gameplay_features_properties.h"
#include "src/quests/model/quest_properties.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/popups/shop_popup/iap_frames_properties.h"
#include "src/services/performance_monitor/performance_monitor_properties.h"
#include "src/services/deep_linking/deep_link_reward_properties.h"
#include "src/services/rating_requester/rating_requester_properties.h"
#include "src/services/native_sharing/native_sharing_button_properties.h"
// Photo mode.
#include "src/services/native_sharing/photo_mode_properties.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/tutorials/model/tutorial_properties.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_properties.h"
#include "src/core/ads/ad_properties.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/loop.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using Overrides = std::vector<std::pair<std::string, PropertyOverride>>;

// Flattens the overrides into a list that can be stored and compared. A null provider and one
// without overrides both give an empty list, so they count as the same balance.
Overrides OverridesOf(const PropertyOverrideProviders* providers) {
  Overrides overrides;
  if (providers == nullptr) return overrides;
  for (const auto& [key, entry] : providers->GetAllPropertyOverrides()) overrides.emplace_back(key, entry);
  return overrides;
}

// The last balance data built in this run, with what it was built from. One entry: games of a run
// mostly follow each other with the same overrides, and a change of them seldom goes back.
struct SharedBalance {
  std::filesystem::path file;
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  // Compared as a whole, including the order: the same overrides listed in another order would
  // count as a change and cause a rebuild.
  Overrides overrides;
  // Null until the first build, which is how a fresh entry is told from a filled one.
  std::shared_ptr<const Properties> properties;
};

}  // namespace

// Reads the file's stamp, looks for a match in the loop's entry, and otherwise builds and replaces
// the entry. The caller shares ownership, so its object stays valid even after a later call has
// put another one in the entry.
std::shared_ptr<const Properties> Properties::Shared(const PropertyOverrideProviders* providers) {
  engine::Loop* loop = engine::Loop::Current();
  const std::optional<std::filesystem::path> file = engine::Resources::FullPath(BalanceFile);
  // One code per query, because a successful filesystem call clears the code it is given. With a
  // single code, a failed time query followed by a working size query would look like success.
  std::error_code timeError;
  std::error_code sizeError;
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  if (file) {
    // The stamp is taken before the file is parsed. If the file is written in between, the entry
    // keeps the older stamp, and the next call sees a difference and builds again.
    written = std::filesystem::last_write_time(*file, timeError);
    size = std::filesystem::file_size(*file, sizeError);
  }
  // Without a loop there is nowhere to keep an entry, and without a stamp nothing to compare. The
  // constructor then does its own loading, so a missing file is reported by its exception and not
  // here.
  if (loop == nullptr || !file || timeError || sizeError) return std::make_shared<const Properties>(providers);

  SharedBalance& shared = loop->RunState<SharedBalance>();
  Overrides overrides = OverridesOf(providers);
  // All parts must agree. A file of 5000 bytes replaced by another of 5000 bytes passes the size
  // test but fails on its write time; an unchanged file with one override more fails on the last
  // comparison. The null test comes first because a fresh entry holds only default values.
  if (shared.properties != nullptr && shared.file == *file && shared.written == written && shared.size == size &&
      shared.overrides == overrides) {
    return shared.properties;
  }
  // Built into a local first: if the constructor throws, the entry still holds the previous
  // balance with its matching stamp.
  auto properties = std::make_shared<const Properties>(providers);
  // Replaces all fields together, so that stamp and object never describe different builds. The
  // old object is freed here unless a game still holds it. The overrides can be moved because the
  // comparison above was their last use.
  shared = SharedBalance{.file = *file,
                         .written = written,
                         .size = size,
                         .overrides = std::move(overrides),
                         .properties = properties};
  return properties;
}

// Either builds every member or throws. When a section fails, the members built so far are
// destroyed and no half-filled Properties ever exists, which is why the accessors need no null
// checks.
Properties::Properties(const PropertyOverrideProviders* providers) {
  LoadedProperties loaded = PropertiesFileParser::LoadProperties(BalanceFile, providers);
  _propertiesSource = std::move(loaded.source);
  // Has to be in its member before the first typed object is built, as they read from its texts
  // for as long as they live.
  _root = std::move(loaded.root);
  const IPropertyDictionaryRoot& root = *_root;

  // The order is the balance's contract: a file missing several sections fails on the earliest.
  _multiplierProperties = std::make_unique<isle::MultiplierProperties>(root);
  _buildingXpSourcesProperties = std::make_unique<isle::BuildingXpSourcesProperties>(root);
  // Needs the two objects built just above, and is itself passed to many of the later ones. Moving
  // it further down would make those dereference a null pointer.
  _buildingPropertiesList =
      std::make_unique<isle::BuildingPropertiesList>(root, *_buildingXpSourcesProperties, *_multiplierProperties);
  _buildingAccessoriesProperties =
      std::make_unique<isle::BuildingAccessoriesProperties>(root, _buildingPropertiesList->GetAllIBuildingProperties());
  // Takes the building list as a pointer, unlike the others, which take a reference. It is already
  // set at this point, so the pointer is not null.
  _xpLevelsProperties =
      std::make_unique<isle::XPLevelsProperties>(root, *_multiplierProperties, _buildingPropertiesList.get());
  _currencyConversionsProperties = std::make_unique<isle::CurrencyConversionsProperties>(root);
  _dailyProgressManagerProperties = std::make_unique<isle::DailyProgressManagerProperties>(root);
  _questsManagerProperties = std::make_unique<isle::QuestsManagerProperties>(root);
  _treasureChestManagerProperties = std::make_unique<isle::TreasureChestManagerProperties>(root);
  // One of the objects built with the multipliers, like the balloon spawner, the expansion costs
  // and the gold cost buckets. They only require _multiplierProperties to be set earlier.
  _wheelOfFortuneProperties = std::make_unique<isle::WheelOfFortuneProperties>(root, *_multiplierProperties);
  _craneOfferManagerProperties = std::make_unique<isle::CraneOfferManagerProperties>(root);
  _walkerBalloonSpawnerProperties =
      std::make_unique<isle::WalkerBalloonSpawnerProperties>(root, _multiplierProperties.get());
  _islandPropertiesList = std::make_unique<isle::IslandPropertiesList>(root);
  // Kept in a local because AdsProperties, which will own it, is built only later. Building it
  // here keeps its section's place in the order of failures.
  auto adMob = std::make_unique<const isle::AdMobManagerProperties>(root);
  _buildingWarehouseProperties = std::make_unique<isle::BuildingWarehouseProperties>(root);
  _expansionCostProperties = std::make_unique<isle::ExpansionCostProperties>(root, *_multiplierProperties);
  _featureFlagProperties = std::make_unique<isle::FeatureFlagProperties>(root);
  _buildingFeatureFlagsProperties = std::make_unique<isle::BuildingFeatureFlagsProperties>(root);
  // Waits in a local for AdsProperties, like adMob above.
  auto interstitialAds = std::make_unique<const isle::InterstitialAdsProperties>(root);
  _keyDealsProperties = std::make_unique<isle::KeyDealsProperties>(root);
  _newsletterProperties = std::make_unique<isle::NewsletterProperties>(root);
  _oneTimeOfferBuildingProperties = std::make_unique<isle::OneTimeOfferBuildingProperties>(root);
  _oneTimeOfferTreasureChestProperties = std::make_unique<isle::OneTimeOfferTreasureChestProperties>(root);
  // Takes ownership of both locals, which are null afterwards. Any later use has to go through
  // _adsProperties.
  _adsProperties = std::make_unique<isle::AdsProperties>(root, std::move(adMob), std::move(interstitialAds));
  _multiCurrencyIAPSaleEventTriggerProperties = std::make_unique<isle::MultiCurrencyIAPSaleEventTriggerProperties>(root);
  _startingCurrenciesProperties = std::make_unique<isle::StartingCurrenciesProperties>(root);
  _performanceMonitorProperties = std::make_unique<isle::PerformanceMonitorProperties>(root);
  _iapFramesProperties = std::make_unique<isle::IapFramesProperties>(root);
  _crossPromoProperties = std::make_unique<isle::CrossPromoProperties>(root);
  _currenciesTraderProperties = std::make_unique<isle::CurrenciesTraderProperties>(root);
  _buildingPreviewBadgeProperties = std::make_unique<isle::BuildingPreviewBadgeProperties>(root);
  _ratingRequesterProperties = std::make_unique<isle::RatingRequesterProperties>(root);
  _hudVideoButtonProperties = std::make_unique<isle::HUDVideoButtonProperties>(root);
  _dailyFirstAppOpenTrackerProperties = std::make_unique<isle::DailyFirstAppOpenTrackerProperties>(root);
  _photoModeProperties = std::make_unique<isle::PhotoModeProperties>(root);
  _comeBackNotificationProperties =
      std::make_unique<isle::ComeBackNotificationProperties>(root, *_buildingPropertiesList);
  _splashScreenTriggerProperties = std::make_unique<isle::SplashScreenTriggerProperties>(root);
  // CreateAll returns the whole vector by value and it is moved to the heap, since the header only
  // knows the element type by name.
  _allDeepLinkingRewardProperties = std::make_unique<std::vector<DeepLinkRewardProperties>>(
      DeepLinkRewardProperties::CreateAll(root, *_buildingPropertiesList));
  _walkerPropertiesList = std::make_unique<isle::WalkerPropertiesList>(root, *_buildingPropertiesList);
  _nativeSharingButtonProperties = std::make_unique<isle::NativeSharingButtonProperties>(root);
  _sessionRestarterProperties = std::make_unique<isle::SessionRestarterProperties>(root);
  _welcomeSceneSocialButtonsProperties = std::make_unique<isle::WelcomeSceneSocialButtonsProperties>(root);
  _goldCostBucketsProperties = std::make_unique<isle::GoldCostBucketsProperties>(root, *_multiplierProperties);
  _adventCalendarEventTriggerProperties = std::make_unique<isle::AdventCalendarEventTriggerProperties>(root);
  // Unlike the trigger's properties above, these also need the building list.
  _adventCalendarEventLocalProperties =
      std::make_unique<isle::AdventCalendarEventLocalProperties>(root, *_buildingPropertiesList);
  // Cash and gold purchases share one type and differ only in the factory that reads them.
  // Swapping the two calls would compile and exchange the contents of both members.
  _cashIapsProperties = std::make_unique<CurrencyIapsProperties>(CurrencyIapsProperties::CreateCashIaps(root));
  _goldIapsProperties = std::make_unique<CurrencyIapsProperties>(CurrencyIapsProperties::CreateGoldIaps(root));
  _starterPackProperties =
      std::make_unique<std::vector<isle::StarterPackProperties>>(isle::StarterPackProperties::ReadAll(root));
  _citySituationsProperties = std::make_unique<isle::CitySituationsProperties>(root);
  _buildingPackManagerProperties = std::make_unique<isle::BuildingPackManagerProperties>(root);
  // Depends on the building list, as do the pre-order reward below and the walkers above.
  _tutorialManagerProperties = std::make_unique<isle::TutorialManagerProperties>(root, *_buildingPropertiesList);
  _cranesProperties = std::make_unique<isle::CranesProperties>(root);
  _preOrderRewardProperties = std::make_unique<isle::PreOrderRewardProperties>(root, *_buildingPropertiesList);
  _roadsManagerProperties = std::make_unique<isle::RoadsManagerProperties>(root);
  _weatherManagerProperties = std::make_unique<isle::WeatherManagerProperties>(root);
  _stoepDecorationPropertiesList = std::make_unique<isle::StoepDecorationPropertiesList>(root);
  _cityAdvisorProperties = std::make_unique<isle::CityAdvisorProperties>(root);
  _leaderboardsProperties = std::make_unique<isle::LeaderboardsProperties>(root);
  _gameplayFeaturesProperties = std::make_unique<isle::GameplayFeaturesProperties>(root);
}

// Defined here because destroying the unique_ptr members needs the complete types, which only this
// file's includes provide. A defaulted destructor in the header would not compile for its users.
Properties::~Properties() = default;

}  // namespace isle
