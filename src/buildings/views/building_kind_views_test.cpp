// The views of the building kinds on a small island with its grid view: which view each kind gets,
// the balloons and plings they show through the display, profit collection, the long press and the
// landmark's glow.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/profit/profit_building.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/buildings/tiles/scenery.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/buildings/views/building_animations.h"
#include "src/buildings/views/building_kind_views.h"
#include "src/buildings/views/building_view_overlays.h"
#include "src/buildings/views/building_view_templates.h"
#include "src/core/input_filters/input_filters.h"
#include "src/economy/currencies/currencies.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/services/particles/building_particles.h"

namespace isle {
namespace {

// What a view asked the display to show.
class RecordingOverlays final : public engine::Component, public IBuildingViewOverlays {
 public:
  // A kind that is already recorded keeps its first setup until RemoveIcon drops it, so a view may
  // ask again for a balloon it already shows. The priority is therefore checked only on the
  // request that gets recorded.
  void SetIcon(BuildingIconType iconType, bool withPriority, BuildingIconSetup setup) override {
    if (icons.contains(iconType)) return;
    EXPECT_TRUE(withPriority);
    icons.emplace(iconType, std::move(setup));
  }
  // Erasing a kind that was never recorded does nothing, so a view may withdraw a balloon without
  // knowing whether it is up.
  void RemoveIcon(BuildingIconType iconType) override { icons.erase(iconType); }
  // The multiplier is not kept: tests see the amounts as they were passed, before any scaling.
  void ShowCurrencyPlings(const Currencies& currencies, const engine::Decimal& /*multiplier*/) override {
    currencyPlings.push_back(currencies);
  }
  void ShowBuildingPropertyPling(BuildingProperty property, std::int32_t difference) override {
    propertyPlings.emplace_back(property, difference);
  }
  bool Has(BuildingIconType iconType) const { return icons.contains(iconType); }

  // Keyed by kind, so at most one setup per kind, while the plings below pile up in the order they
  // were shown.
  std::map<BuildingIconType, BuildingIconSetup> icons;
  std::vector<Currencies> currencyPlings;
  std::vector<std::pair<BuildingProperty, std::int32_t>> propertyPlings;
};

// Places buildings on a real island whose grid view makes real views; only the overlays are
// replaced, by recorders. Time moves only when a test plays the clock.
class BuildingKindViewsTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  BuildingKindViewsTest() {
    island = NewIsland();
    root = engine::GameObject::Create("Island View");
    input = root->AddComponent<IslandInput>();
    input->Initialize(*disableRequests, mask);
    grid = engine::GameObject::Create("Grid", root->transform())->AddComponent<IsometricGridView>();
    // The dependencies keep a pointer to a member of the fixture, so the templates stay valid as
    // long as the views can use them.
    dependencies.Templates = &templates;
    dependencies.Timing = const_cast<Timing*>(&clock.timing());
    dependencies.RoutineRunner = &runner;
    GridTileViewIslandViewDependencies islandViewDependencies;
    // The grid view is handed to the tile views through its own Initialize, so this has to be set
    // before that call.
    islandViewDependencies.IsometricGridView = grid;
    grid->Initialize(*island, filters, *input, dependencies, islandViewDependencies);
  }
  ~BuildingKindViewsTest() override {
    // The views go first, and one short frame lets any teardown left for a frame run while the
    // island, filters and templates still exist. Members are destroyed only after this body.
    engine::Destroy(root);
    clock.Play(0.01);
  }

  // Null when the view is of another class than TView. Tests assert on the result before using it,
  // and the cast itself proves which view a kind was given.
  template <class TView = BuildingView>
  TView* ViewOf(const IGridObject* gridObject) const {
    return dynamic_cast<TView*>(grid->GetGridObjectView(gridObject));
  }
  // Dereferences the cast unchecked: this holds because the fixture's template gives building
  // views a RecordingOverlays.
  static RecordingOverlays& OverlaysOf(const BuildingView& view) {
    return *dynamic_cast<RecordingOverlays*>(view.Overlays());
  }
  // Plays the time in frames of at most 0.05 s, so that routines and animations see many small
  // steps: 0.12 plays as 0.05, 0.05 and 0.02. The 1e-9 bound swallows the rounding left by the
  // repeated subtraction, which could otherwise add one more, almost empty frame.
  void Frames(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 0.05) clock.Play(left < 0.05 ? left : 0.05);
  }

  std::unique_ptr<Island> island;
  std::shared_ptr<InputDisableRequestHandler> disableRequests = std::make_shared<InputDisableRequestHandler>();
  IslandInputLayerMask mask;
  InputFilters filters;
  // The recorder is added to the object passed in, which therefore owns it; references from
  // OverlaysOf end with that object.
  BuildingViewTemplates templates{
      [](engine::GameObject& root) -> IBuildingViewOverlays* { return root.AddComponent<RecordingOverlays>(); }};
  GridTileViewDependencies dependencies;
  // The scene owns the root, and the input and grid hang below it, so all three pointers are dead
  // once the destructor has destroyed the root.
  engine::GameObject* root = nullptr;
  IslandInput* input = nullptr;
  IsometricGridView* grid = nullptr;
};

TEST_F(BuildingKindViewsTest, EachKindGetsItsOwnViewAndFootprintColour) {
  struct Case {
    const char* key;
    GridIndex anchor;
    engine::Color underlay;
  };
  // The colours are written out here rather than read from the views, so a change in a view's
  // colour shows up as a failure. The anchors lie apart in one row, so that no building blocks the
  // next.
  for (const Case& c : {Case{"house", {3, 3}, {0.4f, 0.55f, 0, 0.7f}}, Case{"shop", {7, 3}, {0.2f, 0.6f, 1, 0.7f}},
                        Case{"park", {11, 3}, {0.94f, 0.77f, 0, 0.7f}}, Case{"flowers", {14, 3}, {0.6f, 0.3f, 0.2f, 0.7f}},
                        Case{"tower", {17, 3}, {0.6f, 0.16f, 0.78f, 0.7f}}}) {
    SCOPED_TRACE(c.key);
    Building* building = Place(*island, c.key, c.anchor);
    ASSERT_NE(building, nullptr);
    BuildingView* view = ViewOf(building);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->UnderlayColor(), c.underlay);
  }
  // The loop compares colours only; these two lookups check the class of the view as well.
  EXPECT_NE(ViewOf<ResidentialBuildingView>(island->IsometricGrid().GetGridObject(GridIndex(3, 3))), nullptr);
  EXPECT_NE(ViewOf<LandmarkBuildingView>(island->IsometricGrid().GetGridObject(GridIndex(17, 3))), nullptr);

  // While grid tiles are hidden each building gives way to its footprint in its kind's colour.
  BuildingView* house = ViewOf(island->IsometricGrid().GetGridObject(GridIndex(3, 3)));
  BuildingUnderlay* underlay = house->MagnifyingGlassUnderlay();
  ASSERT_NE(underlay, nullptr);
  EXPECT_FALSE(underlay->gameObject()->activeSelf());
  EXPECT_EQ(underlay->SpriteRenderer()->color(), house->UnderlayColor());
  // The footprint is drawn 0.05 narrower than its tiles: a building two tiles wide would get a
  // scale of 1.95.
  EXPECT_FLOAT_EQ(underlay->transform()->localScale().x, static_cast<float>(house->Building()->Properties().Size().u) - 0.05f);
  // The switch is static and not tied to this grid, so the test has to turn it back, or tests that
  // run later would start with their tiles hidden.
  IsometricGridView::SetTilesHidden(true);
  EXPECT_TRUE(house->IsHidden());
  EXPECT_TRUE(underlay->gameObject()->activeSelf());
  EXPECT_FALSE(house->MainSpriteRenderer()->enabled());
  IsometricGridView::SetTilesHidden(false);
  EXPECT_FALSE(underlay->gameObject()->activeSelf());
  EXPECT_TRUE(house->MainSpriteRenderer()->enabled());
}

TEST_F(BuildingKindViewsTest, AHouseShortOfPeopleAsksForThemUntilItIsFullAndPlingsEachMove) {
  auto* house = Place<ResidentialBuilding>(*island, "house", {3, 3});
  ASSERT_NE(house, nullptr);
  // The rest of the test needs a house with room left; a full one would show no balloon to begin
  // with.
  ASSERT_LT(house->People(), house->Housing());
  auto* view = ViewOf<ResidentialBuildingView>(house);
  ASSERT_NE(view, nullptr);
  RecordingOverlays& overlays = OverlaysOf(*view);
  EXPECT_TRUE(overlays.Has(BuildingIconType::MissingResidentsBalloon));
  EXPECT_FALSE(overlays.Has(BuildingIconType::ProfitBalloon));

  // Read before the house fills up, because the pling carries the change and not the new total:
  // going from 1 to 4 people would pling 3.
  const std::int32_t before = house->People();
  house->SetPeople(house->Housing());
  EXPECT_FALSE(overlays.Has(BuildingIconType::MissingResidentsBalloon));
  ASSERT_FALSE(overlays.propertyPlings.empty());
  EXPECT_EQ(overlays.propertyPlings.back(),
            std::make_pair(BuildingProperty::People, house->Housing() - before));
  // Nobody sees a pling on a view that is switched off.
  view->gameObject()->SetActive(false);
  const std::size_t plings = overlays.propertyPlings.size();
  // Emptying the house while its view is inactive still brings the balloon back. The view keeps
  // following the count and holds back only the pling, so the balloon is right when the view is
  // switched on again.
  house->SetPeople(0);
  EXPECT_EQ(overlays.propertyPlings.size(), plings);
  EXPECT_TRUE(overlays.Has(BuildingIconType::MissingResidentsBalloon));
}

TEST_F(BuildingKindViewsTest, WaitingProfitShowsItsBalloonWhoseTapPaysPlingsAndBumpsTheShop) {
  RoadColumn(*island, 5, 0, 8);
  static_cast<IBaseIsland&>(*island).IslandState().AddPopulation(10);
  StorageDictionary saved;
  saved.Set(CommercialBuilding::EmployeesKey, 4);
  // The saved shop brings its own 4 employees, so the same 4 are entered in the island's count by
  // hand, within the population of 10 added above.
  static_cast<IBaseIsland&>(*island).IslandState().AddEmployees(4);
  auto* shop = Place<CommercialBuilding>(*island, "shop", {4, 4}, saved);
  ASSERT_NE(shop, nullptr);
  auto* view = ViewOf<CommercialBuildingView>(shop);
  ASSERT_NE(view, nullptr);
  RecordingOverlays& overlays = OverlaysOf(*view);
  EXPECT_FALSE(overlays.Has(BuildingIconType::ProfitBalloon));
  EXPECT_FALSE(overlays.Has(BuildingIconType::MissingEmployeesBalloon));

  // Seventy seconds in coarse steps: only the waiting profit matters here, not an animation.
  for (int i = 0; i < 70; ++i) clock.Play(1.0);
  ASSERT_TRUE(shop->ProfitCollectionHandler()->HasProfit());
  ASSERT_TRUE(overlays.Has(BuildingIconType::ProfitBalloon));
  EXPECT_EQ(overlays.icons.at(BuildingIconType::ProfitBalloon).Profit,
            shop->ProfitCollectionHandler()->CurrentProfitCollectBehaviour());

  // Read once the profit is already waiting, so that the increase can come only from the tap.
  const std::int64_t cash = balance.GetValue(CurrencyType::Cash);
  // A copy, not a reference: the tap removes the balloon, which erases the map entry, and the
  // callback would then be destroyed while it is still running.
  const BuildingIconSetup tap = overlays.icons.at(BuildingIconType::ProfitBalloon);
  tap.Click();
  EXPECT_GT(balance.GetValue(CurrencyType::Cash), cash);
  EXPECT_FALSE(overlays.Has(BuildingIconType::ProfitBalloon));
  ASSERT_EQ(overlays.currencyPlings.size(), 1u);
  EXPECT_GT(overlays.currencyPlings.front().GetValue(CurrencyType::Cash), 0);
  auto* bump = view->RendererGroup()->GetComponent<BuildingScaleAnimation>();
  ASSERT_NE(bump, nullptr);
  EXPECT_TRUE(bump->IsPlaying());
  Frames(0.5);
  EXPECT_FALSE(bump->IsPlaying());
  // The bump has to end at the normal scale, or the shop would stay resized after a tap.
  EXPECT_FLOAT_EQ(view->RendererGroup()->transform()->localScale().y, 1);
}

TEST_F(BuildingKindViewsTest, ALongPressFiresOnceAfterItsDelayUnlessTheFingerLiftsOrDrags) {
  Building* house = Place(*island, "house", {3, 3});
  ASSERT_NE(house, nullptr);
  BuildingView* view = ViewOf(house);
  ASSERT_NE(view, nullptr);
  engine::PointerEventData press(nullptr);
  view->OnGridObjectPointerDown(press);
  EXPECT_TRUE(view->IsLongPressPending());
  Frames(0.2);
  // A second finger does not start the wait again.
  view->OnGridObjectPointerDown(press);
  Frames(0.2);
  // The first touch is 0.4 s old and the second only 0.2 s. Had the second touch restarted the
  // wait, it would have just 0.2 s behind it here.
  EXPECT_FALSE(view->IsLongPressPending());
  view->OnGridObjectPointerUp(press);

  // Lifting comes first and ends its own press, so the drag case starts from a fresh one.
  for (const bool drag : {false, true}) {
    SCOPED_TRACE(drag);
    view->OnGridObjectPointerDown(press);
    Frames(0.2);
    if (drag) {
      view->OnGridObjectDrag(press);
    } else {
      view->OnGridObjectPointerUp(press);
    }
    EXPECT_FALSE(view->IsLongPressPending());
    // Together with the 0.2 s before, this goes past the 0.4 s within which the press above fired,
    // so a cancelled wait has time to show that it does not come back.
    Frames(0.3);
    EXPECT_FALSE(view->IsLongPressPending());
  }
}

TEST_F(BuildingKindViewsTest, ALandmarkGlowsAndThenTheBuildingsItBoostsGlowAfterIt) {
  RoadColumn(*island, 10, 0, 19);
  auto* tower = Place<LandmarkBuilding>(*island, "tower", {9, 9});
  Building* near = Place(*island, "park", {12, 10});
  Building* far = Place(*island, "park", {18, 18});
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(near, nullptr);
  ASSERT_NE(far, nullptr);
  // The two parks are the cases to compare, one inside the boosted area and one outside. These
  // checks keep the pulse results below meaningful if the boost range or the sizes change.
  ASSERT_TRUE(tower->BoostedArea().IsOverlapping(near->Area()));
  ASSERT_FALSE(tower->BoostedArea().IsOverlapping(far->Area()));
  auto* view = ViewOf<LandmarkBuildingView>(tower);
  ASSERT_NE(view, nullptr);
  // On a road and in use, its sparkles burst now and then; each burst is a glow.
  ASSERT_NE(view->LandmarkParticles(), nullptr);
  EXPECT_TRUE(view->LandmarkParticles()->IsLooping());
  // This tower stands away from the road column at 10, so the missing road is what keeps its
  // particles from looping.
  auto* roadless = ViewOf<LandmarkBuildingView>(Place(*island, "tower", {3, 17}));
  ASSERT_NE(roadless, nullptr);
  EXPECT_FALSE(roadless->LandmarkParticles()->IsLooping());
  // Its boost area: two tiles beyond a two-tile footprint on either side.
  ASSERT_NE(view->BoostUnderlay(), nullptr);
  // With the sizes named above this is 2 + 2 * 2 = 6 tiles. BoostUnderlayScaleOffset is zero, so
  // nothing is trimmed off as it is for the footprint underlay.
  EXPECT_FLOAT_EQ(view->BoostUnderlay()->transform()->localScale().x,
                  static_cast<float>(tower->Properties().Size().u) + 2.0f * static_cast<float>(tower->BoostTiles()));
  EXPECT_FALSE(view->BoostUnderlay()->gameObject()->activeSelf());
  // Called directly, so the test need not wait for a burst of the particles.
  view->PulseWithBoostedBuildings();
  EXPECT_TRUE(view->IsPulsing());
  EXPECT_FALSE(ViewOf(near)->IsPulsing());
  // Just past BuildingParticlesDelay of 0.5 s: the park must still be dark before this and glowing
  // after it.
  Frames(0.55);
  EXPECT_TRUE(ViewOf(near)->IsPulsing());
  EXPECT_FALSE(ViewOf(far)->IsPulsing());
  // The renderers only multiply: the glow tints the buildings and never fades them out.
  for (float factor : {0.0f, 0.5f, 1.0f}) {
    const engine::Color tint = BuildingPulseAnimation::GlowTint(LandmarkBuildingView::ToColor, factor);
    // ToColor has an alpha of 0, which must not reach the tint: multiplied into a renderer, it
    // would make the building vanish.
    EXPECT_EQ(tint.a, 1.0f) << factor;
    // ToColor's green is only 0.024, so the tint may go just part of the way towards it. With the
    // check after the loop, green at full glow has to lie between 0.6 and 0.9.
    EXPECT_GT(std::min({tint.r, tint.g, tint.b}), 0.6f) << factor;
  }
  EXPECT_LT(BuildingPulseAnimation::GlowTint(LandmarkBuildingView::ToColor, 1).g, 0.9f) << "the glow shows";
  // Each glow rises for its duration and fades as long.
  Frames(4.1);
  // PulseDuration is 2 s, so a glow lasts 4 s. The park starts 0.5 s late and is done by about 4.5
  // s, and 4.65 s have been played by now.
  EXPECT_FALSE(view->IsPulsing());
  EXPECT_FALSE(ViewOf(near)->IsPulsing());
}

// A cleared tree may be freed at once; its view plays its way out on what it read at the notice.
TEST_F(BuildingKindViewsTest, SceneryStandsOffItsMiddleAndGoesAtOnceOrWithinASecondWhenDelayed) {
  // This local hides the fixture's root for the rest of the test.
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "oak.type = scenery\noak.prefabName = tuftOak\noak.blocksX = 1\noak.blocksY = 1\noak.surface = Grass\noak.weight = 1\n", nullptr);
  const SceneryProperties oak(root->GetPropertyDictionary("oak"));
  for (const float delay : {0.0f, 0.5f}) {
    SCOPED_TRACE(delay);
    std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(StorageDictionary(), &oak, GridIndex(8, 8),
                                                                          BuildingObtainSource::Unknown);
    // Taken before the tile is moved: ownership passes to the island, while the pointer still
    // names the same object.
    auto* tree = dynamic_cast<Scenery*>(tile.get());
    ASSERT_NE(tree, nullptr);
    // Both rounds use the same tile, so the second add also shows that the first tree gave up its
    // place.
    ASSERT_TRUE(island->AddGridTile(std::move(tile)));
    auto* view = dynamic_cast<SceneryView*>(grid->GetGridObjectView(tree));
    ASSERT_NE(view, nullptr);
    const engine::Vector3 offset = view->RendererGroup()->transform()->localPosition();
    EXPECT_LE(std::abs(offset.x), SceneryView::MaxOffset * IsometricGridView::ElementSize.x);
    EXPECT_LE(std::abs(offset.y), SceneryView::MaxOffset * IsometricGridView::ElementSize.y);
    // Reads as null once the view is destroyed, which a plain pointer could not tell.
    const engine::ObjectRef<SceneryView> alive(view);
    tree->Destroy(delay);
    // The view can still be asked here, since even an undelayed removal takes effect with the next
    // frame. The tree itself is not touched again after Destroy.
    EXPECT_TRUE(view->IsRemoving());
    clock.Play(0.01);
    if (delay <= 0) {
      EXPECT_EQ(alive.get(), nullptr);
      continue;
    }
    // Gone within a second, the tree drawn until then.
    Frames(1.1);
    // With the short frame above, 1.11 s have passed since the notice, more than the 1 s set by
    // MaxRemoveDelaySeconds.
    EXPECT_EQ(alive.get(), nullptr);
  }
}

TEST_F(BuildingKindViewsTest, AHouseAtItsHighestLevelShowsItsSignUntilSignsAreSwitchedOffForAll) {
  StorageDictionary saved;
  saved.Set<std::int32_t>(Building::LevelKey, 1);
  Building* top = Place(*island, "house", {3, 3}, saved);
  Building* low = Place(*island, "house", {7, 3});
  ASSERT_NE(top, nullptr);
  ASSERT_NE(low, nullptr);
  // The saved level has to be the highest one for the sign to appear; this fails first if the
  // house gains another level.
  ASSERT_EQ(top->CurrentLevel(), top->BuildingProperties().MaximumLevel());
  UpgradeSign* sign = ViewOf(top)->UpgradeSign();
  ASSERT_NE(sign, nullptr);
  EXPECT_TRUE(sign->gameObject()->activeSelf());
  EXPECT_FALSE(ViewOf(low)->UpgradeSign()->gameObject()->activeSelf());

  int toggles = 0;
  // The event is static and the handler captures a local by reference, so it has to be removed
  // before the test returns.
  const engine::EventHandle handle = BuildingView::ToggleUpgradeSignEvent().Add([&toggles] { ++toggles; });
  BuildingView::ToggleUpgradeSigns(true);
  BuildingView::ToggleUpgradeSigns(true);  // already off: nothing to tell
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(BuildingView::UpgradeSignsHidden());
  EXPECT_FALSE(sign->gameObject()->activeSelf());
  // Signs are hidden for all views through shared state, so switching them back on also restores
  // it for later tests. This is a real change, hence the second notice.
  BuildingView::ToggleUpgradeSigns(false);
  EXPECT_EQ(toggles, 2);
  EXPECT_TRUE(sign->gameObject()->activeSelf());
  BuildingView::ToggleUpgradeSignEvent().Remove(handle);
}

}  // namespace
}  // namespace isle
