// The shop's parts on small object trees of their own, with no game behind them: a tab decorated by a
// running sale, the bars that swap on the chests tab, the tab row's resting place over an unsafe
// bottom edge, the side buttons that turn round mid-motion, and the toggled frame text.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/time_span.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/safe_area/root_canvas.h"
#include "src/gui/safe_area/safe_area_rect.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/text_style_settings.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

// An event's loaded pictures, backed by a map from key to sprite. Texts and sprite sheets are
// never found, so a tab under test can get nothing but images from it.
class Pictures final : public ILoadedAsset {
 public:
  explicit Pictures(std::map<std::string, engine::Sprite> images) : _images(std::move(images)) {}
  LoadedText TryGetText(const std::string& key) const override { return {{}, TextStyleType::None, "no text " + key}; }
  // A hit has an empty message; a miss has an empty sprite and a message naming the key.
  LoadedImage TryGetImage(const std::string& key) const override {
    auto it = _images.find(key);
    if (it == _images.end()) return {{}, "Missing image with key '" + key + "'"};
    return {it->second, ""};
  }
  LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const override { return {{}, 0, 0, "no sheet " + key}; }

 private:
  std::map<std::string, engine::Sprite> _images;
};

// A currency sale as the store's live events would run it: a price factor, an end, maybe pictures.
class Sale final : public ILiveOpsEvent, public IDiscountEvent {
 public:
  Sale(std::optional<engine::Decimal> multiplier, std::optional<engine::DateTime> end, std::shared_ptr<ILoadedAsset> asset)
      : _multiplier(multiplier), _end(end), _asset(std::move(asset)) {}
  // Without a multiplier the event is no discount at all and this returns null. That is how the
  // test table makes an event that runs but lowers no price.
  const IDiscountEvent* AsDiscountEvent() const override { return _multiplier ? this : nullptr; }
  engine::Decimal DiscountMultiplier() const override { return _multiplier.value_or(engine::Decimal::One); }
  std::optional<engine::DateTime> EndDateTime() const override { return _end; }
  // The sale keeps ownership; the raw pointer is good only while the sale lives, and it is null
  // for a sale made without pictures.
  const ILoadedAsset* StartAsset() const override { return _asset.get(); }

 private:
  std::optional<engine::Decimal> _multiplier;
  std::optional<engine::DateTime> _end;
  std::shared_ptr<ILoadedAsset> _asset;
};

// Hands out the same query for every currency and notes which currency was asked for, so a test
// can both drive the sale and check that the tab asked for the right one.
class OneSaleQuery final : public ILiveOpsEventQueryManager {
 public:
  engine::Decimal GetXPMultiplier() const override { return engine::Decimal::One; }
  LiveOpsEventQuery* GetCurrencySaleQuery(CurrencyType type) const override {
    asked.push_back(type);
    return &query;
  }
  // Both members are mutable because GetCurrencySaleQuery is const, yet it must record the call
  // and return a query that can be changed.
  mutable LiveOpsEventQuery query{LiveOpsEventType::MultiCurrencyIAP};
  mutable std::vector<CurrencyType> asked;
};

class ShopPopupPartsTest : public ::testing::Test {
 protected:
  // The locale is pinned to English so that texts compared below, such as "Sale", don't depend on
  // the language of the machine running the tests.
  ShopPopupPartsTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    renderer = engine::OffscreenRenderer::Create(64, 64);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
  }
  // Undoes the pinned locale, which is global state and would otherwise leak into later tests of
  // the same process.
  ~ShopPopupPartsTest() override {
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    child->AddComponent<engine::RectTransform>();
    return child;
  }

  // A gold tab with every decoration, as the shop's builder makes one.
  ShopPopupCurrencyTabView* GoldTab() {
    // The tab has no parent, so the test that asks for it also has to destroy it.
    engine::GameObject* tab = engine::GameObject::Create("Gold Tab");
    tab->AddComponent<engine::RectTransform>();
    auto* view = tab->AddComponent<ShopPopupCurrencyTabView>();
    view->SetTabId(ShopMenuTabs::Gold);
    ShopPopupTabView::Decorations d;
    d.tutorialMaskTarget = tab->GetComponent<engine::RectTransform>();
    d.defaultImageRoot = Child("Name", tab);
    d.eventImageRoot = Child("Event Image", tab);
    d.eventImage = d.eventImageRoot->AddComponent<engine::Image>();
    // The event image, the badge and the timer all start hidden, so finding one active later
    // proves that the tab switched it on.
    d.eventImageRoot->SetActive(false);
    engine::GameObject* badge = Child("Sale Badge", tab);
    badgeText = Child("Text", badge)->AddComponent<LumoText>();
    d.saleBadge = badge->AddComponent<TextBadge>();
    d.saleBadge->Configure(badge, badgeText, nullptr, nullptr);
    badge->SetActive(false);
    engine::GameObject* timer = Child("Timer", tab);
    timerText = Child("Text", timer)->AddComponent<LumoText>();
    d.timerView = timer->AddComponent<DateTimeTimerView>();
    d.timerView->SetTimerLabel(timerText);
    timer->SetActive(false);
    view->SetDecorations(d);
    return view;
  }

  // One step is 1/30 of a second: Step(9) advances 0.3 s and Step(40) about 1.33 s.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) loop.Step(1.0 / 30);
  }

  // Members are destroyed in reverse order, so the frame renderer goes before the renderer and the
  // loop it was built on. Keep these three in this order.
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  // These point at the labels of the tab built last; a second GoldTab() call overwrites them, so
  // read the first tab's texts before making another.
  LumoText* badgeText = nullptr;
  LumoText* timerText = nullptr;
};

// Each row builds a fresh tab over one sale and checks the decorations together. The picture, the
// badge and the timer depend on different parts of the sale: its assets, its multiplier and its
// end.
TEST_F(ShopPopupPartsTest, ATabShowsTheRunningSaleItsPictureOnlyWhenTheEventBroughtOne) {
  const engine::Sprite tabPicture = engine::SpriteLibrary::Load("ui/badges/ribbon");
  ASSERT_TRUE(static_cast<bool>(tabPicture));
  const engine::DateTime inTwoHours = engine::DateTime::UtcNow() + engine::TimeSpan::FromHours(2);
  // Only the key "ShopTab" counts as a tab picture. The second asset holds the same sprite under
  // "Banner", so a tab that took whatever image it found would fail.
  const auto withTab = std::make_shared<Pictures>(std::map<std::string, engine::Sprite>{{"ShopTab", tabPicture}});
  const auto withoutTab = std::make_shared<Pictures>(std::map<std::string, engine::Sprite>{{"Banner", tabPicture}});
  const struct {
    const char* name;
    std::shared_ptr<const ILiveOpsEvent> sale;
    bool eventImage;
    std::optional<std::string> badge;  // none: hidden
    bool timer;
  } cases[] = {
      {"no sale", nullptr, false, std::nullopt, false},
      {"a sale without pictures", std::make_shared<Sale>(engine::Decimal::Parse("0.7"), inTwoHours, nullptr), false, "-30%", true},
      {"a sale without a tab picture", std::make_shared<Sale>(engine::Decimal::Parse("0.75"), inTwoHours, withoutTab), false,
       "-25%", true},
      {"a sale with a tab picture", std::make_shared<Sale>(engine::Decimal::Parse("0.5"), inTwoHours, withTab), true, "-50%",
       true},
      {"an event that lowers no price", std::make_shared<Sale>(std::nullopt, inTwoHours, nullptr), false, "Sale", true},
      {"a sale without an end", std::make_shared<Sale>(engine::Decimal::Parse("0.7"), std::nullopt, nullptr), false, "-30%",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OneSaleQuery live;
    // The sale is set before the tab exists, so this test covers what a tab reads when it is
    // shown; changes during display are covered by the next test.
    live.query.SetActiveEvent(c.sale);
    ShopPopupCurrencyTabView* tab = GoldTab();
    tab->Initialize(ShopPopupTabDependencies{&live, nullptr});
    tab->Show();
    Step(2);
    // Comparing the whole list checks that the tab asked exactly once, and for the currency
    // matching its tab id.
    EXPECT_EQ(live.asked, std::vector<CurrencyType>{CurrencyType::Gold});
    const ShopPopupTabView::Decorations& d = tab->GetDecorations();
    EXPECT_EQ(d.eventImageRoot->activeSelf(), c.eventImage);
    EXPECT_NE(d.defaultImageRoot->activeSelf(), c.eventImage) << "exactly one image root shows";
    EXPECT_EQ(static_cast<bool>(d.eventImage->sprite()), c.eventImage);
    EXPECT_EQ(d.saleBadge->gameObject()->activeSelf(), c.badge.has_value());
    if (c.badge) {
      // The badge shows the part taken off the price: a multiplier of 0.7 gives (1 - 0.7) * 100 =
      // 30, so "-30%". An event without a multiplier has no such number and shows the word "Sale".
      EXPECT_EQ(badgeText->text(), *c.badge);
    }
    EXPECT_EQ(d.timerView->gameObject()->activeSelf(), c.timer);
    if (c.timer) {
      EXPECT_TRUE(d.timerView->IsCounting());
      // Two hours are 7200 seconds. The end was computed from the clock before the loop, so the
      // five seconds of tolerance cover the time the rows take to run.
      EXPECT_NEAR(d.timerView->TimeLeftSeconds(), 2 * 3600, 5);
      EXPECT_FALSE(timerText->text().empty());
    }
    // The query belongs to this row and goes away at its end, so the tab that listens to it is
    // destroyed, and the loop stepped, while the query still exists.
    engine::Destroy(tab->gameObject());
    Step();
  }
}

TEST_F(ShopPopupPartsTest, ATabFollowsTheSaleWhileShownAndCatchesUpWhenShownAgain) {
  OneSaleQuery live;
  ShopPopupCurrencyTabView* tab = GoldTab();
  tab->Initialize(ShopPopupTabDependencies{&live, nullptr});
  tab->Show();
  Step();
  const ShopPopupTabView::Decorations& d = tab->GetDecorations();
  EXPECT_FALSE(d.saleBadge->gameObject()->activeSelf());

  auto sale = std::make_shared<Sale>(engine::Decimal::Parse("0.8"), engine::DateTime::UtcNow() + engine::TimeSpan::FromHours(1),
                                     nullptr);
  live.query.SetActiveEvent(sale);
  // No step lies between setting the event and this check: the tab has to update within the
  // SetActiveEvent call, not on the next frame.
  EXPECT_TRUE(d.saleBadge->gameObject()->activeSelf());
  EXPECT_EQ(badgeText->text(), "-20%");
  live.query.SetActiveEvent(nullptr);
  EXPECT_FALSE(d.saleBadge->gameObject()->activeSelf());
  EXPECT_FALSE(d.timerView->gameObject()->activeSelf());
  EXPECT_TRUE(d.defaultImageRoot->activeSelf());

  // Hidden, the tab stops listening; shown again, it shows what runs now.
  tab->Hide();
  live.query.SetActiveEvent(sale);
  // The badge was switched off when the sale ended above. It must stay off here, since a hidden
  // tab that still listened would switch it on again.
  EXPECT_FALSE(d.saleBadge->gameObject()->activeSelf());
  tab->Show();
  EXPECT_TRUE(d.saleBadge->gameObject()->activeSelf());
  // Without any live events the tab shows no sale and keeps its name.
  ShopPopupCurrencyTabView* plain = GoldTab();
  // Empty dependencies carry no live events manager, so there is no query to listen to and Show
  // must cope with a null one.
  plain->Initialize(ShopPopupTabDependencies{});
  plain->Show();
  EXPECT_EQ(plain->EventQuery(), nullptr);
  EXPECT_TRUE(plain->GetDecorations().defaultImageRoot->activeSelf());
  EXPECT_FALSE(plain->GetDecorations().saleBadge->gameObject()->activeSelf());
  engine::Destroy(tab->gameObject());
  engine::Destroy(plain->gameObject());
  // Stepping first lets the destruction finish. If the tab were still subscribed, the event change
  // that follows would call into an object that is gone.
  Step();
  // The destroyed tab no longer listens.
  live.query.SetActiveEvent(nullptr);
}

// Level, cash and gold stay visible on every tab tried here; only the cranes and the three keys
// trade places.
TEST_F(ShopPopupPartsTest, TheChestsTabSwapsTheCranesForTheThreeKeys) {
  engine::GameObject* root = engine::GameObject::Create("Bars");
  auto* view = root->AddComponent<ShopPopupCurrencyBarsView>();
  ShopPopupCurrencyBarsView::Bars bars;
  bars.levelView = Child("Level", root)->AddComponent<LevelBarView>();
  bars.cashCurrencyBarView = Child("Cash", root)->AddComponent<CurrencyBarView>();
  bars.goldCurrencyBarView = Child("Gold", root)->AddComponent<CurrencyBarView>();
  bars.craneCurrencyBarView = Child("Cranes", root)->AddComponent<TemporaryCraneBarView>();
  bars.goldKeyCurrencyBarView = Child("Gold Key", root)->AddComponent<CurrencyBarView>();
  bars.silverKeyCurrencyBarView = Child("Silver Key", root)->AddComponent<CurrencyBarView>();
  bars.diamondKeyCurrencyBarView = Child("Diamond Key", root)->AddComponent<CurrencyBarView>();
  view->SetBars(bars);
  // Collects the names of the active bars in a fixed order, so one comparison checks both that the
  // wanted bars are on and that the others are off.
  const auto shown = [&] {
    std::vector<std::string> names;
    for (engine::Component* bar : std::initializer_list<engine::Component*>{
             bars.levelView, bars.cashCurrencyBarView, bars.goldCurrencyBarView, bars.craneCurrencyBarView,
             bars.goldKeyCurrencyBarView, bars.silverKeyCurrencyBarView, bars.diamondKeyCurrencyBarView}) {
      if (bar->gameObject()->activeSelf()) names.push_back(bar->gameObject()->name());
    }
    return names;
  };
  const std::vector<std::string> withCranes{"Level", "Cash", "Gold", "Cranes"};
  const std::vector<std::string> withKeys{"Level", "Cash", "Gold", "Gold Key", "Silver Key", "Diamond Key"};
  view->ToggleCurrencyBars(ShopMenuTabs::Chests);
  EXPECT_EQ(shown(), withKeys);
  view->ToggleCurrencyBars(ShopMenuTabs::Gold);
  EXPECT_EQ(shown(), withCranes);
  // Leaves the chests tab for one other than Gold, to show that the cranes return on leaving and
  // not just on opening Gold.
  view->ToggleCurrencyBars(ShopMenuTabs::Chests);
  view->ToggleCurrencyBars(ShopMenuTabs::Residential);
  EXPECT_EQ(shown(), withCranes);
  // A shop built without key bars still swaps what it has.
  view->SetBars({bars.levelView, bars.cashCurrencyBarView, bars.goldCurrencyBarView, bars.craneCurrencyBarView});
  // The key bars were left out of the set above, so the toggle has to pass over them and still
  // hide the cranes.
  view->ToggleCurrencyBars(ShopMenuTabs::Chests);
  EXPECT_FALSE(bars.craneCurrencyBarView->gameObject()->activeSelf());
}

// The resting height is the configured 52 plus the bottom margin: a margin of 32 gives 84, and
// 10.5 gives 62.5.
TEST_F(ShopPopupPartsTest, TheTabRowRestsHigherByTheUnsafeBottomMargin) {
  engine::GameObject* root = engine::GameObject::Create("Shop");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<RootCanvas>();
  auto* safeArea = root->AddComponent<SafeAreaRect>();
  // Both tracks depend on the resting height: the opening one ends at it and the closing one
  // starts from it. If they differed, the row would jump when the shop closes.
  auto* open = root->AddComponent<AnchoredPositionYTweenerTrack>();
  auto* close = root->AddComponent<AnchoredPositionYTweenerTrack>();
  auto* animation = root->AddComponent<ShopPopupAnimation>();
  animation->Configure(safeArea, 52, open, close);
  const struct {
    float bottom;
    float rest;
  } cases[] = {{0, 52}, {32, 84}, {10.5f, 62.5f}};
  for (const auto& c : cases) {
    // The other three margins are non-zero and all different, so using the wrong side would change
    // the result. Showing again for each row also catches a target that is worked out only once.
    safeArea->SetAdjustedSafeAreaMargins({7, 9, 11, c.bottom});
    animation->Show();
    EXPECT_FLOAT_EQ(animation->TargetBottomTabsOffset(), c.rest) << c.bottom;
    EXPECT_FLOAT_EQ(open->To(), c.rest) << "the slide in ends there";
    EXPECT_FLOAT_EQ(close->From(), c.rest) << "the slide out starts there";
  }
  // Without a safe-area rectangle or tracks the default place holds, and nothing breaks.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<ShopPopupAnimation>();
  // With no safe-area rectangle there is no margin to add, so the configured 52 must come out
  // unchanged.
  bare->Configure(nullptr, 52, nullptr, nullptr);
  bare->Show();
  EXPECT_FLOAT_EQ(bare->TargetBottomTabsOffset(), 52);
}

TEST_F(ShopPopupPartsTest, SideButtonsTurnRoundWhereTheyAre) {
  engine::GameObject* root = engine::GameObject::Create("Side Buttons");
  auto* rect = root->AddComponent<engine::RectTransform>();
  auto* tweener = root->AddComponent<Tweener>();
  auto* slide = root->AddComponent<AnchoredPositionXTweenerTrack>();
  slide->SetComponent(rect);
  slide->SetFrom(-100);
  slide->SetTo(0);
  slide->SetDuration(1);
  // A linear curve from -100 to 0 over one second makes the position readable as time: after 0.3 s
  // the buttons should be near -70.
  slide->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  tweener->AddTrack(slide);
  auto* buttons = root->AddComponent<ShopPopupSideButtons>();
  buttons->Configure(tweener);
  Step();
  // Nothing has been called yet, so the buttons count as showing from the start; a first Hide is
  // therefore a real change.
  EXPECT_TRUE(buttons->IsShowing());

  // The instant form must land on the end value at once, which is why no step comes before the
  // position check.
  buttons->Hide(true);
  EXPECT_FALSE(buttons->IsShowing());
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -100);
  buttons->Hide(false);  // already hidden: nothing plays
  EXPECT_FALSE(tweener->IsPlaying());

  buttons->Show(false);
  EXPECT_TRUE(tweener->IsPlaying());
  Step(9);  // about 0.3 s in
  // The bounds that follow are wide around the expected -70, so a step more or less before the
  // tween starts moving doesn't matter.
  const float midway = rect->anchoredPosition().x;
  EXPECT_GT(midway, -90);
  EXPECT_LT(midway, -50);
  buttons->Show(false);  // the same way again changes nothing
  EXPECT_FALSE(tweener->IsPlaybackReversed());
  // The first argument is the wanted state and the second asks for an instant change, so this is a
  // played Hide in the middle of a running Show.
  buttons->Toggle(false, false);
  EXPECT_TRUE(tweener->IsPlaybackReversed());
  Step();
  // One step covers about 3.3 units. Turning round puts the buttons just below midway, while
  // restarting the hide from its far end would put them near -3, well above midway + 5, because
  // midway is below -50.
  EXPECT_LT(rect->anchoredPosition().x, midway + 5) << "it turned round where it was, not from the end";
  EXPECT_GT(rect->anchoredPosition().x, -100);
  // 40 steps are longer than the whole one-second slide, so the way back finishes from wherever it
  // turned.
  Step(40);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -100);
  buttons->Toggle(true, true);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
  EXPECT_TRUE(buttons->IsShowing());
}

// TextStyleType::None stands for the look given to Configure, while any other style passed to Show
// applies to that call.
TEST_F(ShopPopupPartsTest, AToggleableTextTakesItsDefaultLookForNone) {
  const testing::KitStyles styles;
  engine::GameObject* root = engine::GameObject::Create("Frame Text");
  root->AddComponent<engine::RectTransform>();
  auto* text = Child("Text", root)->AddComponent<LumoText>();
  auto* toggleable = root->AddComponent<ToggleableText>();
  toggleable->Configure(root, text, TextStyleType::Default_BlueDark);
  // Hidden first, so the check after Show proves that Show itself activates the root.
  root->SetActive(false);
  toggleable->Show(Localization::Literal("Limited"), TextStyleType::None);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(text->text(), "Limited");
  ASSERT_NE(text->textStyleSettings(), nullptr);
  // The looks are told apart by the sum of their colour channels, where pure white gives 3. Limits
  // of 2.0 and 2.7 keep the two apart without tying the test to exact colours.
  const engine::Color byDefault = text->textStyleSettings()->TextColor();
  EXPECT_LT(byDefault.b + byDefault.g + byDefault.r, 2.0f) << "the default look is the dark blue one";
  // A second Show without a Hide between must replace both the text and the look, so the default
  // applied before may not stick.
  toggleable->Show(Localization::Literal("Hot"), TextStyleType::Default_White);
  EXPECT_EQ(text->text(), "Hot");
  const engine::Color white = text->textStyleSettings()->TextColor();
  EXPECT_GT(white.r + white.g + white.b, 2.7f);
  toggleable->Hide();
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace isle
