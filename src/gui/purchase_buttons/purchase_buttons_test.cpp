// The watch-video button, the text badge and the currency views they show prices with.
#include "src/gui/purchase_buttons/purchase_buttons.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/image.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/buttons/button_style_asset_collection.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/gui/purchase_buttons/watch_video_popups.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

constexpr double kFrame = 1.0 / 60;

// Pins the locale to English and clears the localization before the currency looks initialize,
// because the tests compare literal texts such as "+1,234,567" and "1 level". The destructor
// resets both again, so the pinned language does not leak into tests that run later in the same
// process.
class PurchaseButtonsTest : public ::testing::Test {
 protected:
  PurchaseButtonsTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    currencyLooks->Initialize();
  }
  ~PurchaseButtonsTest() override {
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  LumoText* Text(const char* name) { return engine::GameObject::Create(name)->AddComponent<LumoText>(); }

  engine::Loop loop;
  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyLooks = CurrencyViewSettings::Load();
};

// A watch-video button wired to a local ad SDK and a popup recorder. The callbacks given to
// Initialize capture this and read the flags when they are called, so a test can flip them midway,
// but the object must stay where it was built. The sdk member stands before ads because ads is
// constructed from it.
struct VideoButton {
  std::shared_ptr<sdk::LocalRewardedVideoSdk> sdk = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads{sdk};
  testing::RecordingPopupManager popups;
  LumoButton* button = nullptr;
  engine::GameObject* icon = nullptr;
  engine::GameObject* spinner = nullptr;
  WatchVideoButton* view = nullptr;
  bool allowed = true;
  bool started = true;
  int watchCalls = 0;

  VideoButton() {
    engine::GameObject* object = engine::GameObject::Create("WatchVideo");
    button = object->AddComponent<LumoButton>();
    icon = engine::GameObject::Create("Icon", object->transform());
    spinner = engine::GameObject::Create("Spinner", object->transform());
    view = object->AddComponent<WatchVideoButton>();
    view->Configure(button, icon, spinner);
    // The first callback counts every attempt, including those that report a failed start, so
    // watchCalls tells whether a tap got as far as starting a video.
    view->Initialize(ads, popups, [this] { ++watchCalls; return started; }, [this] { return allowed; });
  }

  // Looks at the first popup of the newest queued sequence; the result is empty while nothing has
  // been queued.
  std::string LastScreen() const {
    if (popups.QueuedSequences().empty()) return {};
    return GenericPopupScreenName(*popups.QueuedSequences().back().front());
  }
  // Compares the style asset rather than interactable(), since the button can be grey and still
  // accept taps.
  bool Grey() const {
    return button->interactableSettings().ButtonStyleSettings ==
           ButtonStyleAssetCollection::GetAsset(ButtonStyleType::RectangleLarge_Gray);
  }
};

TEST_F(PurchaseButtonsTest, AVideoButtonWithoutAReadyAdStaysPressableGreyAndExplains) {
  VideoButton v;
  v.sdk->SetReady(false);
  v.view->Show();
  EXPECT_TRUE(v.button->interactable());
  EXPECT_TRUE(v.Grey());
  EXPECT_TRUE(v.spinner->activeSelf());
  EXPECT_FALSE(v.icon->activeSelf());
  v.view->OnClicked();
  EXPECT_EQ(v.LastScreen(), "ad_not_available");
  EXPECT_EQ(v.watchCalls, 0);

  // The video becomes ready: the button follows within a frame and starts it.
  v.sdk->SetReady(true);
  // The view gets no call after SetReady, so this single frame is what lets it pick up the new
  // state.
  loop.Step(kFrame);
  EXPECT_FALSE(v.Grey());
  EXPECT_TRUE(v.icon->activeSelf());
  v.view->OnClicked();
  EXPECT_EQ(v.watchCalls, 1);
  // Still the one dialog from the first tap: a video that starts queues nothing.
  EXPECT_EQ(v.popups.QueuedSequences().size(), 1u);

  // A video that would not start is explained too.
  v.started = false;
  v.view->OnClicked();
  EXPECT_EQ(v.LastScreen(), "ad_failed_to_show");

  // The owner's own check is the only thing that disables it.
  v.allowed = false;
  // No frame is stepped after the flag changes, so the look is refreshed by hand.
  v.view->UpdateLook();
  EXPECT_FALSE(v.button->interactable());
  EXPECT_TRUE(v.Grey());
}

class HalfOff final : public IDiscountEvent {
 public:
  // Leaves 70 percent of the price, which the badge turns into "-30%".
  engine::Decimal DiscountMultiplier() const override { return engine::Decimal::Parse("0.7"); }
};

TEST_F(PurchaseButtonsTest, ABadgeShowsSalesMultipliersAndExtraValueAndHidesWhenThereIsNone) {
  LumoText* text = Text("BadgeText");
  engine::GameObject* root = engine::GameObject::Create("Badge");
  auto* badge = root->AddComponent<TextBadge>();
  badge->Configure(root, text, nullptr, nullptr);
  EXPECT_TRUE(badge->TryShowSalePercentage(HalfOff(), false));
  EXPECT_EQ(text->text(), "-30%");
  // A multiplier of 1 takes nothing off, so the call reports false and switches the badge root
  // off.
  EXPECT_FALSE(badge->TryShowSalePercentage(1.0f, false));
  EXPECT_FALSE(root->activeSelf());
  // The multiplier is shown as a whole number, 2.6 as "3x", and the root hidden by the previous
  // call must come back on.
  badge->ShowMultiplier(engine::Decimal::Parse("2.6"), false);
  EXPECT_EQ(text->text(), "3x");
  EXPECT_TRUE(root->activeSelf());
  const Currency gold(CurrencyType::Gold, 1200);
  // A multiplier of 1.5 means half as much again, so only the part above 1 is shown: "50%".
  EXPECT_TRUE(badge->TryShowIapBadge(engine::Decimal::Parse("1.5"), TextBadge::IapShopBadgeType::FlagMore, gold, 0, 0, false));
  EXPECT_EQ(text->text(), "50%");
  // 100 times 9.99 is 999, about 200 less than the 1200 gold on offer, and the badge shows the
  // round 200.
  EXPECT_TRUE(badge->TryShowIapBadge(0, TextBadge::IapShopBadgeType::FlagFree, gold, 100, engine::Decimal::Parse("9.99"), false));
  EXPECT_EQ(text->text(), "200");
  // Here 120 times 10 equals the 1200 gold exactly, so no extra is left to show and the badge
  // hides.
  EXPECT_FALSE(badge->TryShowIapBadge(0, TextBadge::IapShopBadgeType::FlagFree, gold, 120, 10, false));
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(PurchaseButtonsTest, AmountTextsGroupDigitsAndHandleZeroAndLevels) {
  engine::GameObject* object = engine::GameObject::Create("Amount");
  auto* amount = object->AddComponent<CurrencyAmountView>();
  LumoText* text = Text("AmountText");
  auto* view = engine::GameObject::Create("View")->AddComponent<CurrencyView>();
  // The view passes its currency on to the components listed here, so the amount is set through
  // the view from now on.
  view->SetCurrencyComponents({amount});
  amount->Configure(text, NumberFormatting::PlusX, CurrencyAmountView::ZeroHandling::Hide);
  view->Initialize(Currency(CurrencyType::Cash, 1234567));
  EXPECT_EQ(text->text(), "+1,234,567");
  view->Initialize(CurrencyType::Cash, 0);
  EXPECT_FALSE(object->activeSelf());
  // The previous step left the object inactive, so this also checks that a zero shown as "free"
  // switches it back on.
  amount->Configure(text, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  view->Initialize(CurrencyType::Cash, 0);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(text->text(), Localization::Translate(Localization::Key("free")));
  view->Initialize(CurrencyType::LevelUp, 1);
  EXPECT_EQ(text->text(), "1 level");
  // Only the amount component was registered, and asking for another kind yields null.
  EXPECT_EQ(view->GetCurrencyComponent<CurrencyNameView>(), nullptr);
}

TEST_F(PurchaseButtonsTest, AnAnimatedAmountCountsToItsTargetAndAStrikethroughHidesWhenEqual) {
  LumoText* text = Text("Animated");
  auto* tweener = text->gameObject()->AddComponent<NumberTweener>();
  auto* animated = text->gameObject()->AddComponent<AnimatedCurrencyAmountView>();
  animated->Configure(text, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  animated->ConfigureAnimation(tweener, false);
  animated->Initialize(CurrencyType::Gold, 100);
  EXPECT_EQ(text->text(), "100");
  // This is 2^53 + 1, the first positive integer a double cannot hold. Seeing its exact digits at
  // the end proves that the final text comes from the integer target and not from a value
  // interpolated in floating point.
  constexpr std::int64_t kTarget = 9'007'199'254'740'993;
  animated->SetAmount(kTarget);
  EXPECT_TRUE(animated->IsAnimating());
  // 90 frames of 1/60 second are 1.5 seconds, enough for the count to finish.
  for (int i = 0; i < 90; ++i) loop.Step(kFrame);
  EXPECT_FALSE(animated->IsAnimating());
  EXPECT_EQ(text->text(), "9,007,199,254,740,993");

  LumoText* oldText = Text("Old");
  auto* old = oldText->gameObject()->AddComponent<CurrencyAmountStrikethroughView>();
  old->Configure(oldText, NumberFormatting::None, CurrencyAmountView::ZeroHandling::Number);
  // The old amount is compared with this view's amount: equal amounts hide it. The change to 50
  // below must show it again without a call on the old view or a frame in between.
  old->SetNewCurrencyAmountView(animated);
  old->Initialize(CurrencyType::Gold, kTarget);
  EXPECT_FALSE(oldText->gameObject()->activeSelf());
  animated->SetAmount(50);
  EXPECT_TRUE(oldText->gameObject()->activeSelf());
}

}  // namespace
}  // namespace isle
