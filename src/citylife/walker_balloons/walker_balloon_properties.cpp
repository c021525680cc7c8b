/*
 * Reads the walker balloon settings from property dictionaries and works out the experience
 * reward. The spawner's constructor opens one section and turns its nested dictionaries into
 * balloon and group records, with ReadBalloon() choosing the class of each balloon. Balloon
 * records are held as shared pointers to const, so balloons and their data can share one without
 * changing it. GetRandomReward() scales the configured amounts by level, draws, and hands the draw
 * to RewardForDraw() for the multipliers.
 */
#include "src/citylife/walker_balloons/walker_balloon_properties.h"

#include <algorithm>

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/korv_linq/i_random_provider.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// The duration is in seconds, and a negative one makes WalkerBalloon::Shown() start no timer. Both
// cooldowns are compared with minutes played.
WalkerBalloonProperties::WalkerBalloonProperties(const IPropertyDictionary& dictionary)
    : _enabled(dictionary.GetProperty<bool>("enabled")),
      _balloonType(dictionary.GetProperty<WalkerBalloonType>("balloonType")),
      _groupType(dictionary.GetProperty<WalkerBalloonType>("groupType")),
      _showDurationSeconds(dictionary.GetProperty<double>("showDuration")),
      _cooldownAfterClickMinutes(dictionary.GetProperty<std::int32_t>("cooldownAfterClickMinutes")),
      _cooldownAfterShowMinutes(dictionary.GetProperty<std::int32_t>("cooldownAfterShowMinutes")) {}

WalkerBalloonProperties::WalkerBalloonProperties(bool enabled, WalkerBalloonType balloonType,
                                                 WalkerBalloonType groupType, double showDurationSeconds,
                                                 std::int32_t cooldownAfterClickMinutes,
                                                 std::int32_t cooldownAfterShowMinutes)
    : _enabled(enabled),
      _balloonType(balloonType),
      _groupType(groupType),
      _showDurationSeconds(showDurationSeconds),
      _cooldownAfterClickMinutes(cooldownAfterClickMinutes),
      _cooldownAfterShowMinutes(cooldownAfterShowMinutes) {}

// Nothing here orders the two amounts, so code that draws between them must cope with a maximum
// below the minimum.
AmountWalkerBalloonProperties::AmountWalkerBalloonProperties(const IPropertyDictionary& dictionary)
    : WalkerBalloonProperties(dictionary),
      _minAmount(dictionary.GetProperty<std::int32_t>("minAmount")),
      _maxAmount(dictionary.GetProperty<std::int32_t>("maxAmount")) {}

std::int64_t XPWalkerBalloonProperties::GetRandomReward(std::int32_t level, const engine::Decimal& eventMultiplier,
                                                        IRandomProvider& random) const {
  // Grows with every ten levels and is at least 1: level 25 gives 2, so amounts of 10 and 20
  // become a draw from 20 to 39, the upper end being left out.
  const std::int64_t factor = std::max<std::int64_t>(1, level / 10);
  // The product is formed in 64 bits and then held to the 32-bit range, because Range takes 32-bit
  // bounds and a plain cast could wrap a large amount to a wrong one.
  const std::int64_t low = std::clamp<std::int64_t>(std::int64_t{MinAmount()} * factor, INT32_MIN, INT32_MAX);
  const std::int64_t high = std::clamp<std::int64_t>(std::int64_t{MaxAmount()} * factor, INT32_MIN, INT32_MAX);
  // Equal or reversed bounds make no draw and give the low one: a minimum and maximum of 5 with
  // factor 3 give 15.
  const std::int64_t draw = high > low ? random.Range(static_cast<std::int32_t>(low), static_cast<std::int32_t>(high)) : low;
  return RewardForDraw(draw, eventMultiplier);
}

// Holds the part of the reward without chance, so a given draw and the same multipliers give the
// same amount. The event multiplier is applied and rounded first: a draw of 30 at 1.5 becomes 45,
// and that whole number goes on to the XP multiplier. With no multiplier properties the 45 is
// final.
std::int64_t XPWalkerBalloonProperties::RewardForDraw(std::int64_t draw, const engine::Decimal& eventMultiplier) const {
  const std::int64_t multiplied = Currency::Multiply(draw, eventMultiplier, Currency::RoundingMethod::Nearest);
  return _multiplierProperties == nullptr ? multiplied
                                          : _multiplierProperties->MultiplyProperty(multiplied, MultiplierType::XP);
}

// A maximum of 0 means no limit, as WalkerBalloonGroupData::IsAvailable() reads it. A negative one
// would keep the group from ever being available, since the shown count is never below zero.
WalkerBalloonGroupProperties::WalkerBalloonGroupProperties(const IPropertyDictionary& dictionary)
    : _groupType(dictionary.GetProperty<WalkerBalloonType>("groupType")),
      _maxSimultaneousVisible(dictionary.GetProperty<std::int32_t>("maxSimultaneousVisible")) {}

namespace {

// The class chosen here matters later: the experience and silver key balloons cast their
// properties to the class with amounts and pay nothing if the cast fails. Any other base key gets
// the plain record, which holds no amounts.
std::shared_ptr<const WalkerBalloonProperties> ReadBalloon(const IPropertyDictionary& dictionary,
                                                           const MultiplierProperties* multiplierProperties) {
  if (dictionary.BaseKey() == SilverKeyBalloonProperties::BaseKey) {
    return std::make_shared<const SilverKeyBalloonProperties>(dictionary);
  }
  if (dictionary.BaseKey() == XPWalkerBalloonProperties::BaseKey) {
    return std::make_shared<const XPWalkerBalloonProperties>(dictionary, multiplierProperties);
  }
  return std::make_shared<const WalkerBalloonProperties>(dictionary);
}

}  // namespace

// Balloons and groups lie in the same section and are told apart by their type key.
WalkerBalloonSpawnerProperties::WalkerBalloonSpawnerProperties(const IPropertyDictionaryRoot& root,
                                                               const MultiplierProperties* multiplierProperties)
    : _unlockLevel(root.GetPropertyDictionary(SectionKey).GetProperty<std::int32_t>("unlockLevel")),
      _maxBalloons(root.GetPropertyDictionary(SectionKey).GetProperty<std::int32_t>("maxBalloons")),
      _minSpawnDelay(root.GetPropertyDictionary(SectionKey).GetProperty<float>("minSpawnDelay")),
      _maxSpawnDelay(root.GetPropertyDictionary(SectionKey).GetProperty<float>("maxSpawnDelay")),
      _allWalkerBalloonProperties(root.GetPropertyDictionary(SectionKey).GetAllNestedPropertyDictionariesWithType(
          WalkerBalloonProperties::TypeKey,
          [&](const IPropertyDictionary& dictionary) { return ReadBalloon(dictionary, multiplierProperties); })),
      _allWalkerBalloonGroupProperties(root.GetPropertyDictionary(SectionKey).GetAllNestedPropertyDictionariesWithType(
          WalkerBalloonGroupProperties::TypeKey,
          [](const IPropertyDictionary& dictionary) { return WalkerBalloonGroupProperties(dictionary); })) {}

// Takes ready values in place of a dictionary and stores them unchecked, so the caller must see to
// it that the delays are in order and that the groups match the balloons' group types.
WalkerBalloonSpawnerProperties::WalkerBalloonSpawnerProperties(
    std::int32_t unlockLevel, std::int32_t maxBalloons, float minSpawnDelay, float maxSpawnDelay,
    std::vector<std::shared_ptr<const WalkerBalloonProperties>> balloons,
    std::vector<WalkerBalloonGroupProperties> groups)
    : _unlockLevel(unlockLevel),
      _maxBalloons(maxBalloons),
      _minSpawnDelay(minSpawnDelay),
      _maxSpawnDelay(maxSpawnDelay),
      _allWalkerBalloonProperties(std::move(balloons)),
      _allWalkerBalloonGroupProperties(std::move(groups)) {}

}  // namespace isle
