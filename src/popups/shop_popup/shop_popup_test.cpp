// The shop in the running town: the game started offscreen at 1280x720 from a save, the shop opened
// with the heads-up display's button and driven with scripted taps and drags; a gold pack bought
// through the local store, a house picked and placed beside the town's first road. Screenshots of
// each tab go to the screenshot folder as shop-*.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/backend/welcome_scene/welcome_view.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/shop_popup/shop_treasure_chest_content.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"
#include "src/core/wallet/balance.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "engine/ui/image.h"
#include "src/economy/currencies/popup/receive_reward_popup.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/shop/shop_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/gui/level_views/level_views.h"
#include "src/popups/shop_popup/shop_currency_content.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/buttons/badge_view.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/shop_popup/shop_currency_content.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/shop_popup/shop_building_pack_content.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/liveops/event_managers/live_ops_events_web_manager.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/popups/testing/sale_artwork.h"
#include "src/popups/buy_expansion_popup/sale_popup_window.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/small_popups/spinner_popup.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/event_managers/live_ops_events_manager.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/iap_sale_events.h"
#include "engine/render/screen.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/safe_area/safe_area_manager.h"
#include "src/gui/timers/timer_views.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/core/testing/new_game_scene.h"

namespace isle {
namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using testing::FindInScene;
using testing::LoadedScenes;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Where each shown item of a row stands across the screen, in the row's own order.
template <class T>
std::vector<float> ShownCentresX(const std::vector<T*>& items) {
  std::vector<float> xs;
  for (const T* item : items) {
    if (item->gameObject()->activeInHierarchy()) xs.push_back(engine::testing::Centre(item).x);
  }
  return xs;
}

// The row's first item stands at the reader's start and each next one further along.
void ExpectReadInOrder(const std::vector<float>& xs, bool rightToLeft, const char* row) {
  ASSERT_GE(xs.size(), 2u) << row;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    EXPECT_EQ(xs[i] < xs[i - 1], rightToLeft) << row << ": item " << i << " at " << xs[i] << " after " << xs[i - 1];
  }
}

class RecordingPicker : public IShopBuildingPicker {
 public:
  void OnShopBuildingPicked(const ShopBuildingPick& pick) override { picks.push_back(pick); }
  std::vector<ShopBuildingPick> picks;
};

class ShopPopupTest : public ::testing::Test {
 protected:
  // The bar's tabs in the order the shop lists them.
  std::vector<ShopPopupTabView*> TabsInOrder() const {
    std::vector<ShopPopupTabView*> tabs;
    for (ShopMenuTabs tab : {ShopMenuTabs::Gold, ShopMenuTabs::Cash, ShopMenuTabs::Chests, ShopMenuTabs::BuildingPacks,
                             ShopMenuTabs::Residential, ShopMenuTabs::Commercial, ShopMenuTabs::Community,
                             ShopMenuTabs::Decorations}) {
      if (ShopPopupTabView* view = Popup()->TabController()->GetTab(tab)) tabs.push_back(view);
    }
    return tabs;
  }

  engine::testing::ScreenshotFolder shots;
  explicit ShopPopupTest(std::string locale = "en", int width = kWidth, int height = kHeight)
      : width(width), height(height) {
    SystemLocale::ResetForTests(std::vector<std::string>{locale});
    Localization::ResetForTests();
    // The game's draw layers, as the application sets them.
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
    ScreenView::ResetForTests();
    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    store = std::make_shared<sdk::LocalPurchasingSdk>(settings);
    sdk::PurchasingSdk::Set(store);
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(width, height);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
  }
  ~ShopPopupTest() override {
    if (model != nullptr) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    sdk::PurchasingSdk::Set(nullptr);
    engine::SortingLayer::SetLayers({"Default"});
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  void Run(int count) {
    for (int i = 0; i < count; ++i) loop.Step(1.0 / 30);
  }
  void RunUntilIdle(int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
      loop.Step(1.0 / 30);
      if (i > 2 && !Loader::IsLoading()) return;
    }
  }

  void StartTown() {
    StorageController saves{StorageClock()};
    // A town past its first session: the advisor would hold the display and the input.
    testing::MarkFirstSessionGuided(saves.GameRoot());
    saves.Save();
    engine::SceneManager::LoadScene(GameScenes::Start);
    RunUntilIdle();
    ASSERT_THAT(LoadedScenes(), ElementsAre("Welcome"));
    model = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome)->GetModel();
    ASSERT_NE(model, nullptr);
    Run(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
    Tap(ButtonNamed("Play Button", GameScenes::Welcome));
    RunUntilIdle();
    ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
    Run(150);
  }

  // Collects each level up to the given one; the level-ups' popups are closed as they come.
  void ReachLevel(std::int32_t level) {
    Game& game = *model->GetGame();
    game.Balance().EarnCurrencies(Currency(CurrencyType::XP, game.XPLevel().GetXpRequiredForLevel(level)),
                                  CurrenciesEarnedReason::Unknown);
    for (int l = game.XPLevel().LastRewardedLevel() + 1; l <= level; ++l) {
      game.XPLevel().EarnLevelUpReward(l, {});
      for (int i = 0; i < 20 && game.XPLevel().LastRewardedLevel() < l; ++i) {
        game.PopupManager().CloseAllPopups(true);
        Run(5);
      }
    }
    game.PopupManager().CloseAllPopups(true);
    Run(30);
  }
  // The shop on its chests tab; the level-ups' offers come first, and the player closes them.
  void OpenChestsAfterTheLevelUps() {
    Game& game = *model->GetGame();
    game.PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests));
    for (int i = 0; i < 60 && (Popup() == nullptr || !Popup()->IsOpened()); ++i) {
      std::shared_ptr<PopupRequest> top = game.PopupManager().TopPopupRequest();
      if (top != nullptr && std::dynamic_pointer_cast<ShopPopupRequest>(top) == nullptr) {
        game.PopupManager().ClosePopup(top, true);
      }
      Run(5);
    }
    ASSERT_NE(Popup(), nullptr);
    Run(30);
  }

  // The store was asked for this product alone, reported as bought in the shop.
  void ExpectTheOnlyPurchaseFromTheShop(const LumoStoreProduct& product) {
    EXPECT_EQ(store->StartedPurchases(), std::vector<std::string>{product.Identifier});
    const std::vector<RecordedAnalyticsCall> initiated = RecordedAnalytics::Calls("iap_payment_initated");
    ASSERT_FALSE(initiated.empty());
    EXPECT_EQ(initiated.back().Arguments, (std::vector<std::string>{product.Identifier, "ShopPopup"}));
  }

  // Through the heads-up display's button.
  void OpenShop() {
    // The town's introduction hides the display while it plays.
    for (int i = 0; i < 300 && ButtonNamed("Shop Button") == nullptr; ++i) Run(1);
    Run(20);
    Tap(ButtonNamed("Shop Button"));
    Run(30);
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Popup()->IsOpened());
  }

  static Vector2 Centre(const engine::Component* component) {
    const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void Tap(const engine::Component* component) {
    ASSERT_NE(component, nullptr);
    const Vector2 at = Centre(component);
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Run(3);
  }
  static LumoButton* ButtonNamed(const std::string& name, std::string_view scene = GameScenes::Game) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneByName(scene).GetRootGameObjects()) {
      for (auto* button : root->GetComponentsInChildren<LumoButton>(true)) {
        if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy()) return button;
      }
    }
    return nullptr;
  }
  ShopPopup* Popup() const { return FindInScene<ShopPopup>(GameScenes::Game); }
  ShopPopupBuildingContent* Buildings() const {
    return dynamic_cast<ShopPopupBuildingContent*>(Popup()->ActiveContent());
  }
  std::vector<BuildingShopItemView*> VisibleCards() const {
    std::vector<BuildingShopItemView*> cards;
    for (auto* card : Buildings()->GetComponentsInChildren<BuildingShopItemView>(false)) cards.push_back(card);
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return Centre(a).x < Centre(b).x; });
    return cards;
  }
  // The part's rectangle on the screen: left, bottom, right, top.
  static std::array<float, 4> ScreenRect(const engine::Component* component) {
    const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  }
  // On the sale's tab the percentage off and the time left stand apart from each other and from the
  // count badge, on the screen, with their texts whole.
  void ExpectSaleDecorationsApartAndWhole(ShopMenuTabs tab) {
    ShopPopupTabView* view = Popup()->TabController()->GetTab(tab);
    const ShopPopupTabView::Decorations& decorations = view->GetDecorations();
    ASSERT_TRUE(decorations.saleBadge->gameObject()->activeInHierarchy());
    ASSERT_TRUE(decorations.timerView->gameObject()->activeInHierarchy());
    std::vector<std::pair<std::string, std::array<float, 4>>> parts = {
        {"sale badge", ScreenRect(decorations.saleBadge)}, {"timer", ScreenRect(decorations.timerView)}};
    if (engine::Transform* count = view->gameObject()->transform()->Find("New Count")) {
      parts.emplace_back("count badge", ScreenRect(count->gameObject()->GetComponent<engine::RectTransform>()));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const auto& [name, r] = parts[i];
      EXPECT_GE(r[0], 0) << name;
      EXPECT_GE(r[1], 0) << name;
      EXPECT_LE(r[2], width) << name;
      EXPECT_LE(r[3], height) << name;
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const auto& [otherName, o] = parts[j];
        const bool apart = r[2] <= o[0] || o[2] <= r[0] || r[3] <= o[1] || o[3] <= r[1];
        EXPECT_TRUE(apart) << name << " covers the " << otherName;
      }
    }
    for (const engine::Component* part : {static_cast<const engine::Component*>(decorations.saleBadge),
                                          static_cast<const engine::Component*>(decorations.timerView)}) {
      for (const LumoText* text : part->gameObject()->GetComponentsInChildren<LumoText>()) {
        SCOPED_TRACE(text->text());
        EXPECT_FALSE(text->text().empty());
        EXPECT_FALSE(text->cachedTextGenerator().truncated());
        EXPECT_LE(text->cachedTextGenerator().extents().x, text->GetComponent<engine::RectTransform>()->rect().width + 0.5f);
      }
    }
  }

  // What the screen shows at the middle of a part, as last drawn.
  engine::Color32 PixelAt(const engine::Component* component) {
    const Vector2 at = Centre(component);
    return renderer->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  int width;
  int height;
  testing::RecordedServices services;
  engine::ScriptedInputSource script;
  engine::Loop loop;
  AntiCheatDateTime& trusted = AntiCheatDateTime::StartForRun();
  std::shared_ptr<sdk::LocalPurchasingSdk> store;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
};

TEST_F(ShopPopupTest, TheHudButtonOpensTheShopAndEveryTabShowsItsCards) {
  StartTown();
  OpenShop();
  // A first opening shows gold, and names itself so.
  EXPECT_EQ(Popup()->LastOpenedTab(), ShopMenuTabs::Gold);
  EXPECT_EQ(ScreenView::CurrentScreen(), "shop_Shop_gold");
  auto* gold = Popup()->GetShopContent<ShopPopupCurrencyIAPContent>(ShopMenuTabs::Gold);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->Items().size(), model->GetGame()->ShopManager().GoldBundles().size());
  EXPECT_FALSE(gold->Items().empty());
  // Beside the gold the cranes; the keys wait for the chests tab.
  const ShopPopupCurrencyBarsView::Bars& bars = Popup()->CurrencyBarsView()->GetBars();
  ASSERT_NE(bars.craneCurrencyBarView, nullptr);
  EXPECT_TRUE(bars.craneCurrencyBarView->gameObject()->activeInHierarchy());
  EXPECT_FALSE(bars.goldKeyCurrencyBarView->gameObject()->activeInHierarchy());
  // The two crane counts keep their sides of the slash once counted.
  int craneCounts = 0;
  for (LumoText* label : bars.craneCurrencyBarView->GetComponentsInChildren<LumoText>(false)) {
    const std::string& name = label->gameObject()->name();
    if (name != "Available" && name != "Total") continue;
    ++craneCounts;
    EXPECT_FALSE(label->text().empty()) << name;
    EXPECT_EQ(label->alignment(), name == "Available" ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft)
        << name;
  }
  EXPECT_EQ(craneCounts, 2);
  EXPECT_NE(Popup()->TabController()->GetTab(ShopMenuTabs::Chests), nullptr);
  EXPECT_NE(Popup()->TabController()->GetTab(ShopMenuTabs::BuildingPacks), nullptr);
  EXPECT_NE(Popup()->GetTutorialTabTarget(ShopMenuTabs::Chests), nullptr);
  // A tutorial's highlight of a tab covers that tab's button.
  engine::RectTransform* cashTarget = Popup()->GetTutorialTabTarget(ShopMenuTabs::Cash);
  ASSERT_NE(cashTarget, nullptr);
  EXPECT_EQ(cashTarget->gameObject(), ButtonNamed("shop.cash")->gameObject());
  EXPECT_EQ(gold->ContentTutorialMask()->gameObject(), gold->gameObject());
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-gold.png"));

  Tap(ButtonNamed("shop.cash"));
  Run(20);
  EXPECT_EQ(Popup()->ActiveContent()->ShopMenuTab(), ShopMenuTabs::Cash);
  EXPECT_EQ(ScreenView::CurrentScreen(), "shop_Shop_cash");
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-cash.png"));

  // The homes tab counts the unlocked homes not seen yet, until the player has seen them.
  auto* newHomes = Popup()->TabController()->GetTab(ShopMenuTabs::Residential)->GetComponentInChildren<BadgeView>(true);
  ASSERT_NE(newHomes, nullptr);
  EXPECT_TRUE(newHomes->gameObject()->activeSelf());
  Tap(ButtonNamed("shop.residential"));
  Run(20);
  ASSERT_NE(Buildings(), nullptr);
  EXPECT_FALSE(newHomes->gameObject()->activeSelf());
  EXPECT_EQ(ScreenView::CurrentScreen(), "shop_Shop_residential");
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-residential.png"));
  const auto& elements = *Buildings()->Layout()->Elements();
  ASSERT_FALSE(elements.empty());
  // Buyable cards first, then locked ones by level; a buyable building that unlocks another copy
  // later is listed a second time, locked at that level and never new.
  const auto firstLocked = std::find_if(elements.begin(), elements.end(), [](const auto& e) { return !e.IsUnlocked(); });
  EXPECT_TRUE(std::all_of(firstLocked, elements.end(), [](const auto& e) { return !e.IsUnlocked(); }));
  EXPECT_TRUE(std::is_sorted(firstLocked, elements.end(), [](const auto& a, const auto& b) {
    return a.BuildingUnlockStatus.UnlockLevel < b.BuildingUnlockStatus.UnlockLevel;
  }));
  const BuildingProperties* first = elements.front().BuildingProperties;
  ASSERT_TRUE(elements.front().IsUnlocked());
  const auto again = std::find_if(firstLocked, elements.end(), [&](const auto& e) { return e.BuildingProperties == first; });
  ASSERT_NE(again, elements.end());
  EXPECT_EQ(again->BuildingUnlockStatus.UnlockLevel, first->GetNextUnlockLevel(model->GetGame()->XPLevel().Level()));
  EXPECT_FALSE(again->IsNew);

  // The first card is priced and buyable; a locked card names its level instead.
  std::vector<BuildingShopItemView*> cards = VisibleCards();
  ASSERT_GE(cards.size(), 3u);
  EXPECT_TRUE(cards[0]->IsUnlocked());
  EXPECT_TRUE(cards[0]->GetParts().buyButtonRoot->activeInHierarchy());
  EXPECT_EQ(cards[0]->Price(), first->BaseConstructionCost());
  const auto locked = std::find_if(cards.begin(), cards.end(), [](auto* c) { return !c->IsUnlocked(); });
  ASSERT_NE(locked, cards.end());
  EXPECT_FALSE((*locked)->GetParts().buyButtonRoot->activeInHierarchy());
  EXPECT_TRUE((*locked)->GetParts().levelLockedView->gameObject()->activeInHierarchy());
  std::vector<std::string> texts;
  for (auto* text : (*locked)->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("Level ")));
  // Drawn as it says: a cash price on a green button, the locked card's level on a dark panel.
  ASSERT_EQ(first->BaseConstructionCost().ToCurrencyType(), CurrencyType::Cash);
  const engine::Color32 buy = PixelAt(cards[0]->GetParts().buyButton);
  EXPECT_GT(buy.g, buy.r);
  EXPECT_GT(buy.g, buy.b);
  const auto panel = (*locked)->GetParts().levelLockedView->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const engine::Color32 lock = renderer->ReadPixel(static_cast<int>(panel[0].x) + 8, static_cast<int>(panel[0].y) + 8);
  EXPECT_LT(lock.r + lock.g + lock.b, 3 * 140);
  // A buyable home shows how many people it houses; a locked card shows no figures.
  const std::vector<BuildingPropertyBadge*>& homeBadges = cards[0]->GetParts().propertyBadges->Badges();
  ASSERT_EQ(homeBadges.size(), 2u);
  EXPECT_TRUE(homeBadges[0]->gameObject()->activeInHierarchy());
  EXPECT_FALSE(homeBadges[1]->gameObject()->activeInHierarchy());
  EXPECT_THAT(homeBadges[0]->GetComponentInChildren<LumoText>()->text(), ::testing::MatchesRegex("[0-9]+"));
  EXPECT_FALSE((*locked)->GetParts().propertyBadges->gameObject()->activeInHierarchy());
  EXPECT_FALSE(cards[0]->GetParts().rays->activeInHierarchy()) << "no sale runs";

  // A drag to the left scrolls the row on to cards that were out of view.
  const std::size_t lastIndex = elements.size() - 1;
  EXPECT_EQ(Buildings()->Layout()->ViewAt(lastIndex), nullptr);
  const Vector2 from = Centre(cards[2]);
  script.Drag(script.frame() + 1, from, {from.x - 900, from.y}, 12);
  Run(60);
  EXPECT_GT(Buildings()->Layout()->normalizedPosition().x, 0.2f);
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-residential-scrolled.png"));

  for (const char* tab : {"shop.commercial", "shop.community", "shop.decorations"}) {
    Tap(ButtonNamed(tab));
    Run(20);
    ASSERT_NE(Buildings(), nullptr) << tab;
    EXPECT_FALSE(Buildings()->Layout()->IsEmpty()) << tab;
    EXPECT_TRUE(renderer->Screenshot(shots / (std::string("shop-") + (tab + 5) + ".png")));
    if (std::string(tab) == "shop.commercial") {
      // A shop's card shows its profit and its time until profit.
      BuildingShopItemView* first = VisibleCards().front();
      ASSERT_TRUE(first->IsUnlocked());
      int shown = 0;
      for (auto* badge : first->GetParts().propertyBadges->Badges()) shown += badge->gameObject()->activeInHierarchy() ? 1 : 0;
      EXPECT_EQ(shown, 2);
    }
    // Every picture, its sidewalk included, stays on its card, whatever the footprint's proportions.
    for (BuildingShopItemView* card : VisibleCards()) {
      SCOPED_TRACE(card->GetParts().nameText->text());
      const auto edges = card->GetComponent<engine::RectTransform>()->GetWorldCorners();
      for (const engine::Image* part : card->GetParts().buildingImage->GetComponentsInChildren<engine::Image>()) {
        const auto corners = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
        EXPECT_GE(corners[0].x, edges[0].x - 0.5f) << part->gameObject()->name();
        EXPECT_LE(corners[2].x, edges[2].x + 0.5f) << part->gameObject()->name();
      }
    }
  }

  // Closed and opened again, the shop shows the tab seen last.
  Popup()->OnCloseClicked();
  Run(40);
  EXPECT_FALSE(model->GetGame()->PopupManager().IsShowingPopup());
  OpenShop();
  EXPECT_EQ(Popup()->ActiveContent()->ShopMenuTab(), ShopMenuTabs::Decorations);
}

TEST_F(ShopPopupTest, BuyingAGoldPackGrowsTheWalletOnceThePlayerCollects) {
  StartTown();
  OpenShop();
  auto* gold = Popup()->GetShopContent<ShopPopupCurrencyIAPContent>(ShopMenuTabs::Gold);
  ASSERT_FALSE(gold->Items().empty());
  CurrencyIapShopItemView* card = gold->Items().front();
  ASSERT_NE(card->CurrentStoreProduct(), nullptr);
  const std::int64_t pack = card->CurrentStoreProduct()->Currencies.GetCurrencyAt(0).Value();
  const std::int64_t before = model->GetGame()->Balance().GetValue(CurrencyType::Gold);

  Tap(card->GetParts().iapButton);
  EXPECT_EQ(store->StartedPurchases(), std::vector<std::string>{card->CurrentStoreProduct()->Identifier});
  Run(10);
  auto* reward = FindInScene<ReceiveRewardPopup>(GameScenes::Game);
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->IsOpen());
  EXPECT_EQ(model->GetGame()->Balance().GetValue(CurrencyType::Gold), before);
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-gold-bought.png"));
  reward->OnCloseClicked();
  Run(90);
  EXPECT_EQ(model->GetGame()->Balance().GetValue(CurrencyType::Gold), before + pack);
  EXPECT_EQ(store->ConfirmedTransactionIds().size(), 1u);
  // The shop's own gold bar follows the wallet.
  EXPECT_EQ(Popup()->CurrencyBarsView()->GoldBar()->EndValue(), engine::Decimal(before + pack));
}

TEST_F(ShopPopupTest, PickingAHouseHandsItToThePickerAndLockedCardsAreNotPicked) {
  StartTown();
  RecordingPicker picker;
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
  Run(30);
  ASSERT_NE(Buildings(), nullptr);
  Popup()->SetBuildingPicker(&picker);
  Run(2);
  std::vector<BuildingShopItemView*> cards = VisibleCards();
  ASSERT_FALSE(cards.empty());
  const auto locked = std::find_if(cards.begin(), cards.end(), [](auto* c) { return !c->IsUnlocked(); });
  ASSERT_NE(locked, cards.end());
  Tap(*locked);
  EXPECT_TRUE(picker.picks.empty());

  BuildingShopItemView* house = cards[0];
  ASSERT_TRUE(house->IsUnlocked());
  Tap(house->GetParts().buyButton);
  ASSERT_EQ(picker.picks.size(), 1u);
  EXPECT_EQ(picker.picks[0].building, house->Building());
  EXPECT_EQ(picker.picks[0].building->BuildingType(), BuildingType::Residential);
  EXPECT_EQ(picker.picks[0].price, house->Building()->BaseConstructionCost());
  EXPECT_EQ(picker.picks[0].obtainSource, house->Building()->GetShopObtainSource());
}

// The whole road from the display's shop button to a house under construction: the card opens the
// house's purchase popup over the shop, its price button starts the placement and closes both, the
// preview is dragged beside the town's first road and confirmed, and the house is paid and built there.
TEST_F(ShopPopupTest, AHousePickedInTheShopIsPlacedBesideTheRoadAndPaidFor) {
  StartTown();
  Game& game = *model->GetGame();
  OpenShop();
  Tap(ButtonNamed("shop.residential"));
  Run(20);
  ASSERT_NE(Buildings(), nullptr);
  // A small house that wants a road and costs cash, as the first homes do.
  BuildingShopItemView* card = nullptr;
  for (BuildingShopItemView* shown : VisibleCards()) {
    const BuildingProperties* kind = shown->Building();
    if (card == nullptr && shown->IsUnlocked() && kind->CheckForRoad() && kind->Size().u <= 2 &&
        kind->Size().u == kind->Size().v && shown->Price().IsMatchingName(CurrencyType::Cash)) {
      card = shown;
    }
  }
  ASSERT_NE(card, nullptr);
  const BuildingProperties& house = *card->Building();
  // The card's price is the buildings manager's, which counts the copies the player has.
  const Currency price = game.BuildingsManager().GetConstructionCost(house);
  EXPECT_EQ(card->Price(), price);
  game.Balance().EarnCurrencies(price, CurrenciesEarnedReason::Unknown);
  const std::int64_t cashBefore = game.Balance().GetValue(CurrencyType::Cash);

  Tap(card->GetParts().buyButton);
  Run(30);
  auto* views = FindInScene<PopupManagerView>(GameScenes::Game);
  auto* purchase = dynamic_cast<BuildingPopup*>(views->TopPopup());
  ASSERT_NE(purchase, nullptr) << "the card opens the house's purchase popup";
  ASSERT_NE(std::dynamic_pointer_cast<PurchaseBuildingPopupRequest>(purchase->Request()), nullptr);
  EXPECT_EQ(&std::dynamic_pointer_cast<PurchaseBuildingPopupRequest>(purchase->Request())->BuildingProperties(), &house);
  EXPECT_TRUE(Popup()->IsOpen()) << "the purchase opens on top of the shop";
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-house-purchase.png"));
  BuildingPopupCurrencyPurchaseButton& timed =
      *purchase->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton;
  ASSERT_TRUE(timed.IsShown());
  EXPECT_EQ(timed.CurrentPrice(), price);

  Tap(timed.Button());
  Run(45);  // the bar opens and the camera moves to the preview
  auto* bar = FindInScene<BuildConfirmPopup>(GameScenes::Game);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->IsOpen());
  EXPECT_FALSE(Popup()->IsOpen()) << "the placement closes the shop";
  EXPECT_FALSE(purchase->IsOpen());
  auto* island = dynamic_cast<Island*>(game.IslandsManager().CurrentIsland());
  ASSERT_NE(island, nullptr);
  BuildingBuilder& builder = island->BuildingBuilder();
  ASSERT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building);
  const std::shared_ptr<BuildingPreview> preview = builder.BuildingPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(&preview->BuildingProperties(), &house);

  BaseIslandView* view = FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
  ASSERT_NE(view, nullptr);
  IsometricGridView& grid = *view->IsometricGridView();
  engine::Camera& camera = *view->CameraOperatorView()->CameraToOperate();
  const auto screenOf = [&](engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return Vector2{screen.x, screen.y};
  };
  // Well inside the view, where a held preview does not scroll the camera.
  const auto onScreen = [](Vector2 at) { return at.x > 320 && at.x < kWidth - 320 && at.y > 260 && at.y < kHeight - 200; };
  const auto worldPixel = [&](Vector2 at) {
    return renderer->ReadPixel(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
  };

  // A free spot on screen, away from the preview, with open ground along its front for the road.
  const GridSize size = house.Size();
  const GridIndex start = preview->Area().Index();
  const RoadProperties& roadKind = game.Properties().BuildingPropertiesList().RoadProperties();
  GridIndex target = GridIndex::Invalid;
  const GridSize gridSize = island->IsometricGrid().Size();
  for (std::int32_t v = 0; v + 1 < gridSize.v && target.IsInvalid(); ++v) {
    for (std::int32_t u = 0; u < gridSize.u && target.IsInvalid(); ++u) {
      const GridArea area({u, v}, size);
      const GridArea front({u, v + 1}, {size.u, 1});
      if (std::abs(u - start.u) + std::abs(v - start.v) < 3) continue;
      if (!island->CanPlaceBuilding(house, area, house.SurfaceType(), nullptr) || preview->Area().IsOverlapping(area) ||
          !island->IsAreaUnlocked(front) ||
          !island->IsometricGrid().CanPlaceGridObject(front, roadKind.SurfaceType(), false, nullptr) ||
          preview->Area().IsOverlapping(front)) {
        continue;
      }
      if (onScreen(screenOf(grid.GridPointToWorldPosition(area.Center())))) target = {u, v};
    }
  }
  ASSERT_FALSE(target.IsInvalid()) << "no free spot on screen";
  // A new town has no road: its first one runs along the spot.
  for (std::int32_t u = target.u - size.u + 1; u <= target.u; ++u) {
    ASSERT_NE(island->PlaceRoad(roadKind, {u, target.v + 1}), nullptr);
  }
  Run(2);
  ASSERT_TRUE(island->RoadsGrid().IsIndexRoadAdjacent(target));
  const Vector2 spot = screenOf(grid.GridPointToWorldPosition(GridArea(target, size).Center()));
  const engine::Color32 ground = worldPixel(spot);

  // The finger holds the middle of the footprint, half its depth above the anchor's tile.
  const auto fingerFor = [&](GridIndex anchor) {
    engine::Vector3 world = grid.GridPointToWorldPosition(GridPoint(anchor.u - 0.5f, anchor.v - 0.5f));
    world.y += 0.5f * IsometricGridView::ElementSize.y * static_cast<float>(size.v);
    return screenOf(world);
  };
  const Vector2 from = fingerFor(start);
  const Vector2 there = fingerFor(target);
  int frame = script.frame() + 1;
  script.Press(frame, from);
  for (int i = 1; i <= 16; ++i) script.Move(frame + i, from + (there - from) * (i / 16.0f));
  script.Release(frame + 20, there);
  Run(30);
  EXPECT_EQ(preview->Area().Index(), target);
  EXPECT_TRUE(preview->CanPlace());
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-house-preview.png"));

  Tap(bar->Objects().confirmButton);
  Run(30);
  auto* built = dynamic_cast<Building*>(island->IsometricGrid().GetGridObject(target));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(&built->BuildingProperties(), &house);
  EXPECT_EQ(built->Area().Index(), target);
  EXPECT_EQ(built->State(), BuildingState::Constructing);
  EXPECT_EQ(built->BuildingObtainSource(), BuildingObtainSource::ShopCash);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), cashBefore - price.Value());
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
  EXPECT_FALSE(bar->IsOpen());
  Run(10);
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-house-built.png"));
  const engine::Color32 site = worldPixel(screenOf(grid.GridPointToWorldPosition(GridArea(target, size).Center())));
  EXPECT_LT((screenOf(grid.GridPointToWorldPosition(GridArea(target, size).Center())) - spot).magnitude(), 1.0f)
      << "the camera stayed where the house was placed";
  EXPECT_NE(ground.r * 65536 + ground.g * 256 + ground.b, site.r * 65536 + site.g * 256 + site.b)
      << "the construction site is drawn where the ground was";
}

TEST_F(ShopPopupTest, ARequestFromCashOpensTheCashTabAndABuildingRequestItsKind) {
  StartTown();
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(CurrencyType::Cash));
  Run(30);
  EXPECT_EQ(Popup()->ActiveContent()->ShopMenuTab(), ShopMenuTabs::Cash);
  EXPECT_EQ(ScreenView::CurrentScreen(), "shop_Shop_cash");
  model->GetGame()->PopupManager().ClosePopup(Popup()->Request(), true);
  Run(10);
  // A building's request opens its kind's tab scrolled to its card (the last of the row here).
  const BuildingProperties* far = nullptr;
  for (const auto* building : model->GetGame()->Properties().BuildingPropertiesList().GetBuildings(
           BuildingAvailability::Shop, BuildingType::Residential)) {
    if (building->BaseKey() == "gullwingFlats") far = building;
  }
  ASSERT_NE(far, nullptr);
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(*far));
  Run(30);
  ASSERT_NE(Buildings(), nullptr);
  EXPECT_EQ(Popup()->ActiveContent()->ShopMenuTab(), ShopMenuTabs::Residential);
  const std::vector<BuildingShopItemView*> cards = VisibleCards();
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.back()->Building(), far);
  EXPECT_NE(cards.front()->Building(), Buildings()->Layout()->Elements()->front().BuildingProperties);
  model->GetGame()->PopupManager().ClosePopup(Popup()->Request(), true);
  Run(10);
  // A tab without content is selected all the same: no content shows and the title stays.
  LumoText* title = Popup()->GetComponentInChildren<PopupWindow>(true)->TitleText();
  const std::string before = title->text();
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::None));
  Run(30);
  EXPECT_EQ(Popup()->ActiveContent(), nullptr);
  EXPECT_EQ(Popup()->LastOpenedTab(), ShopMenuTabs::None);
  EXPECT_EQ(Popup()->TabController()->SelectedTabId(), ShopMenuTabs::None);
  EXPECT_EQ(title->text(), before);
  for (ShopPopupContentBase* content : Popup()->GetComponentsInChildren<ShopPopupContentBase>(true)) {
    EXPECT_FALSE(content->gameObject()->activeSelf());
  }
}

// The building-packs tab: one card per pack the store sells, in the manager's order, with its
// theme's title and picture and its price; a card's info button opens that pack's popup.
// A mouse wheel's step over a tab's row of cards moves it by a usable distance, not by a pixel.
TEST_F(ShopPopupTest, AWheelStepOverTheCardsMovesTheRowByAUsableDistance) {
  StartTown();
  OpenShop();
  Tap(ButtonNamed("shop.residential"));
  Run(20);
  ASSERT_NE(Buildings(), nullptr);
  engine::ScrollRect* list = Buildings()->Layout();
  ASSERT_NE(list->content(), nullptr);
  ASSERT_GT(list->content()->rect().width, list->viewport()->rect().width + ScrollSensitivity::Sensitivity);
  const float before = list->content()->anchoredPosition().x;
  const int frame = script.frame() + 1;
  script.Move(frame, Centre(list)).Scroll(frame + 1, {0, 1});
  Run(3);
  EXPECT_NEAR(before - list->content()->anchoredPosition().x, ScrollSensitivity::Sensitivity, 1);
}

TEST_F(ShopPopupTest, TheBuildingPacksTabShowsACardPerPackAndItsInfoOpensThePack) {
  StartTown();
  Game& game = *model->GetGame();
  game.PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::BuildingPacks));
  Run(30);
  ASSERT_EQ(Popup()->ActiveContent()->ShopMenuTab(), ShopMenuTabs::BuildingPacks);
  auto* packs = Popup()->GetShopContent<ShopPopupBuildingPackContent>(ShopMenuTabs::BuildingPacks);
  ASSERT_NE(packs, nullptr);
  const auto& available = game.BuildingPackManager().AvailableBuildingPacks();
  ASSERT_EQ(packs->Items().size(), available.size());
  ASSERT_EQ(available.size(), 2u);  // the micro pack is offered only during its sale
  for (std::size_t i = 0; i < available.size(); ++i) {
    const ShopPopupBuildingPackElementView::Parts& card = packs->Items()[i]->GetParts();
    EXPECT_EQ(packs->Items()[i]->Pack(), available[i]);
    const bool winter = available[i]->BuildingPackType() == BuildingPackType::WinterHolidayPack;
    EXPECT_EQ(card.titleText->text(), winter ? "Winter Holiday Pack" : "Amusement Park Pack");
    EXPECT_EQ(card.newBannerRoot->activeSelf(), winter);
    EXPECT_FALSE(card.saleTimerRoot->activeSelf());
    EXPECT_EQ(card.saleButton->StoreProductToBuy(), available[i]->GetStoreProduct(false));
    EXPECT_TRUE(static_cast<bool>(card.buildingPackImage->sprite()));
  }
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-building-packs.png"));

  LumoButton* info = nullptr;
  for (auto* button : packs->Items()[0]->GetComponentsInChildren<LumoButton>(false)) {
    if (button->gameObject()->name() == "Info") info = button;
  }
  Tap(info);
  Run(30);
  auto request = std::dynamic_pointer_cast<BuildingPacksPopupRequest>(game.PopupManager().TopPopupRequest());
  ASSERT_NE(request, nullptr);
  EXPECT_FALSE(request->IsSaleRequest());
  ASSERT_EQ(request->BuildingPacks().size(), 1u);
  EXPECT_EQ(request->BuildingPacks()[0], available[0]);
}

// The chests tab: one card per chest, highest kind first, with the keys in the bars; a keys chest's
// card asks to confirm before it spends, the wooden chest's card offers its video, a chest above the
// player's level shows the level it opens at.
TEST_F(ShopPopupTest, TheChestsTabSellsKeysChestsAfterAConfirmationAndOffersTheVideoChest) {
  StartTown();
  Game& game = *model->GetGame();
  game.Balance().EarnCurrencies(Currency::SilverKeyCurrency(40), CurrenciesEarnedReason::Unknown);
  game.PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests));
  Run(30);
  ASSERT_EQ(Popup()->ActiveContent()->ShopMenuTab(), ShopMenuTabs::Chests);
  auto* chests = Popup()->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests);
  ASSERT_NE(chests, nullptr);
  ASSERT_EQ(chests->Cards().size(), 4u);
  EXPECT_EQ(chests->Cards().front()->Chest()->TreasureChestType(), TreasureChestType::Diamond);
  EXPECT_EQ(chests->Cards().back()->Chest()->TreasureChestType(), TreasureChestType::Wooden);
  const ShopPopupCurrencyBarsView::Bars& bars = Popup()->CurrencyBarsView()->GetBars();
  EXPECT_TRUE(bars.silverKeyCurrencyBarView->gameObject()->activeInHierarchy());
  EXPECT_FALSE(bars.craneCurrencyBarView->gameObject()->activeInHierarchy());
  for (TreasureChestBaseShopItemView* card : chests->Cards()) {
    const bool unlocked = card->Chest()->LevelRequirement().IsUnlocked();
    EXPECT_EQ(card->GetParts().levelIconView->gameObject()->activeSelf(), !unlocked);
  }
  // The tab counts the chests that can be opened now.
  const int openable = game.TreasureChestManager().OpenableChestCount();
  auto* openableCount = Popup()->TabController()->GetTab(ShopMenuTabs::Chests)->GetComponentInChildren<BadgeView>(true);
  ASSERT_NE(openableCount, nullptr);
  EXPECT_EQ(openableCount->gameObject()->activeSelf(), openable > 0);
  ExpectReadInOrder(ShownCentresX(chests->Cards()), false, "chest cards");
  ExpectReadInOrder(ShownCentresX(TabsInOrder()), false, "tabs");
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-chests.png"));

  // A silver chest at its level: the card asks first and spends nothing yet.
  auto* silver = dynamic_cast<KeysTreasureChestShopItemView*>(chests->Cards()[2]);
  ASSERT_NE(silver, nullptr);
  ASSERT_EQ(silver->Chest()->TreasureChestType(), TreasureChestType::Silver);
  if (silver->Chest()->LevelRequirement().IsUnlocked()) {
    Tap(silver->GetKeysParts().buttons->GetParts().currencyButton);
    Run(30);
    EXPECT_EQ(game.Balance().GetValue(CurrencyType::SilverKey), 40);
    EXPECT_TRUE(game.PopupManager().IsPopupRequested<GenericPopupRequest>(
        [](const GenericPopupRequest& request) { return request.AnalyticsScreenName() == "buy_chest_confirm"; }));
  }
  // Every shipped chest shows its contents: its info button asks for the contents popup.
  for (TreasureChestBaseShopItemView* card : chests->Cards()) {
    EXPECT_TRUE(card->GetParts().infoButtonRoot->activeSelf());
  }
  silver->OnContentsClicked();
  EXPECT_TRUE(game.PopupManager().IsPopupRequested<TreasureChestContentsPopupRequest>(
      [](const TreasureChestContentsPopupRequest& request) {
        return request.Chest().TreasureChestType() == TreasureChestType::Silver;
      }));
}

// A chest card as the player meets it at level 4 without keys: the silver chest sells for money, the
// gold one carries the popular choice banner, the diamond chest is grey, framed locked and swaps its
// picture with a landmark's, the wooden chest never does, and the level balloon tells about itself.
TEST_F(ShopPopupTest, ChestCardsSellForMoneyWhenTheKeysAreShortAndShowTheirLooks) {
  StartTown();
  Game& game = *model->GetGame();
  ReachLevel(4);
  ASSERT_EQ(game.Balance().GetValue(CurrencyType::SilverKey), 0);
  OpenChestsAfterTheLevelUps();
  if (HasFatalFailure()) return;
  auto* chests = Popup()->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests);
  ASSERT_NE(chests, nullptr);
  ASSERT_EQ(chests->Cards().size(), 4u);
  const auto* greyscale = MaterialAssetCollection::GetAsset(MaterialType::UI_ClipGreyscale).get();
  ASSERT_NE(greyscale, nullptr);
  const struct {
    TreasureChestType type;
    bool grey;
    bool banner;
    const char* frame;
  } cases[] = {{TreasureChestType::Diamond, true, false, "ui/frames/Locked_Curved"},
               {TreasureChestType::Gold, true, true, "ui/frames/Locked_Curved"},
               {TreasureChestType::Silver, false, false, "ui/frames/Currency_SilverChest"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TreasureChestBaseShopItemView* card = chests->GetChestItem(c.type);
    ASSERT_NE(card, nullptr);
    const engine::Image* picture = card->GetParts().iconView->GetParts().chestImage;
    EXPECT_EQ(picture->material() == greyscale->Material(), c.grey);
    EXPECT_EQ(card->GetParts().bannerView->gameObject()->activeSelf(), c.banner);
    EXPECT_EQ(card->GetParts().frameImage->sprite().name(), c.frame) << "a locked chest's whole card is framed locked";
    auto* keys = dynamic_cast<KeysTreasureChestShopItemView*>(card);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->GetKeysParts().buttons->GetParts().root->activeSelf(), !c.grey) << "the prices show from the chest's level";
  }
  EXPECT_EQ(chests->GetChestItem(TreasureChestType::Wooden)->GetParts().frameImage->sprite().name(),
            "ui/frames/Currency_WoodenChest");
  EXPECT_EQ(chests->GetChestItem(TreasureChestType::Gold)->GetParts().bannerView->GetComponentInChildren<LumoText>()->text(),
            Localization::Translate(Localization::Key("iap.popular_choice")));
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-chests-level-4.png"));

  // The diamond chest alternates with its landmark; the others always show the chest.
  bool diamondSwapped = false;
  bool otherSwapped = false;
  for (int i = 0; i < 200; ++i) {
    Run(1);
    for (TreasureChestBaseShopItemView* card : chests->Cards()) {
      const bool swapped = !card->GetParts().iconView->IsChestIconShowing();
      (card->TreasureChestType() == TreasureChestType::Diamond ? diamondSwapped : otherSwapped) |= swapped;
    }
    if (diamondSwapped && i > 150) break;
  }
  EXPECT_TRUE(diamondSwapped);
  EXPECT_FALSE(otherSwapped);

  // The locked diamond chest's level balloon tells when it opens.
  TreasureChestBaseShopItemView* diamond = chests->GetChestItem(TreasureChestType::Diamond);
  Tap(diamond->GetParts().levelIconView);
  Run(30);
  auto* tooltip = diamond->GetParts().levelIconView->GetComponentInChildren<TooltipTitleDescription>(true);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(tooltip->gameObject()->activeInHierarchy());
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-chests-tooltip.png"));

  // Short of keys, the silver card buys the chest with money.
  auto* silver = dynamic_cast<KeysTreasureChestShopItemView*>(chests->GetChestItem(TreasureChestType::Silver));
  ASSERT_NE(silver, nullptr);
  ASSERT_NE(silver->CurrentStoreProduct(), nullptr);
  silver->OnItemClicked();
  Run(2);
  ExpectTheOnlyPurchaseFromTheShop(*silver->CurrentStoreProduct());
  EXPECT_FALSE(game.PopupManager().IsPopupRequested<GenericPopupRequest>(
      [](const GenericPopupRequest& request) { return request.AnalyticsScreenName() == "buy_chest_confirm"; }));
}

// The wooden chest's card: free, it opens the chest after a video, from the card as from its
// button; then it counts down, and a tap on the card starts no video until the time is up.
TEST_F(ShopPopupTest, TheWoodenChestCardOpensItsChestAfterAVideoThenCountsDown) {
  StartTown();
  Game& game = *model->GetGame();
  const auto videos = std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(videos, nullptr);
  ReachLevel(4);
  OpenChestsAfterTheLevelUps();
  if (HasFatalFailure()) return;
  auto* chests = Popup()->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests);
  ASSERT_NE(chests, nullptr);
  auto* wooden = dynamic_cast<VideoTreasureChestShopItemView*>(chests->GetChestItem(TreasureChestType::Wooden));
  ASSERT_NE(wooden, nullptr);
  auto* chest = dynamic_cast<VideoTreasureChest*>(wooden->Chest());
  ASSERT_NE(chest, nullptr);
  for (int i = 0; i < 300 && !chest->IsOpenable(); ++i) Run(1);
  ASSERT_TRUE(chest->IsOpenable()) << "a video is ready for the chest";
  const VideoTreasureChestButtons::Parts& buttons = wooden->GetVideoParts().buttons->GetParts();
  EXPECT_TRUE(buttons.root->activeSelf());
  EXPECT_TRUE(buttons.buttonUpperText->gameObject()->activeSelf());
  EXPECT_EQ(buttons.buttonUpperText->text(), "Free");
  EXPECT_FALSE(buttons.timer->gameObject()->activeSelf());
  EXPECT_TRUE(wooden->GetParts().bannerView->gameObject()->activeSelf()) << "the open-now banner";

  Tap(wooden);
  ASSERT_TRUE(videos->IsShowing()) << "a tap on the card plays the chest's video";
  ASSERT_TRUE(videos->FinishShowing());
  for (int i = 0; i < 120 && !game.PopupManager().IsPopupRequested<TreasureChestPopupRequest>(); ++i) Run(1);
  EXPECT_TRUE(game.PopupManager().IsPopupRequested<TreasureChestPopupRequest>());
  Run(5);
  ASSERT_FALSE(chest->HasCooldownExpired());
  EXPECT_FALSE(buttons.buttonUpperText->gameObject()->activeSelf());
  EXPECT_TRUE(buttons.timer->gameObject()->activeSelf()) << "the card counts down to the next free chest";
  EXPECT_FALSE(wooden->GetParts().bannerView->gameObject()->activeSelf());

  engine::testing::LogCapture log;
  wooden->OnItemClicked();
  Run(2);
  EXPECT_FALSE(videos->IsShowing());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Cannot open wooden chest with video"));
}

// A building sale while the shop is open on its tab: the tab shows it, the window trades its title for
// the sale's ribbon, the cards shine and ask the lower price; a sale of instant prices only lights
// the cards but leaves their price.
TEST_F(ShopPopupTest, ABuildingSaleDecoratesItsTabAndWindowAndLowersTheCards) {
  StartTown();
  Game& game = *model->GetGame();
  LiveOpsEventQuery* homes = LiveOpsEventQuery::ForBuildingSale(BuildingType::Residential);
  ASSERT_NE(homes, nullptr);
  const engine::DateTime end = trusted.UtcNow() + engine::TimeSpan::FromHours(5);
  homes->SetActiveEvent(std::make_shared<BuildingSaleEvent>(LiveOpsEventCommon::Until(end), LiveOpsEventDependencies{},
                                                           BuildingDiscountType::PurchasePrice,
                                                           engine::Decimal::Parse("0.7"), BuildingCostType::Cash,
                                                           BuildingType::Residential));
  game.PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
  Run(30);
  ASSERT_NE(Buildings(), nullptr);
  PopupWindow* window = Popup()->GetComponentInChildren<PopupWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->TitleText()->gameObject()->activeSelf()) << "the sale hides the title";
  auto* ribbon = Popup()->GetComponentInChildren<SalePopupWindow>();
  ASSERT_NE(ribbon, nullptr);
  EXPECT_TRUE(ribbon->IsShowingSale());
  std::vector<std::string> texts;
  for (auto* text : Popup()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  EXPECT_THAT(texts, ::testing::Contains("Sale"));
  EXPECT_THAT(texts, ::testing::Contains("-30%")) << "the homes tab shows the discount";
  EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("4h 59m")))
      << "the tab and the ribbon count down to the sale's end";

  const ShopPopupTabView::Decorations& homesTab = Popup()->TabController()->GetTab(ShopMenuTabs::Residential)->GetDecorations();
  EXPECT_TRUE(homesTab.saleBadge->gameObject()->activeInHierarchy());
  EXPECT_TRUE(homesTab.timerView->gameObject()->activeInHierarchy());
  EXPECT_TRUE(homesTab.defaultImageRoot->activeSelf()) << "a sale without its own tab picture keeps the tab's name";
  ExpectSaleDecorationsApartAndWhole(ShopMenuTabs::Residential);
  const ShopPopupTabView::Decorations& goldTab = Popup()->TabController()->GetTab(ShopMenuTabs::Gold)->GetDecorations();
  EXPECT_FALSE(goldTab.saleBadge->gameObject()->activeInHierarchy());

  BuildingShopItemView* card = VisibleCards().front();
  ASSERT_TRUE(card->IsUnlocked());
  EXPECT_NE(card->SaleEvent(), nullptr);
  EXPECT_TRUE(card->GetParts().rays->activeInHierarchy());
  const Currency price = game.BuildingsManager().GetConstructionCost(*card->Building());
  EXPECT_EQ(card->Price(), price);
  EXPECT_EQ(card->ShownPrice().Value(), CurrencyExtensions::ApplyDiscount(price, engine::Decimal::Parse("0.7")).Value());
  EXPECT_LT(card->ShownPrice().Value(), price.Value());
  EXPECT_TRUE(card->gameObject()->transform()->Find("Old Price")->gameObject()->activeSelf()) << "the normal price, struck";
  // The second card of a home, locked at its next level, is not on sale, and locked cards never shine.
  const auto& elements = *Buildings()->Layout()->Elements();
  const auto again = std::find_if(elements.begin(), elements.end(), [&](const auto& e) {
    return !e.IsUnlocked() && e.BuildingProperties == elements.front().BuildingProperties;
  });
  ASSERT_NE(again, elements.end());
  EXPECT_EQ(again->BuildingSaleEvent, nullptr);
  for (BuildingShopItemView* shown : VisibleCards()) {
    if (!shown->IsUnlocked()) {
      EXPECT_FALSE(shown->GetParts().rays->activeInHierarchy());
    }
  }
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-residential-sale.png"));

  // The gold tab has no sale: its title is back.
  Tap(ButtonNamed("shop.gold"));
  Run(20);
  EXPECT_TRUE(window->TitleText()->gameObject()->activeSelf());
  EXPECT_EQ(window->TitleText()->text(), "Gold");
  EXPECT_FALSE(ribbon->IsShowingSale());

  // A sale of instant prices lights the cards at their normal price.
  homes->SetActiveEvent(std::make_shared<BuildingSaleEvent>(LiveOpsEventCommon::Until(end), LiveOpsEventDependencies{},
                                                           BuildingDiscountType::InstantPrice,
                                                           engine::Decimal::Parse("0.5"), BuildingCostType::Cash,
                                                           BuildingType::Residential));
  Tap(ButtonNamed("shop.residential"));
  Run(20);
  card = VisibleCards().front();
  EXPECT_TRUE(card->GetParts().rays->activeInHierarchy());
  EXPECT_EQ(card->ShownPrice(), card->Price());
  EXPECT_FALSE(card->gameObject()->transform()->Find("Old Price")->gameObject()->activeSelf());
  // The sale ends while its tab is shown; a rebuild of the row (here by the filter) still finds the
  // sale the tab opened with, not freed memory.
  homes->SetActiveEvent(nullptr);
  auto* filter = Popup()->GetComponentInChildren<BuildingShopFilter>(true);
  ASSERT_NE(filter, nullptr);
  filter->SetIsOn(!filter->IsOn());
  Run(2);
  EXPECT_NE(Buildings()->ActiveSaleEvent(), nullptr);
  EXPECT_TRUE(VisibleCards().front()->GetParts().rays->activeInHierarchy());
}

// A sale of a chest's store product decorates the chests tab with its time left; opening the shop
// asks no currency of the chests tab.
TEST_F(ShopPopupTest, AChestSaleDecoratesTheChestsTab) {
  StartTown();
  Game& game = *model->GetGame();
  // Where the silver chest opens, so its prices show.
  ReachLevel(4);
  LiveOpsEventsManager& liveEvents = game.LiveOps().LiveOpsEventsManager();
  const engine::DateTime end = trusted.UtcNow() + engine::TimeSpan::FromHours(3);
  liveEvents.AddLiveOpsEvents({std::make_shared<SingleIAPSaleEvent>(LiveOpsEventCommon::Until(end, 502),
                                                                    liveEvents.Dependencies(), "chest.silver")},
                              {}, false);
  Run(3);
  engine::testing::LogCapture log;
  OpenChestsAfterTheLevelUps();
  if (HasFatalFailure()) return;
  auto* tab = dynamic_cast<ShopPopupLiveOpsTabView*>(Popup()->TabController()->GetTab(ShopMenuTabs::Chests));
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(tab->EventQuery(), nullptr);
  ASSERT_NE(tab->EventQuery()->ActiveEvent(), nullptr);
  EXPECT_EQ(dynamic_cast<const SingleIAPSaleEvent*>(tab->EventQuery()->ActiveEvent())->Id(), 502);
  EXPECT_TRUE(tab->GetDecorations().timerView->gameObject()->activeInHierarchy());
  const ShopPopupTabView::Decorations& cashTab = Popup()->TabController()->GetTab(ShopMenuTabs::Cash)->GetDecorations();
  EXPECT_FALSE(cashTab.timerView->gameObject()->activeInHierarchy());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Cannot convert"));
  // The silver card shines and its money button asks the sale price; the others keep theirs.
  auto* chests = Popup()->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests);
  ASSERT_NE(chests, nullptr);
  for (TreasureChestBaseShopItemView* card : chests->Cards()) {
    auto* keys = dynamic_cast<KeysTreasureChestShopItemView*>(card);
    if (keys == nullptr) continue;
    const bool silver = card->TreasureChestType() == TreasureChestType::Silver;
    EXPECT_EQ(keys->IsOnSale(), silver);
    EXPECT_EQ(keys->GetKeysParts().salesParticles->activeSelf(), silver);
    const ChestShopProductBundle* bundle = dynamic_cast<KeysTreasureChest*>(card->Chest())->ShopProductBundle();
    ASSERT_NE(bundle, nullptr);
    LumoStoreProduct* expected = silver ? bundle->SaleStoreProduct : bundle->NormalStoreProduct;
    EXPECT_EQ(keys->CurrentStoreProduct(), expected);
    EXPECT_EQ(keys->GetKeysParts().buttons->GetParts().iapSaleButton->StoreProductToBuy(), expected);
  }
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-chests-sale.png"));
  // The money button buys the sale product, reported as bought in the shop.
  auto* silver = dynamic_cast<KeysTreasureChestShopItemView*>(chests->GetChestItem(TreasureChestType::Silver));
  ASSERT_NE(silver, nullptr);
  ASSERT_TRUE(silver->GetKeysParts().buttons->GetParts().iapSaleButton->gameObject()->activeInHierarchy());
  Tap(silver->GetKeysParts().buttons->GetParts().iapSaleButton);
  Run(2);
  ExpectTheOnlyPurchaseFromTheShop(*silver->CurrentStoreProduct());
}

TEST_F(ShopPopupTest, TheTabRowRestsAboveTheUnsafeBottomEdgeAndSnapsWhenItChanges) {
  StartTown();
  engine::Screen::SimulateSafeAreaInsets(engine::ScreenInsets{0, 0, 0, 40});
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
  Run(30);
  ASSERT_TRUE(Popup()->IsOpened());
  auto* tabs = Popup()->TabController()->gameObject()->GetComponent<engine::RectTransform>();
  // The layout leaves 8 units under the window; the rest of the 40 raises the row.
  EXPECT_NEAR(tabs->anchoredPosition().y, 52 + 32, 0.5f);
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-gold-safe-area.png"));
  // The display's safe-area watcher reports the change; the town scene has none of its own.
  engine::Screen::SimulateSafeAreaInsets(std::nullopt);
  SafeAreaManager::FireSafeAreaChanged();
  Run(3);
  EXPECT_NEAR(tabs->anchoredPosition().y, 52, 0.5f) << "a change while open snaps the row into its new place";
}

class ShopPopupPortraitTest : public ShopPopupTest {
 protected:
  ShopPopupPortraitTest() : ShopPopupTest("en", kHeight, kWidth) {}
};

// On a tall screen the tabs keep their narrow width; a sale's pieces still stand apart on the tab.
TEST_F(ShopPopupPortraitTest, ASaleDecoratesItsTabWithPartsThatStandApart) {
  StartTown();
  LiveOpsEventQuery::ForBuildingSale(BuildingType::Residential)
      ->SetActiveEvent(std::make_shared<BuildingSaleEvent>(
          LiveOpsEventCommon::Until(trusted.UtcNow() + engine::TimeSpan::FromHours(30)), LiveOpsEventDependencies{},
          BuildingDiscountType::PurchasePrice, engine::Decimal::Parse("0.75"), BuildingCostType::Cash,
          BuildingType::Residential));
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
  Run(30);
  ASSERT_NE(Buildings(), nullptr);
  ExpectSaleDecorationsApartAndWhole(ShopMenuTabs::Residential);
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-residential-sale-portrait.png"));
}

class ShopPopupNarrowScreenTest : public ShopPopupTest {
 protected:
  ShopPopupNarrowScreenTest() : ShopPopupTest("en", 1024, 768) {}
};

// A 4:3 screen is narrower than the layout: the shop is shrunk until its window and its close button
// stand on the screen, and the close button takes the player's tap.
TEST_F(ShopPopupNarrowScreenTest, TheWindowAndItsCloseButtonStandOnTheScreenAndTheButtonCloses) {
  StartTown();
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
  Run(30);
  ASSERT_TRUE(Popup()->IsOpened());
  const engine::GameObject* shown = Popup()->transform()->root()->gameObject();
  auto* window = Popup()->gameObject()->GetComponentInChildren<PopupWindow>(true);
  ASSERT_NE(window, nullptr);
  engine::Transform* close = window->transform()->Find("Close Button");
  ASSERT_NE(close, nullptr);
  EXPECT_LT(Popup()->transform()->localScale().x, 1);
  EXPECT_TRUE(engine::testing::DrawnWithin(window->gameObject(), shown));
  EXPECT_TRUE(engine::testing::DrawnWithin(close->gameObject(), shown));
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-gold-4x3.png"));
  Tap(close->gameObject()->GetComponent<LumoButton>());
  Run(30);
  EXPECT_FALSE(Popup()->IsOpen());
}

class ShopPopupArabicTest : public ShopPopupTest {
 protected:
  ShopPopupArabicTest() : ShopPopupTest("ar") {}
};

TEST_F(ShopPopupArabicTest, TheChestCardsReadInArabic) {
  StartTown();
  // Where the silver and wooden chests open, so their buttons show.
  ReachLevel(4);
  OpenChestsAfterTheLevelUps();
  if (HasFatalFailure()) return;
  auto* chests = Popup()->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests);
  ASSERT_NE(chests, nullptr);
  ASSERT_FALSE(chests->Cards().empty());
  for (TreasureChestBaseShopItemView* card : chests->Cards()) {
    EXPECT_EQ(card->GetParts().nameText->text(), Localization::Translate(card->Chest()->LocalizedName()));
  }
  // Read from the right: the first chest and the first tab stand rightmost.
  ExpectReadInOrder(ShownCentresX(chests->Cards()), true, "chest cards");
  ExpectReadInOrder(ShownCentresX(TabsInOrder()), true, "tabs");
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-chests-ar.png"));
}

// The shop's rows and its wallet read from where the reader starts: in Arabic the first card stands
// rightmost, and the level comes first at the top right with each bar's icon at its right end.
class ShopPopupReadingTest : public ShopPopupTest, public ::testing::WithParamInterface<bool> {
 protected:
  ShopPopupReadingTest() : ShopPopupTest(GetParam() ? "ar" : "en") {}

  // How far the card stands from the end of its row's window where reading starts.
  static float FromReadingStart(const engine::Component* card, const engine::Component* window, bool rightToLeft) {
    const std::array<float, 4> room = ScreenRect(window);
    const std::array<float, 4> at = ScreenRect(card);
    return rightToLeft ? room[2] - at[2] : at[0] - room[0];
  }
  // The row's cards read in order from its start, where the row opens with its first card.
  template <class T>
  static void ExpectRowOpensAtItsFirstCard(const std::vector<T*>& cards, bool rightToLeft, const char* row) {
    ASSERT_FALSE(cards.empty()) << row;
    ExpectReadInOrder(ShownCentresX(cards), rightToLeft, row);
    const engine::Component* window =
        cards.front()->transform()->parent()->parent()->gameObject()->template GetComponent<engine::RectTransform>();
    EXPECT_LT(FromReadingStart(cards.front(), window, rightToLeft), 40) << row << ": the row opens at its first card";
  }
  static const engine::Component* Part(const engine::Component* bar, const char* name) {
    engine::Transform* part = bar->transform()->Find(name);
    return part != nullptr ? part->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  }
};

TEST_P(ShopPopupReadingTest, TheCardRowsAndTheWalletReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  StartTown();
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
  Run(30);
  ASSERT_NE(Popup(), nullptr);

  // The gold cards, the first at the start of the row.
  auto* gold = Popup()->GetShopContent<ShopPopupCurrencyIAPContent>(ShopMenuTabs::Gold);
  ASSERT_NE(gold, nullptr);
  ExpectRowOpensAtItsFirstCard(gold->Items(), arabic, "gold cards");

  // The wallet: the level, the cash, the gold, the cranes, each icon before its amount.
  const ShopPopupCurrencyBarsView::Bars& bars = Popup()->CurrencyBarsView()->GetBars();
  const std::vector<const engine::Component*> wallet = {Part(bars.levelView, "Badge"), bars.cashCurrencyBarView,
                                                        bars.goldCurrencyBarView, bars.craneCurrencyBarView};
  ASSERT_EQ(std::count(wallet.begin(), wallet.end(), nullptr), 0);
  ExpectReadInOrder(ShownCentresX(wallet), arabic, "wallet");
  for (const CurrencyBarView* bar : {bars.cashCurrencyBarView, bars.goldCurrencyBarView}) {
    const engine::Component* icon = Part(bar, "Icon");
    const engine::Component* amount = Part(bar, "Amount");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(Centre(icon).x > Centre(amount).x, arabic) << bar->gameObject()->name();
  }
  const engine::Component* badge = Part(bars.levelView, "Badge");
  const engine::Component* track = Part(Part(bars.levelView, "Progress Place"), "Progress");
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(Centre(badge).x > Centre(track).x, arabic) << "the level's badge before its track";
  // The crane count stays one figure read from the left, between the plus and the icon.
  const engine::Component* crane = bars.craneCurrencyBarView;
  const engine::Component* available = Part(crane, "Available");
  const engine::Component* total = Part(crane, "Total");
  const engine::Component* craneIcon = Part(crane, "Icon");
  const engine::Component* plus = Part(crane, "Plus");
  ASSERT_NE(available, nullptr);
  ASSERT_NE(total, nullptr);
  EXPECT_NEAR(ScreenRect(available)[2], ScreenRect(total)[0], 0.5f) << "the halves meet";
  EXPECT_EQ(Centre(craneIcon).x > Centre(total).x, arabic);
  EXPECT_EQ(Centre(plus).x < Centre(available).x, arabic);
  for (const engine::Component* half : {available, total}) {
    EXPECT_GE(ScreenRect(half)[0], std::min(ScreenRect(craneIcon)[2], ScreenRect(plus)[2]) - 0.5f);
    EXPECT_LE(ScreenRect(half)[2], std::max(ScreenRect(craneIcon)[0], ScreenRect(plus)[0]) + 0.5f);
  }
  EXPECT_TRUE(renderer->Screenshot(shots / (arabic ? "shop-gold-row-ar.png" : "shop-gold-row-en.png")));

  // The buildings: the first card at the start of the row, and there again after another tab.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 0 ? "first opening" : "opened again");
    Tap(ButtonNamed("shop.residential"));
    Run(30);
    ASSERT_NE(Buildings(), nullptr);
    BuildingShopItemRecyclerLayout& list = *Buildings()->Layout();
    EXPECT_EQ(list.rightToLeft(), arabic);
    ASSERT_TRUE(list.enabled()) << "more cards than fit: the row scrolls";
    ASSERT_NE(list.ViewAt(0), nullptr) << "the first card shows";
    ASSERT_NE(list.ViewAt(1), nullptr);
    EXPECT_EQ(Centre(list.ViewAt(0)).x > Centre(list.ViewAt(1)).x, arabic) << "the second card follows the first";
    EXPECT_LT(FromReadingStart(list.ViewAt(0), &list, arabic), 40) << "the row opens at its first card";
    if (visit == 0) {
      EXPECT_TRUE(renderer->Screenshot(shots / (arabic ? "shop-residential-row-ar.png" : "shop-residential-row-en.png")));
      Tap(ButtonNamed("shop.gold"));
      Run(30);
    }
  }
}

TEST_P(ShopPopupReadingTest, ThePackRowReadsFromWhereReadingStarts) {
  const bool arabic = GetParam();
  StartTown();
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::BuildingPacks));
  Run(30);
  ASSERT_NE(Popup(), nullptr);
  auto* packs = Popup()->GetShopContent<ShopPopupBuildingPackContent>(ShopMenuTabs::BuildingPacks);
  ASSERT_NE(packs, nullptr);
  ExpectRowOpensAtItsFirstCard(packs->Items(), arabic, "pack cards");
  EXPECT_TRUE(renderer->Screenshot(shots / (arabic ? "shop-building-packs-row-ar.png" : "shop-building-packs-row-en.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPopupReadingTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

class ShopPopupGermanTest : public ShopPopupTest {
 protected:
  ShopPopupGermanTest() : ShopPopupTest("de") {}
};

TEST_F(ShopPopupGermanTest, TabsTitlesAndLockedCardsReadInGerman) {
  StartTown();
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
  Run(30);
  ASSERT_NE(Buildings(), nullptr);
  std::vector<std::string> texts;
  for (auto* text : Popup()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  EXPECT_THAT(texts, ::testing::Contains("Wohnen"));
  EXPECT_THAT(texts, ::testing::Contains("Gemeinschaft"));
  EXPECT_THAT(texts, ::testing::Contains("Stufe 2"));
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-residential-german.png"));

  // A sale of shops reads in German on its ribbon, its tab and its cards.
  LiveOpsEventQuery::ForBuildingSale(BuildingType::Commercial)
      ->SetActiveEvent(std::make_shared<BuildingSaleEvent>(
          LiveOpsEventCommon::Until(trusted.UtcNow() + engine::TimeSpan::FromDays(2)), LiveOpsEventDependencies{},
          BuildingDiscountType::PurchasePrice, engine::Decimal::Parse("0.6"), BuildingCostType::Cash,
          BuildingType::Commercial));
  Tap(ButtonNamed("shop.commercial"));
  Run(20);
  texts.clear();
  for (auto* text : Popup()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  EXPECT_THAT(texts, ::testing::Contains("Angebot"));
  EXPECT_THAT(texts, ::testing::Contains("-40\xC2\xA0%"));
  ExpectSaleDecorationsApartAndWhole(ShopMenuTabs::Commercial);
  EXPECT_TRUE(renderer->Screenshot(shots / "shop-commercial-german-sale.png"));
}

// A sale the game's live events run (as a pull brings it) lowers the homes in the shop and in the
// building popup, with its banner and countdown, and is gone from both once its end has passed.
TEST_F(ShopPopupTest, ASaleOfTheLiveEventsLowersTheShopAndTheBuildingPopupUntilItsEnd) {
  StartTown();
  Game& game = *model->GetGame();
  LiveOpsEventsManager& liveEvents = game.LiveOps().LiveOpsEventsManager();
  liveEvents.AddLiveOpsEvents({std::make_shared<BuildingSaleEvent>(
                                  LiveOpsEventCommon::Until(trusted.UtcNow() + engine::TimeSpan::FromSeconds(40), 501),
                                  liveEvents.Dependencies(), BuildingDiscountType::PurchasePrice,
                                  engine::Decimal::Parse("0.7"), BuildingCostType::Cash, BuildingType::Residential)},
                              {}, false);
  Run(3);
  game.PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
  Run(30);
  ASSERT_NE(Buildings(), nullptr);
  BuildingShopItemView* card = VisibleCards().front();
  ASSERT_NE(card->SaleEvent(), nullptr);
  const Currency price = game.BuildingsManager().GetConstructionCost(*card->Building());
  EXPECT_EQ(card->ShownPrice().Value(), CurrencyExtensions::ApplyDiscount(price, engine::Decimal::Parse("0.7")).Value());
  auto* ribbon = Popup()->GetComponentInChildren<SalePopupWindow>();
  ASSERT_NE(ribbon, nullptr);
  EXPECT_TRUE(ribbon->IsShowingSale());
  Tap(card->GetParts().buyButton);
  Run(30);
  auto* popup = dynamic_cast<BuildingPopup*>(FindInScene<PopupManagerView>(GameScenes::Game)->TopPopup());
  ASSERT_NE(popup, nullptr) << "the card opens the home's purchase popup";
  ASSERT_NE(popup->BannerEvent(), nullptr);
  EXPECT_EQ(popup->BannerEvent()->Id(), 501);
  EXPECT_TRUE(renderer->Screenshot(shots / "live-sale-building-popup.png"));
  game.PopupManager().CloseAllOpenPopups(true);
  Run(10);

  for (int i = 0; i < 10; ++i) loop.Step(5);
  Run(3);
  EXPECT_EQ(game.LiveOpsEventQueryManager().GetActiveBuildingSaleEvent(BuildingType::Residential), nullptr);
  EXPECT_TRUE(liveEvents.EndedEvents().contains(501));
  game.PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
  Run(30);
  ASSERT_NE(Buildings(), nullptr);
  card = VisibleCards().front();
  EXPECT_EQ(card->SaleEvent(), nullptr);
  EXPECT_EQ(card->ShownPrice(), card->Price());
}

// A language and the platform's text of the pack's normal price in it (empty: the catalogue's own).
struct PackPriceCase {
  const char* locale;
  const char* formattedPrice;
};

class ShopPopupPackPriceTest : public ShopPopupTest, public ::testing::WithParamInterface<PackPriceCase> {
 protected:
  ShopPopupPackPriceTest() : ShopPopupTest(GetParam().locale) {}
};

// While a pack is on sale its card shows the normal price crossed out above the sale price, every
// figure of it on one line inside the button, with the line across the text alone.
TEST_P(ShopPopupPackPriceTest, ThePackCardsCrossedOutPriceShowsWhole) {
  StartTown();
  Game& game = *model->GetGame();
  std::shared_ptr<BuildingPack> winter;
  for (const auto& pack : game.BuildingPackManager().AllBuildingPacks()) {
    if (pack->BuildingPackType() == BuildingPackType::WinterHolidayPack) winter = pack;
  }
  ASSERT_NE(winter, nullptr);
  ASSERT_NE(winter->GetStoreProduct(false), nullptr);
  if (*GetParam().formattedPrice != '\0') winter->GetStoreProduct(false)->FormattedPrice = GetParam().formattedPrice;
  const auto unix = [&](double hours) {
    return std::to_string(
        static_cast<std::int64_t>((trusted.UtcNow().AddHours(hours) - engine::DateTime::UnixEpoch).TotalSeconds()));
  };
  game.LiveOps().LiveOpsEventsWebManager().ParseWebRequest(
      "{\"sales\": [{\"id\": 41, \"minimum_days_played\": 0, \"event_type\": \"BuildingPackSaleEvent\", "
      "\"start_timestamp\": " + unix(-1) + ", \"end_timestamp\": " + unix(30) +
      R"(, "properties": ["buildingPack.buildingPackType = WinterHolidayPack"], "content_asset_key": "winter_sale"}]})");
  Run(5);
  auto* event = dynamic_cast<BuildingPackSaleLiveOpsEvent*>(
      game.LiveOps().LiveOpsEventsManager().Timeline().TryGetLiveOpsEventOfID(41).get());
  ASSERT_NE(event, nullptr);
  event->SetAssets(BuildingPackSaleEventAssets{std::make_shared<testing::SaleArtwork>(), false, false});
  Run(5);
  ASSERT_TRUE(winter->IsOnSale());
  // The sale announces itself with the packs' popup first.
  for (int i = 0; i < 30; ++i) {
    game.PopupManager().CloseAllPopups(true);
    Run(5);
  }
  game.PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::BuildingPacks));
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  auto* packs = Popup()->GetShopContent<ShopPopupBuildingPackContent>(ShopMenuTabs::BuildingPacks);
  ASSERT_NE(packs, nullptr);
  const ShopPopupBuildingPackElementView* card = nullptr;
  for (const auto* item : packs->Items()) {
    if (item->Pack() == winter) card = item;
  }
  ASSERT_NE(card, nullptr);
  const engine::Component* button = card->GetParts().saleButton;
  const LumoText* old = nullptr;
  for (const LumoText* text : button->gameObject()->GetComponentsInChildren<LumoText>(false)) {
    const engine::Transform* parent = text->gameObject()->transform()->parent();
    if (parent != nullptr && parent->parent() != nullptr && parent->parent()->gameObject()->name() == "OldPrice") {
      old = text;
    }
  }
  ASSERT_NE(old, nullptr) << "the crossed-out price shows";
  EXPECT_EQ(old->text(), Localization::Translate(Localization::Literal(winter->GetStoreProduct(false)->FormattedPrice)));
  EXPECT_FALSE(old->cachedTextGenerator().truncated());
  EXPECT_EQ(old->cachedTextGenerator().lines().size(), 1u);
  const float width = old->cachedTextGenerator().extents().x;
  EXPECT_LE(width, old->GetComponent<engine::RectTransform>()->rect().width + 0.5f);
  EXPECT_GE(static_cast<float>(old->fontSize()), 18.0f);
  // Inside the button, and the line no wider than the text.
  const std::array<float, 4> text = ScreenRect(old);
  const std::array<float, 4> frame = ScreenRect(button);
  EXPECT_GE(text[0] + (text[2] - text[0] - width) / 2, frame[0]);
  EXPECT_LE(text[2] - (text[2] - text[0] - width) / 2, frame[2]);
  const engine::Transform* strike = old->gameObject()->transform()->Find("Strike");
  ASSERT_NE(strike, nullptr);
  const std::array<float, 4> line = ScreenRect(strike->gameObject()->GetComponent<engine::RectTransform>());
  EXPECT_NEAR(line[2] - line[0], width + 8, 2.0f);
  // The percentage over the button's corner leaves the whole price in sight.
  const engine::Transform* badge = button->gameObject()->transform()->Find("SaleBadge");
  ASSERT_NE(badge, nullptr);
  ASSERT_TRUE(badge->gameObject()->activeSelf());
  const std::array<float, 4> percentage = ScreenRect(badge->gameObject()->GetComponent<engine::RectTransform>());
  EXPECT_LE(text[2] - (text[2] - text[0] - width) / 2, percentage[0]) << "the price runs under the badge";
  EXPECT_TRUE(renderer->Screenshot(shots / (std::string("shop-building-packs-sale-") + GetParam().locale + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPopupPackPriceTest,
                         ::testing::Values(PackPriceCase{"en", ""}, PackPriceCase{"ar", ""},
                                           PackPriceCase{"de", "1.299,99\xC2\xA0\xE2\x82\xAC"},
                                           PackPriceCase{"ru", "12\xC2\xA0" "999,00\xC2\xA0\xE2\x82\xBD"}),
                         [](const ::testing::TestParamInfo<PackPriceCase>& info) { return std::string(info.param.locale); });

// The shop's crane count reads as one figure in Arabic too: its halves keep meeting at the bar's middle.
TEST_F(ShopPopupArabicTest, TheCraneCountsHalvesMeetAtTheBarsMiddle) {
  StartTown();
  model->GetGame()->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
  Run(30);
  ASSERT_NE(Popup(), nullptr);
  LumoText* available = nullptr;
  LumoText* total = nullptr;
  for (LumoText* text : Popup()->GetComponentsInChildren<LumoText>(true)) {
    const engine::Transform* parent = text->gameObject()->transform()->parent();
    if (parent == nullptr || parent->gameObject()->name() != "Crane Bar") continue;
    if (text->gameObject()->name() == "Available") available = text;
    if (text->gameObject()->name() == "Total") total = text;
  }
  ASSERT_NE(available, nullptr);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(available->alignment(), engine::TextAnchor::MiddleRight);
  EXPECT_EQ(total->alignment(), engine::TextAnchor::MiddleLeft);
}

}  // namespace
}  // namespace isle
