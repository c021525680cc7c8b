// The building popup over small round-numbered buildings, drawn offscreen at 1280x720 and pressed
// with scripted taps where its buttons are drawn: what each kind shows, upgrading, buying with
// sales in force, the last level and the demolish question.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/builder/building_property_lines/building_property_line_view.h"
#include "src/builder/building_property_lines/building_property_lines_layout.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/core/managers/fps_limiter.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/economy/key_deals/key_deal.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_builder.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/building_popup/building_popup_services.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::Vector2;

// Live events a test puts in force.
class ScriptedLiveOps final : public ILiveOpsEventQueryManager {
 public:
  // With no event in force the factor is one, which leaves experience as it is.
  engine::Decimal GetXPMultiplier() const override {
    return extraXp != nullptr ? extraXp->Multiplier() : engine::Decimal::One;
  }
  // Knows the two events the tests use and answers null, meaning none in force, for other types.
  const ILiveOpsEvent* GetActiveEvent(LiveOpsEventType type) const override {
    if (type == LiveOpsEventType::Upgrade) return upgradeSale.get();
    if (type == LiveOpsEventType::ExtraXP) return extraXp.get();
    return nullptr;
  }
  // Ignores the kind of building asked about and hands out whatever sale is set. A sale for shops
  // therefore reaches a house's popup, and the popup has to turn it down itself.
  const ILiveOpsEvent* GetActiveBuildingSaleEvent(BuildingType) const override { return buildingSale.get(); }

  // Null means not in force. The pointers are read at each query, so a test can change the events
  // between two popups without building the view again.
  std::shared_ptr<BuildingSaleEvent> buildingSale;
  std::shared_ptr<UpgradeSaleEvent> upgradeSale;
  std::shared_ptr<ExtraXPEvent> extraXp;
};

// Shop prices are the definitions' own; what is handed to the builder is kept.
class RecordedPurchases final : public IBuildingPopupPurchases {
 public:
  // The full price, with no sale taken off. A lower price on a button is thus the popup's own
  // work.
  Currency GetConstructionCost(const BuildingProperties& properties) const override {
    return properties.BaseConstructionCost();
  }
  Currency GetInstantConstructionCost(const BuildingProperties& properties) const override {
    return Currency::GoldCurrency(properties.ConstructionInstantGoldCost());
  }
  // Shop purchases are dropped without a trace; a test that needs them would have to record them
  // as the key deals are.
  void RequestShopBuilding(const BuildingProperties&, std::shared_ptr<const IBuildingImageData>, const Currency&,
                           std::int32_t, bool, bool) override {}
  void RequestKeyDealBuilding(std::shared_ptr<KeyDeal> keyDeal, const Currency& price) override {
    // Deal and price are kept together in the order they come, so a test can check both what was
    // handed on and how often.
    keyDeals.emplace_back(std::move(keyDeal), price);
  }

  std::vector<std::pair<std::shared_ptr<KeyDeal>, Currency>> keyDeals;
};

engine::Decimal Half() { return engine::Decimal::Parse("0.5"); }

// Half off cash buildings of a kind (homes unless said), running until end.
std::shared_ptr<BuildingSaleEvent> HouseSale(engine::DateTime end, BuildingDiscountType discountType,
                                             BuildingType kind = BuildingType::Residential) {
  // The discount type chooses which of the two prices the sale touches, while the cost type limits
  // it to buildings sold for cash.
  return std::make_shared<BuildingSaleEvent>(LiveOpsEventCommon::Until(end), LiveOpsEventDependencies{}, discountType,
                                             Half(), BuildingCostType::Cash, kind);
}


// Two catalogues are at work: placed buildings come from the base world's small one with round
// numbers, while purchase popups use a house of the shipped data. Tests steer the popup through
// liveOps and read back what it asked for from purchases and moved.
class BuildingPopupOffscreenTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  engine::testing::ScreenshotFolder shots;
  BuildingPopupOffscreenTest() {
    // Several tests compare displayed words such as "Buy" or "Next profit", so the language has to
    // be English whatever the machine is set to.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    FPSLimiter::ResetForTests();
    ScreenView::ResetForTests();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Input is read as part of a played frame; a press scripted for a frame takes effect only when
    // that frame is played.
    clock.trusted.loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.trusted.loop, *renderer);
    currencyLooks = CurrencyViewSettings::Load();
    currencyLooks->Initialize();
    frameStyles = FrameStyleSettingsAssetCollection::Load();
    frameStyles->Initialize();
    gradients = FrameGradientAssetCollection::Load();
    gradients->Initialize();

    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.16f, 0.38f, 0.56f, 1});
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::PointerInputModule>();
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    BuildingPopupServices services;
    // The services point at fixture members, so what a test assigns to them later is seen by the
    // popup although the view is built here.
    services.liveOps = &liveOps;
    services.purchases = &purchases;
    // Records the building and reports success. Nothing is really moved, but the popup closes as
    // it would after a move that began.
    services.requestMove = [this](Building& building) {
      moved = &building;
      return true;
    };
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::PopupTemplates(style);
    templates.push_back(popup_builders::BuildingPopupTemplate(style, services));
    view = popup_builders::BuildPopupManagerView(style, std::move(templates));
    // Connects the view to the queue, so a request made there becomes a shown popup as frames are
    // played. This has to be done before any test calls Open.
    view->Initialize(queue, nullptr, PopupViewModel{hud, input});
    island = NewIsland();
    Run(2);
  }
  ~BuildingPopupOffscreenTest() override {
    // The global input must let go of the script before the members are destroyed, and the
    // language and frame settings are put back for the tests that follow.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
    FPSLimiter::ResetForTests();
  }

  void Run(int count) {
    for (int i = 0; i < count; ++i) clock.Play(1.0 / 60);
  }

  static Vector2 Centre(const engine::Component* component) {
    // Taken from the corners and not from the object's position, which needn't be the middle:
    // corners 0 and 2 at (40, 10) and (120, 50) give (80, 30).
    const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  void Tap(const engine::Component* component) {
    const Vector2 at = Centre(component);
    const int frame = script.frame() + 1;
    // The two events lie one frame apart, so press and release are seen as separate steps of one
    // click. Run(3) then plays past the release before a test looks at the outcome.
    script.Press(frame, at).Release(frame + 1, at);
    Run(3);
  }

  BuildingPopup* Open(std::shared_ptr<PopupRequest> request) {
    // Takes any kind of request, so placed buildings, purchases, key deals and information popups
    // share this path. The result is null unless a building popup is on top after the half second.
    queue.RequestSinglePopup(std::move(request));
    Run(30);
    return dynamic_cast<BuildingPopup*>(view->TopPopup());
  }

  // What the popup's lines read, name and amount.
  static std::vector<std::pair<std::string, std::string>> Lines(const BuildingPopup& popup) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (BuildingPropertyLineView* line : popup.GetParts().buildingPropertyLinesLayout->LineViews()) {
      // Texts are told apart by the names of their objects, "Name" and "Amount". A line lacking
      // one gives an empty string there, and renaming those objects would make the comparisons
      // fail.
      const auto texts = line->gameObject()->GetComponentsInChildren<LumoText>(false);
      std::string name, amount;
      for (LumoText* text : texts) {
        if (text->gameObject()->name() == "Name") name = text->text();
        if (text->gameObject()->name() == "Amount") amount = text->text();
      }
      lines.emplace_back(name, amount);
    }
    return lines;
  }

  static BuildingPopupCurrencyPurchaseButton& Timed(const BuildingPopup& popup) {
    return *popup.GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton;
  }
  static BuildingPopupCurrencyPurchaseButton& Instant(const BuildingPopup& popup) {
    return *popup.GetParts().purchaseButtonsContent->GetParts().instantPurchaseButton;
  }
  static std::string Title(const BuildingPopup& popup) {
    return popup.GetParts().purchaseButtonsContent->GetParts().titleText->text();
  }
  // The caption over a price button.
  static std::string UpperText(const BuildingPopupCurrencyPurchaseButton& button) {
    // Inactive children are asked for as well, and the first text of that name wins. An empty
    // result means that no such caption was found.
    for (LumoText* text : button.gameObject()->GetComponentsInChildren<LumoText>(true)) {
      if (text->gameObject()->name() == "Upper Text") return text->text();
    }
    return {};
  }

  std::int64_t Cash() const { return balance.GetValue(CurrencyType::Cash); }
  // An hour from now on the clock the sale banner counts on.
  static engine::DateTime InAnHour() {
    // Takes the run's own clock where there is one, so the sale's end is measured on the time the
    // tests play; the system time is only the fallback.
    const AntiCheatDateTime* run = AntiCheatDateTime::OfRun();
    return (run != nullptr ? run->UtcNow() : engine::DateTime::UtcNow()) + engine::TimeSpan::FromHours(1);
  }

  // A house of the shipped balance data, which has its prices, name and picture.
  const BuildingProperties& ShippedHouse() const {
    for (const BuildingProperties* kind : shipped.list.GetAllBuildingProperties()) {
      // A price above 1 leaves room for half off to show in whole units: 2 can become 1, while 1
      // might stay as it is.
      if (kind->BuildingType() == BuildingType::Residential && kind->BaseConstructionCost().Value() > 1) return *kind;
    }
    // Throwing ends the test as failed with a clear reason, where a reference could not say that
    // nothing was found.
    throw std::logic_error("The shipped balance data has no house for sale.");
  }

  testing::ShippedCatalogue shipped;

  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  testing::KitStyles kit;
  std::unique_ptr<CurrencyViewSettings> currencyLooks;
  std::unique_ptr<FrameStyleSettingsAssetCollection> frameStyles;
  std::unique_ptr<FrameGradientAssetCollection> gradients;
  PopupManager queue;
  std::shared_ptr<HUDRegionUpdater> hud = std::make_shared<HUDRegionUpdater>();
  std::shared_ptr<InputDisableRequestHandler> input = std::make_shared<InputDisableRequestHandler>();
  ScriptedLiveOps liveOps;
  RecordedPurchases purchases;
  PopupManagerView* view = nullptr;
  std::unique_ptr<Island> island;
  // Stays null until the popup asks for a move.
  Building* moved = nullptr;
};

TEST_F(BuildingPopupOffscreenTest, APlacedShopShowsItsProfitItsNextProfitAndItsStaff) {
  RoadColumn(*island, 6, 0, 8);
  StorageDictionary saved;
  // Three employees are saved with the shop, and the island's own totals are raised to the same
  // number below, so building and island agree.
  saved.Set(CommercialBuilding::EmployeesKey, 3);
  static_cast<IBaseIsland&>(*island).IslandState().AddEmployees(3);
  static_cast<IBaseIsland&>(*island).IslandState().AddPopulation(3);
  auto* shop = Place<CommercialBuilding>(*island, "shop", GridIndex(5, 5), saved);
  ASSERT_NE(shop, nullptr);
  Run(2);
  // The count-down below reads this process, so the shop must really be working, which takes the
  // road and the staff set up above.
  ASSERT_NE(shop->ProfitTimingProcess(), nullptr);
  BuildingPopup* popup = Open(std::make_shared<BuiltBuildingPopupRequest>(*shop));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Building(), shop);
  const auto lines = Lines(*popup);
  ASSERT_EQ(lines.size(), 4u);
  // Two lines bear the name "Profit", so they are told apart by their place: the shop's 12 first,
  // then the 4.
  EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"Profit", "12"}));
  EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"Profit", "4"}));
  EXPECT_EQ(lines[2].first, "Next profit");
  EXPECT_EQ(lines[3], (std::pair<std::string, std::string>{"Employees", "3/4"}));
  // The count-down follows the shop's profit period: what is left of its minute, in whole seconds.
  const std::int64_t left = BuildingPropertyLineView::CountdownSeconds(shop->ProfitTimingProcess()->TimeLeft());
  // At 60 seconds the line switches to minutes, so 60 reads "1m" and 59 reads "59s".
  EXPECT_EQ(lines[2].second, left >= 60 ? "1m" : std::to_string(left) + "s");
  // A shop without upgrades shows no purchase; no road warning either.
  EXPECT_FALSE(popup->GetParts().purchaseButtonsContent->gameObject()->activeSelf());
  EXPECT_EQ(popup->GetParts().warningContent->Type(), BuildingPopupWarningContent::ContentType::None);
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-shop-lines.png"));

  // Figures follow the shop: one more employee redraws the line.
  shop->SetEmployees(4);
  Run(2);
  EXPECT_EQ(Lines(*popup)[3].second, "4/4");
}

TEST_F(BuildingPopupOffscreenTest, InArabicEachLineReadsFromItsIconOnTheRightAndBackInEnglishFromTheLeft) {
  // One long road beside column 5 serves the four buildings, which stand in rows 3 to 15.
  RoadColumn(*island, 6, 0, 19);
  static_cast<IBaseIsland&>(*island).IslandState().AddPopulation(4);
  struct Case {
    const char* kind;
    GridIndex at;
    std::size_t lines;
  };
  // A house and a park with their next level's gain, a shop's four figures and a landmark's two.
  const std::vector<Case> cases{{"house", {5, 3}, 1}, {"park", {5, 7}, 1}, {"shop", {5, 11}, 4}, {"tower", {5, 15}, 2}};
  const auto centreX = [](engine::GameObject* part) {
    const auto corners = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (corners[0].x + corners[2].x) / 2;
  };
  // Where the shown parts stand, in reading order: icon, name, amount, the upgrade's gain and the
  // boost's part.
  const auto xs = [&](const BuildingPropertyLineView& line) {
    const BuildingPropertyLineView::Parts& parts = line.GetParts();
    std::vector<float> x;
    // Listed in reading order, with hidden parts left out. A line without a gain or a boost is
    // then judged by the three parts it does show.
    for (engine::GameObject* part : {parts.icon->gameObject(), parts.name->gameObject(), parts.amount->gameObject(),
                                     parts.upgradeAmountRoot, parts.boostAmountRoot}) {
      if (part->activeInHierarchy()) x.push_back(centreX(part));
    }
    return x;
  };
  // Turns the places into text for the failure message, so a wrong order can be read from the log.
  const auto print = [](const std::vector<float>& x) {
    std::string text;
    for (float value : x) text += std::to_string(value) + " ";
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Building* building = Place(*island, c.kind, c.at);
    ASSERT_NE(building, nullptr);
    Localization::SetCulture(LanguageType::Arabic);
    BuildingPopup* popup = Open(std::make_shared<BuiltBuildingPopupRequest>(*building));
    ASSERT_NE(popup, nullptr);
    // The pointers are kept across the change of language below, so the same line views are
    // measured in both directions.
    const std::vector<BuildingPropertyLineView*> lines = popup->GetParts().buildingPropertyLinesLayout->LineViews();
    ASSERT_EQ(lines.size(), c.lines);
    for (const BuildingPropertyLineView* line : lines) {
      const std::vector<float> x = xs(*line);
      // Demands at least icon, name and amount; an empty or single-element list would count as
      // sorted and prove nothing.
      ASSERT_GE(x.size(), 3u);
      // Sorted when read backwards means falling from right to left, and no two neighbours may
      // share a place: 300, 240, 180 passes, while 300, 240, 240 fails.
      EXPECT_TRUE(std::is_sorted(x.rbegin(), x.rend()) && std::adjacent_find(x.begin(), x.end()) == x.end()) << print(x);
    }
    if (std::string(c.kind) == "shop") {
      ASSERT_TRUE(renderer->Screenshot(shots / "bp-lines-arabic.png"));
    }

    // The popup stays open, so this checks that lines already drawn turn round and not just new
    // ones.
    Localization::SetCulture(LanguageType::English);
    Run(2);
    for (const BuildingPropertyLineView* line : lines) {
      const std::vector<float> x = xs(*line);
      EXPECT_TRUE(std::is_sorted(x.begin(), x.end()) && std::adjacent_find(x.begin(), x.end()) == x.end()) << print(x);
    }
    // Closes the popup before the next kind, so that the next Open can't be handed this one.
    queue.CloseAllPopups(true);
    Run(5);
  }
}

TEST_F(BuildingPopupOffscreenTest, UpgradingAHouseFromThePopupPaysTheStepsPriceAndStartsTheTimedUpgrade) {
  RoadColumn(*island, 6, 0, 8);
  auto* house = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 5));
  ASSERT_NE(house, nullptr);
  balance.EarnCurrencies(Currency(CurrencyType::Cash, 1000), CurrenciesEarnedReason::Unknown);
  BuildingPopup* popup = Open(std::make_shared<BuiltBuildingPopupRequest>(*house));
  ASSERT_NE(popup, nullptr);
  // A freshly placed house stands at level 0, so its first step leads to level 1.
  EXPECT_EQ(Title(*popup), "Upgrade to level 1");
  EXPECT_EQ(Timed(*popup).CurrentPrice(), house->TimedUpgradeCost());
  EXPECT_EQ(Instant(*popup).CurrentPrice(), house->InstantUpgradeCost());
  // Cash and price are both noted before the tap, because afterwards the house is in another state
  // and its cost may no longer be the one that was paid.
  const std::int64_t cash = Cash();
  const Currency price = house->TimedUpgradeCost();
  // Guards the subtraction below: with a price in another currency the change in cash would say
  // nothing.
  ASSERT_TRUE(price.IsMatchingName(CurrencyType::Cash));
  Tap(Timed(*popup).Button());
  Run(30);
  // The test house's step takes no time: its timed upgrade is over at once and waits for a tap.
  EXPECT_EQ(house->State(), BuildingState::WaitingForUpgradeFinish);
  EXPECT_EQ(cash - Cash(), price.Value());
  EXPECT_EQ(view->TopPopup(), nullptr) << "an upgrade under way closes the popup";
}

TEST_F(BuildingPopupOffscreenTest, APurchasePriceSaleLowersOnlyTheTimedPriceAndAnInstantSaleOnlyTheInstantOne) {
  const BuildingProperties& house = ShippedHouse();
  // Makes a new request at each call, so each popup works out its prices under the sale in force
  // at that moment.
  const auto open = [&] {
    return Open(std::make_shared<PurchaseBuildingPopupRequest>(house, std::make_shared<ManualBuildingImageData>(-1, 0),
                                                               BuildingObtainSource::ShopCash));
  };
  liveOps.buildingSale =
      HouseSale(InAnHour(), BuildingDiscountType::PurchasePrice);
  BuildingPopup* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Title(*popup), "Buy");
  const Currency timedFull = house.BaseConstructionCost();
  const Currency instantFull = Currency::GoldCurrency(house.ConstructionInstantGoldCost());
  // Half of a price of 1 might not come out lower, so the comparison below needs more than that.
  ASSERT_GT(timedFull.Value(), 1);
  // The expected price comes from the shared discount function, which keeps its rounding out of
  // the test. The next check makes sure that the function really lowered something.
  EXPECT_EQ(Timed(*popup).CurrentPrice(), CurrencyExtensions::ApplyDiscount(timedFull, liveOps.buildingSale.get()));
  EXPECT_LT(Timed(*popup).CurrentPrice().Value(), timedFull.Value());
  EXPECT_EQ(Instant(*popup).CurrentPrice(), instantFull);
  // A sale that lowers just one of the two prices still earns the banner.
  EXPECT_EQ(popup->BannerEvent(), liveOps.buildingSale.get());
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-purchase-sale.png"));
  queue.CloseAllPopups(true);
  Run(5);

  // The popup was closed before the sale is swapped, so the old prices can't linger. Now the roles
  // are reversed: the timed price stays full and the gold price falls.
  liveOps.buildingSale =
      HouseSale(InAnHour(), BuildingDiscountType::InstantPrice);
  popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Timed(*popup).CurrentPrice(), timedFull);
  EXPECT_LT(Instant(*popup).CurrentPrice().Value(), instantFull.Value());
  queue.CloseAllPopups(true);
  Run(5);

  // A sale for other kinds lowers nothing and shows no banner.
  liveOps.buildingSale = HouseSale(InAnHour(), BuildingDiscountType::All, BuildingType::Commercial);
  popup = open();
  ASSERT_NE(popup, nullptr);
  // The scripted query hands this sale to the house too, so a full price here shows that the popup
  // compares the sale's kind with the building's.
  EXPECT_EQ(Timed(*popup).CurrentPrice(), timedFull);
  EXPECT_EQ(popup->BannerEvent(), nullptr);
}

TEST_F(BuildingPopupOffscreenTest, AKeyDealIsOfferedTimedAtTheDealsOwnPriceAndItsButtonHandsTheDealOn) {
  const BuildingProperties& house = ShippedHouse();
  const Currency price = Currency::SilverKeyCurrency(7);
  auto deal = std::make_shared<KeyDeal>(house, stats, -1, price);
  // A sale in force lowers the shop's prices, never a deal's.
  liveOps.buildingSale = HouseSale(InAnHour(), BuildingDiscountType::All);
  BuildingPopup* popup = Open(std::make_shared<KeyDealBuildingPopupRequest>(deal));
  ASSERT_NE(popup, nullptr);
  // Nothing stands on the island yet, so the popup has a definition to show but no building.
  EXPECT_EQ(popup->Building(), nullptr);
  EXPECT_EQ(Title(*popup), "Buy");
  ASSERT_TRUE(Timed(*popup).IsShown());
  // Exactly 7 keys, although a sale on all prices of homes is in force.
  EXPECT_EQ(Timed(*popup).CurrentPrice(), price);
  // A build time of zero would leave no duration to compare in the caption.
  ASSERT_GT(house.ConstructionDurationSeconds(), 0);
  // The expected caption is made by the localization itself, in at most two parts, so the check
  // doesn't depend on how long the shipped house takes to build.
  const std::string duration =
      Localization::TimeSpan(engine::TimeSpan::FromSeconds(house.ConstructionDurationSeconds()), true,
                             TimeSpanFormatting::TwoParts)
          .Translate(Localization::CurrentCulture());
  EXPECT_EQ(UpperText(Timed(*popup)), duration);
  EXPECT_FALSE(Instant(*popup).IsShown()) << "a deal is never built at once";
  EXPECT_FALSE(popup->GetParts().buttonsContent->GetParts().root->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-key-deal.png"));

  Tap(Timed(*popup).Button());
  // Exactly one entry: a single tap hands the deal on once, and the very same object with its own
  // price.
  ASSERT_EQ(purchases.keyDeals.size(), 1u);
  EXPECT_EQ(purchases.keyDeals[0].first, deal);
  EXPECT_EQ(purchases.keyDeals[0].second, price);
  EXPECT_FALSE(deal->Purchased()) << "bought only once its building stands";
}

TEST_F(BuildingPopupOffscreenTest, ATutorialsBuildTimeShowsInWholeSecondsWithHalvesToTheEvenNeighbour) {
  BuildingPopup* popup = Open(std::make_shared<PurchaseBuildingPopupRequest>(
      ShippedHouse(), std::make_shared<ManualBuildingImageData>(-1, 0), BuildingObtainSource::ShopCash));
  ASSERT_NE(popup, nullptr);
  // A half goes to the even neighbour: 89.5 and 90.5 both become 90 and read "1m", and 59.5
  // becomes 60. The telling case is 58.5, which gives 58, where rounding halves up would show
  // "59s". Plain fractions go to the nearest second, so 12.2 gives 12.
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {{89.5, "1m"}, {90.5, "1m"}, {59.5, "1m"}, {58.5, "58s"}, {12.2, "12s"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The override is applied to the open popup, again and again, and one frame has to be enough
    // to redraw the caption.
    popup->OverrideCashBuildTime(c.seconds);
    Run(1);
    EXPECT_EQ(UpperText(Timed(*popup)), c.shown);
  }
}

TEST_F(BuildingPopupOffscreenTest, TheBannerShowsTheEventThatEndsFirstAndTheExtraExperienceOneOnATie) {
  const BuildingProperties& house = ShippedHouse();
  // Both events get the same end, as no frame is played between the two lines. This is the tie
  // that the extra experience has to win.
  liveOps.buildingSale = HouseSale(InAnHour(), BuildingDiscountType::All);
  liveOps.extraXp = std::make_shared<ExtraXPEvent>(LiveOpsEventCommon::Until(InAnHour()), LiveOpsEventDependencies{}, engine::Decimal(2));
  BuildingPopup* popup = Open(std::make_shared<PurchaseBuildingPopupRequest>(
      house, std::make_shared<ManualBuildingImageData>(-1, 0), BuildingObtainSource::ShopCash));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->BannerEvent(), liveOps.extraXp.get());
  queue.CloseAllPopups(true);
  Run(5);
  // The sale now ends about a minute before the extra experience. The half second or so played
  // since that event was made is far too little to upset the order.
  liveOps.buildingSale = HouseSale(InAnHour() - engine::TimeSpan::FromMinutes(1), BuildingDiscountType::All);
  popup = Open(std::make_shared<PurchaseBuildingPopupRequest>(house, std::make_shared<ManualBuildingImageData>(-1, 0),
                                                              BuildingObtainSource::ShopCash));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->BannerEvent(), liveOps.buildingSale.get());
}

TEST_F(BuildingPopupOffscreenTest, AHouseAtItsLastLevelShowsMaxAndAShopWithoutLevelsNoPurchase) {
  RoadColumn(*island, 6, 0, 8);
  StorageDictionary top;
  // Level 1 is the last one of the test house, whose only step leads there from level 0.
  top.Set(Building::LevelKey, 1);
  auto* house = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 5), top);
  ASSERT_NE(house, nullptr);
  BuildingPopup* popup = Open(std::make_shared<BuiltBuildingPopupRequest>(*house));
  ASSERT_NE(popup, nullptr);
  const auto& purchase = popup->GetParts().purchaseButtonsContent->GetParts();
  // The popup keeps its purchase block at the last level and puts the "MAX" text where the two
  // price buttons would be.
  EXPECT_EQ(Title(*popup), "MAX");
  EXPECT_TRUE(purchase.maxLevelTextRoot->activeSelf());
  EXPECT_FALSE(Timed(*popup).IsShown());
  EXPECT_FALSE(Instant(*popup).IsShown());
}

TEST_F(BuildingPopupOffscreenTest, AHouseWithoutRoadWarnsAndItsButtonsMoveAndDemolishIt) {
  // No road is laid in this test, which is what brings up the warning.
  auto* house = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 5));
  ASSERT_NE(house, nullptr);
  BuildingPopup* popup = Open(std::make_shared<BuiltBuildingPopupRequest>(*house));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetParts().warningContent->Type(), BuildingPopupWarningContent::ContentType::RoadRequired);
  EXPECT_TRUE(Timed(*popup).IsShown()) << "the upgrade shows beside the warning";
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-road-warning.png"));

  // Refers to the parts of this popup, so it must not be used once the move has closed it.
  const auto& buttons = popup->GetParts().buttonsContent->GetParts();
  EXPECT_TRUE(buttons.moveButton->interactable());
  Tap(buttons.moveButton);
  Run(20);
  // The handler saw the very house of the popup, and its answer of true let the popup close.
  EXPECT_EQ(moved, house);
  EXPECT_EQ(view->TopPopup(), nullptr);

  // The first popup is gone, so a new one is opened and its buttons are fetched from it again.
  popup = Open(std::make_shared<BuiltBuildingPopupRequest>(*house));
  ASSERT_NE(popup, nullptr);
  Tap(popup->GetParts().buttonsContent->GetParts().demolishButton);
  Run(30);
  // The demolish button leads to a question on top of the popup and doesn't start the demolition.
  // The cast accepts null, so a missing popup or another kind of request ends at the assertion.
  auto confirm = std::dynamic_pointer_cast<GenericPopupRequest>(view->TopPopup() ? view->TopPopup()->Request() : nullptr);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->AnalyticsScreenName(), "building_demolish_confirm");
  ASSERT_TRUE(confirm->LeftButton().has_value());
  // The question pictures the house from its parts.
  const auto* icon = dynamic_cast<const BuildingIconSettings*>(confirm->IconSettings().get());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->BuildingProperties, &house->BuildingProperties());
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-demolish-confirm.png"));
  // Runs the answer directly without tapping its button, so this step doesn't depend on where the
  // question is drawn.
  confirm->LeftButton()->Action();
  Run(30);
  EXPECT_EQ(house->State(), BuildingState::Demolishing);
  EXPECT_FALSE(queue.IsPopupRequested<BuildingPopupRequest>()) << "the building popup closed with the demolition";
}

// A confirmation answered after its house has gone touches nothing.
TEST_F(BuildingPopupOffscreenTest, ADemolitionConfirmedAfterItsHouseWentDoesNothing) {
  auto* house = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 5));
  ASSERT_NE(house, nullptr);
  BuildingPopup* popup = Open(std::make_shared<BuiltBuildingPopupRequest>(*house));
  ASSERT_NE(popup, nullptr);
  Tap(popup->GetParts().buttonsContent->GetParts().demolishButton);
  Run(30);
  // The shared pointer keeps the request and its action alive after the house and the popups are
  // gone, which makes the late answer possible.
  auto confirm = std::dynamic_pointer_cast<GenericPopupRequest>(view->TopPopup() ? view->TopPopup()->Request() : nullptr);
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->LeftButton().has_value());
  // After this call and the frames that follow, the house must not be touched, by the test either.
  house->Destroy();
  Run(30);
  // There is nothing left to compare, so getting through this call and the frames after it is the
  // check. An action that still reached for the house would use a freed object.
  confirm->LeftButton()->Action();
  Run(5);
}

}  // namespace
}  // namespace isle

namespace isle {
namespace {

// A demolition's information, opened while it runs (as from the cranes overview), stays open until the
// demolition ends; the building is freed at the end of that frame, before the popup finishes closing.
TEST_F(BuildingPopupOffscreenTest, ADemolitionsPopupLetsGoOfItsBuildingWhenTheDemolitionEnds) {
  auto* house = Place<ResidentialBuilding>(*island, "house", GridIndex(5, 5));
  ASSERT_NE(house, nullptr);
  // Started before the popup opens. A popup already open on the house would close when the
  // demolition begins, as the test of the demolish question shows.
  house->StartDemolishing();
  ASSERT_EQ(house->State(), BuildingState::Demolishing);
  // Kept by the test, so it can still be asked for its building once the demolition is over.
  auto request = std::make_shared<InfoBuildingPopupRequest>(*house);
  BuildingPopup* popup = Open(request);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(request->Building(), house);
  // Plays whole seconds until the island has no building left, for an hour at most. The limit
  // turns a demolition that never ends into a failed assertion and not an endless loop.
  for (int second = 0; second < 3600 && !island->GridObjectCollection().Buildings().empty(); ++second) clock.Play(1);
  ASSERT_TRUE(island->GridObjectCollection().Buildings().empty()) << "the demolition ends";
  // Read before any further frame is played, because the popup is still closing at this point and
  // could otherwise reach a freed house through its request.
  EXPECT_EQ(request->Building(), nullptr) << "the request lets go of its building with the demolition";
  Run(60);  // the house is freed, then the popup finishes closing
  EXPECT_EQ(view->TopPopup(), nullptr);
  EXPECT_FALSE(queue.IsPopupRequested<BuildingPopupRequest>());
}

}  // namespace
}  // namespace isle
