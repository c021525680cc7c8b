// The ad vocabulary shared by the ad managers, the provider pool and the ad network's providers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// The format of an ad.
enum class AdType : std::int32_t { Video = 0, Interstitial = 1, RewardedInterstitial = 2, AppOpen = 3 };

// Names a provider implementation in messages; some values name implementations this game never builds.
enum class AdProviderType : std::int32_t {
  AdMobInterstitial = 0,
  AdMobVideo = 1,
  Vungle = 2,
  AdMobRewardedInterstitial = 3,
  AdMobAppOpenAds = 4,
  EditorProvider = 5,
};

// The state of an ad network's initialisation.
enum class AdProviderState : std::int32_t { None = 0, Initializing = 1, Initialized = 2, Errored = 3 };

// The state of one provider's cached ads.
enum class AdState : std::int32_t { None = 0, Requesting = 1, Available = 2, Showing = 3 };

template <>
struct EnumNames<AdType> {
  using E = AdType;
  static constexpr std::string_view kTypeName = "AdType";
  static constexpr std::array<EnumName<E>, 4> kValues{{
      {"Video", E::Video},
      {"Interstitial", E::Interstitial},
      {"RewardedInterstitial", E::RewardedInterstitial},
      {"AppOpen", E::AppOpen},
  }};
};

template <>
struct EnumNames<AdProviderType> {
  using E = AdProviderType;
  static constexpr std::string_view kTypeName = "AdProviderType";
  static constexpr std::array<EnumName<E>, 6> kValues{{
      {"AdMobInterstitial", E::AdMobInterstitial},
      {"AdMobVideo", E::AdMobVideo},
      {"Vungle", E::Vungle},
      {"AdMobRewardedInterstitial", E::AdMobRewardedInterstitial},
      {"AdMobAppOpenAds", E::AdMobAppOpenAds},
      {"EditorProvider", E::EditorProvider},
  }};
};

template <>
struct EnumNames<AdState> {
  using E = AdState;
  static constexpr std::string_view kTypeName = "AdState";
  static constexpr std::array<EnumName<E>, 4> kValues{{
      {"None", E::None},
      {"Requesting", E::Requesting},
      {"Available", E::Available},
      {"Showing", E::Showing},
  }};
};

}  // namespace isle
