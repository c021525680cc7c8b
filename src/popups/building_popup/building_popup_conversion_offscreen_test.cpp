// The building popup of a shop that converts currencies, drawn offscreen at 1280x720 and pressed
// with scripted taps: its offers, paying for one, the conversion running with its progress and
// speed-ups, and the end of it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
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
#include "src/builder/building_property_lines/building_property_lines_layout.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/citylife/walkers/walker_image.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/managers/fps_limiter.h"
#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_builder.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/building_popup/building_popup_walker_content.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::Vector2;

// Three offers for commercial buildings, set against the 2,000 cash the fixture earns: 400 and
// 1,500 can be paid, 2,500 can't. Their order matters, since a test takes the key offer as element
// 1 of the parsed list. The speed-up prices stand in the same text because the buckets and the
// conversions are both read from one parsed root.
constexpr const char* kConversions =
    "currencyConversions.enabled = true\n"
    "currencyConversions.unlockLevel = 1\n"
    "currencyConversions.goldSpeedUp = Enabled\n"
    "currencyConversions.maximumAmountOfVideosPerDay = 2\n"
    "currencyConversions.toXp.type = currencyConversion\n"
    "currencyConversions.toXp.fromCurrency = Cash,400\n"
    "currencyConversions.toXp.toCurrency = XP,30\n"
    "currencyConversions.toXp.timeInSeconds = 600\n"
    "currencyConversions.toXp.buildingTypes = Commercial\n"
    "currencyConversions.toXp.buttonStyle = RectangleLarge_Blue\n"
    "currencyConversions.toKey.type = currencyConversion\n"
    "currencyConversions.toKey.fromCurrency = Cash,1500\n"
    "currencyConversions.toKey.toCurrency = SilverKey,1\n"
    "currencyConversions.toKey.timeInSeconds = 120\n"
    "currencyConversions.toKey.buildingTypes = Commercial\n"
    "currencyConversions.toGold.type = currencyConversion\n"
    "currencyConversions.toGold.fromCurrency = Cash,2500\n"
    "currencyConversions.toGold.toCurrency = Gold,4\n"
    "currencyConversions.toGold.timeInSeconds = 3600\n"
    "currencyConversions.toGold.buildingTypes = Commercial\n"
    "currencyConversions.toGold.buttonStyle = RectangleLarge_Gold\n"
    "speedupGoldCost.buildingConstruction = []\nspeedupGoldCost.buildingDemolish = []\n"
    "speedupGoldCost.buildingUpgrade = []\nspeedupGoldCost.buildingCurrencyConversion = [1,1|5,3|60,9]\n"
    "speedupGoldCost.unlockIsland = []\n";

// The members form a chain built in the order of declaration, before the constructor body runs:
// parsed text, buckets and conversions, manager, building services, factory, island dependencies.
// Moving one above what its initialiser uses would read an object that isn't built yet.
class BuildingPopupConversionOffscreenTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  engine::testing::ScreenshotFolder shots;
  BuildingPopupConversionOffscreenTest() {
    // The device language is pinned to English, so a run doesn't depend on the machine, and the
    // language a former test switched to doesn't leak in.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    FPSLimiter::ResetForTests();
    ScreenView::ResetForTests();
    engine::Input::Reset();
    // Input is global and is given the address of a member here, so the destructor has to take the
    // source away again.
    engine::Input::SetSource(&script);
    // Polling hangs on the frame loop: the script moves on as frames are played, which is what Tap
    // counts on when it names frame numbers.
    clock.trusted.loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    // Ties drawing to the same loop, so that a screenshot shows the state after the frames played
    // so far.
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
    // The scripted pointer reaches the buttons through this event system and its input module;
    // without them a tap would press nothing.
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::PointerInputModule>();
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::PopupTemplates(style);
    // Empty services will do, because these tests neither buy a building, move one nor put a live
    // event in force.
    templates.push_back(popup_builders::BuildingPopupTemplate(style, BuildingPopupServices{}));
    view = popup_builders::BuildPopupManagerView(style, std::move(templates));
    view->Initialize(queue, nullptr, PopupViewModel{hud, input});

    // Built from convertingIslands and not from the base world's own dependencies, so the island
    // works with the factory whose buildings know the conversion manager.
    island = std::make_unique<Island>(StorageDictionary(), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                      IslandProperties{}, convertingIslands);
    island->InstantUnlock();
    // Enough cash for two of the three offers, and enough gold for the speed-up. Paying the 1,500
    // of the key offer leaves the 500 that the first test expects.
    balance.EarnCurrencies(Currencies{Currency::CashCurrency(2000), Currency::GoldCurrency(20)},
                           CurrenciesEarnedReason::Unknown);
    // Lets the new view and island live through their first frames before a test opens anything.
    Run(2);
  }
  // The island goes first, while the manager its buildings were given still exists; only then is
  // the manager released. The input source is cleared before the script member is destroyed, since
  // the global input would otherwise keep a pointer to it.
  ~BuildingPopupConversionOffscreenTest() override {
    island.reset();
    manager.Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
    FPSLimiter::ResetForTests();
  }

  BuildingDependencies::Services WithConversions() {
    // Starts from the base world's services and adds the two that conversions need. It is called
    // while the members are being initialised, so it may use just the base class and the members
    // declared above convertingDependencies.
    BuildingDependencies::Services services = Services();
    services.GoldCostBucketsProperties = &buckets;
    services.CurrencyConversionManager = &manager;
    return services;
  }

  // A shop at work at (5, 5), with a road unless told otherwise.
  CommercialBuilding* Shop(bool withRoad = true) {
    // The road runs along column 6, next to the shop's column 5, and passes its row. Leaving it
    // out is how a test gets the road warning.
    if (withRoad) RoadColumn(*island, 6, 0, 8);
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    saved.Set(CommercialBuilding::EmployeesKey, 3);
    saved.Set(CommercialBuilding::JobsKey, 4);
    // The building's saved figures don't count towards the island by themselves here, so the
    // island's totals are raised to match: 3 people living there, 3 employed, 4 jobs.
    island->IslandState().AddEmployees(3);
    island->IslandState().AddJobs(4);
    island->IslandState().AddPopulation(3);
    // Goes through convertingFactory, which hands the building the conversion manager and the gold
    // buckets.
    std::unique_ptr<IIslandGridObject> tile = convertingFactory.DeserializeGridTile(
        saved, catalogue.list.GetGridTileProperties("shop"), GridIndex(5, 5), BuildingObtainSource::ShopCash);
    // The plain pointer is taken before the move, as the tile is empty afterwards and the island
    // owns the building. A refused placement gives null, which the tests assert on.
    IIslandGridObject* placed = tile.get();
    if (!island->AddGridTile(std::move(tile))) return nullptr;
    Run(2);
    return dynamic_cast<CommercialBuilding*>(placed);
  }

  void Run(int count) {
    // One step is a sixtieth of a second, so Run(30) is half a second of play. Longer stretches
    // call Play with bigger steps instead.
    for (int i = 0; i < count; ++i) clock.Play(1.0 / 60);
  }

  static Vector2 Centre(const engine::Component* component) {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre in either reading
    // direction: (100, 200) and (300, 260) give (200, 230). The component's object needs a
    // RectTransform.
    const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  void Tap(const engine::Component* component) {
    // The place is read once, before the press, so the component must have come to rest; Open
    // plays enough frames for that.
    const Vector2 at = Centre(component);
    // Press and release fall on two frames still to come, as a press in a frame already polled
    // would be missed. With the script at frame 10 the press comes at 11 and the release at 12,
    // and the three frames played cover both and one more for the reaction.
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Run(3);
  }

  BuildingPopup* Open(Building& building) {
    queue.RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(building));
    // Half a second for the popup to be built and to finish opening. The cast gives null if
    // nothing opened or another popup is on top, so callers assert on the result.
    Run(30);
    return dynamic_cast<BuildingPopup*>(view->TopPopup());
  }

  static const BuildingPopupCurrencyConversionsContentParent::Parts& Conversions(const BuildingPopup& popup) {
    // A reference into the popup's own parts, to be used only while that popup lives.
    return popup.GetParts().currencyConversionsContentParent->GetParts();
  }

  static CurrencyConversionButton* OfferInto(const BuildingPopup& popup, CurrencyType type) {
    // Searches by what an offer yields, which is unambiguous here because the three offers yield
    // three different currencies.
    for (CurrencyConversionButton* button : Conversions(popup).conversionsContent->Buttons()) {
      if (button->Conversion()->ToCurrency.ToCurrencyType() == type) return button;
    }
    return nullptr;
  }

  std::unique_ptr<PropertyDictionary> conversionRoot{
      PropertiesFileParser::ParsePropertyFileFormat(kConversions, nullptr)};
  MultiplierProperties bucketMultipliers{MultiplierProperties::CreateEmpty()};
  GoldCostBucketsProperties buckets{*conversionRoot, bucketMultipliers};
  CurrencyConversionsProperties conversions{*conversionRoot};
  // Runs on the same clock that Run and Play advance, so conversions progress with the played time
  // and not with real time. It also shares the wallet the tests read.
  CurrencyConversionManager manager{StorageDictionary(), balance, xpLevel, conversions, runner, clock.trusted.clock()};
  // Has to stay below the buckets and the manager, whose addresses WithConversions puts into the
  // services.
  BuildingDependencies convertingDependencies{WithConversions()};
  IslandGridTileFactory convertingFactory{convertingDependencies};
  IslandDependencies convertingIslands{convertingFactory, catalogue.list, gameState};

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
  PopupManagerView* view = nullptr;
  // Held by pointer so that it can be made late, in the constructor body, and dropped early, as
  // the first act of the destructor.
  std::unique_ptr<Island> island;
};

// One popup is followed through the whole life of a conversion. The steps build on each other: the
// offers, a payment, half a minute of progress, then an early finish paid in gold.
TEST_F(BuildingPopupConversionOffscreenTest, PickingAnOfferPaysItAndThePopupFollowsTheConversionToItsEnd) {
  CommercialBuilding* shop = Shop();
  ASSERT_NE(shop, nullptr);
  BuildingPopup* popup = Open(*shop);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Conversions(*popup).root->activeSelf());
  ASSERT_TRUE(Conversions(*popup).conversionsContent->gameObject()->activeSelf());
  EXPECT_FALSE(Conversions(*popup).activeConversionContent->gameObject()->activeSelf());
  // All three offers get a button, the one that can't be paid included: it is greyed and not left
  // out.
  ASSERT_EQ(Conversions(*popup).conversionsContent->Buttons().size(), 3u);
  CurrencyConversionButton* key = OfferInto(*popup, CurrencyType::SilverKey);
  CurrencyConversionButton* gold = OfferInto(*popup, CurrencyType::Gold);
  ASSERT_NE(key, nullptr);
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(key->Button()->interactable());
  EXPECT_FALSE(gold->Button()->interactable()) << "2,500 cash is more than the wallet holds";
  // Element 1 is the key offer, second in kConversions. Getting the very same button back shows
  // that the lookup finds the right one among several.
  EXPECT_EQ(popup->CurrencyConversionsContent()->GetConversionButton(conversions.AllCurrencyConversionProperties()[1]),
            key);
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-conversion-offers.png"));

  // Tapping a greyed offer does nothing; tapping the key pays 1,500 cash and starts.
  Tap(gold->Button());
  // The disabled button must swallow the tap; the cash checked further down would also be wrong if
  // this offer had been charged.
  EXPECT_FALSE(shop->IsConverting());
  Tap(key->Button());
  // A few more frames for the popup to switch from the offers to the running conversion.
  Run(5);
  ASSERT_TRUE(shop->IsConverting());
  // 2,000 less 1,500. The amount also rules out a second charge.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 500);
  ASSERT_EQ(view->TopPopup(), popup) << "the popup stays open and follows the conversion";
  const auto& running = Conversions(*popup).activeConversionContent->GetParts();
  EXPECT_TRUE(Conversions(*popup).activeConversionContent->gameObject()->activeSelf());
  EXPECT_FALSE(Conversions(*popup).conversionsContent->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().purchaseButtonsContent->gameObject()->activeSelf());
  // The properties enable the gold speed-up and allow two videos a day, so both ways to hurry
  // stand side by side.
  EXPECT_TRUE(running.videoButtonContainer->activeSelf());
  EXPECT_TRUE(running.currencyButtonContainer->activeSelf());

  // The bar advances with the clock.
  const float before = running.progressBar->CurrentPercentage();
  // Thirty steps of a whole second take about a quarter of the key offer's 120 seconds, so the bar
  // moves visibly and the conversion is still running for the speed-up below.
  for (int i = 0; i < 30; ++i) clock.Play(1.0);
  EXPECT_GT(running.progressBar->CurrentPercentage(), before);
  // Compared with the process itself and not with a fixed figure, because the frames played by the
  // taps count towards the elapsed time too.
  EXPECT_NEAR(running.progressBar->CurrentPercentage(), shop->ConversionProcess()->CompletionPercentage(), 0.02);
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-conversion-running.png"));

  // Finishing it with gold ends the conversion: the key waits on the shop, and the popup closes.
  const std::int64_t goldBefore = balance.GetValue(CurrencyType::Gold);
  Tap(running.currencyButton);
  Run(30);
  // With about a minute and a half of the two minutes left, finishing costs 3 gold, the price in
  // the second pair of the conversion buckets.
  EXPECT_EQ(goldBefore - balance.GetValue(CurrencyType::Gold), 3);
  EXPECT_FALSE(shop->IsConverting());
  EXPECT_EQ(view->TopPopup(), nullptr);
  // The yield isn't paid into the wallet by the speed-up. It becomes the shop's profit to collect,
  // held by the behaviour for several taps; the cast gives null if the shop has another one.
  auto* profit =
      dynamic_cast<MultiTapProfitCollectBehaviour*>(shop->ProfitCollectionHandler()->CurrentProfitCollectBehaviour());
  ASSERT_NE(profit, nullptr);
  EXPECT_EQ(profit->RemainingProfit(), (Currencies{Currency::SilverKeyCurrency(1)}));
}

TEST_F(BuildingPopupConversionOffscreenTest, InArabicTheOffersStandWithTheFiguresAndTheCitizenUnderThePicture) {
  CommercialBuilding* shop = Shop();
  ASSERT_NE(shop, nullptr);
  const IBuildingProperties* shopKind = catalogue.list.GetBuildingProperties("shop");
  ASSERT_NE(shopKind, nullptr);
  // A single kind of citizen tied to the shop's own definition, so the strip has one figure to
  // show for this building and its place can be measured.
  WalkerPropertiesList citizens({WalkerProperties("walkerCitizenBlue", WalkerType::Pedestrian, WalkerAvailability::Island,
                                                  SurfaceType::Grass, std::vector<const IBuildingProperties*>{shopKind})});
  // Set before the popup opens, and changed back further down while it is open. So the test covers
  // both the layout at opening and the turning of a popup already shown.
  Localization::SetCulture(LanguageType::Arabic);
  BuildingPopup* popup = Open(*shop);
  ASSERT_NE(popup, nullptr);
  const BuildingPopup::Parts& parts = popup->GetParts();
  parts.walkerContent->Initialize(&citizens, &queue, nullptr);
  parts.walkerContent->Show(shop, shop->BuildingProperties());
  Run(2);
  ASSERT_TRUE(Conversions(*popup).root->activeSelf());
  ASSERT_TRUE(parts.walkerContent->GetParts().root->activeSelf());
  // A copy of the list: the same buttons are measured again after the language changes, which
  // shows that they were moved.
  const std::vector<CurrencyConversionButton*> offers = Conversions(*popup).conversionsContent->Buttons();
  ASSERT_EQ(offers.size(), 3u);
  // The offers on the figures' side of the picture, the citizen nearer the picture than the figures.
  const auto besideAndUnder = [&] {
    // The positions are read afresh at each call, so one check serves both languages.
    const float picture = Centre(parts.buildingImage).x;
    const float figures = Centre(parts.buildingPropertyLinesLayout).x;
    const float offersAt = Centre(parts.currencyConversionsContentParent).x;
    const float citizen = Centre(parts.walkerContent).x;
    // The first half holds when offers and figures lie on the same side of the picture, whichever
    // side that is. With the picture at 800, the figures at 400 and the offers at 450, both
    // comparisons are false and therefore equal.
    return (offersAt > picture) == (figures > picture) &&
           std::abs(citizen - picture) < std::abs(citizen - figures);
  };
  // Sides are checked outright here, since besideAndUnder alone would also hold if nothing had
  // been mirrored.
  EXPECT_GT(Centre(parts.buildingImage).x, Centre(parts.buildingPropertyLinesLayout).x);
  EXPECT_TRUE(besideAndUnder());
  EXPECT_GT(Centre(offers.front()).x, Centre(offers.back()).x) << "the first offer is read first, on the right";
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-conversion-offers-arabic.png"));

  Localization::SetCulture(LanguageType::English);
  // The new layout is applied as frames are played, so measuring at once could still read the
  // Arabic places.
  Run(2);
  EXPECT_LT(Centre(parts.buildingImage).x, Centre(parts.buildingPropertyLinesLayout).x);
  EXPECT_TRUE(besideAndUnder());
  EXPECT_LT(Centre(offers.front()).x, Centre(offers.back()).x);
}

TEST_F(BuildingPopupConversionOffscreenTest, AShopWithoutRoadWarnsAndOffersNothing) {
  CommercialBuilding* shop = Shop(false);
  ASSERT_NE(shop, nullptr);
  BuildingPopup* popup = Open(*shop);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetParts().warningContent->Type(), BuildingPopupWarningContent::ContentType::RoadRequired);
  // The root of the whole block is hidden, so neither the offers nor a running conversion can show
  // beside the warning.
  EXPECT_FALSE(Conversions(*popup).root->activeSelf());
}

TEST_F(BuildingPopupConversionOffscreenTest, TheShopsCitizensShowOneAtATimeAndSwapInTurn) {
  const IBuildingProperties* shopKind = catalogue.list.GetBuildingProperties("shop");
  ASSERT_NE(shopKind, nullptr);
  // Ties each named kind to the shop, so that all of them qualify for it. The list is held by
  // pointer, which keeps its address while the popup's content uses it.
  const auto kinds = [&](std::vector<const char*> names) {
    std::vector<WalkerProperties> all;
    for (const char* name : names) {
      all.emplace_back(name, WalkerType::Pedestrian, WalkerAvailability::Island, SurfaceType::Grass,
                       std::vector<const IBuildingProperties*>{shopKind});
    }
    return std::make_unique<WalkerPropertiesList>(std::move(all));
  };
  CommercialBuilding* shop = Shop();
  ASSERT_NE(shop, nullptr);

  // Three kinds: the first is drawn at random, each swap moves on by one and wraps.
  const auto three = kinds({"walkerCitizenBlue", "walkerCitizenRed", "walkerCitizenGreen"});
  BuildingPopup* popup = Open(*shop);
  ASSERT_NE(popup, nullptr);
  BuildingPopupWalkerContent& walkers = *popup->GetParts().walkerContent;
  // Called on an open popup, this replaces the list the content had; Show then builds the strip
  // again from the new one.
  walkers.Initialize(three.get(), &queue, nullptr);
  walkers.Show(shop, shop->BuildingProperties());
  ASSERT_TRUE(walkers.GetParts().root->activeSelf());
  ASSERT_EQ(walkers.Walkers().size(), 3u);
  EXPECT_FALSE(walkers.GetParts().walkerView->GetParts().button->interactable()) << "no citizen of its own is out";
  Run(10);
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-conversion-walkers.png"));
  // Starts from whatever index came up, as the first is random; the checks below compare
  // neighbours and never a fixed index.
  std::vector<std::int32_t> shown{walkers.CurrentIndex()};
  for (int swap = 0; swap < 3; ++swap) {
    // Waits up to 180 frames, three seconds, for the index to change. If no swap comes, the old
    // index is recorded again and the comparison below fails, so the test can't hang.
    for (int frame = 0; frame < 60 * 3 && walkers.CurrentIndex() == shown.back(); ++frame) Run(1);
    shown.push_back(walkers.CurrentIndex());
  }
  // Three swaps bring three kinds round once: a start at 2 gives 2, 0, 1, 2, where the step from 2
  // is (2 + 1) % 3 = 0.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], (shown[i - 1] + 1) % 3);

  // One kind shows without swapping; none hides the strip.
  const auto one = kinds({"walkerCitizenBlue"});
  walkers.Initialize(one.get(), &queue, nullptr);
  walkers.Show(shop, shop->BuildingProperties());
  EXPECT_EQ(walkers.CurrentIndex(), 0);
  // Four seconds, longer than the three a swap was given above, so a swap left running from the
  // three kinds would have come due.
  Run(60 * 4);
  EXPECT_EQ(walkers.CurrentIndex(), 0);
  // Stopping the swap before leaves the lone citizen at full size, not shrunk away.
  const engine::Vector3 figure = walkers.GetParts().walkerView->GetParts().walkerImage->transform()->localScale();
  // The sign of x is dropped, so a figure mirrored by a negative scale passes as well; only its
  // size counts.
  EXPECT_FLOAT_EQ(std::abs(figure.x), 1);
  EXPECT_FLOAT_EQ(figure.y, 1);
  const auto none = kinds({});
  walkers.Initialize(none.get(), &queue, nullptr);
  walkers.Show(shop, shop->BuildingProperties());
  EXPECT_FALSE(walkers.GetParts().root->activeSelf());
}

}  // namespace
}  // namespace isle
