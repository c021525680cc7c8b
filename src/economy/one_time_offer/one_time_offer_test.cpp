// The one-time building offer in a whole game: which building is offered, the discount's walk,
// buying with and without the gold, declining, and the exclusion of an offered building.
#include "src/economy/one_time_offer/one_time_offer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/game/game.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/one_time_offer/one_time_offer_properties.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class OneTimeOfferTest : public testing::GameFixture {
 protected:
  OneTimeOfferTest() {
    engine::Random::InitState(11);
    game = &model.StartGame();
  }
  ~OneTimeOfferTest() override { model.Release(); }

  std::unique_ptr<OneTimeOfferManager> Make(const OneTimeOfferBuildingProperties& properties,
                                            StorageDictionary storage = StorageDictionary()) {
    return std::make_unique<OneTimeOfferManager>(
        std::move(storage),
        OneTimeOfferBuilding::Services{.popupManager = game->PopupManager(),
                                       .buildingWarehouseManager = game->BuildingWarehouseManager(),
                                       .balance = game->Balance(),
                                       .xpLevel = game->XPLevel(),
                                       .buildingsManager = game->BuildingsManager(),
                                       .buildingPropertiesList = game->Properties().BuildingPropertiesList(),
                                       .timing = game->Timing()},
        properties);
  }
  void SetGold(std::int64_t gold) {
    const std::int64_t held = game->Balance().GetValue(CurrencyType::Gold);
    if (gold > held) game->Balance().EarnCurrencies(Currency::GoldCurrency(gold - held), CurrenciesEarnedReason::Unknown);
    if (gold < held) game->Balance().SpendCurrencies(Currency::GoldCurrency(held - gold), CurrenciesSpentReason::Unknown);
  }

  Model model{trusted, clock};
  Game* game = nullptr;
};

TEST_F(OneTimeOfferTest, TheDiscountRisesWithDeclinesAndFallsWithAPurchaseWithinItsBounds) {
  OneTimeOfferBuildingProperties properties({.cooldownSeconds = 0,
                                             .initialDiscount = 0.3f,
                                             .discountIncrement = 0.1f,
                                             .discountDecrement = 0.2f,
                                             .minimumDiscount = 0.2f,
                                             .maximumDiscount = 0.5f,
                                             .expirationSeconds = 0});
  auto manager = Make(properties);
  OneTimeOfferBuilding& offer = manager->BuildingOffer();
  const std::vector<float> afterDeclines = {0.4f, 0.5f, 0.5f};
  for (float expected : afterDeclines) {
    SetGold(0);
    ASSERT_EQ(manager->GetAvailableOffer(5), &offer);
    int stopped = 0;
    const engine::EventHandle handle = offer.OfferStoppedEvent.Add([&] { ++stopped; });
    offer.IgnoreOffer();
    offer.OfferStoppedEvent.Remove(handle);
    EXPECT_EQ(stopped, 1);
    EXPECT_FLOAT_EQ(offer.CurrentDiscountPercentage(), expected);
    EXPECT_EQ(offer.BuildingProperties(), nullptr);
  }
  SetGold(0);
  ASSERT_EQ(manager->GetAvailableOffer(5), &offer);
  const Currency price = offer.DiscountedPrice();
  EXPECT_TRUE(price.IsMatchingName(CurrencyType::Gold));
  EXPECT_EQ(price.Value(), offer.NormalPrice().Multiply(engine::Decimal::FromFloat(0.5f), Currency::RoundingMethod::Nearest).Value());
  SetGold(price.Value());
  const std::string key = offer.BuildingProperties()->BaseKey();
  const std::int32_t stored = game->BuildingWarehouseManager().GetBuildingCount(key, true, true);
  offer.Purchase();
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Gold), 0);
  EXPECT_EQ(game->BuildingWarehouseManager().GetBuildingCount(key, true, true), stored + 1);
  EXPECT_FLOAT_EQ(offer.CurrentDiscountPercentage(), 0.3f);
  EXPECT_EQ(offer.BuildingProperties(), nullptr);

  // The walk is saved.
  auto restored = Make(properties, manager->Serialize());
  EXPECT_FLOAT_EQ(restored->BuildingOffer().CurrentDiscountPercentage(), 0.3f);
}

TEST_F(OneTimeOfferTest, OnlyAGoldBuildingThePlayerCannotPayForIsOfferedAndNotAgainUntilItExpires) {
  OneTimeOfferBuildingProperties properties({.minimumLevel = 4, .cooldownSeconds = 3600, .expirationSeconds = 7200});
  auto manager = Make(properties);
  OneTimeOfferBuilding& offer = manager->BuildingOffer();
  SetGold(1'000'000);
  EXPECT_EQ(manager->GetAvailableOffer(5), nullptr);  // rich enough for every offer building
  SetGold(0);
  EXPECT_EQ(manager->GetAvailableOffer(3), nullptr);  // below the level
  ASSERT_EQ(manager->GetAvailableOffer(4), &offer);
  const std::string first = offer.BuildingProperties()->BaseKey();

  // Short of gold, buying asks for more over the offer, which stays.
  offer.Purchase();
  EXPECT_TRUE(game->PopupManager().IsPopupRequested<NotEnoughCurrencyPopupRequest>());
  ASSERT_NE(offer.BuildingProperties(), nullptr);
  offer.IgnoreOffer();
  EXPECT_EQ(manager->GetAvailableOffer(4), nullptr);  // cooling down
  trustedClock.Play(3601);
  // The declined building stays excluded while it has not expired.
  if (manager->GetAvailableOffer(4) != nullptr) {
    EXPECT_NE(offer.BuildingProperties()->BaseKey(), first);
  }
  offer.OnOfferShown();
  trustedClock.Play(7201);
  EXPECT_TRUE(manager->GetAvailableOffer(4) != nullptr);
  EXPECT_TRUE(offer.ShownOffers().size() <= 1u);
}

TEST(OneTimeOfferProperties, RefusesDiscountsOutsideAShare) {
  EXPECT_THROW(OneTimeOfferBuildingProperties({.minimumDiscount = 0.6f, .maximumDiscount = 0.5f}), std::exception);
  EXPECT_THROW(OneTimeOfferBuildingProperties({.initialDiscount = 1.5f}), std::exception);
}

}  // namespace
}  // namespace isle
