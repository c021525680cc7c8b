/*
 * Applies earnings and spends to three tallies, the current balance and the totals earned and
 * spent, and announces the results. Both kinds of change check the currencies first, then update
 * the tallies, and fire events last, so a subscriber that reads the wallet sees the new amounts. A
 * spend that cannot be afforded is handed to a popup together with a retry that runs the same
 * checks again. Registered sources decide which event currencies count as valid, and removing the
 * last source that lists one clears it from the tallies.
 */
#include "src/core/wallet/balance.h"

#include <algorithm>

#include "engine/core/log.h"
#include "src/core/game_stats/game_stats.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

namespace {
// The constructor reads and Serialize writes under these keys, so changing one would leave that
// tally unread in existing saves.
constexpr std::string_view kBalanceKey = "Balance";
constexpr std::string_view kEarnedKey = "Earned";
constexpr std::string_view kSpentKey = "Spent";
}  // namespace

// The tallies are read from the member _storage because the parameter has been moved from by then.
// This relies on _storage being declared before them in the class.
Balance::Balance(StorageDictionary storage, std::int64_t maxXP, PopupManager& popupManager, GameStats& gameStats)
    : _storage(std::move(storage)),
      _maxXP(maxXP),
      _gameStats(gameStats),
      _popupManager(popupManager),
      _balance(GetCurrencies(_storage, kBalanceKey)),
      _earned(GetCurrencies(_storage, kEarnedKey)),
      _spent(GetCurrencies(_storage, kSpentKey)) {}

Balance::~Balance() = default;

void Balance::EarnCurrencies(const Currency& currency, CurrenciesEarnedReason reason,
                             const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  // A single invalid currency ends the call with no statistics and no event. In the overload for
  // several currencies, invalid entries are dropped and the rest is still credited.
  if (!currency.IsValid()) {
    engine::Log::ErrorFormat("Earned an invalid currency ({0}) from {1}.", currency.ToString(), NameOf(reason));
    return;
  }
  EarnCurrencies(Currencies{currency}, reason, flyingCurrenciesData);
}

void Balance::EarnCurrencies(const Currencies& currencies, CurrenciesEarnedReason reason,
                             const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  // Works on a copy, because the statistics and the earned event at the end are given the request
  // as it was made.
  Currencies credited = currencies;
  credited.RemoveAll([&](const Currency& currency) {
    if (IsValidCurrency(currency)) return false;
    engine::Log::ErrorFormat("Earned an invalid currency from {0}. It will be removed: {1}", NameOf(reason),
                             currency.ToString());
    return true;
  });
  // XP is credited only up to the cap: with a cap of 1000 and 950 owned, earning 100 credits 50.
  // The lower bound of 0 covers a balance already above the cap, where the difference is negative
  // and would otherwise take XP away.
  if (credited.Contains(CurrencyType::XP)) {
    const std::int64_t room =
        std::max<std::int64_t>(SaturatingSubtract(_maxXP, _balance.GetValue(CurrencyType::XP)), 0);
    credited.SetValue(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::XP),
                      std::min(credited.GetValue(CurrencyType::XP), room));
  }
  // Drops entries with nothing left to credit, such as XP cut to 0, so that they alone do not
  // announce a balance change.
  credited = credited.WithoutEmpty();

  if (credited.KeyCount() > 0) {
    // Copied before the update, since the event hands subscribers both the old and the new
    // balance.
    const Currencies oldBalance = _balance;
    _balance = _balance + credited;
    _earned = _earned + credited;
    BalanceChangedEvent.Fire(oldBalance, _balance, flyingCurrenciesData.value_or(FlyingCurrenciesData::Default()));
  }
  _gameStats.CurrenciesEarned(currencies, reason, _balance);
  CurrenciesEarnedEvent.Fire(currencies, reason);
}

bool Balance::SpendCurrencies(const Currency& price, CurrenciesSpentReason reason, PurchaseCallback callback,
                              std::int64_t maxGoldCost) {
  return SpendCurrencies(Currencies{price}, reason, std::move(callback), maxGoldCost);
}

bool Balance::SpendCurrencies(const Currencies& price, CurrenciesSpentReason reason, PurchaseCallback callback,
                              std::int64_t maxGoldCost) {
  if (!TrySpendCurrencies(price, callback, maxGoldCost)) return false;
  _gameStats.CurrenciesSpent(price, reason);
  return true;
}

bool Balance::SpendCurrencies(const Currency& price, CurrenciesSpentReason reason, PurchaseCallback callback,
                              std::int64_t maxGoldCost, std::function<bool()> stillWanted) {
  if (!TrySpendCurrencies(Currencies{price}, callback, maxGoldCost, stillWanted)) return false;
  _gameStats.CurrenciesSpent(Currencies{price}, reason);
  return true;
}

bool Balance::SpendMultipleCurrencies(const std::vector<std::pair<Currencies, CurrenciesSpentReason>>& prices,
                                      PurchaseCallback callback, std::int64_t maxGoldCost,
                                      std::function<bool()> stillWanted) {
  // Affordability is judged on the total: with 100 Cash, two parts of 60 would each pass alone,
  // but their sum of 120 does not. It also means one popup request and one callback for the whole
  // purchase.
  Currencies sum;
  for (const auto& [price, reason] : prices) sum = sum + price;
  if (!TrySpendCurrencies(sum, callback, maxGoldCost, stillWanted)) return false;
  for (const auto& [price, reason] : prices) _gameStats.CurrenciesSpent(price, reason);
  return true;
}

// Ends in one of three ways: an invalid price is refused through the callback, an unaffordable one
// is passed to the popup with the callback still pending, and an affordable one is deducted.
bool Balance::TrySpendCurrencies(const Currencies& price, const PurchaseCallback& callback, std::int64_t maxGoldCost,
                                 const std::function<bool()>& stillWanted) {
  // Comes before the affordability check so that an invalid price never leads to a popup.
  if (!CanSpendCurrencies(price)) {
    if (callback) callback(false);
    return false;
  }
  if (!CanAfford(price)) {
    // Picks the one currency the popup is about. A price of 500 Cash and 2 SilverKey offers the
    // SilverKey, since anything other than Cash and Gold takes precedence; a price of just Cash
    // and Gold offers its entry at index 0.
    const Currency offered =
        price.ContainsOnly({CurrencyType::Cash, CurrencyType::Gold})
            ? price.GetCurrencyAt(0)
            : price.FindCurrency([](const Currency& currency) {
                return !currency.IsMatchingName(CurrencyType::Cash) && !currency.IsMatchingName(CurrencyType::Gold);
              });
    // Captures the price and callbacks by value, because the references passed in may be gone when
    // the popup runs this. The retry goes through the whole method again, so a player who is still
    // short gets another popup request.
    auto retry = [this, guard = _lifetime.guard(), price, callback, maxGoldCost, stillWanted] {
      if (stillWanted && !stillWanted()) {
        if (callback) callback(false);
        return;
      }
      if (guard) TrySpendCurrencies(price, callback, maxGoldCost, stillWanted);
    };
    _popupManager.RequestInActiveSequence(
        std::make_shared<NotEnoughCurrencyPopupRequest>(offered, maxGoldCost, std::move(retry)));
    return false;
  }
  // With 100 owned and a price of 30, the balance becomes 70 and the spent total grows by 30. The
  // callback comes after both events, so it runs once subscribers have been told.
  const Currencies oldBalance = _balance;
  _balance = _balance - price;
  _spent = _spent + price;
  CurrenciesSpentEvent.Fire(price);
  BalanceChangedEvent.Fire(oldBalance, _balance, FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  if (callback) callback(true);
  return true;
}

bool Balance::IsDefaultCurrency(CurrencyType type) {
  return std::find(DefaultCurrencyTypes.begin(), DefaultCurrencyTypes.end(), type) != DefaultCurrencyTypes.end();
}

// Ignores whether the source is available, so currencies of an unavailable source remain valid to
// earn and spend.
bool Balance::IsListedByAnySource(CurrencyType type) const {
  return std::any_of(_registeredSources.begin(), _registeredSources.end(), [type](const RegisteredSource& entry) {
    const std::vector<CurrencyType>& types = entry.Source->CurrencyTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
  });
}

bool Balance::IsCurrencyRegistered(CurrencyType type) const {
  return IsDefaultCurrency(type) || IsListedByAnySource(type);
}

// An empty set counts as registered, as no name fails the check.
bool Balance::AreCurrenciesRegistered(const Currencies& currencies) const {
  for (const std::string& name : currencies.Keys()) {
    if (!IsCurrencyRegistered(CurrencyEnumExtensions::ToCurrencyType(name))) return false;
  }
  return true;
}

bool Balance::IsCurrencyAvailable(CurrencyType type) const {
  if (IsDefaultCurrency(type)) return true;
  return std::any_of(_registeredSources.begin(), _registeredSources.end(), [type](const RegisteredSource& entry) {
    const std::vector<CurrencyType>& types = entry.Source->CurrencyTypes();
    // One and the same source must be available and list the type; an available source does not
    // help a type that only another one lists.
    return entry.Source->IsAvailable() && std::find(types.begin(), types.end(), type) != types.end();
  });
}

bool Balance::AreCurrenciesAvailable(const Currencies& currencies) const {
  for (const std::string& name : currencies.Keys()) {
    if (!IsCurrencyAvailable(CurrencyEnumExtensions::ToCurrencyType(name))) return false;
  }
  return true;
}

// Zero is valid but negative amounts are not: subtracting a price of -5 would add 5 to the
// balance.
bool Balance::IsValidCurrency(const Currency& currency) const {
  if (currency.Name() == "Invalid") return false;
  const CurrencyType type = currency.ToCurrencyType();
  if (type == CurrencyType::Unknown) return false;
  if (IsDefaultCurrency(type)) return currency.Value() >= 0;
  return IsListedByAnySource(type) && currency.Value() >= 0;
}

// One invalid entry refuses the whole price, unlike earning, so a purchase is not made for part of
// its cost.
bool Balance::CanSpendCurrencies(const Currencies& currencies) const {
  for (size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    if (!IsValidCurrency(currency)) {
      engine::Log::ErrorFormat("Cannot spend currencies, because it contains an invalid currency: {0}",
                               currency.ToString());
      return false;
    }
  }
  return true;
}

// Clears the totals as well as the balance, so a currency that returns later starts again from
// nothing.
void Balance::RemoveCurrency(CurrencyType type) {
  const Currencies oldBalance = _balance;
  _balance.Remove(type);
  _earned.Remove(type);
  _spent.Remove(type);
  BalanceChangedEvent.Fire(oldBalance, _balance, FlyingCurrenciesData::None());
}

void Balance::RegisterEventCurrenciesSource(IEventCurrenciesSource& source) {
  // Registering the same source twice has no effect; a second subscription would handle its events
  // twice.
  for (const RegisteredSource& entry : _registeredSources) {
    if (entry.Source == &source) return;
  }
  // The handle is kept with the source because deregistering needs it to remove this subscription.
  const engine::EventHandle handle = source.CurrencyAvailabilityEvent().Add(
      _lifetime.Bind([this](IEventCurrenciesSource& changed) { OnCurrencyAvailabilityChanged(changed); }));
  _registeredSources.push_back({&source, handle});
}

void Balance::OnCurrencyAvailabilityChanged(IEventCurrenciesSource& source) {
  const bool isAvailable = source.IsAvailable();
  const std::vector<CurrencyType> types = source.CurrencyTypes();
  for (CurrencyType type : types) {
    if (!IsCurrencyAvailable(type)) CurrencyAvailabilityChangedEvent.Fire(type, isAvailable);
  }
}

void Balance::DeregisterEventCurrenciesSource(IEventCurrenciesSource& source) {
  // The source is taken out first, so the checks below see just the remaining sources. The loop
  // must stop after erase, which invalidates its iterator.
  for (auto entry = _registeredSources.begin(); entry != _registeredSources.end(); ++entry) {
    if (entry->Source == &source) {
      source.CurrencyAvailabilityEvent().Remove(entry->Handle);
      _registeredSources.erase(entry);
      break;
    }
  }
  // A copy, so that the loop does not depend on the source's own list while event handlers run.
  const std::vector<CurrencyType> types = source.CurrencyTypes();
  for (CurrencyType type : types) {
    // A type that no remaining source lists leaves the wallet and is announced as unavailable. If
    // another source lists it but is not available, the amount is kept and just the announcement
    // is made; if that source is available, nothing happens.
    if (!IsDefaultCurrency(type) && !IsListedByAnySource(type)) {
      RemoveCurrency(type);
      CurrencyAvailabilityChangedEvent.Fire(type, false);
    } else if (!IsCurrencyAvailable(type)) {
      CurrencyAvailabilityChangedEvent.Fire(type, false);
    }
  }
}

StorageDictionary Balance::Serialize() const {
  // Starts from the dictionary the wallet was loaded from, so other entries in it are carried into
  // the save.
  StorageDictionary storage = _storage;
  storage.Set(kBalanceKey, _balance);
  storage.Set(kEarnedKey, _earned);
  storage.Set(kSpentKey, _spent);
  return storage;
}

}  // namespace isle
