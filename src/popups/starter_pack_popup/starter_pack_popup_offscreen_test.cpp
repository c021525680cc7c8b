// The starter pack's offer as a player meets it: what the pack holds, its time left and the store
// button with the full price crossed out; the offer closes by itself when the pack ends. The
// screenshot goes to the screenshot folder as starter-pack.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/testing/screenshot_folder.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/core/game/game.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/economy/starter_pack/starter_pack_manager.h"
#include "src/economy/starter_pack/starter_pack_popup_request.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/starter_pack_popup/starter_pack_popup.h"
#include "src/popups/starter_pack_popup/starter_pack_popup_builder.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {
namespace {

class StarterPackPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  StarterPackPopupOffscreenTest() {
    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(settings));
    store = &model->GetForever().GetGameServer().IAPStore();
    EXPECT_TRUE(testing::RunToEnd(loop(), model->GetForever().ForeverRoutineRunner(), store->SyncWithServer(false)));
    std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get())->DeliverAnswers();
    handlerObject = engine::GameObject::Create("PurchaseHandler");
    purchaseHandler = handlerObject->AddComponent<PurchaseHandler>();
    purchaseHandler->Initialize(*store, game->PopupManager(), game->CriticalProcesses(), game->GameStats(),
                                model->GetStorageController(), game->ProductConsumers());
    Build({popup_builders::StarterPackPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  }
  ~StarterPackPopupOffscreenTest() override {
    // The handler follows the store, which goes with the model.
    engine::Destroy(handlerObject);
    Run(1);
    sdk::PurchasingSdk::Set(nullptr);
  }

  StarterPackPopup* Popup() const { return Shown<StarterPackPopup>(); }
  IAPStore* store = nullptr;
  engine::GameObject* handlerObject = nullptr;
};

TEST_F(StarterPackPopupOffscreenTest, ShowsThePackWithItsPricesAndClosesWhenItEnds) {
  StarterPackManager& manager = game->StarterPackManager();
  ASSERT_EQ(manager.ActiveStarterPack(), nullptr);
  // The balance data's pack opens with a collected level; the level-ups' own popups are declined.
  const std::int32_t level = 3;
  game->Balance().EarnCurrencies(Currency(CurrencyType::XP, game->XPLevel().GetXpRequiredForLevel(level)),
                                 CurrenciesEarnedReason::Unknown);
  for (int l = game->XPLevel().LastRewardedLevel() + 1; l <= level; ++l) {
    game->XPLevel().EarnLevelUpReward(l, {});
    for (int i = 0; i < 20 && game->XPLevel().LastRewardedLevel() < l; ++i) {
      if (view->TopPopup() != nullptr) game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
      Run(5);
    }
  }
  ASSERT_NE(manager.ActiveStarterPack(), nullptr);
  ASSERT_TRUE(manager.ActiveStarterPack()->CanBeShown());
  for (int i = 0; i < 20 && Popup() == nullptr; ++i) {
    auto top = game->PopupManager().TopPopupRequest();
    if (top != nullptr && dynamic_cast<StarterPackPopupRequest*>(top.get()) == nullptr) {
      game->PopupManager().ClosePopup(top, true);
    }
    Run(10);
  }
  Run(40);
  StarterPackPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "starter_pack_popup");
  ASSERT_EQ(popup->CurrencyViews().size(), 2u);  // gold and cash
  EXPECT_EQ(popup->GetParts().iapSaleButton->StoreProductToBuy(), manager.ActiveStarterPack()->StoreProduct());
  ASSERT_TRUE(renderer->Screenshot(shots / "starter-pack.png"));

  // Two days later the pack has ended, and its offer has closed.
  trustedClock.Play(48 * 3600 + 1);
  Run(60);
  EXPECT_EQ(manager.ActiveStarterPack(), nullptr);
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace isle
