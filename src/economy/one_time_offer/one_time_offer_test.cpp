// The one-time offers in a whole game. The building offer: which building is offered, the
// discount's walk, buying with and without the gold, declining, and the exclusion of an offered
// building. The chest offer: it wins over the building, cycles through the keys chests, waits after
// any store purchase, and ends when its own sale product is bought.
#include "src/economy/one_time_offer/one_time_offer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/economy/one_time_offer/one_time_offer_properties.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"

namespace isle {
namespace {

// The struct holds references into the running game, so an offer built from it must not be used
// after the game has ended.
OneTimeOfferBuilding::Services BuildingServices(Game& game) {
  return {.popupManager = game.PopupManager(),
          .buildingWarehouseManager = game.BuildingWarehouseManager(),
          .balance = game.Balance(),
          .xpLevel = game.XPLevel(),
          .buildingsManager = game.BuildingsManager(),
          .buildingPropertiesList = game.Properties().BuildingPropertiesList(),
          .gameStats = game.GameStats(),
          .timing = game.Timing()};
}

// The store is passed separately because it belongs to the game server of the long-lived model and
// not to the game.
OneTimeOfferTreasureChest::Services ChestServices(Game& game, IAPStore& store) {
  return {.treasureChestManager = game.TreasureChestManager(), .iapStore = store, .gameStats = game.GameStats(), .timing = game.Timing()};
}

// Each test keeps its manager in a local variable, so it is gone before the destructor here
// releases the model.
class OneTimeOfferTest : public testing::GameFixture {
 protected:
  OneTimeOfferTest() {
    // A fixed engine seed before the game starts keeps runs comparable.
    engine::Random::InitState(11);
    game = &model.StartGame();
  }
  ~OneTimeOfferTest() override { model.Release(); }

  // Chests are switched off by default; otherwise the chest offer, which is asked first, could
  // hide the building offer under test.
  std::unique_ptr<OneTimeOfferManager> Make(const OneTimeOfferBuildingProperties& properties,
                                            StorageDictionary storage = StorageDictionary(),
                                            const OneTimeOfferTreasureChestProperties& chestProperties = NoChests()) {
    return std::make_unique<OneTimeOfferManager>(
        std::move(storage),
        BuildingServices(*game),
        properties,
        ChestServices(*game, model.GetForever().GetGameServer().IAPStore()),
        chestProperties);
  }
  // Static because the offer keeps a reference to its properties, which must outlive the manager
  // that Make returns.
  static const OneTimeOfferTreasureChestProperties& NoChests() {
    static const OneTimeOfferTreasureChestProperties none({.enabled = false});
    return none;
  }
  // Brings the balance to an exact amount by earning or spending the difference: from 500 to 0 it
  // spends 500. The held amount is read once, so at most one branch runs.
  void SetGold(std::int64_t gold) {
    const std::int64_t held = game->Balance().GetValue(CurrencyType::Gold);
    if (gold > held) game->Balance().EarnCurrencies(Currency::GoldCurrency(gold - held), CurrenciesEarnedReason::Unknown);
    if (gold < held) game->Balance().SpendCurrencies(Currency::GoldCurrency(held - gold), CurrenciesSpentReason::Unknown);
  }

  Model model{trusted, clock};
  Game* game = nullptr;
};

// The store answers at once and has delivered its products, so each keys chest has its pair.
class OneTimeOfferChestTest : public testing::GameFixture {
 protected:
  // Puts a local purchasing SDK in place for the length of a test and takes it out again
  // afterwards.
  struct ImmediateStore {
    ImmediateStore() {
      sdk::LocalStoreSettings settings;
      // Even without a delay, answers arrive only when the tests call DeliverAnswers.
      settings.answerDelaySeconds = 0;
      sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(settings));
    }
    ~ImmediateStore() { sdk::PurchasingSdk::Set(nullptr); }
  };

  // The store has to finish its sync and receive its answer before a test builds an offer, or the
  // chests would lack the products that IsActive asks for.
  OneTimeOfferChestTest() {
    engine::Random::InitState(11);
    game = &model.StartGame();
    store = &model.GetForever().GetGameServer().IAPStore();
    EXPECT_TRUE(testing::RunToEnd(trustedClock.loop, model.GetForever().ForeverRoutineRunner(), store->SyncWithServer(false)));
    Answer();
    handlerObject = engine::GameObject::Create("PurchaseHandler");
    handler = handlerObject->AddComponent<PurchaseHandler>();
    handler->Initialize(*store, game->PopupManager(), game->CriticalProcesses(), game->GameStats(),
                        model.GetStorageController(), game->ProductConsumers());
    // The game's own offer would answer the same purchases.
    game->OneTimeOfferManager().Release();
  }
  // The manager goes first, as its destructor removes a handler from the store's event and the
  // store must still exist for that. The purchase handler follows, and the model it was
  // initialised with is released last.
  ~OneTimeOfferChestTest() override {
    manager.reset();
    engine::Destroy(handlerObject);
    trustedClock.Play(0.02);
    model.Release();
  }
  static void Answer() {
    std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get())->DeliverAnswers();
  }
  // The old manager is dropped before the new one is built, so two offers never listen to the
  // store at the same time.
  void Make(const OneTimeOfferTreasureChestProperties& properties, StorageDictionary storage = StorageDictionary()) {
    manager.reset();
    manager = std::make_unique<OneTimeOfferManager>(
        std::move(storage),
        BuildingServices(*game),
        game->Properties().OneTimeOfferBuildingProperties(),
        ChestServices(*game, *store),
        properties);
  }
  // Takes a purchase through the real handler: start it, let the store answer, then run the loop
  // briefly so that the result is processed. The assertion leaves only this helper when it fails,
  // not the calling test.
  void Buy(LumoStoreProduct* product) {
    ASSERT_NE(product, nullptr);
    handler->InitiatePurchase(product, IapSource::OneTimeOffer, {});
    Answer();
    trustedClock.Play(0.1);
  }

  // Declared before the model, so the local SDK is set before the model is built and removed only
  // after it is destroyed.
  ImmediateStore immediateStore;
  Model model{trusted, clock};
  Game* game = nullptr;
  IAPStore* store = nullptr;
  engine::GameObject* handlerObject = nullptr;
  PurchaseHandler* handler = nullptr;
  std::unique_ptr<OneTimeOfferManager> manager;
};

// Walks through the chest kinds by declining each offer, then checks what survives saving.
TEST_F(OneTimeOfferChestTest, TheChestWinsAndCyclesThroughTheKeysChestsOneOfferAtATime) {
  const OneTimeOfferTreasureChestProperties properties({.minimumLevel = 5, .cooldownSeconds = 3600});
  Make(properties);
  OneTimeOfferTreasureChest& chest = manager->TreasureChestOffer();
  // Compared with the chest and not with null, since the building offer may answer instead.
  EXPECT_NE(manager->GetAvailableOffer(4), &chest);  // below the level
  // Silver appears twice to show that the cycle wraps round after diamond.
  const std::vector<TreasureChestType> cycle = {TreasureChestType::Silver, TreasureChestType::Gold,
                                                TreasureChestType::Diamond, TreasureChestType::Silver};
  for (TreasureChestType expected : cycle) {
    ASSERT_EQ(manager->GetAvailableOffer(5), &chest) << NameOf(expected);
    EXPECT_EQ(chest.OfferedTreasureChestType(), expected);
    ASSERT_NE(chest.TreasureChest(), nullptr);
    EXPECT_EQ(chest.OriginalChestIAP()->Category, StoreProductCategory::Chest);
    EXPECT_EQ(chest.DiscountedChestIAP()->Category, StoreProductCategory::ChestSale);
    // Counted anew for each offer, so that a missing or doubled event shows up in the round that
    // caused it.
    int stopped = 0;
    const engine::EventHandle handle = chest.OfferStoppedEvent.Add([&] { ++stopped; });
    chest.IgnoreOffer();
    chest.OfferStoppedEvent.Remove(handle);
    EXPECT_EQ(stopped, 1);
    EXPECT_NE(manager->GetAvailableOffer(5), &chest);  // cooling down
    // One second more than the cooldown of 3600.
    trustedClock.Play(3601);
  }

  // The kind on offer and the cooldown are saved; a damaged kind starts again at silver.
  chest.IgnoreOffer();
  // The loop ended with silver declined, which put gold on offer, and the extra refusal moved on
  // to diamond. Diamond is therefore what must come back, with the cooldown still running.
  StorageDictionary saved = manager->Serialize();
  Make(properties, saved);
  EXPECT_EQ(manager->TreasureChestOffer().OfferedTreasureChestType(), TreasureChestType::Diamond);
  EXPECT_NE(manager->GetAvailableOffer(5), &manager->TreasureChestOffer());
  StorageDictionary damaged = manager->Serialize();
  // Wooden is a real chest kind but not part of the cycle, so the constructor has to replace it.
  damaged.GetStorageDict(OneTimeOfferManager::TreasureChestOfferKey)
      .SetEnum(OneTimeOfferTreasureChest::OfferedTreasureChestTypeKey, TreasureChestType::Wooden);
  Make(properties, damaged);
  EXPECT_EQ(manager->TreasureChestOffer().OfferedTreasureChestType(), TreasureChestType::Silver);
}

TEST_F(OneTimeOfferChestTest, AChestIsOfferedOnlyWhileItsPackHasBothItsProducts) {
  // The defaults have no minimum level and no cooldowns, so only the two products decide here.
  const OneTimeOfferTreasureChestProperties properties({});
  Make(properties);
  OneTimeOfferTreasureChest& chest = manager->TreasureChestOffer();
  ASSERT_NE(chest.TreasureChest(), nullptr);
  ASSERT_TRUE(chest.IsActive());
  // The pack belongs to the chest; only its product fields are taken away for a moment.
  auto& bundle = const_cast<ChestShopProductBundle&>(*chest.TreasureChest()->ShopProductBundle());
  // Goes over the two product fields through pointers to members, taking away one at a time. Each
  // is put back before the next round, so every failure can be traced to a single missing product.
  for (LumoStoreProduct* ChestShopProductBundle::*product :
       {&ChestShopProductBundle::NormalStoreProduct, &ChestShopProductBundle::SaleStoreProduct}) {
    LumoStoreProduct* kept = bundle.*product;
    bundle.*product = nullptr;
    EXPECT_FALSE(chest.IsActive());
    EXPECT_NE(manager->GetAvailableOffer(5), &chest);
    bundle.*product = kept;
  }
  EXPECT_EQ(manager->GetAvailableOffer(5), &chest);
}

TEST_F(OneTimeOfferChestTest, AnyStorePurchaseRestartsTheWaitAndBuyingTheOfferEndsIt) {
  // Only the purchase wait is set. With the offer cooldown at zero, any refusal after a purchase
  // must come from the 600 seconds.
  const OneTimeOfferTreasureChestProperties properties({.iapCooldownSeconds = 600});
  Make(properties);
  OneTimeOfferTreasureChest& chest = manager->TreasureChestOffer();
  ASSERT_EQ(manager->GetAvailableOffer(10), &chest);

  // The normal product is not the offer: the offer stays, but waits after the purchase.
  Buy(chest.OriginalChestIAP());
  // The purchase time was recorded although the product was not the one on sale, and silver is
  // still on offer.
  ASSERT_TRUE(chest.LastIAPMade().has_value());
  EXPECT_EQ(chest.OfferedTreasureChestType(), TreasureChestType::Silver);
  EXPECT_NE(manager->GetAvailableOffer(10), &chest);
  trustedClock.Play(601);
  ASSERT_EQ(manager->GetAvailableOffer(10), &chest);

  // The counter is compared with its earlier value, so the test does not depend on where the
  // statistics start.
  const std::int32_t purchased = game->GameStats().OneTimeOfferTreasureChestsPurchased();
  int stopped = 0;
  const engine::EventHandle handle = chest.OfferStoppedEvent.Add([&] { ++stopped; });
  Buy(chest.DiscountedChestIAP());
  chest.OfferStoppedEvent.Remove(handle);
  EXPECT_EQ(stopped, 1);
  // One purchase of the sale product does three things: it counts in the statistics, fires the
  // event once and moves the offer to gold.
  EXPECT_EQ(game->GameStats().OneTimeOfferTreasureChestsPurchased(), purchased + 1);
  EXPECT_EQ(chest.OfferedTreasureChestType(), TreasureChestType::Gold);
  // The chest handed out is still silver, the kind that was bought, although the offer has already
  // moved on.
  const auto& chests = game->TreasureChestManager().RewardDistributor().UnconsumedRewards();
  ASSERT_FALSE(chests.empty());
  EXPECT_EQ(chests.back()->TreasureChestType(), TreasureChestType::Silver);
}

// The discount goes from 0.3 to 0.4 and 0.5, stays at 0.5 where 0.6 would pass the maximum, and
// falls to 0.3 with the purchase.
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
    // With no gold every discounted price is out of reach, because prices are at least 1, so
    // wealth never rules out a building.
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
  // Price and key are read before the purchase, because afterwards the offer no longer has a
  // building.
  const Currency price = offer.DiscountedPrice();
  EXPECT_TRUE(price.IsMatchingName(CurrencyType::Gold));
  // At a discount of 0.5 the price factor is also 0.5, a value a float holds exactly, so both
  // sides round the same number.
  EXPECT_EQ(price.Value(), offer.NormalPrice().Multiply(engine::Decimal::FromFloat(0.5f), Currency::RoundingMethod::Nearest).Value());
  // Exactly the price is enough to buy, and the balance must then be 0.
  SetGold(price.Value());
  const std::string key = offer.BuildingProperties()->BaseKey();
  // Counted beforehand, so buildings already in the warehouse do not disturb the check.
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
  // The exclusion lasts twice as long as the cooldown, which leaves a span in which offers are
  // possible again but the declined building is not.
  OneTimeOfferBuildingProperties properties({.minimumLevel = 4, .cooldownSeconds = 3600, .expirationSeconds = 7200});
  auto manager = Make(properties);
  OneTimeOfferBuilding& offer = manager->BuildingOffer();
  // The player's wealth is the only obstacle here: level 5 is enough and no offer has been made
  // yet.
  SetGold(1'000'000);
  EXPECT_EQ(manager->GetAvailableOffer(5), nullptr);  // rich enough for every offer building
  SetGold(0);
  EXPECT_EQ(manager->GetAvailableOffer(3), nullptr);  // below the level
  ASSERT_EQ(manager->GetAvailableOffer(4), &offer);
  const std::string first = offer.BuildingProperties()->BaseKey();

  // Short of gold, buying asks for more over the offer, which stays.
  offer.Purchase();
  // The failed purchase asks for the popup and returns before it changes the offer, so the same
  // building can still be declined below.
  EXPECT_TRUE(game->PopupManager().IsPopupRequested<NotEnoughCurrencyPopupRequest>());
  ASSERT_NE(offer.BuildingProperties(), nullptr);
  offer.IgnoreOffer();
  EXPECT_EQ(manager->GetAvailableOffer(4), nullptr);  // cooling down
  // Past the cooldown of 3600 but well within the 7200 seconds of exclusion.
  trustedClock.Play(3601);
  // The declined building stays excluded while it has not expired.
  if (manager->GetAvailableOffer(4) != nullptr) {
    // Checked only if there is an offer, as the declined building may have been the sole
    // candidate.
    EXPECT_NE(offer.BuildingProperties()->BaseKey(), first);
  }
  // Ends the second offer if there was one and does nothing otherwise.
  offer.OnOfferShown();
  // By now every recorded offer is older than 7200 seconds, and the next line's draw removes such
  // entries before it picks a building.
  trustedClock.Play(7201);
  EXPECT_TRUE(manager->GetAvailableOffer(4) != nullptr);
  EXPECT_TRUE(offer.ShownOffers().size() <= 1u);
}

// Needs no game, since the properties can be built from plain values. Each case spoils one rule
// and leaves the other fields at valid defaults or values.
TEST(OneTimeOfferProperties, RefusesDiscountsOutsideAShareAndNegativeCooldowns) {
  // Both numbers are valid shares on their own; it is their order that is refused.
  EXPECT_THROW(OneTimeOfferBuildingProperties({.minimumDiscount = 0.6f, .maximumDiscount = 0.5f}), std::exception);
  EXPECT_THROW(OneTimeOfferBuildingProperties({.initialDiscount = 1.5f}), std::exception);
  EXPECT_THROW(OneTimeOfferTreasureChestProperties({.iapCooldownSeconds = -1}), std::exception);
}

}  // namespace
}  // namespace isle
