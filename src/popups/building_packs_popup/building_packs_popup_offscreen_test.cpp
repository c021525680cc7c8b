// The building-packs popup as a player meets it: a pack opened from the shop with the grid of what
// it holds, and the sale popup with its timer, subtitle, banner and discount. The screenshots go to
// the screenshot folder as building-packs.png and building-packs-sale.png.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/testing/new_game_scene.h"
#include "src/buildings/properties/building_properties.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud/fluttering_images.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/popups/building_packs_popup/building_pack_asset_settings.h"
#include "src/popups/building_packs_popup/building_packs_popup.h"
#include "src/popups/building_packs_popup/building_packs_popup_builder.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/popups/testing/sale_artwork.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// Runs the popup inside a real game with a local purchasing SDK. The base fixture owns the model
// and the renderer; this class adds a synced store and a purchase handler, so a tap on the buy
// button goes all the way to the start of a purchase.
class BuildingPacksPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  BuildingPacksPopupOffscreenTest() {
    // A town past its first session, where live events run.
    model->Release();
    model = std::make_unique<Model>(trusted, clock);
    // Written to storage before StartGame, so that the game already finds the mark when it starts.
    isle::testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    game = &model->StartGame();
    sdk::LocalStoreSettings settings;
    // With no delay, the SDK's answers need no waiting time; DeliverAnswers below hands them over.
    // The SDK must be in place before the store syncs.
    settings.answerDelaySeconds = 0;
    sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(settings));
    store = &model->GetForever().GetGameServer().IAPStore();
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(testing::RunToEnd(loop(), model->GetForever().ForeverRoutineRunner(), store->SyncWithServer(false)));
    std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get())->DeliverAnswers();
    handlerObject = engine::GameObject::Create("PurchaseHandler");
    purchaseHandler = handlerObject->AddComponent<PurchaseHandler>();
    purchaseHandler->Initialize(*store, game->PopupManager(), game->CriticalProcesses(), game->GameStats(),
                                model->GetStorageController(), game->ProductConsumers());
    Build({popup_builders::BuildingPacksPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
    // Starting the game may have asked for popups of its own. They are closed so that each test
    // begins with an empty screen.
    game->PopupManager().CloseAllPopups(true);
    Run(5);
  }
  ~BuildingPacksPopupOffscreenTest() override {
    // The handler was given references to the store and the game, so it goes before the base
    // fixture tears the model down. The extra step lets the destruction take effect while the SDK
    // is still set.
    engine::Destroy(handlerObject);
    Run(1);
    sdk::PurchasingSdk::Set(nullptr);
  }

  // Looks a pack up by its product name, not its displayed title; null when no pack has it.
  std::shared_ptr<BuildingPack> PackNamed(std::string_view name) const {
    for (const auto& pack : game->BuildingPackManager().AllBuildingPacks()) {
      if (pack->Properties().GameProductName() == name) return pack;
    }
    return nullptr;
  }
  BuildingPacksPopup* Popup() const { return Shown<BuildingPacksPopup>(); }
  // Null when the pack is unknown or its popup does not open.
  BuildingPacksPopup* OpenPack(const std::shared_ptr<BuildingPack>& pack) {
    if (pack == nullptr) return nullptr;
    game->PopupManager().RequestSinglePopup(std::make_shared<BuildingPacksPopupRequest>(pack));
    WaitForPopup();
    return Popup();
  }
  // Waits up to 60 steps for the popup to appear, then 40 more for its opening to settle. It does
  // not fail by itself when nothing shows up, so callers check Popup() afterwards.
  void WaitForPopup() {
    for (int i = 0; i < 60 && Popup() == nullptr; ++i) Run(1);
    Run(40);
  }
  // Seconds since the epoch, a number of hours from the game's trusted time and not the machine's:
  // Unix(-1) lies 3600 seconds in the past.
  std::int64_t Unix(double hours) {
    return static_cast<std::int64_t>((trusted.UtcNow().AddHours(hours) - engine::DateTime::UnixEpoch).TotalSeconds());
  }

  IAPStore* store = nullptr;
  engine::GameObject* handlerObject = nullptr;
};

// Opens a pack that is not on sale, so everything belonging to a sale must stay hidden: subtitle,
// banner, badge and timer. The rest checks the cards by their place in the grid, then the theme,
// the tap on a card and the closing.
TEST_F(BuildingPacksPopupOffscreenTest, APackFromTheShopShowsEverythingItHoldsAndItsFullPrice) {
  std::shared_ptr<BuildingPack> winter = PackNamed("building_pack_winter_holiday");
  BuildingPacksPopup* popup = OpenPack(winter);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "building_pack_event");
  ASSERT_EQ(popup->InfoItems().size(), 1u);
  const BuildingPackInfoItemView::Parts& item = popup->InfoItems()[0]->GetParts();
  EXPECT_EQ(item.titleText->text(), "Winter Holiday Pack");
  EXPECT_FALSE(item.subtitleText->gameObject()->activeSelf());
  EXPECT_FALSE(item.divider->activeSelf()) << "the last pack has no divider";
  EXPECT_FALSE(item.banner->gameObject()->activeSelf());
  EXPECT_FALSE(item.saleBadgeRoot->activeSelf());
  EXPECT_FALSE(popup->GetParts().saleTimerRoot->activeSelf());
  // The landmark, the arch, two lantern posts as one card, the bench, the path and the gold.
  const auto& cards = item.gridLayout->ElementViews();
  ASSERT_EQ(cards.size(), 6u);
  // Equal buildings are merged into one card with a count, which is why the two posts take one
  // place and the total is six.
  EXPECT_EQ(cards[2]->AmountText()->text(), "x2");
  // Only the legendary clock tower and arch show the ultra-rare label and the drifting symbols.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto* legendary = cards[i]->gameObject()->GetComponent<BuildingPackElementView>();
    ASSERT_NE(legendary, nullptr);
    // Asks for activeInHierarchy, so a group that is on under a hidden parent would not pass.
    EXPECT_EQ(legendary->GetParts().landmarkGroup->activeInHierarchy(), i < 2) << i;
    EXPECT_EQ(legendary->GetParts().boostEffect->IsPlaying(), i < 2) << i;
  }
  // The arch is a decoration: no boost to show.
  EXPECT_TRUE(cards[0]->gameObject()->GetComponent<BuildingPackElementView>()->GetParts().boostRoot->activeSelf());
  EXPECT_FALSE(cards[1]->gameObject()->GetComponent<BuildingPackElementView>()->GetParts().boostRoot->activeSelf());
  EXPECT_EQ(cards[0]->Caption()->text(), "Whalebone Clock Tower");
  EXPECT_EQ(cards[0]->gameObject()->GetComponent<BuildingPackElementView>()->GetParts().boostText->text(), "25%");
  // False asks for the full-price product; the sale test compares with true.
  EXPECT_EQ(item.saleButton->StoreProductToBuy(), winter->GetStoreProduct(false));
  // The winter theme's colours: the popup's background and pattern, the cards' backgrounds, where a
  // legendary card takes the special colours.
  const BuildingPackColorScheme scheme = BuildingPackAssetSettings::For(BuildingPackType::WinterHolidayPack).ColorScheme;
  ASSERT_NE(popup->GetParts().background->gradient(), nullptr);
  // Compares the gradients at their start only.
  EXPECT_EQ(popup->GetParts().background->gradient()->Evaluate(0), scheme.BackgroundGradient.Evaluate(0));
  EXPECT_EQ(popup->GetParts().pattern->gameObject()->GetComponent<engine::Image>()->sprite().name(),
            scheme.BackgroundPattern);
  const auto background = [&](std::size_t i) {
    return cards[i]->gameObject()->GetComponent<BuildingPackElementView>()->GetParts().background->topColor();
  };
  EXPECT_EQ(background(0), BuildingPackAssetSettings::SpecialElementGradientColors.ColorA);
  EXPECT_EQ(background(2), scheme.ElementGradientColors.ColorA);
  ASSERT_TRUE(renderer->Screenshot(shots / "building-packs.png"));

  // A building's card shows the building's figures next in the sequence; other cards take no tap.
  EXPECT_FALSE(cards[5]->gameObject()->GetComponent<BuildingPackElementView>()->GetParts().button->gameObject()->activeSelf());
  // The lantern card is at index 2. The captured request must name the same building as the card's
  // caption, which shows that the tap reached the right card's view.
  const auto info = RequestedBy<InfoBuildingPopupRequest>([&] { Tap(cards[2]); });
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Localization::Translate(info->BuildingProperties().LocalizedName()), cards[2]->Caption()->text());
  EXPECT_EQ(info->BuildingObtainSource(), BuildingObtainSource::BuildingPack);
  EXPECT_EQ(info->Context(), GameContext::Default);
  Run(30);
  // The figures wait their turn in the sequence, so the very same popup must still be showing.
  ASSERT_EQ(Popup(), popup);

  // Closing empties the item list while the popup object itself lives on, so the pointer may still
  // be read here.
  game->PopupManager().CloseAllPopups(true);
  Run(30);
  EXPECT_TRUE(popup->InfoItems().empty());
}

// Covers a pack taller than the viewport: the top is whole on opening, and after scrolling down
// the last cards and the button are whole and the button works.
TEST_F(BuildingPacksPopupOffscreenTest, ScrolledDownThePackShowsItsLastCardsWholeAndItsPriceOnAButtonThatBuys) {
  std::shared_ptr<BuildingPack> winter = PackNamed("building_pack_winter_holiday");
  BuildingPacksPopup* popup = OpenPack(winter);
  ASSERT_NE(popup, nullptr);
  const BuildingPackInfoItemView::Parts& item = popup->InfoItems()[0]->GetParts();
  const auto* viewport = popup->GetParts().scrollRect->viewport();
  ASSERT_NE(viewport, nullptr);
  // Corner 0 is the lower left and corner 2 the upper right, so these two settle whether one box
  // lies within the other. Half a unit of slack absorbs rounding: an edge at 99.7 still counts as
  // inside a viewport that starts at 100.
  const auto inside = [&](const engine::Component* component) {
    const auto box = viewport->GetWorldCorners();
    const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return corners[0].x >= box[0].x - 0.5f && corners[0].y >= box[0].y - 0.5f && corners[2].x <= box[2].x + 0.5f &&
           corners[2].y <= box[2].y + 0.5f;
  };
  // Opened at the top: the pack's title and its first card are whole.
  EXPECT_TRUE(inside(item.titleText));
  EXPECT_TRUE(inside(item.gridLayout->ElementViews().front()));

  // 0 is the foot of the list and 1 its top. The steps after it let the new position reach the
  // layout before corners are read.
  popup->GetParts().scrollRect->SetVerticalNormalizedPosition(0);
  Run(5);
  for (const RewardView* card : item.gridLayout->ElementViews()) {
    if (card->Caption()->text() == "Mossy Bench") {
      EXPECT_TRUE(inside(card)) << "the last row's card is whole";
    }
  }
  // Fatal, since a tap on a button outside the view would prove nothing about buying.
  ASSERT_TRUE(inside(item.buttonRect)) << "the buy button lies in the scrolled view";
  EXPECT_FALSE(std::string(item.saleButton->gameObject()->GetComponentInChildren<LumoText>()->text()).empty());
  ASSERT_TRUE(renderer->Screenshot(shots / "building-packs-bottom.png"));

  // The store's own purchase starts with the pack's full-price product.
  engine::testing::LogCapture log;
  Tap(item.buttonRect);
  Run(10);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "start purchase of '" + winter->GetStoreProduct(false)->Identifier + "'"));
}

// A walker is no building, yet it gets a card of its own with a picture and a caption, and no
// amount. The card is found by its caption, so its place in the grid may change without breaking
// the test.
TEST_F(BuildingPacksPopupOffscreenTest, AWalkerThatComesWithAPacksBuildingHasACardWithItsPictureAndName) {
  // The cinema brings the citizens in green along.
  std::shared_ptr<BuildingPack> park = PackNamed("building_pack_amusement_park");
  ASSERT_NE(park, nullptr);
  game->PopupManager().RequestSinglePopup(std::make_shared<BuildingPacksPopupRequest>(park));
  WaitForPopup();
  ASSERT_NE(Popup(), nullptr);
  const auto& cards = Popup()->InfoItems()[0]->GetParts().gridLayout->ElementViews();
  const RewardView* walker = nullptr;
  for (const RewardView* card : cards) {
    if (card->Caption()->text() == "Citizen in green") walker = card;
  }
  // Stays null when no card has the caption, so this guards the reads below.
  ASSERT_NE(walker, nullptr);
  EXPECT_FALSE(walker->AmountText()->gameObject()->activeSelf());
  EXPECT_EQ(walker->Picture()->sprite().name(), "walkers/walkerCitizenGreen_se");
  // The walker's small card comes last, at the foot of the list.
  Popup()->GetParts().scrollRect->SetVerticalNormalizedPosition(0);
  Run(5);
  ASSERT_TRUE(renderer->Screenshot(shots / "building-packs-walker.png"));
}

// Feeds a sale in as the server would send it and never requests the popup: the sale has to bring
// it up. Then it checks that the parts hidden in the shop test are shown and that the button sells
// the sale product.
TEST_F(BuildingPacksPopupOffscreenTest, TheSalePopupCountsDownAndBuysTheSaleProduct) {
  // The sale began an hour ago and ends in 30 hours, so it is running whatever the clock says. The
  // id 41 is how the event is found again below.
  const std::string sale = "{\"sales\": [{\"id\": 41, \"minimum_days_played\": 0, \"event_type\": "
                           "\"BuildingPackSaleEvent\", \"start_timestamp\": " + std::to_string(Unix(-1)) +
                           ", \"end_timestamp\": " + std::to_string(Unix(30)) +
                           R"(, "properties": ["buildingPack.buildingPackType = WinterHolidayPack"], )"
                           R"("content_asset_key": "winter_sale"}]})";
  game->LiveOps().LiveOpsEventsWebManager().ParseWebRequest(sale);
  Run(5);
  // The cast gives null both for a missing event and for one of another type, so the one assertion
  // covers both. The raw pointer relies on the timeline to keep the event alive.
  auto* event = dynamic_cast<BuildingPackSaleLiveOpsEvent*>(
      game->LiveOps().LiveOpsEventsManager().Timeline().TryGetLiveOpsEventOfID(41).get());
  ASSERT_NE(event, nullptr);
  // Supplies the artwork directly, so the test does not depend on loading the content named in the
  // sale.
  event->SetAssets(BuildingPackSaleEventAssets{std::make_shared<testing::SaleArtwork>(), false, false});
  const auto winter = PackNamed("building_pack_winter_holiday");
  // The message prints the event's state, whether the pack has a sale event and a sale product,
  // and whether the event is valid, which shows at once what kept the sale from starting.
  ASSERT_TRUE(winter->IsOnSale()) << static_cast<int>(event->CurrentState()) << " " << (winter->SaleEvent() != nullptr)
                                  << " " << (winter->GetStoreProduct(true) != nullptr) << " " << event->IsValid();
  auto top = game->PopupManager().TopPopupRequest();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->PopupType().Name(), "BuildingPacksPopup");
  WaitForPopup();
  BuildingPacksPopup* popup = Popup();
  ASSERT_NE(popup, nullptr) << "the sale opens its popup by itself";
  ASSERT_EQ(popup->InfoItems().size(), 1u);
  const BuildingPackInfoItemView::Parts& item = popup->InfoItems()[0]->GetParts();
  EXPECT_TRUE(item.subtitleText->gameObject()->activeSelf());
  EXPECT_TRUE(item.banner->gameObject()->activeSelf());
  EXPECT_TRUE(item.saleBadgeRoot->activeSelf());
  EXPECT_TRUE(popup->GetParts().saleTimerRoot->activeSelf());
  EXPECT_EQ(item.saleButton->StoreProductToBuy(), PackNamed("building_pack_winter_holiday")->GetStoreProduct(true));
  // It opened with the scroll animation, which ends at the top.
  for (int i = 0; i < 300 && popup->IsScrolling(); ++i) Run(1);
  EXPECT_FALSE(popup->IsScrolling());
  // The button gives the percentage once; the pack's badge names the sale and stands apart from it.
  engine::Transform* buttonBadge = item.buttonRect->transform()->Find("SaleBadge");
  ASSERT_NE(buttonBadge, nullptr);
  EXPECT_TRUE(buttonBadge->gameObject()->activeInHierarchy());
  EXPECT_EQ(item.saleBadgeText->text(), Localization::Translate(Localization::Key("sale")));
  const auto a = buttonBadge->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const auto b = item.saleBadgeRoot->GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Two boxes are apart when one ends before the other begins on either axis. Touching edges count
  // as apart: one from 100 to 200 and one from 200 to 300 pass, since 200 <= 200.
  const bool apart = a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
  EXPECT_TRUE(apart) << "two badges over each other";
  ASSERT_TRUE(renderer->Screenshot(shots / "building-packs-sale.png"));
}

}  // namespace
}  // namespace isle
