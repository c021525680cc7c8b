/*
 * Holds a finished profit and decides how much of it each collection pays out. One kind pays
 * everything at once, the other pays a fixed amount per tap, one currency at a time. Both save
 * their progress with a type tag, from which the factory picks the class to rebuild, so a profit
 * that is partly or wholly collected stays so after loading.
 */
#include "src/buildings/profit/profit_collect_behaviour.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

// A missing branch reads as no currencies rather than as an error.
Currencies ReadCurrencies(const StorageDictionary& storage, std::string_view key) {
  std::optional<StorageDictionary> child = storage.TryGetStorageDict(key);
  return child ? Currencies(*child) : Currencies();
}

}  // namespace

ProfitCollectBehaviour::ProfitCollectBehaviour(Currencies profit, isle::CurrenciesEarnedReason reason)
    : _profit(std::move(profit)), _currenciesEarnedReason(reason) {}

ProfitCollectBehaviour::ProfitCollectBehaviour(const StorageDictionary& storage)
    : _profit(ReadCurrencies(storage, TotalProfitKey)),
      _currenciesEarnedReason(storage.GetEnum(CurrencyEarnedReasonKey, isle::CurrenciesEarnedReason::Unknown)) {}

StorageDictionary ProfitCollectBehaviour::Serialize() const {
  StorageDictionary storage;
  // The type comes from the concrete class, and FromStorage depends on this tag to choose the
  // constructor.
  storage.SetEnum(ProfitCollectBehaviourTypeKey, ProfitCollectBehaviourType());
  storage.Set(TotalProfitKey, _profit.Serialize());
  storage.SetEnum(CurrencyEarnedReasonKey, _currenciesEarnedReason);
  return storage;
}

FullProfitCollectBehaviour::FullProfitCollectBehaviour(Currencies profit, isle::CurrenciesEarnedReason reason,
                                                       bool maxed)
    : ProfitCollectBehaviour(std::move(profit), reason), _maxed(maxed) {}

FullProfitCollectBehaviour::FullProfitCollectBehaviour(const StorageDictionary& storage)
    : ProfitCollectBehaviour(storage),
      _isCollected(storage.Get<bool>(IsCollectedKey, false)),
      _maxed(storage.Get<bool>(MaxedKey, false)) {}

// Pays once: later calls return nothing. Profit() itself is not reduced, so the saved flag is what
// keeps a reloaded profit from paying again.
Currencies FullProfitCollectBehaviour::Collect() {
  if (_isCollected) return {};
  _isCollected = true;
  return Profit();
}

StorageDictionary FullProfitCollectBehaviour::Serialize() const {
  StorageDictionary storage = ProfitCollectBehaviour::Serialize();
  storage.Set(IsCollectedKey, _isCollected);
  storage.Set(MaxedKey, _maxed);
  return storage;
}

// The amount per tap is the sum over all currencies divided by the steps, rounded down: 12 coins
// in 4 steps give 3 per tap. The whole profit starts out as the remainder.
MultiTapProfitCollectBehaviour::MultiTapProfitCollectBehaviour(Currencies profit, isle::CurrenciesEarnedReason reason,
                                                               std::int32_t maximumCollectSteps)
    : ProfitCollectBehaviour(std::move(profit), reason), _collectAmount(1), _remainingProfit(Profit()) {
  std::int64_t sum = 0;
  for (size_t i = 0; i < Profit().KeyCount(); ++i) {
    const std::int64_t value = Profit().GetCurrencyAt(i).Value();
    // Saturate instead of overflowing on absurd amounts.
    if (value > 0) sum = value > std::numeric_limits<std::int64_t>::max() - sum ? std::numeric_limits<std::int64_t>::max() : sum + value;
  }
  // At least one step, which also rules out a division by zero.
  const std::int64_t steps = std::max<std::int32_t>(maximumCollectSteps, 1);
  const std::int64_t amount = sum / steps;
  // At least 1, so that a small profit still moves: 3 coins in 5 steps would give 0, and taps
  // would never empty it.
  _collectAmount = static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 1, std::numeric_limits<std::int32_t>::max()));
}

// The amount is raised to 1 here too, since a saved 0 would pay nothing on each tap. Without a
// saved remainder nothing is left to collect; it is not refilled from the total.
MultiTapProfitCollectBehaviour::MultiTapProfitCollectBehaviour(const StorageDictionary& storage)
    : ProfitCollectBehaviour(storage),
      _collectAmount(std::max<std::int32_t>(storage.Get<std::int32_t>(CollectAmountKey, 1), 1)),
      _remainingProfit(ReadCurrencies(storage, RemainingProfitKey)) {}

// With 5 coins left and 3 per tap, the first call pays 3, the second 2, and a third returns
// nothing and fires no event. A tap never mixes currencies: a short last payment isn't topped up
// from the next one.
Currencies MultiTapProfitCollectBehaviour::Collect() {
  const Currency first = _remainingProfit.FindCurrency([](const Currency& c) { return c.Value() >= 1; });
  if (first.Value() < 1) return {};
  const std::int64_t paid = std::min<std::int64_t>(first.Value(), _collectAmount);
  Currencies payment;
  payment.SetValue(first.Name(), paid);
  _remainingProfit.SetValue(first.Name(), first.Value() - paid);
  // Drops the currency that has just reached zero, so an emptied remainder holds no entries of
  // zero.
  _remainingProfit = _remainingProfit.WithoutEmpty();
  // Fires after the remainder is reduced but before the caller has the payment, so listeners
  // already see the new remainder.
  CollectedEvent.Fire();
  return payment;
}

StorageDictionary MultiTapProfitCollectBehaviour::Serialize() const {
  StorageDictionary storage = ProfitCollectBehaviour::Serialize();
  storage.Set(RemainingProfitKey, _remainingProfit.Serialize());
  storage.Set(CollectAmountKey, _collectAmount);
  return storage;
}

// The caller owns the result and must expect null, which is the answer when the tag is missing or
// names no known kind.
std::unique_ptr<ProfitCollectBehaviour> ProfitCollectBehaviourFactory::FromStorage(const StorageDictionary& storage) {
  using Type = ProfitCollectBehaviour::BehaviourType;
  switch (storage.GetEnum(ProfitCollectBehaviour::ProfitCollectBehaviourTypeKey, Type::Unknown)) {
    case Type::MultiTap:
      return std::make_unique<MultiTapProfitCollectBehaviour>(storage);
    case Type::Full:
      return std::make_unique<FullProfitCollectBehaviour>(storage);
    default:
      return nullptr;
  }
}

}  // namespace isle
