// The warehouse over a whole game: the filter's groups, facets and orders; the two tabs with their
// cards, the slot for sale and the empty slots; placing a stored building through the placing seam and
// a new one through its dialog. Screenshots go to the screenshot folder as warehouse-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/components/interface_components.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/builder/warehouse_builder/island_building_warehouse_builder.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/recycler/testing/row_reading.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_warehouse_popup/building_filter.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_builder.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_filter_view.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"
#include "src/popups/building_warehouse_popup/testing/warehouse_reading.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

using Filter = BuildingFilter<BuildingProperties>;
using SortingType = IBuildingFilter::SortingType;

// Shared ground of the suites below: it picks building kinds from the game's own balance data,
// stores them and opens the popup. A test has to call Build with the popup's template before Open.
class BuildingWarehousePopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  BuildingWarehouseManager& Warehouse() { return game->BuildingWarehouseManager(); }
  // Returns the first match in list order. Throwing makes a change in the balance data that
  // removes the kind fail with a clear message. The reference points to the list's own object, so
  // tests can compare kinds by address.
  const BuildingProperties& Find(const std::function<bool(const BuildingProperties&)>& match) const {
    for (const BuildingProperties* kind : game->Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
      if (match(*kind)) return *kind;
    }
    throw std::logic_error("The balance data has no such building.");
  }
  const BuildingProperties& Decoration(SurfaceType surface) const {
    return Find([surface](const BuildingProperties& b) {
      return b.BuildingType() == BuildingType::Decoration && b.SurfaceType() == surface;
    });
  }
  const BuildingProperties& House() const {
    return Find([](const BuildingProperties& b) {
      return b.BuildingType() == BuildingType::Residential && b.SurfaceType() == SurfaceType::Grass;
    });
  }
  // The arguments that vary between tests are the kind, the level and isNew, which decides the
  // tab: new buildings appear under Rewarded, the others under Stored.
  void Store(const BuildingProperties& kind, std::int32_t level, bool isNew) {
    Warehouse().SaveBuilding(kind, -1, level, isNew, BuildingObtainSource::ShopCash, std::nullopt);
  }
  // One number per card, in the filter's order, so the result can check grouping and sorting at
  // once.
  static std::vector<std::int32_t> Amounts(const Filter& filter) {
    std::vector<std::int32_t> amounts;
    for (const auto& group : filter.FilteredAndGroupedBuildings()) amounts.push_back(group.Amount());
    return amounts;
  }
  // Gives the popup time to open before looking it up. Each call makes a new request, and callers
  // check the result for null before using it.
  BuildingWarehousePopup* Open() {
    game->PopupManager().RequestSinglePopup(std::make_shared<BuildingWarehousePopupRequest>());
    Run(40);
    return Shown<BuildingWarehousePopup>();
  }
};

// Works on a filter built straight from the warehouse's buildings, without a popup, so a failure
// here points to the filter and not to the views.
TEST_F(BuildingWarehousePopupOffscreenTest, TheFilterGroupsDecorationsByLevelAndOffersWhatMatchesTheOtherFacet) {
  const BuildingProperties& anyLand = Decoration(SurfaceType::AnyTypeOfLand);
  const BuildingProperties& house = House();
  // The decorations at levels 1, 1 and 2 form groups of two and one, and the three houses stay
  // apart, which makes five groups for six buildings.
  for (std::int32_t level : {1, 1, 2}) Store(anyLand, level, false);
  for (int i = 0; i < 3; ++i) Store(house, 1, false);
  Filter filter(Warehouse().StoredBuildings());
  int changes = 0;
  filter.FilterChangedEvent.Add([&] { ++changes; });

  // Identical decorations of one level share a card; other buildings never do.
  std::vector<std::int32_t> amounts = Amounts(filter);
  // Sorted because this check is about the sizes of the groups; their order is checked further
  // down.
  std::sort(amounts.begin(), amounts.end());
  EXPECT_EQ(amounts, (std::vector<std::int32_t>{1, 1, 1, 1, 2}));
  EXPECT_TRUE(filter.IsClear());

  // Grass lets the any-land decorations through; water alone hides them.
  filter.AddAllowedSurfaceType(SurfaceType::Grass);
  EXPECT_TRUE(filter.AllowedSurfaceTypes().contains(SurfaceType::AnyTypeOfLand));
  // All five groups remain: the houses stand on grass, and the decorations pass because selecting
  // grass lets any-land buildings in too.
  EXPECT_EQ(filter.FilteredAndGroupedBuildings().size(), 5u);
  // Adding and removing water must not take the any-land entry along, since grass is still
  // selected and still needs it.
  filter.AddAllowedSurfaceType(SurfaceType::Water);
  filter.RemoveAllowedSurfaceType(SurfaceType::Water);
  EXPECT_TRUE(filter.AllowedSurfaceTypes().contains(SurfaceType::AnyTypeOfLand)) << "grass is still land";
  filter.AddAllowedSurfaceType(SurfaceType::Water);
  // Now water alone is left. The last land type takes the any-land entry with it, and as no water
  // building is stored, nothing passes.
  filter.RemoveAllowedSurfaceType(SurfaceType::Grass);
  EXPECT_FALSE(filter.AllowedSurfaceTypes().contains(SurfaceType::AnyTypeOfLand)) << "water is not land";
  EXPECT_TRUE(filter.FilteredAndGroupedBuildings().empty());
  EXPECT_FALSE(filter.IsEmpty()) << "a selection that hides everything leaves the list itself";

  // With decorations chosen only the grounds of decorations are offered.
  filter.ResetAll();
  // A facet's options are worked out from the other facet's selection. The houses fail the
  // decoration choice, so their grass is no longer offered, while the building types ignore their
  // own selection and still offer Residential.
  filter.AddAllowedBuildingType(BuildingType::Decoration);
  EXPECT_EQ(filter.FilterableSurfaceTypes(), (std::set<SurfaceType>{SurfaceType::AnyTypeOfLand}));
  EXPECT_TRUE(filter.FilterableBuildingTypes().contains(BuildingType::Residential)) << "the other facet stays open";
  // The level 2 decoration was stored after the two of level 1, so its group of one comes before
  // their group of two.
  EXPECT_EQ(Amounts(filter), (std::vector<std::int32_t>{1, 2})) << "the latest stored first";

  // By ground, any-land groups go last.
  filter.ResetAll();
  filter.SetSortingType(SortingType::SurfaceType);
  EXPECT_EQ(&filter.FilteredAndGroupedBuildings().back().BuildingProperties(), &anyLand);
  EXPECT_EQ(&filter.FilteredAndGroupedBuildings().front().BuildingProperties(), &house);
  // No type is selected here; a sorting order other than the default is enough to make the filter
  // not clear.
  EXPECT_FALSE(filter.IsClear());
  // From the first surface type to the sorting order the test makes nine changes, two of them
  // resets. The check is a lower bound, so a call that announces more than once still passes.
  EXPECT_GE(changes, 9) << "every change is announced";
}

// Follows one warehouse through its whole use: empty, filled with new and stored buildings, a slot
// bought, a building placed. The steps build on each other, so their order matters.
TEST_F(BuildingWarehousePopupOffscreenTest, TheTabsListTheirCardsAndPlacingAStoredBuildingCallsTheSeamForFree) {
  std::vector<WarehouseBuildingBuilderRequest<BuildingWarehouseManager>> placed;
  // Takes the place of the real placing: requests are collected in the list above, where the test
  // can read their price, duration and level.
  game->BuildingWarehouseBuilder().SetRequestProcessor(
      [&](const WarehouseBuildingBuilderRequest<BuildingWarehouseManager>& request) { placed.push_back(request); });
  // Gives the player cash for the slot bought further down.
  game->Balance().EarnCurrencies(Currency(CurrencyType::Cash, 5000), CurrenciesEarnedReason::Unknown);
  Build({popup_builders::BuildingWarehousePopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});

  // Nothing received yet: the new tab shows its note.
  BuildingWarehousePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The name ends with the active tab, so this also shows that the popup opens on the new
  // buildings.
  EXPECT_EQ(popup->AnalyticsScreenName(), "building_warehouse_Rewarded");
  EXPECT_TRUE(popup->GetParts().emptyRewardedContainer->activeSelf());
  // Closed before anything is stored, so that the second opening starts from the filled warehouse.
  popup->OnCloseClicked();
  Run(40);

  const BuildingProperties& house = House();
  const BuildingProperties& anyLand = Decoration(SurfaceType::AnyTypeOfLand);
  // Level 3 differs from the level of the other buildings, so the check on the placed building's
  // level can tell whether it was carried along.
  Store(house, 3, false);
  Store(anyLand, 1, true);
  Store(anyLand, 1, true);
  popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->GetParts().emptyRewardedContainer->activeSelf());
  const auto& rewarded = *popup->GetParts().rewardedRecyclerLayout->Elements();
  // The two identical new decorations share one card with amount 2, and the house is missing
  // because it is not new.
  ASSERT_EQ(rewarded.size(), 1u);
  EXPECT_EQ(rewarded[0].GroupedWarehouseBuildings->Amount(), 2);
  EXPECT_TRUE(rewarded[0].IsNewBuilding);
  // A mouse wheel's step moves the row by a usable distance.
  EXPECT_EQ(popup->GetParts().rewardedRecyclerLayout->scrollSensitivity(), ScrollSensitivity::Sensitivity);
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-new.png"));

  // A new building opens its dialog before anything is placed.
  BuildingWarehouseItemView* card = nullptr;
  ASSERT_TRUE(popup->GetParts().rewardedRecyclerLayout->TryGetElementView(rewarded[0], card));
  Tap(card->GetParts().placeButtonView->GetComponentInChildren<LumoButton>());
  EXPECT_TRUE(placed.empty());

  // The stored tab: the slot for sale, the house, no vacant slot (the first one holds the house).
  popup->SetActiveTab(BuildingWarehouseTab::Stored);
  Run(5);
  EXPECT_EQ(popup->AnalyticsScreenName(), "building_warehouse_Stored");
  // A copy, unlike the reference taken for the new tab: buying a slot changes the layout's list,
  // and stored[0] is still needed to find the card to tap.
  const auto stored = *popup->GetParts().storedRecyclerLayout->Elements();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_FALSE(stored[0].GroupedWarehouseBuildings.has_value());
  // Without buildings and not unlocked means the slot for sale. An empty slot the player owns has
  // no buildings either, but is unlocked.
  EXPECT_FALSE(stored[0].IsUnlocked);
  EXPECT_EQ(&stored[1].GroupedWarehouseBuildings->BuildingProperties(), &house);
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-stored.png"));

  // Buying the slot adds an empty slot card.
  ASSERT_TRUE(popup->GetParts().storedRecyclerLayout->TryGetElementView(stored[0], card));
  Tap(card->GetParts().unlockButtonView->GetComponentInChildren<LumoButton>());
  Run(30);
  auto confirm = std::dynamic_pointer_cast<GenericPopupRequest>(game->PopupManager().TopPopupRequest());
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->LeftButton().has_value());
  // The dialog is answered through its request, whose left button holds the purchase. Closing it
  // is a separate step, after which the popup gets time to show the new slot.
  confirm->LeftButton()->Action();
  game->PopupManager().ClosePopup(confirm, true);
  Run(30);
  // Read anew after the purchase. There are now three elements: a slot for sale, the house still
  // at index 1, and the bought slot at the end.
  const auto afterBuying = *popup->GetParts().storedRecyclerLayout->Elements();
  ASSERT_EQ(afterBuying.size(), 3u);
  EXPECT_TRUE(afterBuying.back().IsUnlocked);
  EXPECT_FALSE(afterBuying.back().GroupedWarehouseBuildings.has_value());

  // A building that stood before is placed for free, at once, at its level.
  ASSERT_TRUE(popup->GetParts().storedRecyclerLayout->TryGetElementView(afterBuying[1], card));
  EXPECT_TRUE(card->GetParts().levelLabelView->gameObject()->activeSelf());
  Tap(card->GetParts().placeButtonView->GetComponentInChildren<LumoButton>());
  ASSERT_EQ(placed.size(), 1u);
  // The opposite of the new building above: no dialog comes between, and the request is there
  // right after the tap, with price and duration zero.
  EXPECT_EQ(placed[0].Price(), Currency::CashCurrency(0));
  EXPECT_EQ(placed[0].DurationSeconds(), 0);
  EXPECT_FALSE(placed[0].IsNewBuilding());
  EXPECT_EQ(placed[0].StoredBuilding()->Level(), 3);
  EXPECT_EQ(placed[0].BuildingSource(), BuildingSource::Warehouse);
}

// Compares three stored cards: a rare landmark, a legendary home and an ordinary house. Between
// them they cover a rarity label with and without a kind icon, and a kind icon without a label.
TEST_F(BuildingWarehousePopupOffscreenTest, AStoredCardShowsTheBuildingsRarityKindAndFootprint) {
  Build({popup_builders::BuildingWarehousePopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  const BuildingProperties& lighthouse = Find([](const BuildingProperties& b) {
    return b.BuildingType() == BuildingType::Landmark && b.BuildingRarity() == BuildingRarity::Rare;
  });
  const BuildingProperties& legendaryHome = Find([](const BuildingProperties& b) {
    return b.BuildingType() == BuildingType::Residential && b.BuildingRarity() == BuildingRarity::Legendary;
  });
  const BuildingProperties& house = House();
  Store(lighthouse, 1, false);
  Store(legendaryHome, 1, false);
  Store(house, 1, false);
  BuildingWarehousePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->SetActiveTab(BuildingWarehouseTab::Stored);
  Run(5);

  // What each card shows beside the building: the rarity's name, the kind's icon, the footprint.
  struct Cues {
    // A list and not a single string, so that a card showing two rarity labels at once fails the
    // comparison.
    std::vector<std::string> rarity;
    bool kindIcon = false;
    std::string size;
  };
  const auto read = [](const BuildingWarehouseItemView& card) {
    Cues cues;
    for (BuildingImageComponent* component : card.GetParts().buildingImage->Components()) {
      // A card can hold parts that are switched off for this building; what counts is what the
      // player sees, so inactive ones are skipped.
      if (!component->gameObject()->activeInHierarchy()) continue;
      if (auto* text = dynamic_cast<BuildingImageRarityText*>(component)) cues.rarity.push_back(text->Text()->text());
      if (dynamic_cast<BuildingImageBuildingTypeIcon*>(component) != nullptr) cues.kindIcon = true;
      if (auto* text = dynamic_cast<BuildingImageSizeText*>(component)) cues.size = text->Text()->text();
    }
    return cues;
  };
  const auto size = [](const BuildingProperties& b) {
    // Footprint in the form the card shows: a size of u 2 and v 3 reads "2x3".
    return std::to_string(b.Size().u) + "x" + std::to_string(b.Size().v);
  };
  int checked = 0;
  for (const auto& element : *popup->GetParts().storedRecyclerLayout->Elements()) {
    BuildingWarehouseItemView* card = nullptr;
    // Passes over slots without a building and elements that have no view at the moment.
    if (!element.GroupedWarehouseBuildings || !popup->GetParts().storedRecyclerLayout->TryGetElementView(element, card)) {
      continue;
    }
    const BuildingProperties& kind = element.GroupedWarehouseBuildings->BuildingProperties();
    const Cues cues = read(*card);
    EXPECT_EQ(cues.size, size(kind)) << kind.BaseKey();
    // Compared by address: the card's group refers to the same properties object that Find
    // returned.
    if (&kind == &lighthouse) {
      EXPECT_EQ(cues.rarity, std::vector<std::string>{"Rare"});
      // A landmark gives none of people, jobs or happiness.
      EXPECT_FALSE(cues.kindIcon);
    } else if (&kind == &legendaryHome) {
      EXPECT_EQ(cues.rarity, std::vector<std::string>{"Legendary"});
      EXPECT_TRUE(cues.kindIcon);
    } else {
      EXPECT_TRUE(cues.rarity.empty());
      EXPECT_TRUE(cues.kindIcon);
    }
    ++checked;
  }
  // Without this count the test would pass even if the loop had skipped every card.
  EXPECT_EQ(checked, 3);
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-rarities.png"));
}

// The cards read from where the reader starts: in Arabic the first stands rightmost and the row opens
// scrolled to its right end.
class BuildingWarehouseRowTest : public BuildingWarehousePopupOffscreenTest, public ::testing::WithParamInterface<bool> {};

// Runs once per reading direction. All eight houses are new, so they fill the tab that the popup
// opens on.
TEST_P(BuildingWarehouseRowTest, TheCardsReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  // Set before Build, so that the popup is built in this language and not switched afterwards.
  if (arabic) Localization::SetCulture(LanguageType::Arabic);
  Build({popup_builders::BuildingWarehousePopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  // More houses than the row shows at once; houses never share a card.
  for (int i = 0; i < 8; ++i) Store(House(), 1, true);
  BuildingWarehousePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  BuildingWarehousePopupRecyclerLayout& row = *popup->GetParts().rewardedRecyclerLayout;
  // Eight elements for eight identical houses confirms that the row is long enough to scroll.
  ASSERT_EQ(row.Elements()->size(), 8u);
  testing::ExpectRowReadsFromItsStart(row, 8, arabic);
  // A name for each language, so the second run does not overwrite the first one's picture.
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "warehouse-row-ar.png" : "warehouse-row-en.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, BuildingWarehouseRowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

// The head and the cards read from where the reader starts: in Arabic the tabs open the head at its
// right and the filter bar's buttons follow leftwards, its panels hanging from the bar's left end; a
// card's new banner and level stand on its right, its amount, info button and footprint on its left.
class BuildingWarehouseReadingTest : public BuildingWarehousePopupOffscreenTest,
                                     public ::testing::WithParamInterface<bool> {};

TEST_P(BuildingWarehouseReadingTest, TheHeadTheFilterPanelsAndTheCardsReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  if (arabic) Localization::SetCulture(LanguageType::Arabic);
  Build({popup_builders::BuildingWarehousePopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  // Between them the cards show every part: a new decoration, a rare landmark, two identical
  // decorations that share a card, a house at its third level, and the slot for sale.
  const BuildingProperties& decoration = Decoration(SurfaceType::AnyTypeOfLand);
  // The one new building, which alone fills the first tab; the others go to the stored tab with
  // the slot for sale.
  Store(decoration, 1, true);
  Store(Find([](const BuildingProperties& b) {
          return b.BuildingType() == BuildingType::Landmark && b.BuildingRarity() == BuildingRarity::Rare;
        }),
        1, false);
  Store(decoration, 1, false);
  Store(decoration, 1, false);
  Store(House(), 3, false);
  BuildingWarehousePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const BuildingWarehousePopup::Parts& parts = popup->GetParts();
  testing::ExpectWarehouseHeadReadsFromItsStart(*parts.tabController, *parts.filterView, arabic);

  // Collects the names of the parts found on the cards of both tabs, to be compared as a whole
  // once both are read.
  std::set<std::string> checked;
  const auto checkCards = [&](BuildingWarehousePopupRecyclerLayout& row) {
    for (const auto& element : *row.Elements()) {
      BuildingWarehouseItemView* card = nullptr;
      // An element without a view is passed over. The parts such a card should have shown are then
      // missing from the set, which the comparison below notices.
      if (row.TryGetElementView(element, card)) checked.merge(testing::ExpectWarehouseCardReadsFromItsStart(card, arabic));
    }
  };
  checkCards(*parts.rewardedRecyclerLayout);
  // The stored cards are checked after the switch, when their tab is the one laid out and shown.
  popup->SetActiveTab(BuildingWarehouseTab::Stored);
  Run(5);
  checkCards(*parts.storedRecyclerLayout);
  // Equality and not a subset: no single card has all eight parts, so a missing name means that
  // some part was never checked.
  EXPECT_EQ(checked, (std::set<std::string>{"Amount", "Info", "Level", "New", "Price", "Rarity", "Size", "Type Icon"}));
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "warehouse-cards-ar.png" : "warehouse-cards-en.png")));

  const BuildingWarehousePopupFilterView::Parts& bar = parts.filterView->GetParts();
  Tap(bar.filterButton);
  Run(20);
  ASSERT_TRUE(bar.filterContainer->activeInHierarchy());
  // A house, a decoration and a landmark on grass and any land.
  EXPECT_GE(testing::ExpectFilterPanelReadsFromItsStart(*parts.filterView, arabic), 4u);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "warehouse-filter-ar.png" : "warehouse-filter-en.png")));
  // Pressed while the filter panel is open. A press on the other button switches panels directly,
  // without a step through Hidden.
  Tap(bar.sortByButton);
  Run(20);
  ASSERT_TRUE(bar.sortByContainer->activeInHierarchy());
  // One for each order in the sort panel. The number is exact because these choices, unlike the
  // type toggles, do not depend on what is stored.
  EXPECT_EQ(testing::ExpectFilterPanelReadsFromItsStart(*parts.filterView, arabic), 3u);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "warehouse-sort-ar.png" : "warehouse-sort-en.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, BuildingWarehouseReadingTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

// On the layout's 16:9 screen the window keeps its width; on a 4:3 screen, narrower than the layout,
// it narrows to fit: the window, its close button, its head and what shows of the cards stand on the
// screen, the first card whole, in either reading direction.
struct WarehouseScreen {
  int width;
  int height;
  bool arabic;
  // Goes into the screenshot's file name and, with hyphens replaced, into the test's name, so it
  // has to be unique among the screens.
  const char* name;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter;
// otherwise it would print the struct's raw bytes.
void PrintTo(const WarehouseScreen& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height << (screen.arabic ? " Arabic" : "");
}

class BuildingWarehouseScreenTest : public BuildingWarehousePopupOffscreenTest,
                                    public ::testing::WithParamInterface<WarehouseScreen> {};

TEST_P(BuildingWarehouseScreenTest, TheWindowItsCloseButtonAndTheShownCardsStandOnTheScreen) {
  const WarehouseScreen& screen = GetParam();
  // The screen and the language are set before Build, as the window's width and the cards' places
  // depend on them.
  UseScreen(screen.width, screen.height);
  if (screen.arabic) Localization::SetCulture(LanguageType::Arabic);
  Build({popup_builders::BuildingWarehousePopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  for (int i = 0; i < 8; ++i) Store(House(), 1, true);
  BuildingWarehousePopup* popup = Open();
  ASSERT_NE(popup, nullptr);

  struct Box {
    float left, bottom, right, top;
  };
  // Corners 0 and 2 lie diagonally opposite, bottom left and top right, so they are enough to
  // describe the whole box.
  const auto box = [](const engine::GameObject* part) {
    const auto c = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return Box{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  // Allows half a unit on every side for rounding in the layout: against an outer left edge of 0,
  // an inner one at -0.3 passes and one at -0.6 fails.
  const auto inside = [](const Box& inner, const Box& outer) {
    return inner.left >= outer.left - 0.5f && inner.bottom >= outer.bottom - 0.5f && inner.right <= outer.right + 0.5f &&
           inner.top <= outer.top + 0.5f;
  };
  // The root above the popup spans the screen, and the other boxes are measured against it.
  const Box shown = box(popup->transform()->root()->gameObject());
  auto* window = popup->gameObject()->GetComponentInChildren<PopupWindow>(true);
  ASSERT_NE(window, nullptr);
  engine::Transform* close = window->transform()->Find("Close Button");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->gameObject()->activeInHierarchy());
  EXPECT_TRUE(inside(box(window->gameObject()), shown));
  EXPECT_TRUE(inside(box(close->gameObject()), shown));
  const float width = window->GetComponent<engine::RectTransform>()->rect().width;
  // Compares the ratio in whole numbers, free of rounding: 1280 * 9 and 720 * 16 are both 11520,
  // while 1024 * 9 is 9216 against 12288 for 768 * 16.
  if (screen.width * 9 == screen.height * 16) {
    EXPECT_FLOAT_EQ(width, 1180) << "the layout's own width";
  } else {
    EXPECT_LT(width, 1180);
  }

  // The tabs and the filter bar stay apart.
  const Box tabs = box(popup->GetParts().tabController->gameObject());
  const Box bar = box(popup->GetParts().filterView->gameObject());
  // Either may stand on the left, because Arabic mirrors the head.
  EXPECT_TRUE(tabs.right < bar.left || bar.right < tabs.left);
  EXPECT_TRUE(inside(tabs, shown));
  EXPECT_TRUE(inside(bar, shown));

  // What the row's mask lets through of each card, and the first card whole.
  BuildingWarehousePopupRecyclerLayout& row = *popup->GetParts().rewardedRecyclerLayout;
  const Box viewport = box(row.gameObject());
  EXPECT_TRUE(inside(viewport, shown));
  // The first element needs a live view, or the next line would read through null.
  ASSERT_NE(row.ViewAt(0), nullptr);
  EXPECT_TRUE(inside(box(row.ViewAt(0)->gameObject()), viewport));
  int cards = 0;
  for (std::size_t i = 0; i < row.Elements()->size(); ++i) {
    const engine::Component* card = row.ViewAt(i);
    if (card == nullptr) continue;
    const Box c = box(card->gameObject());
    // The part of the card within the row's box. A card reaching from 900 to 1200 in a row that
    // ends at 1000 counts from 900 to 1000.
    const Box seen{std::max(c.left, viewport.left), std::max(c.bottom, viewport.bottom), std::min(c.right, viewport.right),
                   std::min(c.top, viewport.top)};
    // Left not before right means that the card lies beside the row's box, with nothing of it to
    // see.
    if (seen.left >= seen.right) continue;
    EXPECT_TRUE(inside(seen, shown)) << "card " << i;
    ++cards;
  }
  // Keeps the loop from passing with hardly any card looked at; on each of the screens at least
  // four cards must show, whole or in part.
  EXPECT_GE(cards, 4);
  ASSERT_TRUE(renderer->Screenshot(shots / (std::string("warehouse-screen-") + screen.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Screens, BuildingWarehouseScreenTest,
                         ::testing::Values(WarehouseScreen{1280, 720, false, "16x9"},
                                           WarehouseScreen{1024, 768, false, "4x3"},
                                           WarehouseScreen{1024, 768, true, "4x3-ar"}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows letters, digits and underscores in a parameter's
                           // name, so "4x3-ar" becomes "Screen4x3_ar".
                           std::replace(name.begin(), name.end(), '-', '_');
                           return "Screen" + name;
                         });

// Goes through the real buttons on the stored tab, so it covers the whole way from a tap through
// the filter to the toggles and the list of cards.
TEST_F(BuildingWarehousePopupOffscreenTest, TheFilterBarOpensItsPanelsAndHidesOptionsThatMatchNothing) {
  Store(House(), 1, false);
  Store(Decoration(SurfaceType::AnyTypeOfLand), 1, false);
  Build({popup_builders::BuildingWarehousePopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  BuildingWarehousePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->SetActiveTab(BuildingWarehouseTab::Stored);
  Run(5);
  BuildingWarehousePopupFilterView* bar = popup->GetParts().filterView;
  const auto& barParts = bar->GetParts();
  Tap(barParts.filterButton);
  Run(20);
  EXPECT_EQ(bar->CurrentState(), BuildingWarehousePopupFilterView::State::Filter);
  EXPECT_TRUE(barParts.filterContainer->activeInHierarchy());
  // No landmark and no water building is stored: their toggles are hidden.
  int shown = 0;
  // Reads each toggle's own active flag, the one that a filter change sets. Every true adds one to
  // the count.
  for (BuildingFilterToggleView* toggle : barParts.buildingFilterToggles) shown += toggle->gameObject()->activeSelf();
  EXPECT_LT(shown, static_cast<int>(barParts.buildingFilterToggles.size()));
  for (BuildingFilterToggleView* toggle : barParts.buildingFilterToggles) {
    // The list mixes building and surface toggles; the cast gives null for a surface toggle, which
    // is then left alone.
    auto* type = dynamic_cast<BuildingTypeBuildingFilterToggleView*>(toggle);
    if (type != nullptr && type->Type() == BuildingType::Decoration) Tap(type->GetComponent<LumoButton>());
  }
  EXPECT_EQ(popup->StoredFilter()->FilteredAndGroupedBuildings().size(), 1u);
  // The house is filtered out, but the slot for sale is no building and stays in the list whatever
  // is selected.
  EXPECT_EQ(popup->GetParts().storedRecyclerLayout->Elements()->size(), 2u) << "the slot for sale and the decoration";
  EXPECT_TRUE(barParts.resetButton->interactable());
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-filter.png"));

  // Pressing the open panel's button closes it; the reset clears the selection.
  Tap(barParts.filterButton);
  Run(20);
  EXPECT_EQ(bar->CurrentState(), BuildingWarehousePopupFilterView::State::Hidden);
  Tap(barParts.resetButton);
  EXPECT_TRUE(popup->StoredFilter()->IsClear());
  // With the selection gone there is nothing left to reset, so the same tap also switches the
  // button off.
  EXPECT_FALSE(barParts.resetButton->interactable());
}

}  // namespace
}  // namespace isle
