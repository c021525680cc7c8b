// The balance sections of advertising: the limits of each ad manager, the interstitials' rules,
// and the ad network's switches, cache sizes and ad unit ids. Every key is required.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class VideoAdsProperties {
 public:
  static constexpr std::string_view VideoAds1PropertiesBaseKey = "videoAds1";
  static constexpr std::string_view VideoAds2PropertiesBaseKey = "videoAds2";
  static constexpr std::string_view VideoAds3PropertiesBaseKey = "videoAds3";
  static constexpr std::string_view AppOpenAdsPropertiesBaseKey = "appOpenAds";

  VideoAdsProperties(const IPropertyDictionaryRoot& root, std::string_view baseKey);
  VideoAdsProperties(std::int32_t unlockSeconds, double timeoutSeconds, std::int32_t timespanDurationHours,
                     std::int32_t maxVideosPerTimespan)
      : UnlockSeconds(unlockSeconds),
        TimeoutSeconds(timeoutSeconds),
        TimespanDurationHours(timespanDurationHours),
        MaxVideosPerTimespan(maxVideosPerTimespan) {}
  virtual ~VideoAdsProperties() = default;

  std::int32_t UnlockSeconds = 0;
  double TimeoutSeconds = 0;
  std::int32_t TimespanDurationHours = 0;
  // Zero turns this kind of ad off.
  std::int32_t MaxVideosPerTimespan = 0;
};

class RewardedInterstitialAdsProperties final : public VideoAdsProperties {
 public:
  static constexpr std::string_view RewardedInterstitialPropertiesBaseKey = "rewardedInterstitialAds";
  static constexpr std::string_view RewardedInterstitialLevelUpPropertiesBaseKey = "rewardedInterstitialLevelUpAds";

  RewardedInterstitialAdsProperties(const IPropertyDictionaryRoot& root, std::string_view baseKey);
  RewardedInterstitialAdsProperties(VideoAdsProperties limits, std::int32_t countdownSeconds)
      : VideoAdsProperties(limits), CountdownSeconds(countdownSeconds) {}

  // How long the offer counts down before it starts the ad by itself.
  std::int32_t CountdownSeconds = 0;
};

class InterstitialAdsProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "interstitialAds";

  explicit InterstitialAdsProperties(const IPropertyDictionaryRoot& root);
  InterstitialAdsProperties() = default;

  std::int32_t IngameIntervalSeconds = 0;
  std::int32_t IngameMinutesPlayed = 0;
  // Read with the others; the first in-game interstitial waits IngameIntervalSeconds instead.
  std::int32_t SecondsToFirst = 0;
  std::int32_t LevelAmount = 0;
  std::int32_t LevelMinutesPlayed = 0;
  std::int32_t MaxPerSession = 0;
  std::int32_t CooldownAfterIapSeconds = 0;
};

class AdMobAdsBaseProperties {
 public:
  static constexpr std::string_view EnabledKey = "enabled";
  static constexpr std::string_view CacheSizeKey = "cacheSize";

  explicit AdMobAdsBaseProperties(const IPropertyDictionary& section);
  AdMobAdsBaseProperties(bool enabled, std::int32_t cacheSize) : Enabled(enabled), CacheSize(cacheSize) {}
  virtual ~AdMobAdsBaseProperties() = default;

  PersistentProperty<bool> Enabled;
  std::int32_t CacheSize = 0;
  // Makes providers load the network's published test unit instead of the configured one.
  bool UseTestAdId = false;
};

// The rewarded kinds and app-open ads: one ad unit per store.
class AdMobVideoAdsBaseProperties : public AdMobAdsBaseProperties {
 public:
  static constexpr std::string_view PlayStoreAdIdKey = "playstoreAdId";
  static constexpr std::string_view iOSAdIdKey = "iosAdId";

  AdMobVideoAdsBaseProperties(const IPropertyDictionary& section, std::string testAdId);
  AdMobVideoAdsBaseProperties(bool enabled, std::int32_t cacheSize, std::string playStoreAdId)
      : AdMobAdsBaseProperties(enabled, cacheSize), PlayStoreAdId(std::move(playStoreAdId)) {}

  std::string GetAdId() const { return UseTestAdId ? TestAdId : PlayStoreAdId; }

  std::string PlayStoreAdId;
  std::string iOSAdId;
  std::string TestAdId;
};

class AdMobVideoAdsProperties final : public AdMobVideoAdsBaseProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "admobVideos";
  explicit AdMobVideoAdsProperties(const IPropertyDictionaryRoot& root);
  using AdMobVideoAdsBaseProperties::AdMobVideoAdsBaseProperties;
};

class AdMobRewardedInterstitialAdsProperties final : public AdMobVideoAdsBaseProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "admobRewardedInterstitial";
  explicit AdMobRewardedInterstitialAdsProperties(const IPropertyDictionaryRoot& root);
  using AdMobVideoAdsBaseProperties::AdMobVideoAdsBaseProperties;
};

class AdMobAppOpenAdsProperties final : public AdMobVideoAdsBaseProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "admobAppOpenAds";
  explicit AdMobAppOpenAdsProperties(const IPropertyDictionaryRoot& root);
  using AdMobVideoAdsBaseProperties::AdMobVideoAdsBaseProperties;
};

// Separate ad units for paying and other players.
class AdMobInterstitialAdsProperties final : public AdMobAdsBaseProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "admobInterstitials";
  static constexpr std::string_view PlaystorePayerAdIdKey = "playstorePayerAdId";
  static constexpr std::string_view PlaystoreNonPayerAdIdKey = "playstoreNonPayerAdId";
  static constexpr std::string_view iOSPayerAdIdKey = "iosPayerAdId";
  static constexpr std::string_view iOSNonPayerAdIdKey = "iosNonPayerAdId";

  explicit AdMobInterstitialAdsProperties(const IPropertyDictionaryRoot& root);
  explicit AdMobInterstitialAdsProperties(const IPropertyDictionary& section);
  AdMobInterstitialAdsProperties(bool enabled, std::int32_t cacheSize, std::string payerAdId, std::string nonPayerAdId)
      : AdMobAdsBaseProperties(enabled, cacheSize),
        PlaystorePayerAdId(std::move(payerAdId)),
        PlaystoreNonPayerAdId(std::move(nonPayerAdId)) {}

  const std::string& GetAdId(bool isPayer) const { return isPayer ? PlaystorePayerAdId : PlaystoreNonPayerAdId; }

  std::string PlaystorePayerAdId;
  std::string PlaystoreNonPayerAdId;
  std::string iOSPayerAdId;
  std::string iOSNonPayerAdId;
};

class AdMobManagerProperties {
 public:
  explicit AdMobManagerProperties(const IPropertyDictionaryRoot& root);

  AdMobVideoAdsProperties VideoAdsProperties;
  AdMobRewardedInterstitialAdsProperties RewardedInterstitialAdsProperties;
  AdMobAppOpenAdsProperties AppOpenAdsProperties;
  AdMobInterstitialAdsProperties InterstitialAdsProperties;
};

// The balance sections of advertising, built in this order when the balance data is loaded.
struct AdsProperties {
  explicit AdsProperties(const IPropertyDictionaryRoot& root);
  // With the ad network's and the interstitials' sections read earlier, in the balance's order.
  AdsProperties(const IPropertyDictionaryRoot& root, std::unique_ptr<const AdMobManagerProperties> adMob,
                std::unique_ptr<const InterstitialAdsProperties> interstitialAds);

 private:
  // Their properties keep events, so they cannot move: they are held where they were built.
  std::unique_ptr<const InterstitialAdsProperties> _interstitialAds;
  std::unique_ptr<const AdMobManagerProperties> _adMob;

 public:
  VideoAdsProperties VideoAds1;
  VideoAdsProperties VideoAds2;
  VideoAdsProperties VideoAds3;
  RewardedInterstitialAdsProperties RewardedInterstitial;
  RewardedInterstitialAdsProperties RewardedInterstitialLevelUp;
  VideoAdsProperties AppOpenAds;
  const InterstitialAdsProperties& InterstitialAds;
  const AdMobManagerProperties& AdMob;
};

}  // namespace isle
