// A profit waiting on its building, and how a tap hands it out: all at once, or a share per tap.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

// Keeps an amount of currencies with the reason it is earned under, and pays it out through
// Collect for as long as CanCollect says yes. The base holds the original amount; the two final
// classes add their own record of what was paid, a flag for the single payment and a remainder for
// the tapped one. The owner asks CanCollect, calls Collect, then asks again to learn whether the
// profit is used up.
class ProfitCollectBehaviour : public IStorable {
 public:
  // A saved entry is told apart by this number, so a value in use must keep its meaning.
  enum class BehaviourType : std::int32_t { Unknown = -1, Full = 0, MultiTap = 1 };

  static constexpr std::string_view ProfitCollectBehaviourTypeKey = "ProfitCollectBehaviourType";
  static constexpr std::string_view TotalProfitKey = "TotalProfit";
  static constexpr std::string_view CurrencyEarnedReasonKey = "CurrencyEarnedReason";

  // The amount at the start, not what is left; the handler tests this one when currencies become
  // unavailable.
  const Currencies& Profit() const { return _profit; }
  // The return type needs its isle:: because the method's own name hides the enum inside the
  // class.
  isle::CurrenciesEarnedReason CurrenciesEarnedReason() const { return _currenciesEarnedReason; }

  StorageDictionary Serialize() const override;
  virtual bool CanCollect() const = 0;
  virtual BehaviourType ProfitCollectBehaviourType() const = 0;
  // Returned by value, so the handler can multiply the experience in it without changing the
  // profit.
  virtual Currencies Collect() = 0;

 protected:
  ProfitCollectBehaviour(Currencies profit, isle::CurrenciesEarnedReason reason);
  explicit ProfitCollectBehaviour(const StorageDictionary& storage);

 private:
  Currencies _profit;
  isle::CurrenciesEarnedReason _currenciesEarnedReason;
};

class FullProfitCollectBehaviour final : public ProfitCollectBehaviour {
 public:
  static constexpr std::string_view IsCollectedKey = "IsCollected";
  static constexpr std::string_view MaxedKey = "Maxed";

  FullProfitCollectBehaviour(Currencies profit, isle::CurrenciesEarnedReason reason, bool maxed);
  explicit FullProfitCollectBehaviour(const StorageDictionary& storage);

  bool Maxed() const { return _maxed; }
  bool CanCollect() const override { return !_isCollected; }
  BehaviourType ProfitCollectBehaviourType() const override { return BehaviourType::Full; }
  Currencies Collect() override;
  StorageDictionary Serialize() const override;

 private:
  bool _isCollected = false;
  // Has no default, unlike the flag above, so each constructor must set it.
  bool _maxed;
};

class MultiTapProfitCollectBehaviour final : public ProfitCollectBehaviour {
 public:
  static constexpr std::string_view RemainingProfitKey = "RemainingProfit";
  static constexpr std::string_view CollectAmountKey = "CollectAmount";

  MultiTapProfitCollectBehaviour(Currencies profit, isle::CurrenciesEarnedReason reason,
                                 std::int32_t maximumCollectSteps);
  // A saved collect amount below 1 would never pay the profit out, so it reads as 1.
  explicit MultiTapProfitCollectBehaviour(const StorageDictionary& storage);

  const Currencies& RemainingProfit() const { return _remainingProfit; }
  std::int32_t CollectAmount() const { return _collectAmount; }
  bool CanCollect() const override { return !_remainingProfit.IsEmpty(); }
  BehaviourType ProfitCollectBehaviourType() const override { return BehaviourType::MultiTap; }
  Currencies Collect() override;
  StorageDictionary Serialize() const override;

  engine::Event<> CollectedEvent;

 private:
  // Paid per tap: 95 in 10 steps gives 9, so ten taps pay 9 and an eleventh pays the last 5.
  std::int32_t _collectAmount;
  Currencies _remainingProfit;
};

namespace ProfitCollectBehaviourFactory {
// None for a type this build does not know.
std::unique_ptr<ProfitCollectBehaviour> FromStorage(const StorageDictionary& storage);
}  // namespace ProfitCollectBehaviourFactory

}  // namespace isle
