/*
 * Loads the wheel's balance data once and then serves it read-only. Prices, cool-downs and
 * per-currency settings come from one section, while streaks are gathered by type from the whole
 * property root. Both constructors end in the same check, so an object that exists has at least
 * one streak and no streak without rewards.
 */
#include "src/wheel_of_fortune/model/wheel_of_fortune_properties.h"

#include <utility>

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

WheelOfFortuneProperties::WheelOfFortuneProperties(Values values) : _values(std::move(values)) { Check("values"); }

WheelOfFortuneProperties::WheelOfFortuneProperties(const IPropertyDictionaryRoot& root,
                                                   const MultiplierProperties& multipliers) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(DictionaryKey);
  _values.NormalPrice = section.GetProperty<Currency>("normalPrice");
  _values.PremiumPrice = section.GetProperty<Currency>("premiumPrice");
  _values.UseExponential = section.GetProperty<bool>("useExponentialFunction");
  _values.UseLogarithmic = section.GetProperty<bool>("useLogarithmicFunction");
  _values.DoubleRewardCooldownSeconds = section.GetProperty<double>("doubleRewardCooldownSeconds");
  _values.DoubleRewardMultiplier = section.GetProperty<engine::Decimal>("doubleRewardMultiplier");
  _values.ExtraSpinCooldownSeconds = section.GetProperty<double>("extraSpinCooldownSeconds");
  _values.FreeSpinCooldownSeconds = section.GetProperty<double>("freeSpinCooldownSeconds");
  _values.UnlockLevel = section.GetProperty<std::int32_t>("unlockLevel");
  _values.Streaks = root.GetPropertyDictionariesWithType(StreakType, [&](const IPropertyDictionary& streak) {
    std::vector<Currency> rewards;
    try {
      rewards = streak.GetPropertyList<Currency>("rewards");
    } catch (const std::exception&) {
      // Wraps the parse error so that the message tells which streak is broken; the original
      // exception travels along as the cause.
      throw PropertiesException("Failed to parse property key '" + streak.GetFullKey("rewards") + "'",
                                std::current_exception());
    }
    // Experience follows the balance data's experience multiplier, as every other experience reward.
    for (Currency& reward : rewards) {
      // Applied at load, so every later wheel starts from the multiplied amount: with a multiplier
      // of 1.5, XP 10 becomes 15 while Gold 1 stays 1.
      if (reward.ToCurrencyType() == isle::CurrencyType::XP) reward = multipliers.MultiplyProperty(reward, MultiplierType::XP);
    }
    // Check would refuse this too, but only here is the streak's own key at hand for the message.
    if (rewards.empty()) throw PropertiesException("Wheel of fortune streak '" + streak.GetFullKey("rewards") + "' is empty");
    return WheelOfFortuneStreakProperties{std::move(rewards)};
  });
  _values.Currencies =
      section.GetAllNestedPropertyDictionariesWithType(CurrencySettingsType, [](const IPropertyDictionary& currency) {
        WheelOfFortuneCurrencyProperties settings;
        settings.Currency = currency.BaseKey();
        // The four numbers are optional and read as zero when absent, so an entry may set only an
        // offset, for instance.
        settings.ScaleMultiplier = currency.GetOptionalProperty<engine::Decimal>("scale", engine::Decimal::Zero);
        settings.Cap = currency.GetOptionalProperty<std::int64_t>("cap", 0);
        settings.Offset = currency.GetOptionalProperty<std::int64_t>("offset", 0);
        settings.Power = currency.GetOptionalProperty<engine::Decimal>("power", engine::Decimal::Zero);
        return settings;
      });
  // An empty streak has already thrown above, so this can only find that there are no streaks at
  // all. The key merely labels the message.
  Check(section.GetFullKey("streaks"));
}

void WheelOfFortuneProperties::Check(const std::string& where) const {
  if (_values.Streaks.empty()) throw PropertiesException("Wheel of fortune '" + where + "': no streak of rewards");
  for (const WheelOfFortuneStreakProperties& streak : _values.Streaks) {
    if (streak.Rewards.empty()) throw PropertiesException("Wheel of fortune '" + where + "': a streak without rewards");
  }
}

// Matches the exact name, and the first entry wins if a name occurs twice. The pointer reaches
// into _values, so it must not outlive this object.
const WheelOfFortuneCurrencyProperties* WheelOfFortuneProperties::GetCurrencyData(std::string_view currency) const {
  for (const WheelOfFortuneCurrencyProperties& settings : _values.Currencies) {
    if (settings.Currency == currency) return &settings;
  }
  return nullptr;
}

}  // namespace isle
