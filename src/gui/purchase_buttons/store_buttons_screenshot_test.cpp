// The store-product buttons as the shop builds them (a plain price, a sale with the old price and
// its badge, a sale that does not apply) and three heads-up display buttons of features gated by
// level (open, next and locked, hidden), drawn offscreen to the screenshot folder as widgets2-store-buttons.png for a
// person to look at. A tap on the price button starts the purchase with the local store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/place.h"
#include "engine/ui/testing/screen_fixture.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/core/managers/critical_processes.h"
#include "src/economy/iap/product_consumers.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/economy/testing/level_world.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

using engine::RectTransform;
using engine::testing::FromTopLeft;
using engine::testing::Picture;

class StoreButtonsScreenshotOffscreenTest : public engine::testing::ScreenFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<engine::EventSystem>();
    system->AddComponent<engine::PointerInputModule>();

    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 60;  // the purchase stays in flight while the picture is taken
    platform = std::make_shared<sdk::LocalPurchasingSdk>(settings);
    store = std::make_unique<IAPStore>(controller.PurchaseRoot(), std::nullopt, runner, controller,
                                       testing::LumoFactory(), testing::FixedNow, platform);
    ASSERT_TRUE(testing::RunToEnd(loop, runner, store->SyncWithServer(false)));
    platform->DeliverAnswers();
    handlerObject = engine::GameObject::Create("PurchaseHandler");
    handler = handlerObject->AddComponent<PurchaseHandler>();
    handler->Initialize(*store, world.popups, criticalProcesses, world.stats, controller, consumers);
  }

  void TearDown() override {
    // The views let go of the store and the requirements before those go.
    engine::Destroy(canvasObject);
    engine::Destroy(handlerObject);
    loop.Step(kFrame);
    ScreenFixture::TearDown();
  }

  void BuildCanvas() {
    canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = canvasObject->AddComponent<LumoCanvasScaler>();
    scaler->SetUIScaleMode(LumoCanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferencePixelsPerUnit(1);
    Picture(FromTopLeft("Backdrop", canvasObject->transform(), 0, 0, kWidth, kHeight), "ui/windows/Fancy_Blue", true)
        ->SetRaycastTarget(false);
  }

  // A heads-up display button of a feature, with the level balloon its level icon shows.
  LumoButton* FeatureButton(float x, const char* picture, UnlockableFeatureXPLevelRequirement& requirement) {
    RectTransform* rect = FromTopLeft("FeatureButton", canvasObject->transform(), x, 430, 120, 120);
    engine::Image* image = Picture(rect, picture, false, true);
    auto* region = rect->gameObject()->AddComponent<HUDRegion>();
    auto* button = rect->gameObject()->AddComponent<LumoButton>();
    button->SetTargetGraphic(image);
    RectTransform* iconRect = FromTopLeft("LevelIcon", rect->transform(), 70, 66, 56, 56);
    Picture(iconRect, "ui/badges/dot", false);
    Picture(FromTopLeft("Lock", iconRect->transform(), -30, 8, 36, 36), "icons/lock", false);
    RectTransform* textRect = FromTopLeft("Level", iconRect->transform(), 6, 6, 44, 44);
    LumoTextLook look;
    look.style = TextStyleType::Default_White;
    look.fontSize = FontSize::Size24;
    look.bold = true;
    auto* icon = iconRect->gameObject()->AddComponent<LevelIconView>();
    icon->SetLevelText(BuildLumoText(*textRect, look));
    auto* withTooltip = iconRect->gameObject()->AddComponent<LevelIconViewWithTooltip>();
    withTooltip->Configure(icon, nullptr);
    auto* view = rect->gameObject()->AddComponent<UnlockableFeatureXPLevelRequirementButton>();
    view->Configure(region, withTooltip, button);
    view->Initialize(&requirement, {Localization::Key("sale"), Localization::Key("sale")});
    return button;
  }

  testing::LevelWorld world{[] {
    std::string table;
    for (int level = 0; level <= 9; ++level) table += testing::LevelEntry(level, level * 10, "empty");
    return table;
  }()};
  std::unique_ptr<XPLevel> xpLevel = world.MakeXPLevel();
  XPLevelUnlockableFeatureManager manager{*xpLevel};
  // Outlive the views, which TearDown destroys.
  std::vector<std::unique_ptr<UnlockableFeatureXPLevelRequirement>> requirements;
  testing::RecordedServices services;
  testing::KitStyles styles;
  RoutineRunner runner{"StoreRunner"};
  StorageController controller;
  std::shared_ptr<sdk::LocalPurchasingSdk> platform;
  std::unique_ptr<IAPStore> store;
  CriticalProcesses criticalProcesses;
  ProductConsumers consumers{{}};
  engine::GameObject* handlerObject = nullptr;
  PurchaseHandler* handler = nullptr;
  engine::GameObject* canvasObject = nullptr;
};

TEST_F(StoreButtonsScreenshotOffscreenTest, PriceAndSaleButtonsAndLevelGatedFeatureButtonsAreDrawn) {
  BuildCanvas();
  const PurchaseButtonLook look = PurchaseButtonLook::Load();
  LumoStoreProduct* gold = store->FindProduct("com.isletown.gold.pack1");
  LumoStoreProduct* goldSale = store->FindProduct("com.isletown.gold.pack1.sale");
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(goldSale, nullptr);

  IAPButton* plain = BuildIAPButton(*FromTopLeft("IAP", canvasObject->transform(), 120, 150, 260, 96), look);
  plain->Initialize(*handler, gold, IapSource::ShopPopup, {});
  IAPSaleButton* sale = BuildIAPSaleButton(*FromTopLeft("Sale", canvasObject->transform(), 500, 140, 260, 116), look);
  sale->Initialize(*handler, gold, goldSale, true, IapSource::ShopPopup, {});
  IAPSaleButton* noSale = BuildIAPSaleButton(*FromTopLeft("NoSale", canvasObject->transform(), 880, 140, 260, 116), look);
  noSale->Initialize(*handler, gold, goldSale, false, IapSource::ShopPopup, {});

  // The player stands at level 5: quests (5) are open, the leaderboard (7) is next, the wheel (9)
  // is not shown yet.
  world.balance.EarnCurrencies(Currency::XPCurrency(50), CurrenciesEarnedReason::Unknown);
  while (xpLevel->LastRewardedLevel() < 5) xpLevel->EarnLevelUpReward(xpLevel->LastRewardedLevel() + 1, {});
  for (const int level : {5, 7, 9}) {
    requirements.push_back(std::make_unique<UnlockableFeatureXPLevelRequirement>(manager, *xpLevel, level));
  }
  LumoButton* questsButton = FeatureButton(420, "ui/buttons/Misc_OngoingQuest", *requirements[0]);
  LumoButton* leaderboardButton = FeatureButton(580, "ui/buttons/Misc_DailyQuest", *requirements[1]);
  LumoButton* wheelButton = FeatureButton(740, "ui/buttons/Misc_GoTo", *requirements[2]);

  Run(30);  // the regions' show animations end
  ASSERT_TRUE(renderer->Screenshot(shots / "widgets2-store-buttons.png"));

  EXPECT_TRUE(questsButton->interactable());
  EXPECT_FALSE(leaderboardButton->interactable());
  EXPECT_FALSE(wheelButton->gameObject()->GetComponent<HUDRegion>()->IsEnabled());
  // The sale badge is drawn over the sale button's upper-right corner, not on the plain one.
  const engine::Color32 badge = renderer->ReadPixel(500 + 260 - 6, kHeight - (140 + 6));
  const engine::Color32 noBadge = renderer->ReadPixel(880 + 260 - 6, kHeight - (140 + 6));
  EXPECT_NE(badge, noBadge);

  // A tap on the price button starts the purchase of its product with the store.
  const int frame = script.frame();
  Tap(frame, {120 + 130, kHeight - (150 + 48)});
  Run(4);
  EXPECT_EQ(platform->StartedPurchases(), std::vector<std::string>{"com.isletown.gold.pack1"});
}

}  // namespace
}  // namespace isle
