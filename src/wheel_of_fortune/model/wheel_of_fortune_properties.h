// The wheel of fortune's balance data: its two prices, cool-downs, unlock level, the reward sets
// ("streaks") it refills from and how each currency's rewards grow with the player's level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;
class MultiplierProperties;

struct WheelOfFortuneStreakProperties {
  std::vector<Currency> Rewards;
};

struct WheelOfFortuneCurrencyProperties {
  std::string Currency;
  engine::Decimal ScaleMultiplier = engine::Decimal::Zero;
  std::int64_t Cap = 0;  // 0: no cap
  std::int64_t Offset = 0;
  engine::Decimal Power = engine::Decimal::Zero;
};

class WheelOfFortuneProperties {
 public:
  static constexpr std::string_view DictionaryKey = "wheelOfFortune";
  static constexpr std::string_view StreakType = "wheelOfFortuneStreak";
  static constexpr std::string_view CurrencySettingsType = "wheelOfFortuneCurrency";

  // Throws PropertiesException for a missing or malformed key, and when there is no streak or a streak
  // has no reward (a wheel without partitions cannot be spun).
  WheelOfFortuneProperties(const IPropertyDictionaryRoot& root, const MultiplierProperties& multipliers);

  struct Values {
    Currency NormalPrice = Currency::Invalid;
    Currency PremiumPrice = Currency::Invalid;
    bool UseExponential = false;
    bool UseLogarithmic = false;
    double DoubleRewardCooldownSeconds = 0;
    engine::Decimal DoubleRewardMultiplier = engine::Decimal(2);
    double ExtraSpinCooldownSeconds = 0;
    double FreeSpinCooldownSeconds = 0;
    std::int32_t UnlockLevel = 0;
    std::vector<WheelOfFortuneStreakProperties> Streaks;
    std::vector<WheelOfFortuneCurrencyProperties> Currencies;
  };
  // For tests; the same checks as the balance data.
  explicit WheelOfFortuneProperties(Values values);

  const Currency& NormalPrice() const { return _values.NormalPrice; }
  const Currency& PremiumPrice() const { return _values.PremiumPrice; }
  bool UseExponential() const { return _values.UseExponential; }
  bool UseLogarithmic() const { return _values.UseLogarithmic; }
  double DoubleRewardCooldownSeconds() const { return _values.DoubleRewardCooldownSeconds; }
  const engine::Decimal& DoubleRewardMultiplier() const { return _values.DoubleRewardMultiplier; }
  double ExtraSpinCooldownSeconds() const { return _values.ExtraSpinCooldownSeconds; }
  double FreeSpinCooldownSeconds() const { return _values.FreeSpinCooldownSeconds; }
  std::int32_t UnlockLevel() const { return _values.UnlockLevel; }
  const std::vector<WheelOfFortuneStreakProperties>& Streaks() const { return _values.Streaks; }
  // None when the balance data gives that currency no settings.
  const WheelOfFortuneCurrencyProperties* GetCurrencyData(std::string_view currency) const;

 private:
  void Check(const std::string& where) const;

  Values _values;
};

}  // namespace isle
