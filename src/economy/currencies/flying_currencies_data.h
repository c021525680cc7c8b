// What the heads-up display's flying-currency animation needs to know about a change of balance.
#pragma once

#include <algorithm>

#include "engine/base/decimal.h"

namespace engine {
class Transform;
}

namespace isle {

struct FlyingCurrenciesData {
  static constexpr int kMaxFlyingCurrencies = 30;

  // The object the currencies fly from; none flies them from the screen's default place.
  const engine::Transform* EarnSource = nullptr;
  int AmountOfFlyingCurrencies = 1;
  engine::Decimal Multiplier = engine::Decimal::One;

  FlyingCurrenciesData() = default;
  FlyingCurrenciesData(const engine::Transform* earnSource, int amountOfFlyingCurrencies, engine::Decimal multiplier)
      : EarnSource(earnSource),
        AmountOfFlyingCurrencies(std::clamp(amountOfFlyingCurrencies, 0, kMaxFlyingCurrencies)),
        Multiplier(multiplier) {}

  // One currency flies.
  static FlyingCurrenciesData Default() { return FlyingCurrenciesData(nullptr, 1, engine::Decimal::One); }
  // Nothing flies.
  static FlyingCurrenciesData None() { return FlyingCurrenciesData(nullptr, 0, engine::Decimal::One); }
};

}  // namespace isle
