// What the not-enough-currency dialog offers for a missing currency: a shop pack for Cash or Gold,
// an exchange of Gold for the missing Cash, or (when no pack fits) the features that earn it. After a
// purchase or an exchange the dialog closes and runs the request's purchased-extra callback, which
// normally retries the spending that failed. The dialog's view shows this model.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/utilities/game_context.h"

namespace isle {

class Balance;
class LumoStoreProduct;
class NotEnoughCurrencyPopupRequest;
class PopupManager;
class ShopManager;

struct CurrencyExchangeData {
  using ExchangeCallback = std::function<void(const Currency& from, const Currency& to)>;

  Currency FromCurrency = Currency::Invalid;
  Currency ToCurrency = Currency::Invalid;
  ExchangeCallback Callback;

  void InvokeCallback() const {
    if (Callback) Callback(FromCurrency, ToCurrency);
  }
};

struct PurchaseOptions {
  // The pack to offer, or null.
  LumoStoreProduct* StoreProduct = nullptr;
  std::vector<std::shared_ptr<CurrencyExchangeData>> PaymentOptions;
};

class NotEnoughCurrencyPopupModel {
 public:
  enum class WindowStyle { Square_White, Rounded_Event, Rounded_White, Square_Orange };

  // Everything given outlives the model.
  NotEnoughCurrencyPopupModel(Balance& balance, const ShopManager& shopManager, PopupManager& popupManager);
  ~NotEnoughCurrencyPopupModel();
  NotEnoughCurrencyPopupModel(const NotEnoughCurrencyPopupModel&) = delete;
  NotEnoughCurrencyPopupModel& operator=(const NotEnoughCurrencyPopupModel&) = delete;

  // Fills the dialog from the request.
  void Open(std::shared_ptr<NotEnoughCurrencyPopupRequest> request);
  // Forgets the request and its callback.
  void Closed();

  const Currency& Price() const { return _currency; }
  // Price minus what the player holds.
  const Currency& MissingCurrency() const { return _missing; }
  const PurchaseOptions& Options() const { return _options; }
  bool ShowsMissingAmount() const { return _currency.ToCurrencyType() != CurrencyType::XP; }
  WindowStyle Style() const;
  // "earn_more_x" for experience, "not_enough_x" otherwise.
  std::string_view TitleKey() const;

  // Spends the Gold and earns the Cash; closes the dialog and runs the callback once spent.
  void OnExchangeCurrency(const Currency& from, const Currency& to);
  // A pack was bought: runs the callback once and closes the dialog.
  void OnPurchasedExtra();

  static PurchaseOptions GetPurchaseOptions(const Balance& balance, const ShopManager& shopManager,
                                            const Currency& price, const Currency& missing, std::int64_t maxGoldCost,
                                            CurrencyExchangeData::ExchangeCallback exchange);
  // The share of the price that is missing, priced at the whole price's Gold cost, rounded half to even.
  static std::int64_t GoldForMissingCash(std::int64_t cashHeld, std::int64_t cashPrice, std::int64_t maxGoldCost);
  // The first pack in shop order giving more than amount, else the one giving the most; null without packs.
  static LumoStoreProduct* FindIAP(const ShopManager& shopManager, CurrencyType type, std::int64_t amount);

 private:
  Balance& _balance;
  const ShopManager& _shopManager;
  PopupManager& _popupManager;
  std::shared_ptr<NotEnoughCurrencyPopupRequest> _request;
  Currency _currency = Currency::Invalid;
  Currency _missing = Currency::Invalid;
  GameContext _context = GameContext::Default;
  PurchaseOptions _options;
  std::function<void()> _purchasedExtraCallback;
  // Ends when the dialog closes: an exchange still waiting for its Gold is no longer wanted.
  engine::Lifetime _requestLifetime;
};

}  // namespace isle
