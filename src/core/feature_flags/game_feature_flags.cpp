/*
 * Keeps the set of enabled features as bits of one 32-bit number, with the enumeration value as
 * the bit position. A new set starts with all bits off; Built and All fill it through SetEnabled,
 * and IsEnabled tests a single bit. Copying a set copies the number, so changing one copy leaves
 * the others alone.
 */
#include "src/core/feature_flags/game_feature_flags.h"

namespace isle {

namespace {

// Values must stay within 0 to 31, or the shift is undefined. Upgrades, 14, gives 16384.
std::uint32_t Bit(GameFeature feature) { return 1u << static_cast<std::uint32_t>(feature); }

}  // namespace

// A feature not named here stays off, which at present is StarterPack alone.
GameFeatureFlags GameFeatureFlags::Built() {
  GameFeatureFlags flags;
  flags.SetEnabled(GameFeature::Warehouse, true)
      .SetEnabled(GameFeature::CraneOffer, true)
      .SetEnabled(GameFeature::MagnifyingGlass, true)
      .SetEnabled(GameFeature::Upgrades, true)
      .SetEnabled(GameFeature::DailyQuests, true)
      .SetEnabled(GameFeature::OngoingQuests, true)
      .SetEnabled(GameFeature::KeyDeals, true)
      .SetEnabled(GameFeature::WheelOfFortune, true)
      .SetEnabled(GameFeature::CatchingCrooks, true)
      .SetEnabled(GameFeature::BuildingPackSale, true)
      .SetEnabled(GameFeature::BuildingMicroPackSale, true)
      .SetEnabled(GameFeature::WorldMap, true)
      .SetEnabled(GameFeature::PhotoMode, true)
      .SetEnabled(GameFeature::Leaderboard, true);
  return flags;
}

GameFeatureFlags GameFeatureFlags::All(bool enabled) {
  GameFeatureFlags flags;
  // Goes through AllFeatures, so a new enumeration value is reached here when it is added to that
  // array too.
  for (GameFeature feature : AllFeatures) flags.SetEnabled(feature, enabled);
  return flags;
}

bool GameFeatureFlags::IsEnabled(GameFeature feature) const { return (_enabled & Bit(feature)) != 0; }

GameFeatureFlags& GameFeatureFlags::SetEnabled(GameFeature feature, bool enabled) {
  if (enabled) {
    _enabled |= Bit(feature);
  } else {
    // Clears this one bit and keeps the rest: with DailyQuests and WorldMap on the number is 5,
    // and switching WorldMap off gives 5 & ~4 = 1. Returning the set itself allows the chain in
    // Built.
    _enabled &= ~Bit(feature);
  }
  return *this;
}

// The names are literals, so the views stay valid for the whole program. A value outside the
// enumeration gives an empty name.
std::string_view GameFeatureFlags::Name(GameFeature feature) {
  switch (feature) {
    case GameFeature::DailyQuests: return "DailyQuests";
    case GameFeature::OngoingQuests: return "OngoingQuests";
    case GameFeature::WorldMap: return "WorldMap";
    case GameFeature::Warehouse: return "Warehouse";
    case GameFeature::WheelOfFortune: return "WheelOfFortune";
    case GameFeature::Leaderboard: return "Leaderboard";
    case GameFeature::PhotoMode: return "PhotoMode";
    case GameFeature::StarterPack: return "StarterPack";
    case GameFeature::CraneOffer: return "CraneOffer";
    case GameFeature::KeyDeals: return "KeyDeals";
    case GameFeature::CatchingCrooks: return "CatchingCrooks";
    case GameFeature::BuildingPackSale: return "BuildingPackSale";
    case GameFeature::BuildingMicroPackSale: return "BuildingMicroPackSale";
    case GameFeature::MagnifyingGlass: return "MagnifyingGlass";
    case GameFeature::Upgrades: return "Upgrades";
  }
  return "";
}

}  // namespace isle
