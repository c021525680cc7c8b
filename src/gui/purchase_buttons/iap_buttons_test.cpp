// The store-product buttons over the real store and the local platform store: the price they show,
// the product a press buys, and the sale badge from the two products' dollar prices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/log_capture.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/economy/iap/product_consumers.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/popups/testing/recording_popup_manager.h"

namespace isle {
namespace {

constexpr std::string_view kGold = "com.isletown.gold.pack1";          // $1.99
constexpr std::string_view kGoldSale = "com.isletown.gold.pack1.sale";  // $0.99

// Puts a PurchaseHandler on top of an IAPStore and a local platform store, so a press on a button
// travels the whole way to the platform, where the started purchases can be read back.
class IAPButtonsTest : public ::testing::Test {
 protected:
  IAPButtonsTest() {
    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 60;  // a started purchase stays in flight; DeliverAnswers answers the start-up
    platform = std::make_shared<sdk::LocalPurchasingSdk>(settings);
    store = std::make_unique<IAPStore>(controller.PurchaseRoot(), std::nullopt, runner, controller,
                                       testing::LumoFactory(), testing::FixedNow, platform);
    EXPECT_TRUE(testing::RunToEnd(loop, runner, store->SyncWithServer(false)));
    // Answers the start-up request at once; otherwise it would wait for the 60 seconds set above.
    platform->DeliverAnswers();
    handlerObject = engine::GameObject::Create("PurchaseHandler");
    handler = handlerObject->AddComponent<PurchaseHandler>();
    handler->Initialize(*store, popups, criticalProcesses, stats, controller, consumers);
  }
  ~IAPButtonsTest() override {
    // The handler lets go of the store before the store goes.
    engine::Destroy(handlerObject);
    // Runs a frame while the store still exists, as the members are destroyed only after this body
    // has ended.
    loop.Step(0.02);
  }

  LumoText* Text(const char* name) { return engine::GameObject::Create(name)->AddComponent<LumoText>(); }
  // Gives the store's own product, not a copy: a price changed through this pointer is seen by
  // later lookups in the same test.
  LumoStoreProduct* Product(std::string_view id) { return store->FindProduct(id); }

  // Members are destroyed in reverse order, so the store, declared after the runner, the
  // controller and the platform, goes before them.
  testing::RecordedServices services;
  engine::Loop loop;
  RoutineRunner runner{"StoreRunner"};
  StorageController controller;
  std::shared_ptr<sdk::LocalPurchasingSdk> platform;
  std::unique_ptr<IAPStore> store;
  testing::RecordingPopupManager popups;
  CriticalProcesses criticalProcesses;
  testing::RecordingFacebookEvents facebook;
  testing::ManualClock utc;
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  ProductConsumers consumers{{}};
  engine::GameObject* handlerObject = nullptr;
  PurchaseHandler* handler = nullptr;
};

TEST_F(IAPButtonsTest, ShowsTheCataloguePriceAndBuysThroughTheStoreOnClick) {
  LumoText* price = Text("Price");
  auto* button = price->gameObject()->AddComponent<IAPButton>();
  button->Configure(price);
  button->OnClicked();  // before Initialize: logged, nothing bought
  EXPECT_TRUE(platform->StartedPurchases().empty());

  button->Initialize(*handler, Product(kGold), IapSource::ShopPopup, {});
  EXPECT_EQ(price->text(), "$1.99");
  button->OnClicked();
  EXPECT_EQ(platform->StartedPurchases(), std::vector<std::string>{std::string(kGold)});
  // The platform has not answered yet, so the purchase is still in flight and counts as a critical
  // process.
  EXPECT_TRUE(criticalProcesses.HasCriticalProcess());
}

// The objects of a sale button, wired as the view expects them. The old price and the badge each
// have a root of their own apart from the text, so the view can hide either one while the new
// price stays visible.
struct SaleButton {
  LumoText* price = nullptr;
  LumoText* oldPrice = nullptr;
  engine::GameObject* oldPriceRoot = nullptr;
  engine::GameObject* badgeRoot = nullptr;
  LumoText* badgeText = nullptr;
  IAPSaleButton* view = nullptr;

  SaleButton() {
    engine::GameObject* object = engine::GameObject::Create("SaleButton");
    price = engine::GameObject::Create("Price", object->transform())->AddComponent<LumoText>();
    oldPriceRoot = engine::GameObject::Create("OldPrice", object->transform());
    oldPrice = engine::GameObject::Create("OldPriceText", oldPriceRoot->transform())->AddComponent<LumoText>();
    badgeRoot = engine::GameObject::Create("Badge", object->transform());
    badgeText = engine::GameObject::Create("BadgeText", badgeRoot->transform())->AddComponent<LumoText>();
    auto* badge = badgeRoot->AddComponent<TextBadge>();
    badge->Configure(badgeRoot, badgeText, nullptr, nullptr);
    view = object->AddComponent<IAPSaleButton>();
    // Wiring comes first; each test then calls Initialize with the products it wants shown.
    view->Configure(price, oldPriceRoot, oldPrice, badge);
  }
};

TEST_F(IAPButtonsTest, ASaleButtonShowsTheOldAndTheNewPriceAndBuysTheSaleProduct) {
  SaleButton b;
  b.view->Initialize(*handler, Product(kGold), Product(kGoldSale), true, IapSource::ShopPopup, {});
  EXPECT_EQ(b.price->text(), "$0.99");
  EXPECT_TRUE(b.oldPriceRoot->activeSelf());
  EXPECT_EQ(b.oldPrice->text(), "$1.99");
  // 0.99 / 1.99 is 49.7 per cent, rounded to 50.
  EXPECT_TRUE(b.badgeRoot->activeSelf());
  EXPECT_EQ(b.badgeText->text(), "-50%");
  b.view->OnClicked();
  // The press starts the sale product alone; the normal one served only for the crossed-out price
  // and the badge.
  EXPECT_EQ(platform->StartedPurchases(), std::vector<std::string>{std::string(kGoldSale)});
}

// Each case breaks one condition of a sale: the flag, the presence of a sale product, a product
// different from the normal one, and a different price. In each, the button must act like a plain
// one, with neither old price nor badge.
TEST_F(IAPButtonsTest, WithoutARealSaleTheNormalProductIsShownAndBought) {
  struct Case {
    const char* name;
    bool isOnSale;
    std::string_view sale;
    bool samePrice;
  };
  const Case cases[] = {
      {"not on sale", false, kGoldSale, false},
      {"no sale product", true, "", false},
      {"the sale product is the normal one", true, kGold, false},
      {"the same dollar price", true, kGoldSale, true},
  };
  for (const Case& c : cases) {
    SaleButton b;
    // An empty id stands for having no sale product, passed on as a null pointer.
    LumoStoreProduct* sale = c.sale.empty() ? nullptr : Product(c.sale);
    // This changes the store's own product and is not undone, so a case added after this one would
    // also see equal prices.
    if (c.samePrice) sale->DollarPrice = Product(kGold)->DollarPrice;
    b.view->Initialize(*handler, Product(kGold), sale, c.isOnSale, IapSource::ShopPopup, {});
    EXPECT_EQ(b.price->text(), "$1.99") << c.name;
    EXPECT_FALSE(b.oldPriceRoot->activeSelf()) << c.name;
    EXPECT_FALSE(b.badgeRoot->activeSelf()) << c.name;
    // Checks the product a press would buy, since the right price on show does not prove the right
    // purchase.
    EXPECT_EQ(b.view->StoreProductToBuy(), Product(kGold)) << c.name;
  }
}

// An event with a discount. The multiplier is the part of the price still to pay, so 0.75 means 25
// per cent off.
class Sale final : public ILiveOpsEvent, public IDiscountEvent {
 public:
  engine::Decimal DiscountMultiplier() const override { return engine::Decimal::Parse("0.75"); }
  const IDiscountEvent* AsDiscountEvent() const override { return this; }
};
// An event that does not override AsDiscountEvent, so the badge has no percentage to work from.
class Festival final : public ILiveOpsEvent {};

// The badge has two sources: the dollar prices of two products, which can fail and then return
// false, and an event, which gives either a percentage or a plain word.
TEST_F(IAPButtonsTest, ABadgeShowsAProductsDiscountOrAnEventsSale) {
  SaleButton b;
  auto* badge = b.badgeRoot->GetComponent<TextBadge>();
  EXPECT_TRUE(badge->TryShowSalePercentage(Product(kGold), Product(kGoldSale), false));
  EXPECT_EQ(b.badgeText->text(), "-50%");
  // A normal product without a dollar price has no ratio: hidden rather than a division by zero.
  Product(kGold)->DollarPrice = 0;
  EXPECT_FALSE(badge->TryShowSalePercentage(Product(kGold), Product(kGoldSale), false));
  // The badge was visible from the first call, so a failed attempt must hide it and not leave the
  // old "-50%" standing.
  EXPECT_FALSE(b.badgeRoot->activeSelf());
  EXPECT_FALSE(badge->TryShowSalePercentage(nullptr, Product(kGoldSale), false));

  badge->ShowSalePercentage(Sale(), false);
  EXPECT_EQ(b.badgeText->text(), "-25%");
  badge->ShowSalePercentage(Festival(), false);
  EXPECT_TRUE(b.badgeRoot->activeSelf());
  // Without a discount the badge stays visible and falls back to the word alone.
  EXPECT_EQ(b.badgeText->text(), "Sale");
}

// Each value is judged by itself. An unknown style name, a size with one number instead of two and
// a negative thickness keep their defaults, while the height and the font size from the same text
// are taken over.
TEST(PurchaseButtonLookTest, ABadValueKeepsTheBuiltInOneAndTheRestIsRead) {
  engine::testing::LogCapture log;
  const PurchaseButtonLook look = PurchaseButtonLook::Parse(
      R"({"style": "Nope", "badgeSize": [1], "oldPriceHeight": 26, "priceFontSize": "Size30", "strikeThickness": -2})");
  // A default-constructed look holds the built-in values, so the test does not repeat their
  // numbers.
  const PurchaseButtonLook builtIn;
  EXPECT_EQ(look.style, builtIn.style);
  EXPECT_EQ(look.badgeSize.x, builtIn.badgeSize.x);
  EXPECT_EQ(look.strikeThickness, builtIn.strikeThickness);
  EXPECT_EQ(look.oldPriceHeight, 26);
  EXPECT_EQ(look.priceFontSize, FontSize::Size30);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'style'"));
  // Text that is not JSON at all still gives a usable look, with the built-in font size.
  EXPECT_EQ(PurchaseButtonLook::Parse("[not json").priceFontSize, builtIn.priceFontSize);
}

}  // namespace
}  // namespace isle
