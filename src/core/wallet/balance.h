// Balance: the player's wallet. It holds what the player owns of each currency and the running totals
// of everything earned and spent, decides whether a spend may happen, asks the player to buy what is
// missing, and announces every change.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/core/wallet/i_event_currencies_source.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class GameStats;
class PopupManager;

class Balance : public IStorable {
 public:
  using PurchaseCallback = std::function<void(bool success)>;

  // Always valid and always available; every other type is an event currency or invalid.
  static constexpr std::array<CurrencyType, 19> DefaultCurrencyTypes{CurrencyType::Cash,
                                                                     CurrencyType::Gold,
                                                                     CurrencyType::XP,
                                                                     CurrencyType::LevelUp,
                                                                     CurrencyType::LevelPercentage,
                                                                     CurrencyType::SilverKey,
                                                                     CurrencyType::GoldKey,
                                                                     CurrencyType::DiamondKey,
                                                                     CurrencyType::WoodenTreasureChest,
                                                                     CurrencyType::SilverTreasureChest,
                                                                     CurrencyType::GoldTreasureChest,
                                                                     CurrencyType::DiamondTreasureChest,
                                                                     CurrencyType::Token,
                                                                     CurrencyType::Crane,
                                                                     CurrencyType::Crane12h,
                                                                     CurrencyType::Crane18h,
                                                                     CurrencyType::Crane24h,
                                                                     CurrencyType::Crane48h,
                                                                     CurrencyType::Crane72h};

  // maxXP is the experience cap of the balance data; popupManager and gameStats outlive the wallet.
  Balance(StorageDictionary storage, std::int64_t maxXP, PopupManager& popupManager, GameStats& gameStats);
  ~Balance() override;
  Balance(const Balance&) = delete;
  Balance& operator=(const Balance&) = delete;

  // An absent flyingCurrenciesData flies the default.
  void EarnCurrencies(const Currency& currency, CurrenciesEarnedReason reason,
                      const std::optional<FlyingCurrenciesData>& flyingCurrenciesData = std::nullopt);
  void EarnCurrencies(const Currencies& currencies, CurrenciesEarnedReason reason,
                      const std::optional<FlyingCurrenciesData>& flyingCurrenciesData = std::nullopt);

  // True when spent at once. A price that cannot be afforded requests the not-enough-currency popup
  // and calls back only once the popup's retry spends it; a price with an invalid currency calls back
  // false at once. maxGoldCost caps what the popup may charge (0: no cap).
  bool SpendCurrencies(const Currency& price, CurrenciesSpentReason reason, PurchaseCallback callback = {},
                       std::int64_t maxGoldCost = 0);
  bool SpendCurrencies(const Currencies& price, CurrenciesSpentReason reason, PurchaseCallback callback = {},
                       std::int64_t maxGoldCost = 0);
  // For a purchase that may stop being wanted while the popup is open: the popup's retry spends only
  // while stillWanted holds, and otherwise calls back false and charges nothing.
  bool SpendCurrencies(const Currency& price, CurrenciesSpentReason reason, PurchaseCallback callback,
                       std::int64_t maxGoldCost, std::function<bool()> stillWanted);
  // Spends the sum at once; the statistics are told each part with its reason. stillWanted, when given,
  // is asked again before a late spend through the popup, as above.
  bool SpendMultipleCurrencies(const std::vector<std::pair<Currencies, CurrenciesSpentReason>>& prices,
                               PurchaseCallback callback = {}, std::int64_t maxGoldCost = 0,
                               std::function<bool()> stillWanted = {});

  std::int64_t GetValue(CurrencyType type) const { return _balance.GetValue(type); }
  std::int64_t GetValue(std::string_view name) const { return _balance.GetValue(name); }
  Currency GetCurrency(CurrencyType type) const { return _balance.GetCurrency(type); }
  Currency GetCurrency(std::string_view name) const { return _balance.GetCurrency(name); }
  std::int64_t GetTotalSpent(CurrencyType type) const { return _spent.GetValue(type); }
  std::int64_t GetTotalSpent(std::string_view name) const { return _spent.GetValue(name); }
  // Required minus owned: zero or negative when affordable.
  Currency MissingCurrency(const Currency& price) const { return _balance.MissingCurrency(price); }
  Currencies MissingCurrencies(const Currencies& price) const { return _balance.MissingCurrencies(price); }
  bool CanAfford(const Currency& price) const { return MissingCurrency(price).Value() < 1; }
  bool CanAfford(const Currencies& price) const { return MissingCurrencies(price).KeyCount() == 0; }
  Currencies GetCurrentBalance() const { return _balance; }

  static bool IsDefaultCurrency(CurrencyType type);
  // A default type, or one listed by any registered source.
  bool IsCurrencyRegistered(CurrencyType type) const;
  bool AreCurrenciesRegistered(const Currencies& currencies) const;
  // A default type, or one listed by a registered source that is available now.
  bool IsCurrencyAvailable(CurrencyType type) const;
  bool AreCurrenciesAvailable(const Currencies& currencies) const;

  // The source must deregister before it is destroyed.
  void RegisterEventCurrenciesSource(IEventCurrenciesSource& source);
  // Removes from the wallet every event currency that no remaining source lists.
  void DeregisterEventCurrenciesSource(IEventCurrenciesSource& source);

  StorageDictionary Serialize() const override;

  // Old balance, new balance, the flying-currency animation.
  engine::Event<const Currencies&, const Currencies&, const FlyingCurrenciesData&> BalanceChangedEvent;
  // After every earn, with what was asked, also when nothing was credited.
  engine::Event<const Currencies&, CurrenciesEarnedReason> CurrenciesEarnedEvent;
  engine::Event<const Currencies&> CurrenciesSpentEvent;
  // Subscribers re-evaluate through IsCurrencyAvailable.
  engine::Event<CurrencyType, bool> CurrencyAvailabilityChangedEvent;

 private:
  struct RegisteredSource {
    IEventCurrenciesSource* Source;
    engine::EventHandle Handle;
  };

  bool TrySpendCurrencies(const Currencies& price, const PurchaseCallback& callback, std::int64_t maxGoldCost,
                          const std::function<bool()>& stillWanted = {});
  bool IsValidCurrency(const Currency& currency) const;
  bool CanSpendCurrencies(const Currencies& currencies) const;
  bool IsListedByAnySource(CurrencyType type) const;
  void RemoveCurrency(CurrencyType type);
  void OnCurrencyAvailabilityChanged(IEventCurrenciesSource& source);

  StorageDictionary _storage;
  std::int64_t _maxXP;
  GameStats& _gameStats;
  PopupManager& _popupManager;
  Currencies _balance;
  Currencies _earned;
  Currencies _spent;
  std::vector<RegisteredSource> _registeredSources;
  // Lets a popup's retry or a source's event that outlives the wallet find it gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
