/*
 * Turns the advertising sections of the balance data into property objects, each filled completely
 * in its constructor. A constructor asks the root for its section by base key and copies the
 * numbers and ad unit ids out by name. The ad network's classes share a base that reads the switch
 * and the cache size, and derived classes add their ids. AdsProperties ties it together: it owns
 * the ad network's and the interstitials' sections on the heap, holds the limits of the other ad
 * kinds by value, and exposes the owned two as references.
 */
#include "src/core/ads/ad_properties.h"

#include <utility>

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"
#include "src/storage/properties/property_dictionary/property_dictionary_extensions.h"

namespace isle {

namespace {
// The ad network's test units, one per kind of ad.
constexpr std::string_view kTestVideoAdId = "test/rewarded";
// Copied into TestAdId when the section is built. GetAdId returns it only while UseTestAdId is
// set.
constexpr std::string_view kTestRewardedInterstitialAdId = "test/rewarded_interstitial";
constexpr std::string_view kTestAppOpenAdId = "test/app_open";
}  // namespace

// The key selects the section, so one class serves several ad kinds: "videoAds1" and "appOpenAds"
// are read by the same four lines. Units stay as in the data: hours for the timespan, seconds for
// the rest, with the timeout alone keeping fractions.
VideoAdsProperties::VideoAdsProperties(const IPropertyDictionaryRoot& root, std::string_view baseKey) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(baseKey);
  UnlockSeconds = section.GetProperty<std::int32_t>("unlockSeconds");
  TimeoutSeconds = section.GetProperty<double>("timeoutSeconds");
  TimespanDurationHours = section.GetProperty<std::int32_t>("timespanDurationHours");
  MaxVideosPerTimespan = section.GetProperty<std::int32_t>("maxVideosPerTimespan");
}

// The base constructor reads the four shared limits, then the same section is looked up again for
// the countdown, because the base keeps no reference to it.
RewardedInterstitialAdsProperties::RewardedInterstitialAdsProperties(const IPropertyDictionaryRoot& root,
                                                                     std::string_view baseKey)
    : VideoAdsProperties(root, baseKey),
      CountdownSeconds(root.GetPropertyDictionary(baseKey).GetProperty<std::int32_t>("countdownSeconds")) {}

// All seven values are whole numbers and are stored unconverted, so code that compares an interval
// with played time must mind that some are seconds and others minutes.
InterstitialAdsProperties::InterstitialAdsProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(PropertiesBaseKey);
  IngameIntervalSeconds = section.GetProperty<std::int32_t>("ingameIntervalSeconds");
  IngameMinutesPlayed = section.GetProperty<std::int32_t>("ingameMinutesPlayed");
  SecondsToFirst = section.GetProperty<std::int32_t>("secondsToFirst");
  LevelAmount = section.GetProperty<std::int32_t>("levelAmount");
  LevelMinutesPlayed = section.GetProperty<std::int32_t>("levelMinutesPlayed");
  MaxPerSession = section.GetProperty<std::int32_t>("maxPerSession");
  CooldownAfterIapSeconds = section.GetProperty<std::int32_t>("cooldownAfterIapSeconds");
}

// Enabled is built through the persistent property helper, while CacheSize is a plain copy taken
// once here.
AdMobAdsBaseProperties::AdMobAdsBaseProperties(const IPropertyDictionary& section)
    : Enabled(PropertyDictionaryExtensions::GetPersistentProperty<bool>(section, EnabledKey)),
      CacheSize(section.GetProperty<std::int32_t>(CacheSizeKey)) {}

// The ids of both stores are read whatever the platform, so a section needs both keys. The test id
// comes from the derived class, not from the balance data.
AdMobVideoAdsBaseProperties::AdMobVideoAdsBaseProperties(const IPropertyDictionary& section, std::string testAdId)
    : AdMobAdsBaseProperties(section),
      PlayStoreAdId(section.GetProperty<std::string>(PlayStoreAdIdKey)),
      iOSAdId(section.GetProperty<std::string>(iOSAdIdKey)),
      TestAdId(std::move(testAdId)) {}

AdMobVideoAdsProperties::AdMobVideoAdsProperties(const IPropertyDictionaryRoot& root)
    : AdMobVideoAdsBaseProperties(root.GetPropertyDictionary(PropertiesBaseKey), std::string(kTestVideoAdId)) {}

AdMobRewardedInterstitialAdsProperties::AdMobRewardedInterstitialAdsProperties(const IPropertyDictionaryRoot& root)
    : AdMobVideoAdsBaseProperties(root.GetPropertyDictionary(PropertiesBaseKey),
                                  std::string(kTestRewardedInterstitialAdId)) {}

AdMobAppOpenAdsProperties::AdMobAppOpenAdsProperties(const IPropertyDictionaryRoot& root)
    : AdMobVideoAdsBaseProperties(root.GetPropertyDictionary(PropertiesBaseKey), std::string(kTestAppOpenAdId)) {}

AdMobInterstitialAdsProperties::AdMobInterstitialAdsProperties(const IPropertyDictionaryRoot& root)
    : AdMobInterstitialAdsProperties(root.GetPropertyDictionary(PropertiesBaseKey)) {}

// Does the reading for the root constructor above, which delegates here so that the section is
// looked up once for all its values.
AdMobInterstitialAdsProperties::AdMobInterstitialAdsProperties(const IPropertyDictionary& section)
    : AdMobAdsBaseProperties(section),
      PlaystorePayerAdId(section.GetProperty<std::string>(PlaystorePayerAdIdKey)),
      PlaystoreNonPayerAdId(section.GetProperty<std::string>(PlaystoreNonPayerAdIdKey)),
      iOSPayerAdId(section.GetProperty<std::string>(iOSPayerAdIdKey)),
      iOSNonPayerAdId(section.GetProperty<std::string>(iOSNonPayerAdIdKey)) {}

// The names here are members, not the classes of the same name: VideoAdsProperties(root) builds an
// AdMobVideoAdsProperties from "admobVideos".
AdMobManagerProperties::AdMobManagerProperties(const IPropertyDictionaryRoot& root)
    : VideoAdsProperties(root),
      RewardedInterstitialAdsProperties(root),
      AppOpenAdsProperties(root),
      InterstitialAdsProperties(root) {}

AdsProperties::AdsProperties(const IPropertyDictionaryRoot& root)
    : AdsProperties(root, std::make_unique<const AdMobManagerProperties>(root),
                    std::make_unique<const InterstitialAdsProperties>(root)) {}

// Both pointers must be non-null, as they are dereferenced below. Members are initialised in the
// order the class declares them, not the order of this list, so the two owners have to stay
// declared ahead of the references bound to what they hold.
AdsProperties::AdsProperties(const IPropertyDictionaryRoot& root, std::unique_ptr<const AdMobManagerProperties> adMob,
                             std::unique_ptr<const InterstitialAdsProperties> interstitialAds)
    : _interstitialAds(std::move(interstitialAds)),
      _adMob(std::move(adMob)),
      VideoAds1(root, VideoAdsProperties::VideoAds1PropertiesBaseKey),
      VideoAds2(root, VideoAdsProperties::VideoAds2PropertiesBaseKey),
      VideoAds3(root, VideoAdsProperties::VideoAds3PropertiesBaseKey),
      RewardedInterstitial(root, RewardedInterstitialAdsProperties::RewardedInterstitialPropertiesBaseKey),
      RewardedInterstitialLevelUp(root, RewardedInterstitialAdsProperties::RewardedInterstitialLevelUpPropertiesBaseKey),
      AppOpenAds(root, VideoAdsProperties::AppOpenAdsPropertiesBaseKey),
      InterstitialAds(*_interstitialAds),
      AdMob(*_adMob) {}

}  // namespace isle
