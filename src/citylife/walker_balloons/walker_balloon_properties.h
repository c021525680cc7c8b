// The walker balloons of the balance data: the kinds, the groups that limit how many of a kind are
// shown at once, and the spawn timing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/decimal.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Forward declarations are enough here, because the header uses these types only through
// references and pointers.
class IPropertyDictionary;
class IRandomProvider;
class IPropertyDictionaryRoot;
class MultiplierProperties;

// Names balloon kinds and balloon groups alike.
enum class WalkerBalloonType : std::int32_t {
  // The values are spelled out, so reordering the lines changes no kind's number. The view prints
  // that number when a kind has no picture.
  Upgrade = 0,
  Community = 1,
  Residential = 2,
  Unemployed = 3,
  Cash = 4,
  XP = 5,
  Advisor = 6,
  SilverKey = 7,
};

// These texts are more than labels: WalkerBalloonFactory files each kind's saved state under its
// name, so a renamed entry no longer finds the state saved under the old one.
template <>
struct EnumNames<WalkerBalloonType> {
  using E = WalkerBalloonType;
  static constexpr std::string_view kTypeName = "WalkerBalloonType";
  // The count is part of the type. A ninth entry does not compile until the 8 is raised, while a
  // dropped entry compiles and leaves a default one at the end.
  static constexpr std::array<EnumName<E>, 8> kValues{{{"Upgrade", E::Upgrade},
                                                       {"Community", E::Community},
                                                       {"Residential", E::Residential},
                                                       {"Unemployed", E::Unemployed},
                                                       {"Cash", E::Cash},
                                                       {"XP", E::XP},
                                                       {"Advisor", E::Advisor},
                                                       {"SilverKey", E::SilverKey}}};
};

// Settings of one kind, fixed once built. They are passed around as shared pointers to const, so
// the spawner's list, the factory's data and the live balloons can refer to one object without any
// of them changing it for the others.
class WalkerBalloonProperties {
 public:
  static constexpr std::string_view TypeKey = "walkerBalloon";

  explicit WalkerBalloonProperties(const IPropertyDictionary& dictionary);
  WalkerBalloonProperties(bool enabled, WalkerBalloonType balloonType, WalkerBalloonType groupType,
                          double showDurationSeconds, std::int32_t cooldownAfterClickMinutes,
                          std::int32_t cooldownAfterShowMinutes);
  // Makes the class polymorphic, so a holder of the base pointer can ask for a subclass with
  // dynamic_cast. Declaring it also removes the implicit move constructor: moving a base object
  // into a subclass copies its plain fields.
  virtual ~WalkerBalloonProperties() = default;

  // Read when a kind is picked, not when the factory is built: a disabled kind still has its data
  // and its saved state.
  bool Enabled() const { return _enabled; }
  WalkerBalloonType BalloonType() const { return _balloonType; }
  // The key by which the factory finds the limit. It may differ from the kind, so several kinds
  // can share one group.
  WalkerBalloonType GroupType() const { return _groupType; }
  // Negative: until tapped or its walker leaves.
  double ShowDurationSeconds() const { return _showDurationSeconds; }
  std::int32_t CooldownAfterClickMinutes() const { return _cooldownAfterClickMinutes; }
  // Measured in minutes played. With 30, a kind shown at minute 100 is still blocked at 129 and is
  // available again at 130.
  std::int32_t CooldownAfterShowMinutes() const { return _cooldownAfterShowMinutes; }

 private:
  bool _enabled;
  WalkerBalloonType _balloonType;
  WalkerBalloonType _groupType;
  double _showDurationSeconds;
  std::int32_t _cooldownAfterClickMinutes;
  std::int32_t _cooldownAfterShowMinutes;
};

// The kinds that pay an amount drawn from a range.
class AmountWalkerBalloonProperties : public WalkerBalloonProperties {
 public:
  explicit AmountWalkerBalloonProperties(const IPropertyDictionary& dictionary);
  AmountWalkerBalloonProperties(WalkerBalloonProperties base, std::int32_t minAmount, std::int32_t maxAmount)
      : WalkerBalloonProperties(std::move(base)), _minAmount(minAmount), _maxAmount(maxAmount) {}

  std::int32_t MinAmount() const { return _minAmount; }
  std::int32_t MaxAmount() const { return _maxAmount; }

 private:
  std::int32_t _minAmount;
  std::int32_t _maxAmount;
};

class SilverKeyBalloonProperties final : public AmountWalkerBalloonProperties {
 public:
  // A separate name, so the inherited TypeKey stays reachable beside it.
  static constexpr std::string_view BaseKey = "silverKeyBalloon";
  using AmountWalkerBalloonProperties::AmountWalkerBalloonProperties;
};

class XPWalkerBalloonProperties final : public AmountWalkerBalloonProperties {
 public:
  static constexpr std::string_view BaseKey = "xpBalloon";
  XPWalkerBalloonProperties(const IPropertyDictionary& dictionary, const MultiplierProperties* multiplierProperties)
      : AmountWalkerBalloonProperties(dictionary), _multiplierProperties(multiplierProperties) {}
  XPWalkerBalloonProperties(WalkerBalloonProperties base, std::int32_t minAmount, std::int32_t maxAmount,
                            const MultiplierProperties* multiplierProperties)
      : AmountWalkerBalloonProperties(std::move(base), minAmount, maxAmount),
        _multiplierProperties(multiplierProperties) {}

  // Takes the random source, whereas RewardForDraw takes the number already drawn and so needs no
  // randomness. With a draw of 10, an event multiplier of 1.26 and an experience multiplier of
  // 1.1, 12.6 becomes 13 and 14.3 becomes 15.
  std::int64_t GetRandomReward(std::int32_t level, const engine::Decimal& eventMultiplier,
                               IRandomProvider& random) const;
  // The experience for the draw: the event multiplier rounded to nearest, then the game's
  // experience multiplier rounded up.
  std::int64_t RewardForDraw(std::int64_t draw, const engine::Decimal& eventMultiplier) const;

 private:
  // Not owned. The multipliers must outlive these properties, which live as long as their last
  // shared pointer.
  const MultiplierProperties* _multiplierProperties;
};

// A kind whose group has no such entry gets no data in the factory and therefore cannot spawn.
class WalkerBalloonGroupProperties {
 public:
  static constexpr std::string_view TypeKey = "walkerBalloonGroup";
  explicit WalkerBalloonGroupProperties(const IPropertyDictionary& dictionary);
  WalkerBalloonGroupProperties(WalkerBalloonType groupType, std::int32_t maxSimultaneousVisible)
      : _groupType(groupType), _maxSimultaneousVisible(maxSimultaneousVisible) {}

  WalkerBalloonType GroupType() const { return _groupType; }
  // 0: no limit.
  std::int32_t MaxSimultaneousVisible() const { return _maxSimultaneousVisible; }

 private:
  WalkerBalloonType _groupType;
  std::int32_t _maxSimultaneousVisible;
};

class WalkerBalloonSpawnerProperties {
 public:
  static constexpr std::string_view SectionKey = "walkerBalloons";

  WalkerBalloonSpawnerProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties* multiplierProperties);
  WalkerBalloonSpawnerProperties(std::int32_t unlockLevel, std::int32_t maxBalloons, float minSpawnDelay,
                                 float maxSpawnDelay,
                                 std::vector<std::shared_ptr<const WalkerBalloonProperties>> balloons,
                                 std::vector<WalkerBalloonGroupProperties> groups);

  std::int32_t UnlockLevel() const { return _unlockLevel; }
  // Zero or less means no balloons from the default spawner, the opposite of a group's limit,
  // where 0 lifts the limit.
  std::int32_t MaxBalloons() const { return _maxBalloons; }
  // Seconds, used after a successful spawn. After a failed try the spawner waits its own fixed
  // delay instead.
  float MinSpawnDelay() const { return _minSpawnDelay; }
  float MaxSpawnDelay() const { return _maxSpawnDelay; }
  const std::vector<std::shared_ptr<const WalkerBalloonProperties>>& AllWalkerBalloonProperties() const {
    return _allWalkerBalloonProperties;
  }
  const std::vector<WalkerBalloonGroupProperties>& AllWalkerBalloonGroupProperties() const {
    return _allWalkerBalloonGroupProperties;
  }

 private:
  std::int32_t _unlockLevel;
  std::int32_t _maxBalloons;
  float _minSpawnDelay;
  float _maxSpawnDelay;
  // Pointers rather than values, since storing a subclass by value would cut off its amounts and
  // multipliers.
  std::vector<std::shared_ptr<const WalkerBalloonProperties>> _allWalkerBalloonProperties;
  std::vector<WalkerBalloonGroupProperties> _allWalkerBalloonGroupProperties;
};

}  // namespace isle
