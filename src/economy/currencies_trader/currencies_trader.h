// The currencies trader: a character at a building on the island who offers one exchange at a time.
// It unlocks with the level and its building's land, makes a new offer from what the wallet holds
// each time the last one was bought or ran out and a random wait has passed, and is saved under its
// own branch. Its pricing (which offers exist and what they cost) lives in currencies_trader_pricing.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies_trader/currencies_trader_offer.h"
#include "src/economy/currencies_trader/currencies_trader_offer_generator.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class Balance;
class CurrenciesTraderProperties;
class PopupManager;
class RoutineRunner;
class XPLevel;
class XPLevelRequirement;

class CurrenciesTrader : public IStorable {
 public:
  enum class UnlockStateType : std::int32_t { LevelLocked = 0, ExpansionLocked = 1, Unlocked = 2 };

  static constexpr std::string_view CurrentOfferKey = "CurrentOffer";
  static constexpr std::string_view RefreshTimeKey = "RefreshTime";
  static constexpr std::string_view PreviousOfferEndTimeKey = "PreviousOfferEndTime";
  static constexpr std::string_view HasVisitedTraderKey = "HasVisitedTrader";
  static constexpr std::string_view WasCurrenciesTraderEnabledKey = "WasCurrenciesTraderEnabled";

  // Draws a whole number from minInclusive up to maxExclusive (equal bounds give minInclusive).
  using RandomRange = std::function<std::int32_t(std::int32_t minInclusive, std::int32_t maxExclusive)>;

  // Everything handed in outlives the trader. enabledFlag is the feature flag of the balance data;
  // random defaults to the engine's shared generator.
  CurrenciesTrader(StorageDictionary storage, const CurrenciesTraderProperties& properties, PopupManager& popupManager,
                   Balance& balance, XPLevel& xpLevel, RoutineRunner& routineRunner,
                   const PersistentProperty<bool>& enabledFlag, const AntiCheatDateTime& clock,
                   RandomRange random = {});
  ~CurrenciesTrader() override;
  CurrenciesTrader(const CurrenciesTrader&) = delete;
  CurrenciesTrader& operator=(const CurrenciesTrader&) = delete;

  // The trader's building was pressed.
  void ShowOffer();
  // The land under the trader's building is open.
  void SetExpansionUnlocked();
  void SetHasVisitedTrader() { _hasVisitedTrader = true; }
  StorageDictionary Serialize() const override;
  // Stops the refresh routine and lets go of the level and the offer.
  void Release();

  const CurrenciesTraderProperties& Properties() const { return _properties; }
  const XPLevelRequirement& LevelRequirement() const { return *_levelRequirement; }
  UnlockStateType UnlockState() const { return _unlockState; }
  // None while the trader waits for its next offer.
  const std::shared_ptr<CurrenciesTraderOffer>& CurrentOffer() const { return _currentOffer; }
  bool CanAffordOffer() const;
  engine::DateTime RefreshTime() const { return _refreshTime; }
  engine::DateTime PreviousOfferEndTime() const { return _previousOfferEndTime; }
  bool HasVisitedTrader() const { return _hasVisitedTrader; }
  bool IsCurrenciesTraderEnabled() const { return _hasCurrencyTraderEverBeenEnabled || _enabledFlag.Value; }
  void SetIsCurrenciesTraderEnabled(bool enabled) { _hasCurrencyTraderEverBeenEnabled = enabled; }
  bool RequiresAttention() const { return _requiresAttention; }

  // Pricing: the candidate offers for the wallet as it is now, at a level.
  static std::int64_t RoundCurrencyAmount(const engine::Decimal& amount);
  engine::Decimal ClampCurrencyAmount(std::string_view currency, const engine::Decimal& amount,
                                      std::int32_t level) const;
  engine::Decimal ConvertFromCurrencyAmountToToCurrencyAmount(std::string_view fromCurrency,
                                                              const engine::Decimal& amount,
                                                              std::string_view toCurrency, std::int32_t level) const;
  CurrenciesTraderOfferCurrencies CalculateOffer(const Currencies& price, std::string_view toCurrency,
                                                 std::int32_t level) const;
  std::vector<CurrenciesTraderOfferCurrencies> GenerateOffers(std::string_view priceCurrency, std::int64_t priceAmount,
                                                              std::int32_t level) const;
  std::vector<CurrenciesTraderOfferCurrencies> CollectAvailableOffers(std::int32_t level) const;

  engine::Event<UnlockStateType> UnlockStateChangedEvent;
  // The new offer, or null.
  engine::Event<const std::shared_ptr<CurrenciesTraderOffer>&> CurrentOfferChangedEvent;
  engine::Event<bool> AttentionRequiredChangedEvent;

 private:
  UnlockStateType DetermineUnlockState() const;
  void UpdateUnlockState();
  void OnUnlocked();
  void SetCurrentOffer(std::shared_ptr<CurrenciesTraderOffer> offer);
  void ClearCurrentOffer();
  void UpdateRefreshTime();
  void OnOfferViewed();
  void OnOfferPurchased();
  void StartRefreshRoutine();
  void StopRefreshRoutine();
  engine::Routine RefreshRoutine();
  void RefreshCurrentOffer();

  StorageDictionary _storage;
  PopupManager& _popupManager;
  Balance& _balance;
  XPLevel& _xpLevel;
  RoutineRunner& _routineRunner;
  const PersistentProperty<bool>& _enabledFlag;
  const AntiCheatDateTime& _clock;
  const CurrenciesTraderProperties& _properties;
  RandomRange _random;
  CurrenciesTraderExcessCurrenciesOfferGenerator _excessGenerator;
  CurrenciesTraderMissingCurrenciesOfferGenerator _missingGenerator;
  std::array<const CurrenciesTraderOfferGenerator*, 2> _offerGenerators;
  std::optional<engine::Routine> _refreshRoutine;
  bool _hasCurrencyTraderEverBeenEnabled = false;
  bool _isBuildingOnUnlockedExpansion = false;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  UnlockStateType _unlockState = UnlockStateType::LevelLocked;
  std::shared_ptr<CurrenciesTraderOffer> _currentOffer;
  engine::DateTime _refreshTime;
  engine::DateTime _previousOfferEndTime;
  bool _hasVisitedTrader = false;
  bool _requiresAttention = false;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _offerViewedHandle = 0;
  engine::EventHandle _offerPurchasedHandle = 0;
  bool _released = false;
};

}  // namespace isle
