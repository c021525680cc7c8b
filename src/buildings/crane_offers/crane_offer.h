// A time-limited crane offer: extra permanent cranes for a currency price (CraneOfferCurrency) or a
// discounted crane store product (CraneOfferIAP). It runs on the trusted UTC clock until its end
// date, and is saved so that a restart resumes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/base/time_span.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class Balance;
class CraneIAPManager;
class CraneManager;
class CraneOfferBaseProperties;
class CraneOfferCurrencyProperties;
class CraneOfferIAPProperties;
class GameStats;
class LumoStoreProduct;
class PopupManager;
class RoutineRunner;

class CraneOffer : public IStorable {
 public:
  static constexpr std::string_view EndDateTimeKey = "EndDateTime";
  static constexpr std::string_view HasStartedKey = "HasStarted";

  // Every service outlives the offer.
  struct Services {
    isle::RoutineRunner& Runner;
    isle::PopupManager& Popups;
    const AntiCheatDateTime& Clock;
  };

  ~CraneOffer() override;
  CraneOffer(const CraneOffer&) = delete;
  CraneOffer& operator=(const CraneOffer&) = delete;

  const CraneOfferBaseProperties& Properties() const { return _properties; }
  engine::DateTime EndDateTime() const { return _endDateTime; }
  // Negative after the end.
  engine::TimeSpan TimeRemaining() const;
  bool HasStarted() const { return _hasStarted; }
  bool RoutineRunning() const { return _offerRoutine.has_value(); }

  virtual std::int64_t Cranes() const = 0;
  virtual bool CanBeShown() const;
  // Reports that the player saw the offer.
  virtual void ViewOffer() = 0;

  void ShowOffer();
  void AwardOffer();
  void ExpireOffer();
  void StartRoutine();

  StorageDictionary Serialize() const override;

  engine::Event<> OfferStartedEvent;
  engine::Event<> OfferExpiredEvent;
  engine::Event<> OfferAwardedEvent;

 protected:
  // A new offer ends DurationSeconds from now; a saved one when its branch says.
  CraneOffer(const CraneOfferBaseProperties& properties, const Services& services);
  CraneOffer(StorageDictionary storage, const CraneOfferBaseProperties& properties, const Services& services);
  virtual void AwardOfferInternal() = 0;
  engine::DateTime UtcNow() const;

  // Ends with the offer: a purchase still waiting for its price is let go once the offer is over.
  engine::Lifetime _lifetime;

 private:
  engine::Routine OfferRoutine();

  StorageDictionary _storage;
  RoutineRunner& _routineRunner;
  PopupManager& _popupManager;
  const AntiCheatDateTime& _clock;
  bool _hasStarted = false;
  std::optional<engine::Routine> _offerRoutine;
  const CraneOfferBaseProperties& _properties;
  engine::DateTime _endDateTime;
};

class CraneOfferCurrency final : public CraneOffer {
 public:
  CraneOfferCurrency(const CraneOfferCurrencyProperties& properties, const Services& services, Balance& balance,
                     CraneManager& craneManager);
  CraneOfferCurrency(StorageDictionary storage, const CraneOfferCurrencyProperties& properties,
                     const Services& services, Balance& balance, CraneManager& craneManager);

  std::int64_t Cranes() const override;
  const Currency& Price() const;
  void ViewOffer() override;
  // Spends the price and, once paid, awards the offer; a refused payment leaves it running.
  void PurchaseOffer();

 protected:
  void AwardOfferInternal() override;

 private:
  const CraneOfferCurrencyProperties& _currencyProperties;
  Balance& _balance;
  CraneManager& _craneManager;
};

class CraneOfferIAP final : public CraneOffer {
 public:
  CraneOfferIAP(const CraneOfferIAPProperties& properties, const Services& services, GameStats& gameStats,
                const CraneIAPManager& craneIAPManager);
  CraneOfferIAP(StorageDictionary storage, const CraneOfferIAPProperties& properties, const Services& services,
                GameStats& gameStats, const CraneIAPManager& craneIAPManager);

  // Null while the store has no such product.
  LumoStoreProduct* Product() const;
  LumoStoreProduct* LowestValueProduct() const;
  std::int64_t Cranes() const override;
  bool CanBeShown() const override;
  void ViewOffer() override;

 protected:
  // The cranes arrive with the store product's contents.
  void AwardOfferInternal() override;

 private:
  const CraneOfferIAPProperties& _iapProperties;
  GameStats& _gameStats;
  const CraneIAPManager& _craneIAPManager;
  mutable LumoStoreProduct* _product = nullptr;
  mutable LumoStoreProduct* _lowestValueProduct = nullptr;
};

}  // namespace isle
