/*
 * Turns a building step into a crane check followed by a wallet payment, with the outcome reported
 * through callbacks that may run later. Instant purchases and upgrades skip the cranes and go
 * straight to the wallet. The callbacks handed to the wallet and the crane manager are wrapped in
 * Guarded, so they fall silent once the payments are cancelled or freed. One wanted test is shared
 * by the crane answer and the wallet.
 */
#include "src/buildings/building/building_payments.h"

#include <utility>
#include <vector>

#include "src/buildings/cranes/i_crane_manager.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

namespace {

// An invalid currency or an amount of zero counts as nothing to pay, so no entry is made for it.
bool IsPaid(const Currency& currency) { return currency.IsValid() && currency.Value() > 0; }

}  // namespace

BuildingPayments::BuildingPayments(const BuildingDependencies& dependencies, const BuildingProperties& properties)
    : _dependencies(dependencies), _properties(properties) {}

// Joins the caller's condition to the life of these payments; an empty condition counts as yes.
// The guard comes first, so the caller's function is not run once the payments are cancelled or
// gone.
BuildingPayments::StillWanted BuildingPayments::Wanted(StillWanted stillWanted) const {
  return [guard = Guard(), stillWanted = std::move(stillWanted)] {
    return guard && (!stillWanted || stillWanted());
  };
}

void BuildingPayments::PayForPurchase(const Currency& price, bool instant, CurrenciesSpentReason reason,
                                      StillWanted stillWanted, std::function<void(bool paid, CraneType craneType)> answer) {
  Balance* balance = _dependencies.Balance();
  if (balance == nullptr || _cancelled) {
    answer(false, CraneType::Hired);
    return;
  }
  const StillWanted wanted = Wanted(std::move(stillWanted));
  if (instant) {
    balance->SpendCurrencies(
        price, reason, Guarded([answer](bool success) { answer(success, CraneType::Hired); }), 0, wanted);
    return;
  }
  const std::int32_t cranes = _properties.ConstructionCranes();
  _dependencies.CraneManager().CheckCraneAvailable(
      Guarded([this, balance, price, reason, wanted, answer, cranes](const Currency& hireCost) {
        // The crane offer may have stayed open for a while, so the wish is tested again before any
        // money is asked for. A purchase has to answer false here, where an upgrade just ends.
        if (!wanted()) {
          answer(false, CraneType::Hired);
          return;
        }
        // Price and hire are separate entries, each under its own reason, but go to the wallet in
        // one call. A price of 500 with a hire of 20 gives two entries; a price of 0 with free
        // cranes gives none.
        std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend;
        if (IsPaid(price)) toSpend.emplace_back(Currencies{price}, reason);
        if (IsPaid(hireCost)) toSpend.emplace_back(Currencies{hireCost}, CurrenciesSpentReason::CraneHire);
        // Settled before the wallet is asked and carried in the callback, so a payment completed
        // later still reports the crane type that belongs to this hire cost.
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(
            cranes, hireCost, _dependencies.CraneManager().HasTemporaryCraneAvailable());
        const auto onPaid = Guarded([answer, craneType](bool success) { answer(success, craneType); });
        // With nothing to pay the wallet is left out and the purchase succeeds at once.
        if (toSpend.empty()) {
          onPaid(true);
        } else {
          balance->SpendMultipleCurrencies(toSpend, onPaid, _properties.GoldCostAtMax(), wanted);
        }
      }),
      Guarded([answer] { answer(false, CraneType::Hired); }), cranes);
}

// Unlike a purchase, an upgrade that fails is silent: a missing wallet, a declined hire or a
// refused payment ends without a call to paid.
void BuildingPayments::PayForUpgrade(const Currency& cost, bool instant, StillWanted stillWanted,
                                     std::function<void(CraneType craneType)> paid) {
  Balance* balance = _dependencies.Balance();
  if (balance == nullptr || _cancelled) return;
  const StillWanted wanted = Wanted(std::move(stillWanted));
  if (instant) {
    balance->SpendCurrencies(
        cost, CurrenciesSpentReason::BuildingUpgradeInstant,
        Guarded([wanted, paid](bool success) {
          if (success && wanted()) paid(CraneType::Hired);
        }),
        0, wanted);
    return;
  }
  const std::int32_t cranes = _properties.TimedUpgradeCranes();
  _dependencies.CraneManager().CheckCraneAvailable(
      Guarded([this, balance, cost, cranes, wanted, paid](const Currency& hireCost) {
        if (!wanted()) return;
        // The cost is entered without the IsPaid test, so the list is never empty and the wallet
        // is asked even for a cost of zero.
        std::vector<std::pair<Currencies, CurrenciesSpentReason>> toSpend{
            {Currencies{cost}, CurrenciesSpentReason::BuildingUpgrade}};
        if (IsPaid(hireCost)) toSpend.emplace_back(Currencies{hireCost}, CurrenciesSpentReason::CraneHire);
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(
            cranes, hireCost, _dependencies.CraneManager().HasTemporaryCraneAvailable());
        balance->SpendMultipleCurrencies(
            toSpend,
            Guarded([wanted, paid, craneType](bool success) {
              if (success && wanted()) paid(craneType);
            }),
            _properties.GoldCostAtMax(), wanted);
      }),
      {}, cranes);
}

void BuildingPayments::PayForDemolition(std::int32_t requiredCranes, StillWanted stillWanted,
                                        std::function<void(CraneType craneType)> paid) {
  if (_cancelled) return;
  const StillWanted wanted = Wanted(std::move(stillWanted));
  _dependencies.CraneManager().CheckCraneAvailable(
      Guarded([this, wanted, paid](const Currency& hireCost) {
        if (!wanted()) return;
        const CraneType craneType = CraneEnumExtension::DetermineCraneType(
            _properties.DemolishCranes(), hireCost, _dependencies.CraneManager().HasTemporaryCraneAvailable());
        // Cranes that cost nothing need no wallet, so the balance is looked up only when there is
        // a hire to pay.
        if (!IsPaid(hireCost)) {
          paid(craneType);
          return;
        }
        Balance* balance = _dependencies.Balance();
        if (balance == nullptr) return;
        balance->SpendCurrencies(
            hireCost, CurrenciesSpentReason::CraneHire,
            Guarded([wanted, paid, craneType](bool success) {
              if (success && wanted()) paid(craneType);
            }),
            0, wanted);
      }),
      {}, requiredCranes);
}

}  // namespace isle
