/*
 * Runs the model against a started game, whose balance, shop and popup manager supply the data.
 * The fixture leaves the player with 600 Cash and 25 Gold, and the expected numbers rest on that.
 * One case goes all the way from a failed spend to its retry; the others check the Gold price, the
 * choice of pack and the look for experience.
 */
#include "src/economy/currencies/popup/not_enough_currency_popup_model.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/shop/shop_manager.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class NotEnoughCurrencyPopupModelTest : public ::testing::Test {
 protected:
  NotEnoughCurrencyPopupModelTest() {
    game = &model.StartGame();
    // A new game holds 2500 Cash and 25 Gold.
    balance().SpendCurrencies(Currency::CashCurrency(1900), CurrenciesSpentReason::Unknown);
  }
  ~NotEnoughCurrencyPopupModelTest() override { model.Release(); }
  Balance& balance() { return game->Balance(); }
  // Gives null if the request on top is of another type.
  std::shared_ptr<NotEnoughCurrencyPopupRequest> Requested() {
    return std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(game->PopupManager().TopPopupRequest());
  }

  testing::RecordedServices services;
  engine::Loop loop;
  // Members are built in the order they are declared, and the model takes this object as it is
  // built, so this has to stay ahead of it.
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();
  // The clock callback returns one fixed instant, so the time it gives doesn't depend on when the
  // tests run.
  Model model{trusted, [] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }};
  Game* game = nullptr;
};

TEST_F(NotEnoughCurrencyPopupModelTest, OffersGoldForTheMissingCashAndRetriesTheSpend) {
  // Stays empty until the callback runs, so a callback that never ran fails the check below just
  // as a reported failure does.
  std::optional<bool> spent;
  // 600 held can't cover 1000, so the spend returns false and leaves a request on top. The 10 is
  // the Gold cost of the whole price; with 0.4 of the price missing, the exchange costs 4.
  EXPECT_FALSE(balance().SpendCurrencies(Currency::CashCurrency(1000), CurrenciesSpentReason::Unknown,
                                         [&](bool success) { spent = success; }, 10));
  std::shared_ptr<NotEnoughCurrencyPopupRequest> request = Requested();
  ASSERT_NE(request, nullptr);
  NotEnoughCurrencyPopupModel dialog(balance(), game->ShopManager(), game->PopupManager());
  dialog.Open(request);
  EXPECT_EQ(dialog.MissingCurrency(), Currency::CashCurrency(400));
  ASSERT_EQ(dialog.Options().PaymentOptions.size(), 1u);
  const CurrencyExchangeData& exchange = *dialog.Options().PaymentOptions[0];
  EXPECT_EQ(exchange.FromCurrency, Currency::GoldCurrency(4));
  EXPECT_EQ(exchange.ToCurrency, Currency::CashCurrency(400));
  // The smallest cash pack that covers 400.
  ASSERT_NE(dialog.Options().StoreProduct, nullptr);
  EXPECT_EQ(dialog.Options().StoreProduct->Identifier, "com.isletown.cash.pack1");
  EXPECT_EQ(dialog.Style(), NotEnoughCurrencyPopupModel::WindowStyle::Rounded_White);
  EXPECT_EQ(dialog.TitleKey(), "not_enough_x");

  // One call goes through the whole chain: Gold drops from 25 to 21, Cash rises from 600 to 1000,
  // and the retried spend takes it to 0 and reports success. The request is closed after that.
  exchange.InvokeCallback();
  EXPECT_EQ(spent, true);
  EXPECT_EQ(balance().GetValue(CurrencyType::Cash), 0);
  EXPECT_EQ(balance().GetValue(CurrencyType::Gold), 21);
  EXPECT_FALSE(game->PopupManager().IsPopupRequested(std::static_pointer_cast<PopupRequest>(request)));
  // The callback runs once per opening.
  dialog.OnPurchasedExtra();
  EXPECT_EQ(balance().GetValue(CurrencyType::Cash), 0);
}

TEST_F(NotEnoughCurrencyPopupModelTest, TheGoldPriceIsTheMissingShareOfTheWholeGoldCost) {
  struct Case {
    std::int64_t held, price, maxGold, gold;
  };
  // The second and third cases land on halves: 0.5 goes to 0 and 1.5 to 2, so rounding halves up
  // would fail the second. The last two have a zero Gold cost and a zero price, which give 0
  // before any division.
  const Case cases[] = {{600, 1000, 10, 4}, {950, 1000, 10, 0}, {850, 1000, 10, 2}, {0, 1000, 0, 0}, {0, 0, 10, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(NotEnoughCurrencyPopupModel::GoldForMissingCash(c.held, c.price, c.maxGold), c.gold)
        << c.held << " of " << c.price;
  }
  // Without enough Gold for it the exchange is not offered.
  balance().SpendCurrencies(Currency::GoldCurrency(23), CurrenciesSpentReason::Unknown);
  // Only 2 Gold are left while the gap of 400 costs 4. An empty callback is enough, as no exchange
  // is created to hold it.
  const PurchaseOptions options = NotEnoughCurrencyPopupModel::GetPurchaseOptions(
      balance(), game->ShopManager(), Currency::CashCurrency(1000), Currency::CashCurrency(400), 10, {});
  EXPECT_TRUE(options.PaymentOptions.empty());
}

TEST_F(NotEnoughCurrencyPopupModelTest, OffersTheFirstPackThatCoversTheGapOrElseTheLargest) {
  const ShopManager& shop = game->ShopManager();
  // 240 is what the first Gold pack above 150 gives. No pack exceeds 5000, so the second call
  // falls back to the largest, 1400.
  EXPECT_EQ(NotEnoughCurrencyPopupModel::FindIAP(shop, CurrencyType::Gold, 150)->Currencies.GetValue(CurrencyType::Gold),
            240);
  EXPECT_EQ(NotEnoughCurrencyPopupModel::FindIAP(shop, CurrencyType::Gold, 5000)->Currencies.GetValue(CurrencyType::Gold),
            1400);
  // GoldKey is neither Cash nor Gold, so no option is looked for, even though a full Gold cost of
  // 10 is given.
  const PurchaseOptions keys = NotEnoughCurrencyPopupModel::GetPurchaseOptions(
      balance(), shop, Currency(CurrencyType::GoldKey, 3), Currency(CurrencyType::GoldKey, 3), 10, {});
  EXPECT_EQ(keys.StoreProduct, nullptr);
  EXPECT_TRUE(keys.PaymentOptions.empty());
}

TEST_F(NotEnoughCurrencyPopupModelTest, ExperienceAsksToEarnMoreWithoutAMissingAmount) {
  // No failed spend is behind this request: it is queued directly, with an amount of 0 and no
  // callback.
  game->PopupManager().RequestInActiveSequence(
      std::make_shared<NotEnoughCurrencyPopupRequest>(Currency::XPCurrency(0), 0, nullptr));
  NotEnoughCurrencyPopupModel dialog(balance(), game->ShopManager(), game->PopupManager());
  dialog.Open(Requested());
  EXPECT_EQ(dialog.Style(), NotEnoughCurrencyPopupModel::WindowStyle::Square_White);
  EXPECT_EQ(dialog.TitleKey(), "earn_more_x");
  EXPECT_FALSE(dialog.ShowsMissingAmount());
  EXPECT_EQ(dialog.Options().StoreProduct, nullptr);
}

}  // namespace
}  // namespace isle
