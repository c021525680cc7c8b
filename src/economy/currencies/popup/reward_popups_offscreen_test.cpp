// The reward, level-up and video-multiplied reward popups as a player meets them: a whole game
// behind them, drawn offscreen at 1280x720, pressed with scripted taps where their buttons are
// drawn. Screenshots in English and Arabic go to the screenshot folder as rp-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/ads.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/wallet/balance.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/economy/currencies/popup/gameplay_feature_item_view.h"
#include "src/economy/currencies/popup/not_enough_currency_popup.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_model.h"
#include "src/economy/currencies/popup/receive_reward_popup.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward_distributor_view.h"
#include "src/economy/currencies/reward/reward_extensions.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/economy/xp_levels/popup/level_up_popup.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/testing/popup_layer.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {
namespace {

using engine::Vector2;
using testing::ButtonLabelled;

// The tests read positions from laid-out rectangles and don't write them down as pixels, so this
// size only has to leave room for the popups. The row tests do depend on it indirectly: they
// expect six cards to be more than the row can show at once.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Holds a complete running game for each test: the loop, a scripted input source, an offscreen
// renderer, the model and the popup layer's view. The constructor prepares everything except the
// popup layer, which a test adds with Build once it has adjusted the game. Member order matters,
// since members are built from top to bottom and destroyed in reverse. The clock reference must
// come before the model that takes it, and the renderer before the frame renderer that draws with
// it.
class RewardPopupsOffscreenTest : public ::testing::Test {
 protected:
  engine::testing::ScreenshotFolder shots;
  // Process-wide state comes first: locale, localization, frame limiter, screen view and input are
  // static, so a value left by an earlier test in the same process would leak into this one. The
  // renderer follows, because the frame renderer is built on it. The looks are loaded before any
  // view exists to use them, and the game starts last.
  RewardPopupsOffscreenTest() {
    // Pins the system language list to English, so the texts the tests compare, such as "Gold" or
    // "Earn more XP with:", don't depend on the machine that runs them.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    FPSLimiter::ResetForTests();
    ScreenView::ResetForTests();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Input is read as part of the loop's own step. A scripted tap therefore does nothing until
    // Run steps the loop, and it advances by one poll per step.
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    kit = std::make_unique<testing::KitStyles>();
    currencyLooks = CurrencyViewSettings::Load();
    currencyLooks->Initialize();
    frameStyles = FrameStyleSettingsAssetCollection::Load();
    frameStyles->Initialize();
    gradients = FrameGradientAssetCollection::Load();
    gradients->Initialize();
    game = &model.StartGame();
  }
  ~RewardPopupsOffscreenTest() override {
    // The model is released while the loop, the input source and the services are still there,
    // because members are destroyed only after this body ends.
    model.Release();
    // Input was given the address of script, which is a member of this fixture. It has to be
    // detached here, or the static input would keep pointing at a destroyed object when the next
    // test starts.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
    FPSLimiter::ResetForTests();
  }

  // Puts the popup layer on the scene; until it has run, view is null, so Shown and ShadeShown
  // can't be used. Anything that must be in place before the popups exist goes before this call,
  // as when the level-up test clears the ad cache. Tests that only use a static function or a card
  // of their own do without it.
  void Build(bool arabic = false) {
    // The language is set before the templates and the layer are built, so the views are made for
    // right-to-left reading from the start and don't have to be switched later.
    if (arabic) Localization::SetCulture(LanguageType::Arabic);
    auto style = testing::LoadedPopupStyle();
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::PopupTemplates(style);
    // The list returned here is a temporary that lives until the loop ends, and nothing else
    // refers to it, so its templates can be moved out. The layer receives the general popups and
    // the reward popups as one list.
    for (auto& t : popup_builders::RewardPopupTemplates(style)) templates.push_back(std::move(t));
    // hud and input are shared with the layer. The tests later read the same two objects to see
    // what the popups have hidden or disabled.
    view = testing::BuildPopupLayer(style, std::move(templates), popups(), &model, PopupViewModel{hud, input});
    Run(2);
  }

  // Steps the loop a fixed 1/60 at a time, whatever the real time taken. Run(40), the usual wait
  // for a popup to open or close, is about two thirds of a second, and Run(120) is two seconds.
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      loop.Step(1.0 / 60);
      // Runs after the step and not inside it, so a popup is requested between frames, when the
      // loop is not in the middle of its own events. The function is empty, and skipped, unless a
      // test sets it.
      if (levelBar) levelBar();
    }
  }

  // Aims at where the component is at this moment, then runs three frames so the tap has taken
  // effect on return; the video test relies on that when it checks the advertisement right after
  // tapping. Two taps in a row are six frames, a tenth of a second, so the second lands while the
  // popup is still closing. The component must still exist for that second tap, since its centre
  // is read again.
  void Tap(const engine::Component* component) {
    engine::testing::ScriptTap(script, engine::testing::Centre(component));
    Run(3);
  }
  bool ShadeShown() const { return testing::ShadeShown(*view); }

  PopupManager& popups() { return game->PopupManager(); }
  Balance& balance() { return game->Balance(); }
  // Takes the first residential building of the balance data, so the tests are not tied to a
  // building's key. It throws when there is none, which fails the test with a clear message and
  // spares the callers a null check.
  const BuildingProperties& AHouse() const {
    for (const BuildingProperties* building : game->Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
      if (building->BuildingType() == BuildingType::Residential) return *building;
    }
    throw std::logic_error("The balance data has no house.");
  }
  // A building that brings a walker with it, and that walker.
  std::pair<const BuildingProperties*, const WalkerProperties*> AHouseWithAWalker() const {
    // The walkers are searched in list order, and the first one with a usable building wins. No
    // earlier walker can list the returned building, or the search would have stopped there. That
    // is why the walker test may expect this walker at the front of the walkers its house brings.
    for (const WalkerProperties& walker : game->Properties().WalkerPropertiesList().All()) {
      for (const IBuildingProperties* building : walker.UnlockBuildings()) {
        // A walker's unlock list holds the building interface, while the tests need the full
        // properties. An entry of another kind makes the cast null and is passed over.
        if (const auto* main = dynamic_cast<const BuildingProperties*>(building)) return {main, &walker};
      }
    }
    throw std::logic_error("No building of the balance data brings a walker.");
  }
  // Gives the top popup as the type the test expects. The result is null both when nothing is
  // shown and when a different popup is on top, so each use is checked with ASSERT_NE before the
  // pointer is followed.
  template <class T>
  T* Shown() const {
    return dynamic_cast<T*>(view->TopPopup());
  }

  // Declared ahead of the clock and the model, so the recorded services exist before either starts
  // and are still there after the model is gone.
  testing::RecordedServices services;
  engine::ScriptedInputSource script;
  engine::Loop loop;
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();
  // The clock returns the same moment on each call. However many frames a test runs, whatever the
  // model reads from it stands still, and no result depends on the day the test is run.
  Model model{trusted, [] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }};
  // Null until the constructor's last line, then the game that the model started. The destructor
  // releases it through the model, not through this pointer.
  Game* game = nullptr;
  std::shared_ptr<HUDRegionUpdater> hud = std::make_shared<HUDRegionUpdater>();
  std::shared_ptr<InputDisableRequestHandler> input = std::make_shared<InputDisableRequestHandler>();
  // This and the three looks below are held for as long as the fixture lives, because the views
  // built later depend on them being loaded.
  std::unique_ptr<testing::KitStyles> kit;
  std::unique_ptr<CurrencyViewSettings> currencyLooks;
  std::unique_ptr<FrameStyleSettingsAssetCollection> frameStyles;
  std::unique_ptr<FrameGradientAssetCollection> gradients;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Declared after the renderer it draws with, so it is destroyed first.
  std::unique_ptr<engine::FrameRenderer> frames;
  // Set by Build and not owned here: the scene owns it. The test that destroys the scene leaves
  // this pointer dangling, and so doesn't use it after that.
  PopupManagerView* view = nullptr;
  // Stands in for the heads-up display's level bar: one popup per uncollected level, one at a time.
  std::function<void()> levelBar;
};

// Builds a receive-reward request whose reasons and context are neutral and whose callback counts
// how often the reward was collected. The counter is held by reference and the callback can run as
// late as the closing or destruction of the popup, so it must be declared where it outlives both.
std::shared_ptr<ReceiveRewardPopupRequest> RewardRequest(const Reward& reward, int& collected) {
  return std::make_shared<ReceiveRewardPopupRequest>(
      reward, CurrenciesEarnedReason::Unknown, BuildingObtainSource::Unknown, GameContext::Default,
      BuildingGroupingType::BaseKey, std::nullopt, nullptr, [&collected](const Reward&) { ++collected; });
}

// Follows the same reward along two routes: collected with its button, pressed twice, and closed
// from outside while another request waits. Each route must add the amount once and call the
// callback once.
TEST_F(RewardPopupsOffscreenTest, TheRewardIsPaidOnceOnItsButtonAndOnceWhenEveryPopupClosesAtOnce) {
  Build();
  const BuildingProperties& house = AHouse();
  const std::int64_t gold = balance().GetValue(CurrencyType::Gold);
  int collected = 0;
  // The same house is listed twice on purpose. The popup must fold the two into one card with an
  // amount of 2, and not draw two equal cards.
  Reward reward(Currencies(std::string(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::Gold)), 10),
                std::vector<const IBuildingProperties*>{&house, &house}, std::vector<RoadType>{RoadType::River});
  popups().RequestSinglePopup(RewardRequest(reward, collected));
  Run(40);
  auto* popup = Shown<ReceiveRewardPopup>();
  ASSERT_NE(popup, nullptr);
  // After 40 frames the opening animation must be over; a popup still on its way in would not
  // count as opened.
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(ShadeShown());
  // Gold, the walkers the house brings, the road, and one card for the two houses.
  const std::size_t walkers =
      RewardExtensions::GetAssociatedWalkers(reward, game->Properties().WalkerPropertiesList()).size();
  const auto& elements = *popup->RecyclerScrollRect()->Elements();
  // The order is currency, walkers, road, building, so the later places shift with the number of
  // walkers. With one walker there are 4 elements: gold at 0, the walker at 1, the road at 2 and
  // the house at 3. The number comes from the balance data, so it is computed and not written as a
  // constant.
  ASSERT_EQ(elements.size(), 3u + walkers);
  EXPECT_EQ(elements[0].currency, Currency::GoldCurrency(10));
  EXPECT_EQ(elements[1 + walkers].road, RoadType::River);
  EXPECT_EQ(elements[2 + walkers].building, &house);
  EXPECT_EQ(elements[2 + walkers].amount, 2);
  // The row makes views only for the cards in sight, so this also says that the whole reward fits
  // without scrolling.
  EXPECT_EQ(popup->RecyclerScrollRect()->VisibleViewCount(), 3u + walkers);
  EXPECT_EQ(balance().GetValue(CurrencyType::Gold), gold) << "nothing is granted before collecting";
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-receive-reward-en.png"));

  LumoButton* collect = ButtonLabelled(*popup, "collect");
  ASSERT_NE(collect, nullptr);
  Tap(collect);
  Tap(collect);  // pressed again while it closes
  Run(40);
  // Together with the counter below, this shows that the second press neither paid again nor
  // called back again: a double payment would give gold + 20.
  EXPECT_EQ(balance().GetValue(CurrencyType::Gold), gold + 10);
  EXPECT_TRUE(game->RoadsManager().IsRoadTypeUnlocked(RoadType::River));
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(popups().IsShowingPopup());
  EXPECT_FALSE(ShadeShown());

  // Closed from outside, with a second reward queued behind it: the open one still pays, once.
  Reward more(Currency::GoldCurrency(5));
  int collectedMore = 0;
  int never = 0;
  // The two requests carry equal rewards but separate counters, because the wallet alone could not
  // tell which of them had paid.
  popups().RequestSinglePopup(RewardRequest(more, collectedMore));
  popups().RequestSinglePopup(RewardRequest(more, never));
  Run(40);
  ASSERT_NE(Shown<ReceiveRewardPopup>(), nullptr);
  popups().CloseAllPopups(false);
  Run(40);
  // 10 from the first popup and 5 from the one that was open. Had the queued request paid as well,
  // the wallet would stand at gold + 20.
  EXPECT_EQ(balance().GetValue(CurrencyType::Gold), gold + 15);
  EXPECT_EQ(collectedMore, 1);
  EXPECT_EQ(never, 0) << "a request that never showed granted nothing";
  EXPECT_FALSE(popups().IsShowingPopup());
  // Closing must also give back every part of the heads-up display that a popup had hidden. A flag
  // left here would keep that part hidden with no popup on screen.
  EXPECT_TRUE(hud->CurrentFlags().IsEmpty());
}

// Hands the popup a house that is known to bring a walker, twice over. Two things could go wrong:
// the walkers could be listed once per copy of the house, or be put among the buildings and not
// straight after the currency.
TEST_F(RewardPopupsOffscreenTest, TheWalkersABuildingBringsAreListedAfterTheCurrenciesOnceEach) {
  Build();
  const auto [house, walker] = AHouseWithAWalker();
  const std::vector<const WalkerProperties*> walkers =
      RewardExtensions::GetAssociatedWalkers(std::vector<const IBuildingProperties*>{house, house},
                                             game->Properties().WalkerPropertiesList());
  ASSERT_FALSE(walkers.empty());
  // Holds because AHouseWithAWalker returns the first walker in list order that has such a
  // building, and the helper is expected to keep that order.
  EXPECT_EQ(walkers.front(), walker);
  int collected = 0;
  popups().RequestSinglePopup(RewardRequest(
      Reward(Currencies{Currency::GoldCurrency(10)}, std::vector<const IBuildingProperties*>{house, house},
             {RoadType::River}),
      collected));
  Run(40);
  auto* popup = Shown<ReceiveRewardPopup>();
  ASSERT_NE(popup, nullptr);
  const auto& elements = *popup->RecyclerScrollRect()->Elements();
  // Gold, the road and the one card for both houses make 3, and each walker adds one more. If the
  // walkers were repeated for the second house, the list would be longer than this.
  ASSERT_EQ(elements.size(), 3 + walkers.size());
  EXPECT_EQ(elements[0].currency, Currency::GoldCurrency(10));
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    EXPECT_EQ(elements[1 + i].kind, RewardElement::Kind::Walker);
    EXPECT_EQ(elements[1 + i].walker, walkers[i]);
  }
  EXPECT_EQ(elements[1 + walkers.size()].road, RoadType::River);
  EXPECT_EQ(elements.back().building, house);
  EXPECT_EQ(elements.back().amount, 2);
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-receive-reward-walkers-en.png"));
  popups().CloseAllPopups(true);
  Run(5);
  // Closing from outside counts as collecting here too, so five frames after the call the callback
  // has run once.
  EXPECT_EQ(collected, 1);
}

// Drives the distributor view directly, with no popup layer. A building gives an item outright,
// while a currency gives an optional one, empty when the amount is zero or the wallet doesn't
// offer that currency.
TEST_F(RewardPopupsOffscreenTest, TheDistributorViewGivesItemsForBuildingsAndTheCurrenciesThatShow) {
  // The names of currencies counted one by one come with their pictures.
  const auto currencySprites = CurrencySpriteAssetCollection::Load();
  currencySprites->Initialize();
  auto* items = engine::GameObject::Create("RewardDistributorView")->AddComponent<RewardDistributorView>();
  items->Initialize(balance(), &game->BuildingsManager());

  const BuildingProperties& house = AHouse();
  const RewardItemData building = items->GetRewardItemData(BuildingReward::WithDefaultAccessory(house));
  EXPECT_EQ(building.Text(), house.LocalizedName());
  // An item is either a building or a currency. A building item carries the construction cost and
  // the Unknown currency type; a currency item carries its type and a price that isn't valid.
  EXPECT_EQ(building.BuildingPrice(), game->BuildingsManager().GetConstructionCost(house));
  EXPECT_EQ(building.MaxImageWidth(), RewardItemData::BuildingMaxImageWidth);
  EXPECT_EQ(building.CurrencyType(), CurrencyType::Unknown);

  const std::optional<RewardItemData> gold = items->GetRewardItemData(Currency::GoldCurrency(1234));
  ASSERT_TRUE(gold.has_value());
  EXPECT_EQ(gold->CurrencyType(), CurrencyType::Gold);
  // The expected text goes through the same number formatting as the item, so the test doesn't fix
  // how 1234 is grouped in the current language.
  EXPECT_EQ(gold->Text(), Localization::Integer(std::int64_t{1234}));
  EXPECT_EQ(gold->MaxImageWidth(), RewardItemData::CurrencyMaxImageWidth);
  EXPECT_FALSE(gold->BuildingPrice().IsValid());

  // Cranes are counted one by one: the card names the crane instead.
  const Currency crane(std::string(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::Crane)), 1);
  // Whether the wallet offers cranes depends on the state of the game. When it doesn't, this part
  // is skipped, and the loop at the end of the test covers cranes as a currency that gives no
  // item.
  if (items->CanShowCurrency(crane)) {
    const std::optional<RewardItemData> item = items->GetRewardItemData(crane);
    ASSERT_TRUE(item.has_value());
    EXPECT_NE(item->Text(), Localization::Integer(std::int64_t{1}));
  }

  engine::testing::LogCapture log;
  // Zero is refused with a warning, not an exception. The capture starts just above, so the
  // message must come from this call and not from the earlier ones.
  EXPECT_FALSE(items->GetRewardItemData(Currency::GoldCurrency(0)).has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cannot show currency with a value of 0: "));

  // A currency the wallet does not offer now gives no item.
  for (const auto& entry : EnumNames<CurrencyType>::kValues) {
    // Leaves just the currencies that are real but not offered. The amount of 5 used below is not
    // zero, so an empty result can't come from the zero rule that was checked before.
    if (entry.value == CurrencyType::Unknown || balance().IsCurrencyAvailable(entry.value)) continue;
    const Currency hidden(std::string(CurrencyEnumExtensions::ToCurrencyString(entry.value)), 5);
    EXPECT_FALSE(items->CanShowCurrency(hidden)) << entry.name;
    EXPECT_FALSE(items->GetRewardItemData(hidden).has_value()) << entry.name;
  }
}

// The player is owed a reward from the moment it is shown. If the scene is torn down before the
// button is pressed, the popup has to pay on its way out, and no more than once.
TEST_F(RewardPopupsOffscreenTest, ARewardShowingWhenItsSceneGoesAwayIsPaidOnce) {
  Build();
  const std::int64_t gold = balance().GetValue(CurrencyType::Gold);
  int collected = 0;
  popups().RequestSinglePopup(RewardRequest(Reward(Currency::GoldCurrency(7)), collected));
  Run(40);
  ASSERT_NE(Shown<ReceiveRewardPopup>(), nullptr);
  // Destroys the parent that holds the whole popup layer, without closing any popup through the
  // manager first. The popup sees its own destruction only, which is the path under test. From
  // here on view must not be used.
  engine::Destroy(view->gameObject()->transform()->parent()->gameObject());
  Run(3);
  EXPECT_EQ(balance().GetValue(CurrencyType::Gold), gold + 7);
  EXPECT_EQ(collected, 1);
}

// A request with nothing to give must be dropped without blocking the queue: the manager must not
// believe that a popup is showing, and the callback must not run.
TEST_F(RewardPopupsOffscreenTest, AnEmptyRewardIsNeverShown) {
  Build();
  int collected = 0;
  popups().RequestSinglePopup(RewardRequest(Reward(), collected));
  Run(20);
  // Asks the view itself instead of using Shown, which would also be null if some other type of
  // popup were on top.
  EXPECT_EQ(view->TopPopup(), nullptr);
  EXPECT_FALSE(popups().IsShowingPopup());
  EXPECT_EQ(collected, 0);
}

// Gains three levels in one payment and checks that they are then celebrated one by one, in order,
// each with its own reward. From a start of 1 the popups are for levels 2, 3 and 4.
TEST_F(RewardPopupsOffscreenTest, CollectingLevelsTwoToFourShowsThreeLevelUpPopupsInOrderThenFreesInput) {
  XPLevel& xp = game->XPLevel();
  const std::int32_t start = xp.Level();
  // The test needs a game with no level waiting to be collected. Otherwise the first popup would
  // be for an older level and the expected list would be off.
  ASSERT_EQ(start, xp.LastRewardedLevel());
  // No bonus question: its popup has no view yet.
  game->Ads().AdProviderPool().ClearCache();
  Build();
  std::vector<std::int32_t> raised;
  xp.LevelUpEvent.Add([&raised](std::int32_t level) { raised.push_back(level); });
  // Asks for the level after the last rewarded one, and only while no popup shows and a level is
  // still waiting. With the player at 4 and level 1 rewarded it requests 2; collecting that moves
  // the last rewarded level to 2, and so on until both are 4 and it stops. The properties may be
  // null past the last level, hence the check.
  levelBar = [this, &xp] {
    if (popups().IsShowingPopup() || xp.LastRewardedLevel() >= xp.Level()) return;
    if (const XPLevelProperties* next = xp.GetLevelProperties(xp.LastRewardedLevel() + 1)) {
      popups().RequestSinglePopup(std::make_shared<LevelUpPopupRequest>(*next));
    }
  };
  const std::int64_t cash = balance().GetValue(CurrencyType::Cash);
  // Pays exactly the experience missing up to the threshold of the third level ahead, so the
  // player lands on it and not beyond. The wallet must turn this into levels at once, as the next
  // line checks before any frame has run.
  balance().EarnCurrencies(Currency::XPCurrency(xp.GetXpRequiredForLevel(start + 3) - xp.CurrentXP()),
                           CurrenciesEarnedReason::Unknown);
  ASSERT_EQ(xp.Level(), start + 3);
  std::vector<std::int32_t> shown;
  for (int i = 0; i < 3; ++i) {
    // Covers the closing of the popup collected in the previous round as well as the opening of
    // the next one, since the new request is made only after the old popup has gone.
    Run(40);
    auto* popup = Shown<LevelUpPopup>();
    ASSERT_NE(popup, nullptr) << "popup " << i;
    ASSERT_NE(popup->ShownLevel(), nullptr);
    shown.push_back(popup->ShownLevel()->Level());
    // While a popup shows, the shop button of the heads-up display must be hidden. The end of the
    // test checks that it comes back.
    EXPECT_TRUE(hud->IsHidden(HUDRegionType::ShopButton));
    if (i == 0) {
      ASSERT_TRUE(renderer->Screenshot(shots / "rp-level-up-en.png"));
    }
    LumoButton* collect = ButtonLabelled(*popup, "collect");
    ASSERT_NE(collect, nullptr);
    Tap(collect);
  }
  Run(40);
  EXPECT_EQ(shown, (std::vector<std::int32_t>{start + 1, start + 2, start + 3}));
  // The level-up event must have been raised once per level, in the order the popups were shown,
  // even though the experience came in one payment.
  EXPECT_EQ(raised, shown);
  EXPECT_EQ(xp.LastRewardedLevel(), start + 3);
  // Adds up the cash that the three levels promise in the balance data. The wallet must have grown
  // by exactly that sum, so a reward that was skipped or paid twice would show.
  std::int64_t rewarded = 0;
  for (std::int32_t level : shown) rewarded += xp.GetLevelProperties(level)->Reward().GetValue(CurrencyType::Cash);
  EXPECT_EQ(balance().GetValue(CurrencyType::Cash), cash + rewarded);
  // Input is free: no popup, no shade, the heads-up display back, the popups' layer still pressable.
  EXPECT_FALSE(popups().IsShowingPopup());
  EXPECT_FALSE(ShadeShown());
  EXPECT_TRUE(hud->CurrentFlags().IsEmpty());
  EXPECT_FALSE(input->IsInputDisabled(InputHandlerFlags::Popups));
}

// Calls the function that builds the level-up list by itself, so no popup has to be open. It is
// given two roads in a fixed order and a level that unlocks at least one building.
TEST_F(RewardPopupsOffscreenTest, TheLevelUpListShowsRoadsThenBuildingsAndOnlyFirstUnlocksAreNew) {
  XPLevel& xp = game->XPLevel();
  // The first level that unlocks a building.
  const XPLevelProperties* level = nullptr;
  for (std::int32_t l = xp.Level() + 1; l <= xp.MaxLevel() && level == nullptr; ++l) {
    if (!xp.GetLevelProperties(l)->Buildings().empty()) level = xp.GetLevelProperties(l);
  }
  ASSERT_NE(level, nullptr);
  const std::vector<RewardElement> elements = LevelUpPopup::BuildUnlockElements(*level, {RoadType::River, RoadType::Path});
  // Two roads and at least one building. Without this the loop below could run over nothing and
  // still pass.
  ASSERT_GE(elements.size(), 3u);
  EXPECT_EQ(elements[0].road, RoadType::River);
  EXPECT_EQ(elements[1].road, RoadType::Path);
  for (std::size_t i = 2; i < elements.size(); ++i) {
    ASSERT_EQ(elements[i].kind, RewardElement::Kind::Building);
    const auto& unlocks = static_cast<const BuildingProperties*>(elements[i].building)->UnlockLevels();
    // A building can be unlocked at several levels, and it is new only at the first in its list.
    // With unlock levels 3 and 7 its card is marked new at level 3 and not at level 7.
    EXPECT_EQ(elements[i].isNew, unlocks.front() == level->Level());
    // Buildings go from the rarest down. The comparison begins with the second building, because
    // the element before the first one is a road and has no building to compare with.
    if (i > 2) {
      EXPECT_GE(elements[i - 1].building->BuildingRarity(), elements[i].building->BuildingRarity());
    }
  }
}

// Here the list function also gets the walkers, their looks and the accessory registrar, which the
// test before left out. With them the list gains a card for each citizen, between roads and
// buildings, and every building card carries a reward with a variant.
TEST_F(RewardPopupsOffscreenTest, TheLevelUpListShowsTheCitizensItsBuildingsBringAndTheirNextVariants) {
  XPLevel& xp = game->XPLevel();
  const WalkerPropertiesList& walkers = game->Properties().WalkerPropertiesList();
  const XPLevelProperties* level = nullptr;
  std::vector<const WalkerProperties*> citizens;
  for (std::int32_t l = 1; l <= xp.MaxLevel() && level == nullptr; ++l) {
    const XPLevelProperties* candidate = xp.GetLevelProperties(l);
    const auto& buildings = candidate->Buildings();
    // Overwritten for each candidate level. The loop stops as soon as one brings a citizen, so
    // citizens and level belong together afterwards. The level's buildings are copied into a list
    // of interface pointers because that is what the helper takes.
    citizens = RewardExtensions::GetAssociatedWalkers(
        std::vector<const IBuildingProperties*>(buildings.begin(), buildings.end()), walkers);
    if (!citizens.empty()) level = candidate;
  }
  ASSERT_NE(level, nullptr) << "no level unlocks a building that brings a citizen";
  const RoadAgentAssetSettingsList looks = RoadAgentAssetSettingsList::Load();
  AccessoryIndexRegistrar& registrar = game->AccessoryIndexRegistrar();
  const std::vector<RewardElement> elements =
      LevelUpPopup::BuildUnlockElements(*level, {RoadType::River}, &walkers, &looks, &registrar);
  // One road, then the citizens, then the buildings. With 2 citizens and 3 buildings that is 6
  // elements, and the buildings begin at place 3.
  ASSERT_EQ(elements.size(), 1 + citizens.size() + level->Buildings().size());
  EXPECT_EQ(elements[0].road, RoadType::River);
  for (std::size_t i = 0; i < citizens.size(); ++i) {
    EXPECT_EQ(elements[1 + i].kind, RewardElement::Kind::Walker);
    EXPECT_EQ(elements[1 + i].walker, citizens[i]);
  }
  for (std::size_t i = 1 + citizens.size(); i < elements.size(); ++i) {
    ASSERT_EQ(elements[i].kind, RewardElement::Kind::Building);
    ASSERT_NE(elements[i].buildingReward, nullptr);
    // The card must show the variant the player will get next. Reading the registrar again gives
    // the same index, so building the list must not move the registrar on.
    EXPECT_EQ(elements[i].buildingReward->BuildingImageData().AccessoryIndex(),
              registrar.GetNextAccessoryIndex(*static_cast<const BuildingProperties*>(elements[i].building)));
  }
}

// A building drawn from another building's template (the trader's stall, an event's cottage) is
// pictured by its template's name, not its own key.
TEST_F(RewardPopupsOffscreenTest, ARewardCardPicturesABuildingByItsTemplate) {
  // The key and the template name differ by one letter, so the picture's name shows which of the
  // two was used. The catalogue owns the building's properties and has to outlive the card that
  // shows them.
  const testing::TextCatalogue catalogue(
      testing::BuildingSection("springCottage", "residential", {"prefabName = sprigCottage"}));
  const BuildingProperties* borrowed = catalogue.list.GetBuildingProperties("springCottage");
  ASSERT_NE(borrowed, nullptr);
  engine::GameObject* parent = engine::GameObject::Create("Cards");
  RewardView* card = reward_view_builders::BuildRewardView(*parent->transform());
  card->Initialize(*borrowed, nullptr, 1);
  ASSERT_TRUE(card->PictureOfBuilding()->IsInitialized());
  ASSERT_FALSE(card->PictureOfBuilding()->ChildImages().empty());
  // The first child image is the building's main picture.
  const engine::Sprite& main = card->PictureOfBuilding()->ChildImages().front()->Image()->sprite();
  EXPECT_EQ(main.name(), "buildings/sprigCottage");
  // The name alone would also match a sprite that failed to load, so this checks that there is a
  // picture behind it.
  EXPECT_TRUE(static_cast<bool>(main));
  EXPECT_FALSE(card->Picture()->gameObject()->activeSelf()) << "the flat picture gives way to the building's";
  // Another kind of element brings the flat picture back and lets the building's go.
  card->Initialize(RoadType::Road);
  // Cards are reused for different elements as a row scrolls. Each kind must therefore undo what
  // the previous one switched on, or a road would be drawn over the building left from before.
  EXPECT_TRUE(card->Picture()->gameObject()->activeSelf());
  EXPECT_FALSE(card->PictureOfBuilding()->IsInitialized());
  engine::Destroy(parent);
}

// A card by its place in a reward: buildings first, then roads, then currencies; a place past the last
// leaves the card as it was.
TEST_F(RewardPopupsOffscreenTest, ARewardCardShowsTheRewardsElementAtItsPlace) {
  const testing::TextCatalogue catalogue(testing::BuildingSection("springCottage", "residential"));
  const BuildingProperties* cottage = catalogue.list.GetBuildingProperties("springCottage");
  ASSERT_NE(cottage, nullptr);
  // One building, one road and two currencies give four places: 0 is the cottage, 1 the road, 2
  // the gold and 3 the cash.
  const Reward reward(Currencies("Gold", 5) + Currencies("Cash", 300), std::vector<const IBuildingProperties*>{cottage},
                      {RoadType::Road});
  engine::GameObject* parent = engine::GameObject::Create("Cards");
  RewardView* card = reward_view_builders::BuildRewardView(*parent->transform());
  ASSERT_TRUE(card->Initialize(reward, 0));
  // A card filled by its place in a reward was not given a row element, so it reports none.
  EXPECT_EQ(card->Element(), nullptr);
  EXPECT_EQ(card->Caption()->text(), Localization::Translate(cottage->LocalizedName()));
  ASSERT_TRUE(card->Initialize(reward, 2));
  EXPECT_EQ(card->Caption()->text(), "Gold");
  ASSERT_TRUE(card->Initialize(reward, 3));
  EXPECT_NE(card->Caption()->text(), "Gold") << "the reward's second currency";
  // The road is left for last, so the two calls with a bad place below can be compared with a
  // caption that is known and not empty.
  ASSERT_TRUE(card->Initialize(reward, 1));
  EXPECT_EQ(card->Picture()->sprite().name(), "road_icons/Road");
  const std::string road = card->Caption()->text();
  EXPECT_FALSE(road.empty());
  // Place 4 is one past the last and -1 is before the first. Both must return false without
  // touching the card.
  EXPECT_FALSE(card->Initialize(reward, 4));
  EXPECT_FALSE(card->Initialize(reward, -1));
  EXPECT_EQ(card->Caption()->text(), road) << "a place past the last changes nothing";
  engine::Destroy(parent);
}

// A landmark's card shines with its rays and boost mark; a building with variants is pictured with the
// accessory its reward carries. Drawn in English and Arabic.
class RewardCardLookTest : public RewardPopupsOffscreenTest, public ::testing::WithParamInterface<bool> {};

// Shows one popup with a landmark and a building that has variants, and checks the drawn cards,
// not the list behind them. The landmark must have its rays and boost mark; the other must have
// neither and must show the accessory named in its reward.
TEST_P(RewardCardLookTest, ALandmarkCardShinesAndABuildingCardCarriesItsRewardsAccessory) {
  const bool arabic = GetParam();
  const BuildingProperties* landmark = nullptr;
  const BuildingProperties* varied = nullptr;
  // Walks through the whole list but keeps the first match of each kind. The building with
  // variants must not itself be a landmark, or the two cards could not be told apart by their
  // decorations.
  for (const BuildingProperties* building : game->Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    if (landmark == nullptr && building->BuildingType() == BuildingType::Landmark) landmark = building;
    if (varied == nullptr && building->BuildingType() != BuildingType::Landmark &&
        AccessoryUtilities::GetAccessoryGroupCount(*building) > 0) {
      varied = building;
    }
  }
  ASSERT_NE(landmark, nullptr);
  ASSERT_NE(varied, nullptr) << "no building of the balance data has variants";
  // Collects the names of the rays and boost marks that are switched on. An inactive one stays on
  // the card but is not seen, so it doesn't count. The names come in component order, which the
  // landmark's check below depends on.
  const auto decorations = [](RewardView& card) {
    std::vector<std::string> shown;
    for (BuildingImageComponent* component : card.PictureOfBuilding()->Components()) {
      const bool shines = dynamic_cast<BuildingImageRays*>(component) != nullptr ||
                          dynamic_cast<BuildingImageBoostIcon*>(component) != nullptr;
      if (shines && component->gameObject()->activeSelf()) shown.push_back(component->gameObject()->name());
    }
    return shown;
  };
  Build(arabic);
  {
    int collected = 0;
    const Reward reward(Currencies{Currency::GoldCurrency(10)},
                        std::vector<const IBuildingProperties*>{landmark, varied}, {});
    popups().RequestSinglePopup(RewardRequest(reward, collected));
    Run(40);
    auto* popup = Shown<ReceiveRewardPopup>();
    ASSERT_NE(popup, nullptr);
    int buildingCards = 0;
    for (RewardView* card : popup->gameObject()->GetComponentsInChildren<RewardView>()) {
      const RewardElement* element = card->Element();
      // The popup can hold cards that are not bound to an element, and here it also holds the gold
      // card and those of any walkers. Only building cards are examined.
      if (element == nullptr || element->kind != RewardElement::Kind::Building) continue;
      ++buildingCards;
      ASSERT_NE(element->buildingReward, nullptr);
      // The card's frame is the building's rarity or ground.
      int frames = 0;
      for (BuildingImageComponent* component : card->PictureOfBuilding()->Components()) {
        if (auto* frame = dynamic_cast<BuildingImageFrame*>(component)) {
          ++frames;
          // The expected frame is worked out from the building with the same style function, so
          // the check holds for whichever landmark and building the balance data offers.
          EXPECT_EQ(frame->FrameImage()->sprite().name(),
                    "ui/frames/" + std::string(NameOf(BuildingFrameStyleType(*element->building, false))));
        }
      }
      EXPECT_EQ(frames, 1);
      if (element->building == landmark) {
        EXPECT_EQ(decorations(*card), (std::vector<std::string>{"Rays", "Boost Icon"}));
        continue;
      }
      EXPECT_TRUE(decorations(*card).empty());
      const std::int32_t accessory = element->buildingReward->BuildingImageData().AccessoryIndex();
      // A negative index would mean that no variant was chosen, and the sprite name made from it
      // would be meaningless. With index 1 the card must contain the building's template name
      // followed by "_accessory_1".
      ASSERT_GE(accessory, 0);
      const std::string part = "buildings/" + varied->PrefabName() + "_accessory_" + std::to_string(accessory);
      bool drawn = false;
      for (BuildingImageChild* child : card->PictureOfBuilding()->ChildImages()) {
        drawn = drawn || child->Image()->sprite().name() == part;
      }
      EXPECT_TRUE(drawn) << part;
    }
    // Both cards must have been seen. If the popup had shown none, the checks inside the loop
    // would have passed without looking at anything.
    EXPECT_EQ(buildingCards, 2);
    ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "rp-receive-reward-landmark-ar.png"
                                                     : "rp-receive-reward-landmark-en.png")));
    popups().CloseAllPopups(true);
    Run(5);
    EXPECT_EQ(collected, 1);
  }
}

// Runs each test twice, with false as English and true as Arabic, and puts the language in the
// test's name so a failure says which one it was.
INSTANTIATE_TEST_SUITE_P(Languages, RewardCardLookTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

TEST_F(RewardPopupsOffscreenTest, TheNotEnoughCurrencyPopupOffersGoldForTheMissingCashAndRetriesTheSpend) {
  Build();
  // A new game holds 2500 Cash and 25 Gold; 600 Cash are left for a price of 1000.
  balance().SpendCurrencies(Currency::CashCurrency(1900), CurrenciesSpentReason::Unknown);
  // Starts empty so that three outcomes can be told apart: the callback has not run, it ran with
  // false, or it ran with true.
  std::optional<bool> spent;
  // The spend is refused at once and nothing is taken, but the callback is kept. It is answered
  // later, when the player has bought the missing 400 Cash and the spend has been tried again.
  EXPECT_FALSE(balance().SpendCurrencies(Currency::CashCurrency(1000), CurrenciesSpentReason::Unknown,
                                         [&](bool success) { spent = success; }, 10));
  Run(40);
  auto* popup = Shown<NotEnoughCurrencyPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ScreenView::CurrentScreen(), "not_enough_currency_Cash");
  EXPECT_TRUE(popup->GetParts().missingCurrencyRoot->activeInHierarchy());
  EXPECT_TRUE(popup->GetParts().currencyExchangeRoot->activeInHierarchy());
  EXPECT_TRUE(popup->GetParts().withIAPRoot->activeInHierarchy()) << "a cash pack covers the 400";
  EXPECT_FALSE(popup->GetParts().withoutIAPRoot->activeInHierarchy());
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-not-enough-en.png"));
  // The exchange button shows the 4 Gold it costs.
  auto* goldButton = popup->GetParts().currencyExchangeButton->gameObject()->GetComponentInChildren<LumoButton>();
  ASSERT_NE(goldButton, nullptr);
  auto* price = popup->GetParts().currencyExchangeButton->gameObject()->GetComponentInChildren<CurrencyAmountView>();
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->Amount(), 4);
  Tap(goldButton);
  // The second tap falls while the popup closes. It must not exchange again, which would leave 17
  // Gold and not 21.
  Tap(goldButton);
  Run(40);
  EXPECT_EQ(spent, true);
  // The 600 left plus the 400 bought pay the price of 1000 exactly, so nothing remains. In Gold,
  // the 25 of the new game less the price of 4 make 21.
  EXPECT_EQ(balance().GetValue(CurrencyType::Cash), 0);
  EXPECT_EQ(balance().GetValue(CurrencyType::Gold), 21);
  EXPECT_FALSE(popups().IsShowingPopup());
}

TEST_F(RewardPopupsOffscreenTest, TheNotEnoughCurrencyPopupIsDrawnInArabic) {
  Build(true);
  // Brings the wallet to the same shortage as the English test: 600 left against a price of 1000.
  balance().SpendCurrencies(Currency::CashCurrency(1900), CurrenciesSpentReason::Unknown);
  balance().SpendCurrencies(Currency::CashCurrency(1000), CurrenciesSpentReason::Unknown, {}, 10);
  Run(40);
  ASSERT_NE(Shown<NotEnoughCurrencyPopup>(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-not-enough-ar.png"));
  // Experience cannot be bought: the dialog tells how to earn it instead.
  popups().CloseAllPopups(true);
  popups().RequestSinglePopup(std::make_shared<NotEnoughCurrencyPopupRequest>(Currency::XPCurrency(0), 0, nullptr));
  Run(40);
  auto* popup = Shown<NotEnoughCurrencyPopup>();
  ASSERT_NE(popup, nullptr);
  // This request is for an amount of 0, so there is no missing sum to show. The silver key request
  // in the feature list test asks for more than the wallet holds, and there this part must be
  // visible.
  EXPECT_FALSE(popup->GetParts().missingCurrencyRoot->activeInHierarchy());
  EXPECT_TRUE(popup->GetParts().withoutIAPRoot->activeInHierarchy());
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-not-enough-xp-ar.png"));
}

// A feature type without its own picture or name would show a blank row.
TEST_F(RewardPopupsOffscreenTest, EveryFeatureTypeHasAPictureAndATranslatedName) {
  // Goes through the enum's own table of names, so a feature type added there is tested without a
  // change here.
  for (const auto& entry : EnumNames<GameplayFeatureType>::kValues) {
    SCOPED_TRACE(entry.name);
    const GameplayFeatureLook look = GetGameplayFeatureLook(entry.value);
    EXPECT_TRUE(static_cast<bool>(engine::SpriteLibrary::Load(look.icon))) << look.icon;
    const std::string name = Localization::Translate(look.name);
    EXPECT_FALSE(name.empty());
    // A text that isn't translated would still not be empty if the key were shown in its place, so
    // the key's prefix must not appear either.
    EXPECT_EQ(name.find("gameplay_feature_"), std::string::npos) << "untranslated: " << name;
  }
}

// A feature of the dialog's list that counts how often it was asked to take the player there.
class CountingFeature : public IGameplayFeatureWithLevelRequirement {
 public:
  CountingFeature(isle::GameplayFeatureType type, XPLevel& level, std::int32_t unlockLevel)
      : _type(type), _requirement(level, unlockLevel) {}
  isle::GameplayFeatureType GameplayFeatureType() const override { return _type; }
  // Names the level percentage and not XP, yet the dialog opened for XP must list this feature.
  // The two have to be treated as one and the same need.
  std::vector<CurrencyType> SupportedCurrencies() const override { return {CurrencyType::LevelPercentage}; }
  void OnCallToAction() override { ++calls; }
  // Built from the player's level and the level asked for. An unlock level above the player's
  // gives a locked row with a badge; one equal to it, as for the achievements below, counts as
  // unlocked.
  const XPLevelRequirement& LevelRequirement() const override { return _requirement; }
  int calls = 0;

 private:
  isle::GameplayFeatureType _type;
  XPLevelRequirement _requirement;
};

// The same counting feature but without a level requirement, so its row is never locked. It names
// XP directly as what it earns.
class PlainFeature : public IGameplayFeature {
 public:
  explicit PlainFeature(isle::GameplayFeatureType type) : _type(type) {}
  isle::GameplayFeatureType GameplayFeatureType() const override { return _type; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return {CurrencyType::XP}; }
  void OnCallToAction() override { ++calls; }
  int calls = 0;

 private:
  isle::GameplayFeatureType _type;
};

// Replaces the game's features with six known ones, then follows the dialog through its order,
// locked rows, scrolling, the way to a feature, reuse of its rows, and an empty list. The game's
// own features are put back at the end.
TEST_F(RewardPopupsOffscreenTest, WithoutAPackTheDialogListsTheFeaturesThatEarnTheCurrencyBestFirst) {
  Build();
  // Only the features of this test, so that the list is known.
  GameplayFeaturesManager& features = game->GameplayFeaturesManager();
  // Copied into a list of its own, because unregistering changes the manager's list while the next
  // line walks over it. The copy also serves to restore the features afterwards.
  const std::vector<IGameplayFeature*> registered = features.Features();
  for (IGameplayFeature* feature : registered) features.UnregisterFeature(*feature);
  const std::int32_t level = game->XPLevel().Level();
  // Shipped sort orders: building profit 100, daily quests 90, achievements 80, treasure chests 75,
  // wheel 65, expansion chests 30.
  PlainFeature wheel(GameplayFeatureType::WheelOfFortune);
  PlainFeature quests(GameplayFeatureType::DailyQuests);
  CountingFeature chests(GameplayFeatureType::TreasureChests, game->XPLevel(), level + 20);
  CountingFeature achievements(GameplayFeatureType::Achievements, game->XPLevel(), level);
  PlainFeature profit(GameplayFeatureType::BuildingProfit);
  CountingFeature expansions(GameplayFeatureType::ExpansionChests, game->XPLevel(), level + 10);
  // Registered in an order that matches neither the expected rows nor the sort orders, so the
  // dialog can't pass by simply keeping the order it was given.
  for (IGameplayFeature* feature : std::vector<IGameplayFeature*>{&wheel, &quests, &chests, &achievements, &profit,
                                                                  &expansions}) {
    features.RegisterFeature(*feature);
  }

  popups().RequestSinglePopup(std::make_shared<NotEnoughCurrencyPopupRequest>(Currency::XPCurrency(0), 0, nullptr));
  Run(40);
  auto* popup = Shown<NotEnoughCurrencyPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->GetParts().withoutIAPRoot->activeInHierarchy());
  EXPECT_EQ(popup->GetParts().descriptionText->text(), "Earn more XP with:");
  struct Row {
    IGameplayFeature* feature;
    std::string name;
    std::optional<std::string> level;  // the level badge while locked
  };
  // Unlocked features come first, by sort order from high to low: 100, 90, 80, 65. The locked ones
  // follow by the level that opens them, nearest first. So the expansion chests, 10 levels away,
  // stand before the treasure chests, 20 levels away, although their sort order is 30 against 75.
  const std::vector<Row> expected = {
      {&profit, "Building profits", std::nullopt},
      {&quests, "Daily quests", std::nullopt},
      {&achievements, "Achievements", std::nullopt},
      {&wheel, "Wheel of Fortune", std::nullopt},
      {&expansions, "Expansion chests", std::to_string(level + 10)},
      {&chests, "Treasure chests", std::to_string(level + 20)},
  };
  const std::vector<GameplayFeatureItemView*> rows = popup->ShownGameplayFeatureItems();
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    const GameplayFeatureItemView::Parts& parts = rows[i]->GetParts();
    EXPECT_EQ(rows[i]->Feature(), expected[i].feature);
    EXPECT_EQ(parts.nameText->text(), expected[i].name);
    // The button is hidden on these rows, so the test further down calls the row's click handler
    // itself and doesn't tap.
    EXPECT_FALSE(parts.button->gameObject()->activeSelf());
    const bool locked = expected[i].level.has_value();
    EXPECT_EQ(parts.levelIconView->gameObject()->activeSelf(), locked);
    if (locked) {
      EXPECT_EQ(parts.levelIconView->GetComponentInChildren<LumoText>()->text(), *expected[i].level);
    }
    const auto grey = MaterialAssetCollection::GetAsset(MaterialType::UI_ClipGreyscale)->Material();
    // Compares two truth values, so it fails both when a locked row is in colour and when an
    // unlocked one is grey.
    EXPECT_EQ(parts.icon->material() == grey, locked);
    EXPECT_EQ(parts.background->material() == grey, locked);
  }
  // Four rows and a part of the fifth show; the sixth is reached by scrolling.
  const float rowHeight = rows[0]->PreferredHeight();
  // The height is worked out from the row's own: 4.4 rows, 3.4 gaps of 6 and 12 more. A row height
  // of 50 would give 220 + 20.4 + 12 = 252.4. The cut row tells the player that the list goes on.
  EXPECT_FLOAT_EQ(popup->GetParts().listLayoutElement->preferredHeight(), 4.4f * rowHeight + 3.4f * 6 + 12);
  engine::ScrollRect* scroll = popup->GetParts().scrollRect;
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-not-enough-features-en.png"));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the list opens at its top";
  const engine::Vector2 middle = engine::testing::Centre(scroll);
  // Drags from the middle of the list. The position is 1 at the top and 0 at the bottom, so
  // falling below 0.5 means that more than half of the hidden part has been passed.
  script.Drag(script.frame() + 1, middle, middle + Vector2{0, 200}, 8);
  Run(60);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f);
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-not-enough-features-scrolled-en.png"));

  // The row's way to the feature closes every popup and goes there, once.
  rows[2]->OnShowMeClicked();
  Run(40);
  EXPECT_EQ(achievements.calls, 1);
  EXPECT_FALSE(popups().IsShowingPopup());
  rows[2]->OnShowMeClicked();
  EXPECT_EQ(achievements.calls, 1) << "a closed dialog's rows hold no feature";

  // Opened again for a feature that has gone meanwhile: nothing is called on it.
  popups().RequestSinglePopup(std::make_shared<NotEnoughCurrencyPopupRequest>(Currency::XPCurrency(0), 0, nullptr));
  Run(40);
  popup = Shown<NotEnoughCurrencyPopup>();
  ASSERT_NE(popup, nullptr);
  // The same popup opens a second time. Each feature must again have exactly one row: rows left
  // from the first showing must neither be added to nor stay unused.
  ASSERT_EQ(popup->ShownGameplayFeatureItems().size(), expected.size()) << "the rows are reused";
  GameplayFeatureItemView* first = popup->ShownGameplayFeatureItems().front();
  ASSERT_EQ(first->Feature(), &profit);
  // The feature leaves the manager while its row is still on screen. The object itself lives on in
  // this test, so its counter can still be read to show that it wasn't called.
  features.UnregisterFeature(profit);
  first->OnShowMeClicked();
  EXPECT_EQ(profit.calls, 0);
  // With nowhere to go the click must leave the dialog open, unlike a click on a feature that is
  // still registered, which closes every popup.
  EXPECT_TRUE(popups().IsShowingPopup());

  popups().CloseAllPopups(true);
  Run(10);
  // Keys no feature here pays: the missing amount over an empty list.
  const Currency keys = Currency::SilverKeyCurrency(balance().GetValue(CurrencyType::SilverKey) + 5);
  popups().RequestSinglePopup(std::make_shared<NotEnoughCurrencyPopupRequest>(keys, 0, nullptr));
  Run(40);
  popup = Shown<NotEnoughCurrencyPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->GetParts().missingCurrencyRoot->activeInHierarchy());
  EXPECT_TRUE(popup->GetParts().withoutIAPRoot->activeInHierarchy());
  EXPECT_TRUE(popup->ShownGameplayFeatureItems().empty());
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-not-enough-keys-en.png"));
  popups().CloseAllPopups(true);
  Run(10);
  // The manager keeps pointers to these features, which are local to the test, so they must be
  // taken out before they go out of scope. The building profit is missing from the list because it
  // was already removed above.
  for (IGameplayFeature* feature : std::vector<IGameplayFeature*>{&wheel, &quests, &chests, &achievements,
                                                                  &expansions}) {
    features.UnregisterFeature(*feature);
  }
  for (IGameplayFeature* feature : registered) features.RegisterFeature(*feature);
}

// One way a rewarded video can end and what the player must then be paid. The name is also the
// suffix of the test's name, and it selects the case that takes the first screenshot.
struct VideoCase {
  const char* name;
  sdk::RewardedVideoOutcome outcome;
  std::int64_t paid;
};

class VideoRewardOffscreenTest : public RewardPopupsOffscreenTest, public ::testing::WithParamInterface<VideoCase> {};

// Plays one video from the offer to the payment. Only a watched video gives the full 25; after a
// skipped or failed one the player can still collect the 12 that was offered without it.
TEST_P(VideoRewardOffscreenTest, PaysTheMultipliedAmountOnlyWhenTheVideoWasWatched) {
  const VideoCase c = GetParam();
  Build();
  // The variable has the same name as the namespace. That compiles because a name in front of "::"
  // is looked up among namespaces and types only, here and in the comparison with the outcome
  // further down.
  auto sdk = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads{sdk};
  // A 2x reward of 25 Gold offers 12 without the video.
  VideoMultipliedReward reward(ads, Currency::GoldCurrency(25), engine::Decimal(2), VideoSource::Unknown, game->XPLevel(),
                               false);
  // The callback and the popup use this counter, the reward and the advertisement manager by
  // reference, so all of them must outlive the popup. It has closed by the end of the test.
  std::int64_t paid = 0;
  int collects = 0;
  popups().RequestSinglePopup(std::make_shared<CollectVideoMultipliedRewardPopupRequest>(
      reward,
      [&] {
        ++collects;
        paid += reward.Currency().Value();
      },
      PopupDismissableType::None));
  Run(40);
  auto* popup = Shown<CollectVideoMultipliedRewardPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->GetParts().closeButton->activeSelf()) << "undismissable: collecting is the only way out";
  // Before a video was watched the collect button is the small one. After a watched video the big
  // one takes its place, while the other outcomes leave the big one hidden.
  EXPECT_TRUE(popup->GetParts().smallCollectButton->activeInHierarchy());
  EXPECT_FALSE(popup->GetParts().bigCollectButton->activeInHierarchy());
  if (std::string(c.name) == "watched") {
    ASSERT_TRUE(renderer->Screenshot(shots / "rp-video-reward-en.png"));
  }

  LumoButton* watch = ButtonLabelled(*popup, "watch_video");
  ASSERT_NE(watch, nullptr);
  // The outcome is set before the video starts, and FinishShowing then ends it that way. Between
  // the two the video counts as showing, so the test can check that the tap really opened it.
  sdk->ScriptOutcome(c.outcome);
  Tap(watch);
  ASSERT_TRUE(sdk->IsShowing());
  ASSERT_TRUE(sdk->FinishShowing());
  // Two seconds are enough for the amount to count up from 12 to 25, which the check for the
  // watched case below confirms before the screenshot is taken.
  Run(120);
  const bool watched = c.outcome == sdk::RewardedVideoOutcome::Watched;
  EXPECT_EQ(reward.IsMultiplied(), watched);
  EXPECT_EQ(popup->GetParts().bigCollectButton->activeInHierarchy(), watched);
  if (watched) {
    EXPECT_FALSE(popup->IsCountingUp());
    ASSERT_TRUE(renderer->Screenshot(shots / "rp-video-reward-multiplied-en.png"));
  }
  // Looked up only now, because a watched video changes which collect button is on screen.
  LumoButton* collect = ButtonLabelled(*popup, "collect");
  ASSERT_NE(collect, nullptr);
  Tap(collect);
  Tap(collect);
  Run(90);
  // The callback reads the reward's amount when it runs, and the button was tapped twice. One call
  // with the expected sum shows that the second tap paid nothing and that the multiplied amount
  // was in place before the payment.
  EXPECT_EQ(collects, 1);
  EXPECT_EQ(paid, c.paid);
  EXPECT_FALSE(popups().IsShowingPopup());
}

// Skipped and failed pay the same 12 but are separate cases, since the video can end in either way
// and both must leave the reward collectable.
INSTANTIATE_TEST_SUITE_P(Outcomes, VideoRewardOffscreenTest,
                         ::testing::Values(VideoCase{"watched", sdk::RewardedVideoOutcome::Watched, 25},
                                           VideoCase{"skipped", sdk::RewardedVideoOutcome::Skipped, 12},
                                           VideoCase{"failed", sdk::RewardedVideoOutcome::Failed, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// Right-to-left screenshots of the three popups, for a person to look at.
TEST_F(RewardPopupsOffscreenTest, ThePopupsAreDrawnInArabic) {
  Build(true);
  const BuildingProperties& house = AHouse();
  int collected = 0;
  Reward reward(Currencies(std::string(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::Cash)), 250),
                std::vector<const IBuildingProperties*>{&house}, std::vector<RoadType>{RoadType::Path});
  // Added to the finished reward, so the picture shows a popup with two currencies beside the road
  // and the building.
  reward.AddCurrency(Currency::GoldCurrency(10));
  popups().RequestSinglePopup(RewardRequest(reward, collected));
  Run(40);
  ASSERT_NE(Shown<ReceiveRewardPopup>(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-receive-reward-ar.png"));
  popups().CloseAllPopups(true);
  Run(5);
  EXPECT_EQ(collected, 1);

  XPLevel& xp = game->XPLevel();
  // The level is shown without having been earned: the request takes the properties of the next
  // level directly, which is enough for a picture.
  popups().RequestSinglePopup(std::make_shared<LevelUpPopupRequest>(*xp.GetLevelProperties(xp.Level() + 1)));
  Run(40);
  ASSERT_NE(Shown<LevelUpPopup>(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-level-up-ar.png"));
  popups().CloseAllPopups(true);
  Run(5);

  auto sdk = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads{sdk};
  // The popup works on this reward and the manager it was built with, and both are local. The
  // popups are therefore closed, and two more frames run, before the test returns. Without a
  // collect callback nothing is paid out here; only the look matters.
  VideoMultipliedReward video(ads, Currency::CashCurrency(500), engine::Decimal(2), VideoSource::Unknown, xp, false);
  popups().RequestSinglePopup(std::make_shared<CollectVideoMultipliedRewardPopupRequest>(video, nullptr,
                                                                                        PopupDismissableType::All));
  Run(40);
  ASSERT_NE(Shown<CollectVideoMultipliedRewardPopup>(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "rp-video-reward-ar.png"));
  // The owner's reward goes away before the scene does.
  popups().CloseAllPopups(true);
  Run(2);
}

// Six cards in English and in Arabic; the row is as the reader reads.
class ReceiveRewardRowTest : public RewardPopupsOffscreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Gives left, lower y, right and upper y of a component. Corners 0 and 2 lie opposite each
  // other, and taking the smaller and larger of each coordinate keeps the order right even if the
  // rectangle is mirrored: x values of 300 and 100 give 100 and 300.
  static std::array<float, 4> ScreenRect(const engine::Component* component) {
    const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  }
  // Every card shown lies whole inside the row.
  void ExpectWholeCards(const ReceiveRewardRecyclerScrollRect& row) {
    const std::array<float, 4> room = ScreenRect(&row);
    for (std::size_t i = 0; i < row.Elements()->size(); ++i) {
      const engine::Component* card = row.ViewAt(i);
      // The row keeps views only for the cards in sight, so an element without one is scrolled
      // away and has nothing to measure. A row with no views would pass, which is why the tests
      // also check that the first or last card is there.
      if (card == nullptr) continue;
      const std::array<float, 4> r = ScreenRect(card);
      // Half a unit of tolerance absorbs rounding in the layout; a card that is really cut off is
      // missing far more than that.
      EXPECT_GE(r[0], room[0] - 0.5f) << "card " << i << " is cut on the left";
      EXPECT_LE(r[2], room[2] + 0.5f) << "card " << i << " is cut on the right";
    }
  }
};

// The list behind the row keeps the same order in both languages; only the side it starts from
// changes. The test looks at the row as it opens, then scrolls to the last card, and wants whole
// cards at both ends.
TEST_P(ReceiveRewardRowTest, TheRowShowsWholeCardsFromWhereReadingStartsAndScrollsTheRest) {
  const bool arabic = GetParam();
  Build(arabic);
  const BuildingProperties& house = AHouse();
  int collected = 0;
  Reward reward(Currencies(std::string(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::Cash)), 250),
                std::vector<const IBuildingProperties*>{&house},
                std::vector<RoadType>{RoadType::Path, RoadType::River, RoadType::OneWayRoad});
  reward.AddCurrency(Currency::GoldCurrency(10));
  popups().RequestSinglePopup(RewardRequest(reward, collected));
  Run(40);
  auto* popup = Shown<ReceiveRewardPopup>();
  ASSERT_NE(popup, nullptr);
  ReceiveRewardRecyclerScrollRect& row = *popup->RecyclerScrollRect();
  const std::size_t count = row.Elements()->size();
  // Cash, gold, the house and three roads are six; walkers that come with the house can make it
  // more. Hence a lower bound and not an exact number.
  ASSERT_GE(count, 6u);
  EXPECT_EQ(row.Elements()->front().currency.ToCurrencyType(), CurrencyType::Cash) << "the order stays the reward's";
  EXPECT_EQ(row.rightToLeft(), arabic);
  EXPECT_TRUE(row.enabled()) << "more cards than fit: the row scrolls";
  ExpectWholeCards(row);
  ASSERT_NE(row.ViewAt(0), nullptr) << "the first card shows at first";
  ASSERT_NE(row.ViewAt(1), nullptr);
  // The last card has no view yet, which shows that the row really holds more than it can display
  // and that the scrolling below has something to do.
  EXPECT_EQ(row.ViewAt(count - 1), nullptr);
  const float first = ScreenRect(row.ViewAt(0))[0];
  const float second = ScreenRect(row.ViewAt(1))[0];
  // Compares left edges. In English the first card is to the left of the second, so this is false;
  // in Arabic it is to the right, so it is true.
  EXPECT_EQ(first > second, arabic) << "the second card follows the first in reading order";
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "rp-receive-reward-row-ar.png" : "rp-receive-reward-row-en.png")));

  row.ScrollToElement(static_cast<std::int64_t>(count - 1));
  Run(2);
  // The card that had no view before must have been given one by the scrolling.
  ASSERT_NE(row.ViewAt(count - 1), nullptr);
  ExpectWholeCards(row);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "rp-receive-reward-row-end-ar.png"
                                                   : "rp-receive-reward-row-end-en.png")));
  popups().CloseAllPopups(true);
  Run(5);
  EXPECT_EQ(collected, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReceiveRewardRowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

// The level-up popup's cards of what a level unlocks, read from where the reader starts.
class LevelUpRowTest : public ReceiveRewardRowTest {};

// Takes ScreenRect and the language parameter from the receive-reward row test and asks the same
// of the level-up popup's row, which is a list of its own.
TEST_P(LevelUpRowTest, TheUnlocksReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  // More unlocks than the row shows at once.
  XPLevel& xp = game->XPLevel();
  const XPLevelProperties* level = nullptr;
  for (std::int32_t l = xp.Level() + 1; l <= xp.MaxLevel(); ++l) {
    const XPLevelProperties* candidate = xp.GetLevelProperties(l);
    // Picks the level that unlocks the most buildings, keeping the earlier one when two are equal.
    // The null check has to come first, since there is no level to compare with in the first
    // round.
    if (level == nullptr || candidate->Buildings().size() > level->Buildings().size()) level = candidate;
  }
  ASSERT_NE(level, nullptr);
  ASSERT_GE(level->Buildings().size(), 4u);
  Build(arabic);
  popups().RequestSinglePopup(std::make_shared<LevelUpPopupRequest>(*level));
  Run(40);
  auto* popup = Shown<LevelUpPopup>();
  ASSERT_NE(popup, nullptr);
  LevelUpRewardRecyclerScrollRect& row = *popup->RecyclerScrollRect();
  // The popup's list is optional, so it is checked to be there before its size is read.
  ASSERT_TRUE(row.Elements().has_value());
  const std::size_t count = row.Elements()->size();
  EXPECT_EQ(row.rightToLeft(), arabic);
  EXPECT_TRUE(row.enabled()) << "more cards than fit: the row scrolls";
  ASSERT_NE(row.ViewAt(0), nullptr) << "the first card shows at first";
  ASSERT_NE(row.ViewAt(1), nullptr);
  EXPECT_EQ(row.ViewAt(count - 1), nullptr);
  const std::array<float, 4> room = ScreenRect(&row);
  const std::array<float, 4> first = ScreenRect(row.ViewAt(0));
  const std::array<float, 4> second = ScreenRect(row.ViewAt(1));
  EXPECT_EQ(first[0] > second[0], arabic) << "the second card follows the first in reading order";
  // The first card stands at the row's starting end.
  const float fromStart = arabic ? room[2] - first[2] : first[0] - room[0];
  // Measured from the right edge of the row in Arabic and from the left edge in English. If the
  // row ends at 1000 and the first Arabic card at 980, the distance is 20. A row that opened
  // scrolled to its far end would fail here.
  EXPECT_LT(fromStart, 40) << "the row starts scrolled to its reading start";
  // Under the cards each amount stands beside its own icon, the icon first as the row reads.
  const std::vector<CurrencyView*> rewards = popup->ShownRewardViews();
  // The loop below would pass on an empty list without having checked an icon.
  ASSERT_FALSE(rewards.empty());
  for (const CurrencyView* reward : rewards) {
    const auto* icon = reward->GetComponentInChildren<engine::Image>();
    const auto* amount = reward->GetComponentInChildren<LumoText>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(engine::testing::Centre(icon).x > engine::testing::Centre(amount).x, arabic) << amount->text();
    // The text is aligned towards its icon: to the right in Arabic, where the icon is on the
    // right, and to the left in English. Aligned the other way, a short amount would drift away
    // from its icon inside a wide text box.
    EXPECT_EQ(amount->alignment(), arabic ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
  }
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "rp-level-up-row-ar.png" : "rp-level-up-row-en.png")));
  popups().CloseAllPopups(true);
  Run(5);
}

// Derived from the receive-reward row test, this suite still needs its own list of languages:
// parameters belong to a suite and are not inherited.
INSTANTIATE_TEST_SUITE_P(Languages, LevelUpRowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

}  // namespace
}  // namespace isle
