// The desktop store's confirmation sheet, driven by scripted taps on a 1280x720 offscreen screen.
// ISLE_SDK_SCREENSHOT names a prefix for the frame of the sheet.
#include "sdk/purchasing/store_purchase_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/testing/screen_fixture.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "sdk/purchasing/testing/recording_store_listener.h"

namespace sdk {
namespace {

using Listener = testing::RecordingStoreListener;

class StorePurchaseSheetTest : public engine::testing::ScreenFixture {
 protected:
  static constexpr const char* kGold = "com.isletown.gold.pack1";

  void SetUp() override {
    ScreenFixture::SetUp();
    engine::Application::SetPersistentDataPath(folder.path());
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<engine::EventSystem>();
    system->AddComponent<engine::PointerInputModule>();
    LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    settings.confirmationSheet = true;
    store = std::make_shared<LocalPurchasingSdk>(settings);
    store->Initialize(listener, {{kGold, StoreProductType::Consumable}});
    Run(2);
    ASSERT_TRUE(listener.initialized);
  }
  void TearDown() override {
    store.reset();
    engine::Application::SetPersistentDataPath({});
    ScreenFixture::TearDown();
  }

  engine::Button* SheetButton(const char* name) const {
    StorePurchaseSheet* sheet = store->Sheet();
    if (sheet == nullptr) return nullptr;
    for (engine::Button* button : sheet->GetComponentsInChildren<engine::Button>()) {
      if (button->name() == name) return button;
    }
    return nullptr;
  }

  engine::testing::TempFolder folder;
  Listener listener;
  std::shared_ptr<LocalPurchasingSdk> store;
};

TEST_F(StorePurchaseSheetTest, APurchaseIsChargedOnlyWhenThePlayerBuysOnTheSheet) {
  const struct {
    const char* press;
    bool bought;
  } cases[] = {{"Buy", true}, {"Cancel", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    listener.delivered.clear();
    listener.failed.clear();
    store->InitiatePurchase(kGold);
    Run(30);
    ASSERT_NE(store->Sheet(), nullptr);
    EXPECT_EQ(store->Sheet()->productTitle(), "20 Gold");
    EXPECT_EQ(store->Sheet()->priceText(), "$1.99");
    // Asking charges nothing and answers nothing.
    EXPECT_TRUE(store->PendingTransactions().empty());
    EXPECT_TRUE(listener.delivered.empty());
    EXPECT_TRUE(listener.failed.empty());

    Tap(SheetButton(c.press));
    Run(5);
    EXPECT_EQ(store->Sheet(), nullptr);
    if (c.bought) {
      EXPECT_EQ(listener.delivered, std::vector<std::string>{kGold});
      EXPECT_TRUE(listener.failed.empty());
    } else {
      EXPECT_TRUE(listener.delivered.empty());
      ASSERT_EQ(listener.failed.size(), 1u);
      EXPECT_EQ(listener.failed[0].second, PurchaseFailureReason::UserCancelled);
    }
    EXPECT_TRUE(store->PendingTransactions().empty());
  }
}

TEST_F(StorePurchaseSheetTest, ASecondPurchaseWhileTheSheetAsksIsRefusedAndTheFirstGoesOn) {
  store->InitiatePurchase(kGold);
  store->InitiatePurchase(kGold);
  Run(5);
  ASSERT_EQ(listener.failed.size(), 1u);
  EXPECT_EQ(listener.failed[0].second, PurchaseFailureReason::ExistingPurchasePending);
  Tap(SheetButton("Buy"));
  Run(5);
  EXPECT_EQ(listener.delivered.size(), 1u);
}

TEST_F(StorePurchaseSheetTest, ShowsTheProductOverTheGameAndGoesWithTheStore) {
  store->InitiatePurchase(kGold);
  Run(30);
  if (const char* prefix = std::getenv("ISLE_SDK_SCREENSHOT")) {
    ASSERT_TRUE(renderer->Screenshot(std::string(prefix) + "-store-sheet.png"));
  }
  const engine::ObjectRef<StorePurchaseSheet> sheet = store->Sheet();
  ASSERT_NE(sheet.get(), nullptr);
  store->RemoveListener(listener);
  Run(2);
  EXPECT_EQ(sheet.get(), nullptr);
  EXPECT_TRUE(listener.delivered.empty());
  EXPECT_TRUE(store->PendingTransactions().empty());
}

}  // namespace
}  // namespace sdk
