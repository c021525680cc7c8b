// The one-time building offer as a player meets it: the building at its discount with the old price
// crossed out; buying without the gold asks for more over the offer; closing asks first, and "no"
// keeps the same offer while "yes" lets it go. Screenshots go to the screenshot folder as
// one-time-offer-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/core/testing/screenshot_folder.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/one_time_offer/one_time_offer.h"
#include "src/economy/one_time_offer/one_time_offer_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/one_time_offer_popup/one_time_offer_popup.h"
#include "src/popups/one_time_offer_popup/one_time_offer_popup_builder.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

class OneTimeOfferPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  OneTimeOfferPopupOffscreenTest() {
    engine::Random::InitState(5);
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::RewardPopupTemplates(style);
    templates.push_back(popup_builders::OneTimeOfferPopupTemplate(style));
    Build(std::move(templates));
    game->PopupManager().CloseAllPopups(true);
    Run(10);
  }
  OneTimeOfferPopup* Popup() const { return Shown<OneTimeOfferPopup>(); }
  void SpendAllGold() {
    const std::int64_t gold = game->Balance().GetValue(CurrencyType::Gold);
    if (gold > 0) game->Balance().SpendCurrencies(Currency::GoldCurrency(gold), CurrenciesSpentReason::Unknown);
  }
};

TEST_F(OneTimeOfferPopupOffscreenTest, ShowsTheDiscountAndClosingAsksBeforeTheOfferGoes) {
  SpendAllGold();
  OneTimeOfferBuilding& offer = game->OneTimeOfferManager().BuildingOffer();
  ASSERT_EQ(game->OneTimeOfferManager().GetAvailableOffer(10), &offer);
  const float discount = offer.CurrentDiscountPercentage();
  game->PopupManager().RequestSinglePopup(std::make_shared<OneTimeOfferPopupRequest>(offer));
  Run(60);
  OneTimeOfferPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "one_time_offer_building");
  EXPECT_EQ(popup->GetParts().badgeText->text(), "-" + std::to_string(std::lround(discount * 100)) + "%");
  ASSERT_TRUE(renderer->Screenshot(shots / "one-time-offer.png"));

  // Without the gold the wallet asks for more, over the offer.
  popup->OnPurchaseClicked();
  Run(30);
  EXPECT_TRUE(game->PopupManager().IsPopupRequested<NotEnoughCurrencyPopupRequest>());
  game->PopupManager().CloseOpenPopupsOfType<NotEnoughCurrencyPopupRequest>(true);
  Run(30);
  ASSERT_EQ(Popup(), popup);
  EXPECT_NE(offer.BuildingProperties(), nullptr);

  // Closing asks; "no" keeps the same offer at the same discount.
  popup->OnCloseClicked();
  Run(30);
  auto* confirm = dynamic_cast<GenericPopupRequest*>(game->PopupManager().TopPopupRequest().get());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->AnalyticsScreenName(), "one_time_offer_confirm_close");
  ASSERT_TRUE(renderer->Screenshot(shots / "one-time-offer-confirm.png"));
  ASSERT_TRUE(confirm->RightButton().has_value());
  confirm->RightButton()->Action();
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(30);
  EXPECT_EQ(Popup(), popup);
  EXPECT_NE(offer.BuildingProperties(), nullptr);
  EXPECT_FLOAT_EQ(offer.CurrentDiscountPercentage(), discount);

  // "Yes" lets it go: the discount rises for the next offer and the popup closes.
  popup->OnCloseClicked();
  Run(30);
  confirm = dynamic_cast<GenericPopupRequest*>(game->PopupManager().TopPopupRequest().get());
  ASSERT_NE(confirm, nullptr);
  confirm->LeftButton()->Action();
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(60);
  EXPECT_EQ(offer.BuildingProperties(), nullptr);
  EXPECT_GT(offer.CurrentDiscountPercentage(), discount);
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace isle
