// Which conversions exist for the islands of one game and how they may be sped up. The video
// speed-ups of a day are counted over every converting building, and the count starts again at
// UTC midnight and at every start of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "src/core/daily/daily_manager.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"

namespace isle {

class Balance;
class XPLevel;
class XPLevelRequirement;

class CurrencyConversionManager final : public DailyManager {
 public:
  using GoldSpeedUpType = isle::GoldSpeedUpType;

  // Every argument outlives the manager.
  CurrencyConversionManager(StorageDictionary storage, Balance& balance, XPLevel& xpLevel,
                            const CurrencyConversionsProperties& properties, RoutineRunner& routineRunner,
                            const AntiCheatDateTime& clock);
  ~CurrencyConversionManager() override;

  bool FeatureEnabled() const { return _properties.Enabled().Value; }
  const CurrencyConversionsProperties& Properties() const { return _properties; }
  XPLevelRequirement& LevelRequirement() const { return *_levelRequirement; }

  // The entries outlive their registration.
  void AddCurrencyConversions(const std::vector<const CurrencyConversionProperties*>& conversions);
  void RemoveCurrencyConversions(const std::vector<const CurrencyConversionProperties*>& conversions);
  // The registered entries whose both currencies the wallet has available now, in order.
  std::vector<const CurrencyConversionProperties*> GetAvailableConversions() const;

  bool CanSpeedUpConversionWithVideo() const;
  bool CanSpeedUpWithGold() const;
  void ConversionSpedUpWithVideo() { ++_conversionsSpedUpWithVideosToday; }
  std::int32_t ConversionsSpedUpWithVideosToday() const { return _conversionsSpedUpWithVideosToday; }

  void Release();

  engine::Event<> CurrencyConversionsChangedEvent;

 protected:
  void OnDayLapsed(engine::TimeSpan timeSinceEnd) override;

 private:
  Balance& _balance;
  const CurrencyConversionsProperties& _properties;
  std::vector<const CurrencyConversionProperties*> _registeredConversionProperties;
  std::int32_t _conversionsSpedUpWithVideosToday = 0;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
};

}  // namespace isle
