// The crane dialogs over a whole game, drawn offscreen and pressed where their buttons are drawn:
// hiring for a building or buying, the popup a crane offer opens, and the overview of busy and idle
// cranes with a building's timer and speed-up button. Screenshots go to the screenshot folder as cranes-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/buildings/building/building.h"
#include "src/core/testing/small_town.h"
#include "src/gui/frames/frame_styles.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/core/ads/ads.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/cranes/cranes_properties.h"
#include "src/buildings/cranes/views/crane_hire_buy_popup.h"
#include "src/buildings/cranes/views/crane_popups_builder.h"
#include "src/buildings/cranes/views/cranes_overview_entry_views.h"
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"
#include "src/buildings/cranes/views/cranes_overview_popup.h"
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"
#include "src/buildings/upspeedable_process/views/upspeedable_process_view.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/grid/island/i_building.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

// A bare IBuilding that is not a Building. It is enough for the crane manager to track a process
// on, but a cast to Building yields null, so a card for it hides its picture and its info click
// does nothing.
class NamelessBuilding final : public IBuilding {
 public:
  void UpdateBoostPercentage() override {}
};

// Builds both crane dialogs over the fixture's game and gives the tests a way to keep cranes busy.
// Whatever a test registers with the crane manager has to end up in tracked, because the
// destructor unregisters from that list.
class CranePopupsOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  CranePopupsOffscreenTest() {
    // Gives the wallet gold to spend, since the overview test taps a speed-up button that charges
    // its price in gold.
    game->Balance().EarnCurrencies(Currency(CurrencyType::Gold, 500), CurrenciesEarnedReason::Unknown);
    // Points into the game's own properties, so these settings are usable just as long as that
    // game exists.
    settings.GoldCostBuckets = &game->Properties().GoldCostBucketsProperties().BuildingConstructionBuckets();
    settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingConstruction;
    // The style is loaded once and shared by both templates.
    auto shared = std::make_shared<const PopupStyle>(PopupStyle::Load());
    Build({popup_builders::CraneHireBuyPopupTemplate(shared), popup_builders::CranesOverviewPopupTemplate(shared)});
  }
  ~CranePopupsOffscreenTest() override {
    // The body of a destructor runs before the members go and before the base class is torn down.
    // The manager therefore drops its processes while the building they refer to and the game
    // itself are still alive.
    for (const auto& process : tracked) game->CraneManager().StopTracking(*process);
  }

  // Starts a construction process of the given length on the nameless building and registers it as
  // occupying the given number of cranes. The result is the manager's own record, the same pointer
  // the overview's elements carry, so tests can compare the two directly.
  std::shared_ptr<const CraneProcess> Track(double seconds, CraneType craneType, std::int32_t cranes) {
    auto process = std::make_shared<CraneUpspeedableProcess>(game->Timing(), seconds, DeltaTimeType::Game,
                                                             game->Ads().VideoAds2Manager(), game->Balance(), settings,
                                                             craneType);
    tracked.push_back(game->CraneManager().StartTracking(building, process, BuildingProcessType::Construction,
                                                         craneType, cranes));
    return tracked.back();
  }

  NamelessBuilding building;
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  // The records to stop at the end. A test that calls StartTracking itself must add its record
  // here too.
  std::vector<std::shared_ptr<const CraneProcess>> tracked;
};

TEST_F(CranePopupsOffscreenTest, HiringPassesTheHireCostOnceAndCloses) {
  // Collects the costs instead of counting calls, so that both the number of answers and the
  // amount can be checked.
  std::vector<Currency> answers;
  int cancelled = 0;
  game->PopupManager().RequestSinglePopup(std::make_shared<CraneHireBuyPopupRequest>(
      [&](const Currency& cost) { answers.push_back(cost); }, [&] { ++cancelled; }, true));
  // Lets the opening run to its end; IsOpened is checked below before anything is pressed.
  Run(40);
  auto* popup = Shown<CraneHireBuyPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->AnalyticsScreenName(), "crane_hire");
  const CraneHireBuyPopup::Parts& parts = popup->GetParts();
  EXPECT_TRUE(parts.descriptionText->gameObject()->activeSelf());
  EXPECT_EQ(parts.descriptionText->text(), "All your Cranes are busy.\nGet more Cranes to start building right away.");
  EXPECT_TRUE(parts.bottomContent->activeSelf());
  EXPECT_FALSE(parts.timerView->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "cranes-hire-buy.png"));

  // Looks below the bottom content, the part that holds the hire offer, so that no other button of
  // the dialog is found.
  LumoButton* hire = parts.bottomContent->GetComponentInChildren<LumoButton>();
  ASSERT_NE(hire, nullptr);
  Tap(hire);
  Tap(hire);  // pressed again while it closes
  Run(40);
  // Two taps must give one answer: the first starts the closing, and the second must not hire
  // again. The cost comes from the crane properties, and a dialog closed by hiring must not report
  // a cancel as well.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], game->Properties().CranesProperties().HireCost());
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
}

TEST_F(CranePopupsOffscreenTest, TheBuyOnlyPopupShowsNoHirePartAndItsCloseCallsTheCancelOnly) {
  int answered = 0;
  int cancelled = 0;
  game->PopupManager().RequestSinglePopup(std::make_shared<CraneHireBuyPopupRequest>(
      [&](const Currency&) { ++answered; }, [&] { ++cancelled; }, false));
  Run(40);
  auto* popup = Shown<CraneHireBuyPopup>();
  ASSERT_NE(popup, nullptr);
  // The last argument of the request was false here and true in the hiring test; it decides
  // whether the description and the bottom content show.
  EXPECT_FALSE(popup->GetParts().descriptionText->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().bottomContent->activeSelf());
  // Calls the close handler directly. It must run the cancel callback once and leave the hire
  // callback alone.
  popup->OnCloseClicked();
  Run(40);
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());

  // Opened from an offer: no callbacks at all, and closing calls nothing.
  game->PopupManager().RequestSinglePopup(std::make_shared<CraneHireBuyPopupRequest>(nullptr, nullptr, false));
  Run(40);
  ASSERT_NE(Shown<CraneHireBuyPopup>(), nullptr);
  // With both callbacks null, closing has to get by without calling either.
  Shown<CraneHireBuyPopup>()->OnCloseClicked();
  Run(40);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
}

TEST_F(CranePopupsOffscreenTest, TheOverviewListsBusyCranesThenIdleTemporaryThenPermanentOnesAndSpeedsUpABuilding) {
  CraneManager& cranes = game->CraneManager();
  // Leaves exactly two permanent cranes, whatever the game starts with. The total includes
  // temporary cranes, so the permanent ones are total minus temporary. With a total of 3 of which
  // 1 is temporary, this adds 2 - 3 + 1 = 0.
  cranes.AddCranes(2 - cranes.TotalCraneCount() + static_cast<std::int64_t>(cranes.TemporaryCranesCount()));
  cranes.AddTemporaryCranes(1, CurrencyType::Crane12h);
  // 7800 seconds, which the card must show as "2h 10m". It occupies one of the two permanent
  // cranes and leaves the other idle.
  auto process = Track(2 * 3600 + 600, CraneType::Permanent, 1);
  game->PopupManager().RequestSinglePopup(std::make_shared<CranesOverviewPopupRequest>(cranes, true, GameContext::Default));
  Run(40);
  auto* popup = Shown<CranesOverviewPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "cranes_overview");
  CranesOverviewRecyclerScrollRect* list = popup->GetParts().recyclerScrollRect;
  ASSERT_TRUE(list->Elements().has_value());
  const auto& elements = *list->Elements();
  // One busy crane, one idle temporary crane and one idle permanent crane, in that order.
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[0].ElementKind, CranesOverviewRecyclerElement::Kind::Building);
  // Compares pointers: the element must carry the manager's record itself, not an equal copy.
  EXPECT_EQ(elements[0].CraneProcess, process);
  EXPECT_EQ(elements[1].ElementKind, CranesOverviewRecyclerElement::Kind::Idle);
  EXPECT_EQ(elements[1].CraneType, CurrencyType::Crane12h);
  EXPECT_EQ(elements[2].CraneType, CurrencyType::Crane);
  EXPECT_EQ(elements[0].Size(), engine::Vector2(215, 420));
  ASSERT_TRUE(renderer->Screenshot(shots / "cranes-overview.png"));

  // The building's card shows its time left and the price of finishing now.
  CranesOverviewEntryView* card = nullptr;
  // The list recycles its cards, so an element has a view just while it is within the visible
  // part.
  ASSERT_TRUE(list->TryGetElementView(elements[0], card));
  ASSERT_EQ(card->Content(), CranesOverviewEntryView::ContentType::Building);
  auto* timeLeft = card->gameObject()->GetComponentInChildren<UpspeedableProcessTimeLeftView>();
  ASSERT_NE(timeLeft, nullptr);
  // Gathers the texts below the time-left view and looks for the expected one among them, so the
  // check does not depend on which label shows it.
  std::vector<std::string> texts;
  for (LumoText* text : timeLeft->gameObject()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "2h 10m"), texts.end());
  auto* speedUp = card->gameObject()->GetComponentInChildren<UpspeedableProcessButtonView>();
  ASSERT_NE(speedUp, nullptr);
  // Gold and price are both read before the tap, because the tap spends the gold and finishes the
  // process.
  const std::int64_t gold = game->Balance().GetValue(CurrencyType::Gold);
  const std::int64_t due = process->UpspeedableProcess->UpspeedCost().Value();
  Tap(speedUp->GetComponent<LumoButton>());
  Run(10);
  EXPECT_TRUE(process->UpspeedableProcess->IsFinished());
  // The wallet must have lost exactly the price read before the tap.
  EXPECT_EQ(gold - game->Balance().GetValue(CurrencyType::Gold), due);

  // A crane more fills the list again.
  cranes.AddCranes(1);
  Run(2);
  // One card per crane: three before, plus the new one. The count is four whether the finished
  // process still holds its crane or has given it back.
  EXPECT_EQ(list->Elements()->size(), 4u);

  popup->OnCloseClicked();
  Run(40);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
}

// Each busy crane's entry pictures its building as it stands, in a frame of the building's rarity or
// ground. Drawn in English and Arabic.
class CranesOverviewLookTest : public CranePopupsOffscreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CranesOverviewLookTest, TheOverviewPicturesEachBuildingInAFrameOfItsRarityOrGround) {
  const bool arabic = GetParam();
  // The language is set before the dialog is requested, so that it opens in that language.
  if (arabic) Localization::SetCulture(LanguageType::Arabic);
  const std::vector<Building*> town =
      testing::GrowSmallTown(*game, trustedClock, {"whaleboneClocktower", "gullwingFlats", "sprigCottage"});
  // The count at the end asks for two pictured buildings, so a smaller town could not pass.
  ASSERT_GE(town.size(), 2u);
  CraneManager& cranes = game->CraneManager();
  // One more crane for each building, so that each process below has one to occupy.
  cranes.AddCranes(static_cast<std::int64_t>(town.size()));
  for (Building* standing : town) {
    // Made here and not through Track, which uses the nameless building: a card draws a picture
    // just for a real Building.
    auto process = std::make_shared<CraneUpspeedableProcess>(game->Timing(), 3600, DeltaTimeType::Game,
                                                             game->Ads().VideoAds2Manager(), game->Balance(), settings,
                                                             CraneType::Permanent);
    // Kept in tracked so that the fixture's destructor stops these processes as well.
    tracked.push_back(
        cranes.StartTracking(*standing, process, BuildingProcessType::Upgrade, CraneType::Permanent, 1));
  }
  {
    game->PopupManager().RequestSinglePopup(std::make_shared<CranesOverviewPopupRequest>(cranes, false, GameContext::Default));
    Run(40);
    auto* popup = Shown<CranesOverviewPopup>();
    ASSERT_NE(popup, nullptr);
    CranesOverviewRecyclerScrollRect* list = popup->GetParts().recyclerScrollRect;
    ASSERT_TRUE(list->Elements().has_value());
    std::size_t pictured = 0;
    for (const CranesOverviewRecyclerElement& element : *list->Elements()) {
      if (element.ElementKind != CranesOverviewRecyclerElement::Kind::Building) continue;
      CranesOverviewEntryView* card = nullptr;
      // An entry scrolled out of sight has no card to look at and is passed over.
      if (!list->TryGetElementView(element, card)) continue;
      auto* picture = card->gameObject()->GetComponentInChildren<BuildingImage>();
      ASSERT_NE(picture, nullptr);
      ASSERT_TRUE(picture->IsInitialized());
      const BuildingImageFrame* frame = nullptr;
      // The frame is one of the components that make up the picture, so it is found by its type.
      for (BuildingImageComponent* component : picture->Components()) {
        if (auto* found = dynamic_cast<const BuildingImageFrame*>(component)) frame = found;
      }
      ASSERT_NE(frame, nullptr);
      // The record knows its building as an IBuilding; the cast reaches the properties the frame
      // is chosen from. It must succeed, as the tracked processes all stand on buildings of the
      // town.
      const auto* standing = dynamic_cast<const Building*>(&element.CraneProcess->Building);
      ASSERT_NE(standing, nullptr);
      const IGridTileProperties& properties = standing->Properties();
      // The expected sprite is worked out from the building's own properties, so the check holds
      // for any building in the town.
      EXPECT_EQ(frame->FrameImage()->sprite().name(),
                "ui/frames/" + std::string(NameOf(BuildingFrameStyleType(properties, false))))
          << properties.BaseKey();
      ++pictured;
    }
    // Guards against a pass with nothing checked, since the loop skips entries without a card.
    EXPECT_GE(pictured, 2u);
    ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "cranes-overview-buildings-ar.png"
                                                     : "cranes-overview-buildings-en.png")));
    popup->OnCloseClicked();
    Run(40);
  }
}

// Runs the test twice: false is named English and true is named Arabic.
INSTANTIATE_TEST_SUITE_P(Languages, CranesOverviewLookTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

// The overview read from where the reader starts: the store frame first, then the busy crane, then
// the idle ones, the list scrolled to its start. Drawn in English and Arabic.
class CranesOverviewRowTest : public CranePopupsOffscreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Left, bottom, right and top on screen.
  static std::array<float, 4> ScreenRect(const engine::Component& component) {
    // Corners 0 and 2 lie diagonally opposite. Taking the minimum and maximum of each axis gives
    // an ordered rectangle even if the element is mirrored.
    const auto corners = component.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  }
};

TEST_P(CranesOverviewRowTest, TheFrameAndTheCranesReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  if (arabic) Localization::SetCulture(LanguageType::Arabic);
  CraneManager& cranes = game->CraneManager();
  // Brings the permanent cranes to six. With one of them busy below, that makes at least six cards
  // of 215 units, 1290 in width, more than the list can show at once.
  cranes.AddCranes(6 - cranes.TotalCraneCount() + static_cast<std::int64_t>(cranes.TemporaryCranesCount()));
  auto process = Track(3600, CraneType::Permanent, 1);
  game->PopupManager().RequestSinglePopup(std::make_shared<CranesOverviewPopupRequest>(cranes, true, GameContext::Default));
  Run(40);
  auto* popup = Shown<CranesOverviewPopup>();
  ASSERT_NE(popup, nullptr);
  CranesOverviewRecyclerScrollRect& list = *popup->GetParts().recyclerScrollRect;
  ASSERT_TRUE(list.Elements().has_value());
  const std::size_t count = list.Elements()->size();
  ASSERT_GE(count, 5u);
  // Arabic mirrors the places on screen but not the data: the busy crane stays at index 0 in both
  // languages.
  EXPECT_EQ(list.Elements()->front().CraneProcess, process) << "the order stays the manager's";
  EXPECT_TRUE(list.enabled()) << "more cranes than fit: the list scrolls";
  ASSERT_NE(list.ViewAt(0), nullptr) << "the first entry shows at first";
  ASSERT_NE(list.ViewAt(1), nullptr);
  // The last entry lies outside the visible part, so no card is made for it.
  EXPECT_EQ(list.ViewAt(count - 1), nullptr);
  const std::array<float, 4> room = ScreenRect(list);
  const std::array<float, 4> first = ScreenRect(*list.ViewAt(0));
  const std::array<float, 4> second = ScreenRect(*list.ViewAt(1));
  // Compares left edges. In Arabic the first card must stand to the right of the second, in
  // English to the left.
  EXPECT_EQ(first[0] > second[0], arabic) << "the second entry follows the first in reading order";
  // The gap between the first card and the edge where reading starts: right edges are compared in
  // Arabic, left edges in English. If the list ran to 900 and the card to 880 in Arabic, the gap
  // would be 20.
  const float fromStart = arabic ? room[2] - first[2] : first[0] - room[0];
  // Leaves room for a small margin, while a list scrolled on by a whole card of 215 would fail.
  EXPECT_LT(fromStart, 40) << "the list starts scrolled to its reading start";
  const engine::GameObject* frame = popup->GetParts().iapFrameRoot;
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->activeInHierarchy());
  // The store frame must lie wholly outside the list on the reading side, so its near edge is
  // compared with the list's edge.
  const std::array<float, 4> store = ScreenRect(*frame->GetComponent<engine::RectTransform>());
  if (arabic) {
    EXPECT_GE(store[0], room[2]) << "the store frame stands right of the list";
  } else {
    EXPECT_LE(store[2], room[0]) << "the store frame stands left of the list";
  }
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "cranes-overview-row-ar.png" : "cranes-overview-row-en.png")));
  popup->OnCloseClicked();
  Run(40);
}

INSTANTIATE_TEST_SUITE_P(Languages, CranesOverviewRowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

}  // namespace
}  // namespace isle

namespace isle {
namespace {

TEST_F(CranePopupsOffscreenTest, TheHudButtonShowsWithItsFeatureAndOpensTheOverview) {
  engine::RectTransform* rect = engine::RectTransform::Create("Cranes Button");
  CranesOverviewHudButton* button = popup_builders::BuildCranesOverviewHudButton(*rect);
  auto* region = rect->gameObject()->GetComponent<HUDRegion>();
  PersistentProperty<bool> off{false};
  button->Initialize(game->CraneManager(), off);
  // With the feature off, the button's region stays disabled even though the button has been
  // initialized.
  EXPECT_FALSE(region->IsEnabled());
  PersistentProperty<bool> on{true};
  // Initialized again without a Deinitialize between: the new feature property must take over from
  // the old one.
  button->Initialize(game->CraneManager(), on);
  EXPECT_TRUE(region->IsEnabled());
  button->OnClicked();
  Run(40);
  EXPECT_NE(Shown<CranesOverviewPopup>(), nullptr);
  // Must disable the region although the feature is still on.
  button->Deinitialize();
  EXPECT_FALSE(region->IsEnabled());
}

}  // namespace
}  // namespace isle
