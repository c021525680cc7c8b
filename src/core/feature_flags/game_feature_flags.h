// Which of the game's features this build carries. The heads-up display lays out a button for every
// feature and hides those whose feature is switched off here, so a feature lands by switching it on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace isle {

enum class GameFeature : std::int32_t {
  DailyQuests = 0,
  OngoingQuests = 1,
  WorldMap = 2,
  Warehouse = 3,
  WheelOfFortune = 4,
  Leaderboard = 5,
  PhotoMode = 6,
  StarterPack = 7,
  CraneOffer = 8,
  KeyDeals = 9,
  CatchingCrooks = 10,
  BuildingPackSale = 11,
  BuildingMicroPackSale = 12,
  MagnifyingGlass = 13,
  Upgrades = 14,
};

class GameFeatureFlags {
 public:
  static constexpr std::array<GameFeature, 15> AllFeatures{
      GameFeature::DailyQuests,    GameFeature::OngoingQuests,   GameFeature::WorldMap,
      GameFeature::Warehouse,      GameFeature::WheelOfFortune,  GameFeature::Leaderboard,
      GameFeature::PhotoMode,      GameFeature::StarterPack,     GameFeature::CraneOffer,
      GameFeature::KeyDeals,       GameFeature::CatchingCrooks,  GameFeature::BuildingPackSale,
      GameFeature::BuildingMicroPackSale, GameFeature::MagnifyingGlass, GameFeature::Upgrades};

  // The features whose model and screens this build has.
  static GameFeatureFlags Built();
  // Every feature on, or every feature off.
  static GameFeatureFlags All(bool enabled);

  bool IsEnabled(GameFeature feature) const;
  GameFeatureFlags& SetEnabled(GameFeature feature, bool enabled);

  static std::string_view Name(GameFeature feature);

 private:
  std::uint32_t _enabled = 0;
};

}  // namespace isle
