// One deal of the trader: a price, what it buys, and until when it stands. It remembers whether the
// player has seen it and whether it was bought, so that a saved offer is bought at most once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/economy/currencies/currencies.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace engine {
class Transform;
}

namespace isle {

class AntiCheatDateTime;
class Balance;

// Held in a std::shared_ptr, so that the trader may drop it from inside its own events.
class CurrenciesTraderOffer : public IStorable, public std::enable_shared_from_this<CurrenciesTraderOffer> {
 public:
  static constexpr std::string_view FromCurrencyKey = "FromCurrency";
  static constexpr std::string_view ToCurrencyKey = "ToCurrency";
  // The saved key keeps its historical spelling.
  static constexpr std::string_view CouldAffordOfferImmediatelyKey = "CouldAffordOfferImmedietly";
  static constexpr std::string_view DidViewOfferKey = "DidViewOffer";
  static constexpr std::string_view HasPurchasedOfferKey = "HasPurchasedOffer";
  static constexpr std::string_view EndTimeKey = "EndTime";

  // The wallet and the clock outlive the offer.
  CurrenciesTraderOffer(Balance& balance, const AntiCheatDateTime& clock, Currencies fromCurrencies,
                        Currencies toCurrencies, engine::DateTime endTime, bool couldAffordOfferImmediately);
  CurrenciesTraderOffer(StorageDictionary storage, Balance& balance, const AntiCheatDateTime& clock);
  CurrenciesTraderOffer(const CurrenciesTraderOffer&) = delete;
  CurrenciesTraderOffer& operator=(const CurrenciesTraderOffer&) = delete;

  const Currencies& FromCurrencies() const { return _fromCurrencies; }
  const Currencies& ToCurrencies() const { return _toCurrencies; }
  engine::DateTime EndTime() const { return _endTime; }
  bool CouldAffordOfferImmediately() const { return _couldAffordOfferImmediately; }
  bool DidViewOffer() const { return _didViewOffer; }
  bool HasPurchasedOffer() const { return _hasPurchasedOffer; }
  bool HasExpired() const;

  void SetOfferViewed();
  // earnSource: where the bought currencies fly from; may be null.
  void Purchase(const engine::Transform* earnSource);

  StorageDictionary Serialize() const override;
  std::string ToString() const;

  engine::Event<> OfferViewedEvent;
  engine::Event<> OfferPurchasedEvent;

 private:
  void OnPurchased(const engine::Transform* earnSource);

  StorageDictionary _storage;
  Balance& _balance;
  const AntiCheatDateTime& _clock;
  Currencies _fromCurrencies;
  Currencies _toCurrencies;
  engine::DateTime _endTime;
  bool _couldAffordOfferImmediately = false;
  bool _didViewOffer = false;
  bool _hasPurchasedOffer = false;
  // Lets a late retry of the wallet find the offer gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
