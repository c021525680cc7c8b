// What a building's steps cost, paid through the wallet and the cranes: a purchase (a new building
// or an unlock), an upgrade, and the crane a demolition hires. A payment the player completes late,
// through the not-enough-currency popup or the crane offer, is taken only while the building still
// wants it; once cancelled (the building ended) or gone, nothing more is paid and nothing answers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/lifetime.h"
#include "src/buildings/cranes/crane_type.h"
#include "src/economy/currencies/currencies_spent_reason.h"

namespace isle {

class BuildingDependencies;
class BuildingProperties;
class Currency;

class BuildingPayments {
 public:
  using StillWanted = std::function<bool()>;

  // dependencies and properties outlive the payments.
  BuildingPayments(const BuildingDependencies& dependencies, const BuildingProperties& properties);
  BuildingPayments(const BuildingPayments&) = delete;
  BuildingPayments& operator=(const BuildingPayments&) = delete;

  // The price, with the construction's cranes hired unless instant (hiring them is part of the
  // price). answer hears whether it was paid and with which crane; it hears false when the wallet
  // refused, the hire was declined, the building stopped wanting it or there is no wallet.
  void PayForPurchase(const Currency& price, bool instant, CurrenciesSpentReason reason, StillWanted stillWanted,
                      std::function<void(bool paid, CraneType craneType)> answer);
  // The upgrade's cost, with its cranes hired unless instant; paid runs only once it was paid.
  void PayForUpgrade(const Currency& cost, bool instant, StillWanted stillWanted,
                     std::function<void(CraneType craneType)> paid);
  // The hire of the demolition's cranes when requiredCranes are not free; paid runs once they are.
  void PayForDemolition(std::int32_t requiredCranes, StillWanted stillWanted, std::function<void(CraneType craneType)> paid);

  // Nothing asked for is paid any more, also when its answer comes later.
  void Cancel() {
    _cancelled = true;
    _lifetime.Cancel();
  }

 private:
  // Runs f only while these payments are neither cancelled nor gone.
  template <class F>
  auto Guarded(F f) const {
    return [guard = Guard(), f = std::move(f)](auto&&... args) {
      if (guard) f(std::forward<decltype(args)>(args)...);
    };
  }
  StillWanted Wanted(StillWanted stillWanted) const;
  engine::LifeGuard Guard() const { return _cancelled ? engine::LifeGuard() : _lifetime.guard(); }

  const BuildingDependencies& _dependencies;
  const BuildingProperties& _properties;
  bool _cancelled = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
