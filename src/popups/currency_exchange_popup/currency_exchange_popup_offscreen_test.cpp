// A currency-exchange event's popup as a player meets it: the share picked decides what is given and
// what comes back, a trade pays at the event's rate and closes, and a trade of less than one whole
// amount (given or got) is refused in place, in German here. Screenshots go to the screenshot folder as
// exchange-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup_builder.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/localization/language_type.h"

namespace isle {
namespace {

class CurrencyExchangePopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;

  CurrencyExchangePopupOffscreenTest() {
    Build({popup_builders::CurrencyExchangePopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
    // Ten gold keys for one diamond key.
    exchange = std::make_shared<CurrencyExchangeLiveOpsEvent>(
        LiveOpsEventCommon::Until(trusted.UtcNow().AddHours(3)), LiveOpsEventDependencies{.Balance = &game->Balance()},
        CurrencyType::GoldKey, CurrencyType::DiamondKey, engine::Decimal::FromDouble(0.1));
  }

  void Hold(CurrencyType type, std::int64_t wanted) {
    const std::int64_t held = game->Balance().GetValue(type);
    if (wanted > held) game->Balance().EarnCurrencies(Currency(type, wanted - held), CurrenciesEarnedReason::Unknown);
    if (held > wanted) game->Balance().SpendCurrencies(Currency(type, held - wanted), CurrenciesSpentReason::Unknown);
  }
  CurrencyExchangePopup* Open() {
    game->PopupManager().RequestPopup(std::make_shared<CurrencyExchangePopupRequest>(exchange, nullptr), false);
    Run(40);
    return Shown<CurrencyExchangePopup>();
  }
  static std::string AmountText(const CurrencyView* view) {
    const auto* amount = view->GetCurrencyComponent<CurrencyAmountView>();
    return amount != nullptr && amount->AmountText() != nullptr ? amount->AmountText()->text() : "";
  }

  std::shared_ptr<CurrencyExchangeLiveOpsEvent> exchange;
};

TEST_F(CurrencyExchangePopupOffscreenTest, TheShareDecidesWhatIsGivenAndATradePaysAtTheRate) {
  Hold(CurrencyType::GoldKey, 40);
  Hold(CurrencyType::DiamondKey, 0);
  CurrencyExchangePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  const CurrencyExchangePopup::Parts& parts = popup->GetParts();
  EXPECT_EQ(popup->SelectedShare(), CurrencyExchangePopup::DefaultShare);
  EXPECT_FALSE(parts.refusedRoot->activeSelf());

  const struct {
    std::size_t share;
    const char* gives;
    const char* gets;
  } cases[] = {{0, "10", "1"}, {2, "40", "4"}, {1, "20", "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.share);
    Tap(parts.shareButtons[c.share]);
    EXPECT_EQ(popup->SelectedShare(), c.share);
    EXPECT_EQ(AmountText(parts.fromView), c.gives);
    EXPECT_EQ(AmountText(parts.toView), c.gets);
  }
  ASSERT_TRUE(renderer->Screenshot(shots / "exchange-en.png"));

  Tap(parts.tradeButton);
  Run(40);
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::GoldKey), 20);
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::DiamondKey), 2);
  EXPECT_EQ(Shown<CurrencyExchangePopup>(), nullptr);
}

// Too little to give or to get one whole amount at the share picked: nothing is spent, the refusal
// shows and the popup stays for another share.
TEST_F(CurrencyExchangePopupOffscreenTest, ATradeOfLessThanOneIsRefusedInPlace) {
  Localization::SetCulture(LanguageType::German);
  Hold(CurrencyType::GoldKey, 1);
  Hold(CurrencyType::DiamondKey, 0);
  CurrencyExchangePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const CurrencyExchangePopup::Parts& parts = popup->GetParts();
  Tap(parts.shareButtons[0]);
  EXPECT_EQ(AmountText(parts.fromView), "0");
  Tap(parts.tradeButton);
  Run(10);
  EXPECT_EQ(Shown<CurrencyExchangePopup>(), popup);
  EXPECT_TRUE(parts.refusedRoot->activeInHierarchy());
  EXPECT_EQ(parts.refusedRoot->GetComponentInChildren<LumoText>()->text(),
            Localization::Translate(Localization::Key("currencyExchange.not_enough")));
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::GoldKey), 1);
  ASSERT_TRUE(renderer->Screenshot(shots / "exchange-refused-de.png"));

  // The whole key would bring back less than one diamond key: that is refused as well, and nothing
  // is taken.
  Tap(parts.shareButtons[2]);
  EXPECT_FALSE(parts.refusedRoot->activeSelf());
  EXPECT_EQ(AmountText(parts.fromView), "1");
  EXPECT_EQ(AmountText(parts.toView), "0");
  Tap(parts.tradeButton);
  Run(10);
  EXPECT_TRUE(parts.refusedRoot->activeInHierarchy());
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::GoldKey), 1);
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::DiamondKey), 0);
}

}  // namespace
}  // namespace isle
