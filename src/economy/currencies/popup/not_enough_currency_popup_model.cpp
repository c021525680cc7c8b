/*
 * Works out what to offer a player who lacks a currency, and carries a Gold exchange through.
 * Opening takes the price from the request and the gap from the balance, then builds the options
 * with an exchange callback tied to the current opening. Running that callback spends the Gold,
 * adds the Cash and ends in the same step as a bought pack: the request's callback runs, then the
 * popup closes. The members describe one opening at a time, so opening again replaces them.
 */
#include "src/economy/currencies/popup/not_enough_currency_popup_model.h"

#include <utility>

#include "engine/base/decimal.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/shop/shop_manager.h"
#include "src/foundations/utilities/lumo_utilities.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

NotEnoughCurrencyPopupModel::NotEnoughCurrencyPopupModel(Balance& balance, const ShopManager& shopManager,
                                                         PopupManager& popupManager)
    : _balance(balance),
      _shopManager(shopManager),
      _popupManager(popupManager) {}

NotEnoughCurrencyPopupModel::~NotEnoughCurrencyPopupModel() = default;

// The request must not be null, as it is read at once. Cancelling comes first so that a callback
// left from an earlier opening can't act on this request; the new exchange callback is bound only
// after that.
void NotEnoughCurrencyPopupModel::Open(std::shared_ptr<NotEnoughCurrencyPopupRequest> request) {
  _requestLifetime.Cancel();
  _request = std::move(request);
  _currency = _request->Currency();
  _context = _request->Context();
  _purchasedExtraCallback = _request->PurchasedExtraCallback();
  _missing = _balance.MissingCurrency(_currency);
  _options = GetPurchaseOptions(
      _balance, _shopManager, _currency, _missing, _request->MaxGoldCost(),
      _requestLifetime.Bind([this](const Currency& from, const Currency& to) { OnExchangeCurrency(from, to); }));
}

void NotEnoughCurrencyPopupModel::Closed() {
  _requestLifetime.Cancel();
  _purchasedExtraCallback = nullptr;
  _request = nullptr;
}

// The order of the tests is the priority: XP wins over an event context, and the context wins over
// whether a pack was found.
NotEnoughCurrencyPopupModel::WindowStyle NotEnoughCurrencyPopupModel::Style() const {
  if (_currency.ToCurrencyType() == CurrencyType::XP) return WindowStyle::Square_White;
  if (_context != GameContext::Default) return WindowStyle::Rounded_Event;
  return _options.StoreProduct != nullptr ? WindowStyle::Rounded_White : WindowStyle::Square_Orange;
}

std::string_view NotEnoughCurrencyPopupModel::TitleKey() const {
  return _currency.ToCurrencyType() == CurrencyType::XP ? "earn_more_x" : "not_enough_x";
}

std::int64_t NotEnoughCurrencyPopupModel::GoldForMissingCash(std::int64_t cashHeld, std::int64_t cashPrice,
                                                             std::int64_t maxGoldCost) {
  // A zero price would divide by zero below. Either value at zero or less gives 0, which the
  // caller takes as no exchange.
  if (cashPrice <= 0 || maxGoldCost <= 0) return 0;
  // Holding 600 of 1000 leaves a share of 0.4, so a full cost of 10 Gold gives 4. Holding more
  // than the price makes the share negative, and the caller's test for more than 0 turns that
  // down.
  const engine::Decimal share = engine::Decimal::One - engine::Decimal(cashHeld) / engine::Decimal(cashPrice);
  const engine::Decimal gold =
      LumoUtilities::Round(engine::Decimal(maxGoldCost) * share, LumoUtilities::RoundingMethod::Nearest, 0);
  return LumoUtilities::ToLongSafe(gold);
}

PurchaseOptions NotEnoughCurrencyPopupModel::GetPurchaseOptions(const Balance& balance, const ShopManager& shopManager,
                                                                const Currency& price, const Currency& missing,
                                                                std::int64_t maxGoldCost,
                                                                CurrencyExchangeData::ExchangeCallback exchange) {
  PurchaseOptions options;
  const CurrencyType type = price.ToCurrencyType();
  if (type == CurrencyType::Cash) {
    const std::int64_t gold = GoldForMissingCash(balance.GetValue(CurrencyType::Cash), price.Value(), maxGoldCost);
    // An exchange is listed only when it costs at least 1 Gold and the player already has that
    // much. Holding 950 of 1000 at a full cost of 10 gives 0.5, rounded to 0, so such a small gap
    // gets no exchange.
    if (gold > 0 && balance.GetValue(CurrencyType::Gold) >= gold) {
      auto offer = std::make_shared<CurrencyExchangeData>();
      offer->FromCurrency = Currency::GoldCurrency(gold);
      offer->ToCurrency = missing;
      offer->Callback = std::move(exchange);
      options.PaymentOptions.push_back(std::move(offer));
    }
  }
  if (type == CurrencyType::Cash || type == CurrencyType::Gold) {
    options.StoreProduct = FindIAP(shopManager, type, missing.Value());
  }
  return options;
}

LumoStoreProduct* NotEnoughCurrencyPopupModel::FindIAP(const ShopManager& shopManager, CurrencyType type,
                                                       std::int64_t amount) {
  LumoStoreProduct* most = nullptr;
  std::int64_t mostAmount = 0;
  for (const std::shared_ptr<CurrencyShopProductBundle>& bundle : shopManager.GetShopBundles(type)) {
    LumoStoreProduct& product = bundle->ActiveProduct();
    const std::int64_t gives = product.Currencies.GetValue(type);
    // The first hit ends the search, so it is the closest fit only if the shop lists its packs in
    // rising order.
    if (gives > amount) return &product;
    // The null test lets even a pack giving 0 become the fallback; on a tie the earlier pack
    // stays.
    if (most == nullptr || gives > mostAmount) {
      most = &product;
      mostAmount = gives;
    }
  }
  return most;
}

void NotEnoughCurrencyPopupModel::OnExchangeCurrency(const Currency& from, const Currency& to) {
  // Taken before the spending starts, so that the answer can tell whether this opening still lasts
  // when it arrives.
  const engine::LifeGuard guard = _requestLifetime.guard();
  _balance.SpendCurrencies(
      from, CurrenciesSpentReason::CashExchange,
      [this, guard, to](bool success) {
        if (!success || !guard) return;
        // The Cash must be in the balance before the request's callback runs, or a retried spend
        // would fall short again.
        _balance.EarnCurrencies(to, CurrenciesEarnedReason::CashExchange, FlyingCurrenciesData::None());
        OnPurchasedExtra();
      },
      0, [guard] { return guard.alive(); });
}

void NotEnoughCurrencyPopupModel::OnPurchasedExtra() {
  // Moved to a local and cleared before the call, so it runs at most once even if it leads back
  // here.
  std::function<void()> callback = std::move(_purchasedExtraCallback);
  _purchasedExtraCallback = nullptr;
  if (callback) callback();
  // The callback may already have led to Closed, which clears the request; then nothing is left to
  // close. The local below keeps the request alive during the close.
  if (_request) {
    std::shared_ptr<NotEnoughCurrencyPopupRequest> request = std::move(_request);
    _request = nullptr;
    _popupManager.ClosePopup(request, false);
  }
}

}  // namespace isle
