// The trader's deal as a player meets it in a whole game: the greeting on the first visit, the deal
// with its costs in red while the wallet falls short, the list of what is missing, and taking the
// deal: the costs count down with a tick every 0.06 s, then the deal is bought and the popup closes.
// Screenshots go to the screenshot folder as trader-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "src/citylife/audio/testing/audio_rig.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup_builder.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup_request.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/tutorials/characters/character_views.h"

namespace isle {
namespace {

class CurrenciesTraderPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  CurrenciesTraderPopupOffscreenTest() {
    Build({popup_builders::CurrenciesTraderPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
    // Up to the trader's level, with its land open: the next frame makes an offer.
    CurrenciesTrader& trader = game->CurrenciesTrader();
    game->Balance().EarnCurrencies(
        Currency(CurrencyType::XP, game->XPLevel().GetXpRequiredForLevel(trader.Properties().UnlockLevel())),
        CurrenciesEarnedReason::Unknown);
    for (int level = game->XPLevel().LastRewardedLevel() + 1; level <= trader.Properties().UnlockLevel(); ++level) {
      game->XPLevel().EarnLevelUpReward(level, {});
    }
    trader.SetExpansionUnlocked();
    Run(2);
  }

  CurrenciesTrader& Trader() { return game->CurrenciesTrader(); }
  CurrenciesTraderPopup* Popup() const { return Shown<CurrenciesTraderPopup>(); }
  // Sets the wallet's holding of every price currency to the share of the price.
  void HoldShareOfPrice(double share) {
    const Currencies& price = Trader().CurrentOffer()->FromCurrencies();
    for (std::size_t i = 0; i < price.KeyCount(); ++i) {
      const Currency currency = price.GetCurrencyAt(i);
      const auto wanted = static_cast<std::int64_t>(static_cast<double>(currency.Value()) * share);
      const std::int64_t held = game->Balance().GetValue(currency.Name());
      if (wanted > held) {
        game->Balance().EarnCurrencies(Currency(currency.Name(), wanted - held), CurrenciesEarnedReason::Unknown);
      } else if (held > wanted) {
        game->Balance().SpendCurrencies(Currency(currency.Name(), held - wanted), CurrenciesSpentReason::Unknown);
      }
    }
  }
  std::string AmountText(const CurrencyView* view) const {
    const auto* amount = view->GetCurrencyComponent<CurrencyAmountView>();
    return amount != nullptr && amount->AmountText() != nullptr ? amount->AmountText()->text() : "";
  }
  bool IsRed(const CurrencyView* view) const {
    const auto* amount = view->GetCurrencyComponent<CurrencyAmountView>();
    const engine::Color color = amount->AmountText()->color();
    return color.r > 0.6f && color.g < 0.4f;
  }
};

TEST_F(CurrenciesTraderPopupOffscreenTest, TheFirstVisitGreetsThenShowsTheDealAndWhatIsMissing) {
  ASSERT_NE(Trader().CurrentOffer(), nullptr);
  HoldShareOfPrice(0.5);
  Trader().ShowOffer();
  Run(40);
  CurrenciesTraderPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->AnalyticsScreenName(), "currency_trader");
  const CurrenciesTraderPopup::Parts& parts = popup->GetParts();
  // The greeting, with the trader's name, stands in for the deal on the first visit.
  EXPECT_TRUE(Trader().HasVisitedTrader());
  EXPECT_FALSE(parts.dealView->activeSelf());
  ASSERT_TRUE(parts.speechBalloonView->gameObject()->activeInHierarchy());
  const SpeechBalloonView::Parts& balloon = parts.speechBalloonView->GetParts();
  EXPECT_NE(balloon.bodyText->text().find(Localization::Translate(Localization::Key("vuza"))), std::string::npos);
  ASSERT_TRUE(renderer->Screenshot(shots / "trader-greeting.png"));
  EXPECT_TRUE(Trader().RequiresAttention());

  Tap(balloon.button);
  Run(20);
  EXPECT_TRUE(parts.dealView->activeSelf());
  EXPECT_FALSE(parts.missingCurrencyContainer->gameObject()->activeSelf());
  EXPECT_TRUE(Trader().CurrentOffer()->DidViewOffer());
  EXPECT_FALSE(Trader().RequiresAttention());
  // Every cost the wallet cannot pay in full is red and gets a missing line.
  const Currencies& price = Trader().CurrentOffer()->FromCurrencies();
  ASSERT_EQ(popup->CostViews().size(), price.KeyCount());
  for (const CurrencyView* view : popup->CostViews()) EXPECT_TRUE(IsRed(view));
  EXPECT_EQ(popup->MissingViews().size(), price.KeyCount());
  ASSERT_EQ(popup->GainViews().size(), 1u);
  EXPECT_FALSE(parts.offeredCurrenciesInsetBackground->activeSelf());
  EXPECT_EQ(AmountText(popup->GainViews()[0]), std::to_string(Trader().CurrentOffer()->ToCurrencies()[0].Value()));
  ASSERT_TRUE(renderer->Screenshot(shots / "trader-deal-short.png"));

  LumoButton* accept = ButtonLabelled(*popup, "currenciesTrader.accept");
  ASSERT_NE(accept, nullptr);
  Tap(accept);
  Run(20);
  EXPECT_FALSE(parts.dealView->activeSelf());
  EXPECT_TRUE(parts.missingCurrencyContainer->gameObject()->activeSelf());
  EXPECT_EQ(balloon.bodyText->text(), Localization::Translate(Localization::Key("currenciesTrader.missingCurrencies")));
  ASSERT_TRUE(renderer->Screenshot(shots / "trader-missing.png"));
  EXPECT_FALSE(Trader().CurrentOffer()->HasPurchasedOffer());

  Tap(balloon.button);
  Run(20);
  EXPECT_TRUE(parts.dealView->activeSelf());
  Tap(ButtonLabelled(*popup, "currenciesTrader.refuse"));
  Run(40);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
}

TEST_F(CurrenciesTraderPopupOffscreenTest, TakingTheDealTicksEverySixHundredthsOfASecondAndThenBuys) {
  testing::AudioRig audio({{"Tick", 0.03f}, {"FogHorn", 1.0f}});
  ASSERT_NE(Trader().CurrentOffer(), nullptr);
  Trader().SetHasVisitedTrader();
  HoldShareOfPrice(1);
  const std::shared_ptr<CurrenciesTraderOffer> offer = Trader().CurrentOffer();
  const Currency gain = offer->ToCurrencies()[0];
  const std::int64_t before = game->Balance().GetValue(gain.Name());
  Trader().ShowOffer();
  Run(40);
  CurrenciesTraderPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // A later visit opens straight on the deal, the costs black.
  EXPECT_TRUE(popup->GetParts().dealView->activeSelf());
  EXPECT_FALSE(popup->GetParts().speechBalloonView->gameObject()->activeInHierarchy());
  for (const CurrencyView* view : popup->CostViews()) EXPECT_FALSE(IsRed(view));
  EXPECT_TRUE(popup->MissingViews().empty());
  ASSERT_TRUE(renderer->Screenshot(shots / "trader-deal.png"));

  Tap(ButtonLabelled(*popup, "currenciesTrader.accept"));
  ASSERT_TRUE(popup->IsDealRunning());
  // While the deal runs nothing closes the popup, and its buttons are off.
  EXPECT_FALSE(popup->CanCloseManually());
  EXPECT_FALSE(popup->CanPressBackButton());
  for (engine::Button* button : popup->GetParts().buttons) EXPECT_FALSE(button->IsInteractable());
  Run(20);
  EXPECT_TRUE(popup->IsDealRunning());
  EXPECT_FALSE(offer->HasPurchasedOffer());
  for (int frame = 0; frame < 240 && popup->IsDealRunning(); ++frame) Run(1);
  EXPECT_FALSE(popup->IsDealRunning());
  // About 1.2 s of deal in ticks 0.06 s apart.
  EXPECT_GE(audio.Starts("Tick"), 17u);
  EXPECT_LE(audio.Starts("Tick"), 23u);
  EXPECT_TRUE(offer->HasPurchasedOffer());
  EXPECT_EQ(game->Balance().GetValue(gain.Name()), before + gain.Value());
  EXPECT_EQ(Trader().CurrentOffer(), nullptr);
  Run(60);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
  EXPECT_EQ(audio.Starts("FogHorn"), 1u);
  // A queued copy of the bought deal is dropped.
  EXPECT_FALSE(CurrenciesTraderPopupRequest(offer).IsValid());
}

}  // namespace
}  // namespace isle
