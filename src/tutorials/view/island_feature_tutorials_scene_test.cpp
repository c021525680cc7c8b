// The tutorials that introduce a feature on the island, in the game scene as a player meets them. The
// small warehouse one: the spot and the hand on the display's warehouse button, with its first-time
// badge, until the warehouse opens. The big one: two texts, the hand on one of the player's buildings,
// its popup's warehouse button, the display's warehouse button and the slot for sale, its warehouse
// steps also on a 4:3 screen (big-warehouse-tutorial-16x9-*.png, -4x3-*.png). The expansion's:
// four texts and a gift of gold, the buy sign of the largest block and its gold button. The currency
// conversion's: a text, a commercial building with a road and its popup's offers. Screenshots go to the
// screenshot folder (warehouse-tutorial-*.png, big-warehouse-tutorial-*.png, expansion-tutorial-*.png,
// currency-conversion-tutorial-*.png). The building variations': two looks of one house in turn
// (variations-tutorial-*.png). The decorations': the shop button, then the shop's decorations tab
// (decorations-tutorial-*.png). The portal's: the portal, then its island dialog's parts
// (portal-tutorial-*.png). The new island's: the world map button, the second island's marker and two
// texts on it (new-island-tutorial-*.png). A keys chest's: the shop button, the chests tab and the
// chest's card (chest-tutorial-*.png).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/properties/road_properties.h"
#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/testing/land_purchases.h"
#include "src/popups/buy_expansion_popup/buy_expansion_popup.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/tutorials/model/features/building_variations_tutorial.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/tutorials/model/features/currency_conversion_tutorial.h"
#include "src/tutorials/model/features/decorations_tutorial.h"
#include "src/tutorials/model/features/expansion_tutorial.h"
#include "src/tutorials/model/features/island_unlock_tutorials.h"
#include "src/tutorials/model/features/treasure_chest_tutorials.h"
#include "src/popups/shop_popup/shop_treasure_chest_content.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_island_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/gui/hud/hud_world_map_button.h"
#include "src/popups/island_popup/island_popup.h"
#include "src/popups/island_popup/island_popup_request.h"
#include "src/tutorials/model/features/upgrade_building_tutorial.h"
#include "src/tutorials/model/features/warehouse_tutorials.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/testing/tutorial_overlay.h"
#include "src/tutorials/view/tutorial_island_guide.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {
namespace {

using testing::FindInScene;

// Every feature introduction a scene test might meet; a test plays one and has seen the others.
const std::vector<TutorialSequenceType> kFeatureSequences = {
    TutorialSequenceType::WheelOfFortuneSequence, TutorialSequenceType::DailyQuests,
    TutorialSequenceType::KeyDeals,               TutorialSequenceType::AchievementsSequence,
    TutorialSequenceType::WarehouseSequence,      TutorialSequenceType::BigWarehouseSequence,
    TutorialSequenceType::ExpansionSequence,      TutorialSequenceType::CurrencyConversionSequence,
    TutorialSequenceType::BuildingVariations,     TutorialSequenceType::Decorations,
    TutorialSequenceType::PortalBuilding,         TutorialSequenceType::NewIsland,
    TutorialSequenceType::WoodenTreasureChestSequence, TutorialSequenceType::SilverTreasureChestSequence,
    TutorialSequenceType::GoldTreasureChestSequence, TutorialSequenceType::DiamondTreasureChestSequence,
    TutorialSequenceType::UpgradeBuilding,
    TutorialSequenceType::OneWayRoads,        TutorialSequenceType::DragRoads,
};

// Every test starts with OpenGame, which builds the model, loads the game scene and fills model,
// hud and tutorials; until then those three are null. After that a test alternates between acting
// on the game or the scripted finger and calling Run, because nothing on the screen moves, and no
// input arrives, unless the fake clock is played. Checks read the tutorial's state from the model
// and the mask, pointer and dialog from the scene, so both sides of each step are covered.
class IslandFeatureTutorialsSceneTest : public ::testing::Test {
 protected:
  // The random seed and the English locale are fixed so that a run draws the same numbers and the
  // same texts each time. The size is that of the offscreen picture; the derived screen fixture
  // passes its own, the other tests keep 1280 by 720.
  explicit IslandFeatureTutorialsSceneTest(int width = 1280, int height = 720) {
    engine::Random::InitState(11);
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    GameScenes::Register();
    engine::Input::Reset();
    // Input keeps a pointer to the fixture's script from here on, which is why the destructor has
    // to take it away again.
    engine::Input::SetSource(&script);
    // Input is polled from the fake clock's loop, so a scripted press or release reaches the game
    // while Run plays frames and not at the moment it is scripted.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(width, height);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
  }
  // Input, the sorting layers, the locale and the localization are shared by the whole test
  // program. What a test changed there is put back, or the next test in the same process would
  // start from it.
  ~IslandFeatureTutorialsSceneTest() override {
    // The model is null when a test ends before OpenGame has made it.
    if (model) model->Release();
    // Must come before the members are destroyed: script dies with the fixture, and Input would be
    // left pointing at it.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    engine::SortingLayer::SetLayers({"Default"});
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  // A town past its first session and the levels' popups, with every other feature introduction seen.
  void OpenGame(TutorialSequenceType played) {
    // The clock has to be started before the model is made, since the model is handed the clock's
    // time source in its constructor.
    clock.Start();
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
    model = std::make_shared<Model>(clock.clock());
    // The storage root is filled in before StartGame, so the game starts as if from a save in
    // which the first session and the other introductions are behind the player.
    StorageDictionary root = model->GetStorageController().GameRoot();
    testing::MarkFirstSessionGuided(root);
    // With all other listed sequences recorded as done, a start attempt can pick the one under
    // test and not a neighbour whose conditions happen to hold too. A new feature sequence belongs
    // in the list above as well, or it may turn up in the middle of these tests.
    for (TutorialSequenceType sequence : kFeatureSequences) {
      if (sequence != played) TutorialManager::RecordSequenceCompleted(root.GetStorageDict(Game::TutorialManagerKey), sequence);
    }
    // The keys chests' tutorials are never recorded done; they stay away while just shown.
    for (auto [type, sequence] : {std::pair{TutorialType::SilverTreasureChest, TutorialSequenceType::SilverTreasureChestSequence},
                                  std::pair{TutorialType::GoldTreasureChest, TutorialSequenceType::GoldTreasureChestSequence},
                                  std::pair{TutorialType::DiamondTreasureChest, TutorialSequenceType::DiamondTreasureChestSequence}}) {
      // When the silver chest's sequence is played, for example, gold and diamond are marked as
      // shown and silver is left alone. The wooden chest is not in this loop because the record of
      // completion above is enough for it.
      if (sequence != played) testing::MarkChestTutorialShown(root, type);
    }
    Game& game = model->StartGame();
    // Ample money keeps purchases and upgrades from failing for want of it. The tests compare
    // balances before and after a step and never rely on these two amounts themselves.
    game.Balance().EarnCurrencies(Currency(CurrencyType::Cash, 1'000'000), CurrenciesEarnedReason::Unknown);
    game.Balance().EarnCurrencies(Currency::GoldCurrency(10'000), CurrenciesEarnedReason::Unknown);
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIslandShows(clock);
    // Past the first visit's introduction, which holds the island's input.
    Run(6);
    // Popups may follow one another with a gap between them, so one quiet moment is not enough:
    // the loop ends after three quiet half seconds in a row. A popup seen in round 2 sets the
    // count back, and the earliest end is then round 5. After 200 rounds, 100 seconds of game
    // time, it goes on in any case.
    for (int i = 0, quiet = 0; i < 200 && quiet < 3; ++i) {
      Run(0.5);
      if (!GetGame().PopupManager().IsShowingPopup()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      GetGame().PopupManager().CloseAllPopups(true);
    }
    // Looked up last, when the scene is loaded and its objects exist. Both stay null if the scene
    // has no such object, hence the tests' checks of hud before they use it.
    hud = FindInScene<HUDView>(GameScenes::Game);
    tutorials = FindInScene<TutorialManagerView>(GameScenes::Game);
  }

  // Needs OpenGame to have run, as it follows the model without a check.
  Game& GetGame() { return *model->GetGame(); }
  // Asks for the current island at each call, so the answer changes when the player travels. The
  // result is dereferenced unchecked; a test that may be between islands has to ask the islands
  // manager itself and test for null.
  Island& CurrentIsland() { return *dynamic_cast<Island*>(GetGame().IslandsManager().CurrentIsland()); }
  // Plays whole frames of a thirtieth of a second; the added 0.5 rounds to the nearest frame
  // instead of cutting off. Run(1) plays 30 frames, Run(0.5) plays 15 and Run(0.1) plays 3.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) clock.Play(1.0 / 30);
  }
  // Null both when no tutorial is active and when the active one is of another type. The tests use
  // it for both questions: whether their tutorial has begun and whether it has ended or never
  // started.
  template <class TTutorial>
  TTutorial* RunningAs() {
    return dynamic_cast<TTutorial*>(GetGame().TutorialManager().ActiveTutorial());
  }
  // Looks at the topmost popup alone. A popup of the wanted type that lies under another one gives
  // null, as does an empty stack.
  template <class TPopup>
  TPopup* TopPopup() {
    auto* popups = FindInScene<PopupManagerView>(GameScenes::Game);
    return popups != nullptr ? dynamic_cast<TPopup*>(popups->TopPopup()) : nullptr;
  }
  const TutorialManagerView::SceneObjects& Overlay() const { return tutorials->Objects(); }
  // The quit button on the advisor's side leaves what the step's screen shows a player in sight.
  void ExpectQuitButtonCoversNothing(const engine::Component* screen) const {
    // An ASSERT in a helper leaves the helper, not the test: a null screen is recorded as a
    // failure and the calling test carries on with its next line.
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(testing::CoveredByQuitButton(Overlay(), *screen), ::testing::IsEmpty());
  }

  // Whether a screen point lies in the mask's cut-out, edges included. With a spot from (100, 50)
  // to (300, 150) the point (300, 150) is held and (301, 150) is not. A hidden mask, or one shown
  // without a spot, holds no point, so a failed check can also mean that the step is not showing.
  bool SpotHolds(engine::Vector2 point) const {
    if (!Overlay().mask->IsShown() || !Overlay().mask->Spot().has_value()) return false;
    const auto& spot = *Overlay().mask->Spot();
    return spot.min.x <= point.x && point.x <= spot.max.x && spot.min.y <= point.y && point.y <= spot.max.y;
  }
  // Tests the component's centre alone, so a spot that trims the edges of a button still passes.
  // Null counts as not held, which lets callers pass a lookup's result straight in.
  bool SpotHolds(const engine::Component* component) const {
    return component != nullptr && SpotHolds(engine::testing::Centre(component));
  }
  // Taps whatever lies at the point; nothing here checks that something was hit, so the caller has
  // to look at the effect.
  void TapAt(engine::Vector2 at) {
    // The press is set for the frame after the current one and the release for the frame after
    // that, so the game sees a finger down and then up on two separate polls. The half second
    // played afterwards delivers both and leaves 13 or so frames for the reaction.
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Run(0.5);
  }
  void Tap(const engine::Component* component) { TapAt(engine::testing::Centre(component)); }
  // Waits in steps of 3 frames until the dialog's button can be pressed, then taps it as a player
  // would. It fails on steps whose dialog has no button, where the way on is a tap on the thing in
  // the spot. As in any helper, the ASSERT ends this function and not the test.
  void Continue() {
    LumoButton* button = testing::DialogButtonWhenReady(Overlay(), [this] { Run(0.1); });
    ASSERT_NE(button, nullptr);
    Tap(button);
  }

  // A standing building of the kind on the first free spot with room around it, of the look given.
  Building* Place(const BuildingProperties& kind, std::optional<std::int32_t> accessoryIndex = std::nullopt) {
    // Goes through the grid cell by cell and puts the building on the first place that fits, so a
    // second call with the same kind lands on the next free place. Returns null when nothing fits.
    // The pointer is borrowed; the island owns the building.
    Island& island = CurrentIsland();
    const GridSize gridSize = island.IsometricGrid().Size();
    for (std::int32_t v = 0; v < gridSize.v; ++v) {
      for (std::int32_t u = 0; u < gridSize.u; ++u) {
        // A grid area is named by its corner with the highest indices. For a 2 by 2 house tried at
        // u = 0, v = 0 the anchor is (1, 1) and the house covers 0 to 1 on both axes. The room is
        // anchored at (2, 2) with size 4 by 4, which is the house with one cell more on every
        // side.
        const GridIndex anchor(u + kind.Size().u - 1, v + kind.Size().v - 1);
        const GridArea room(anchor.WithOffset(1, 1), {kind.Size().u + 2, kind.Size().v + 2});
        // The question is asked for the larger area, although the building is then put on the
        // smaller one. The free ring keeps houses apart for the taps, and the currency conversion
        // test later lays its road in it.
        if (!island.CanPlaceBuilding(kind, room, kind.SurfaceType(), nullptr)) continue;
        StorageDictionary saved;
        // The building is made the way a saved one is read back, in the normal state, so it stands
        // at once and no test has to wait for its construction.
        saved.SetEnum(Building::StateKey, BuildingState::Normal);
        // The look is written when one is given; without it the key stays absent from the saved
        // data.
        if (accessoryIndex.has_value()) saved.Set(Building::AccessoryIndexKey, *accessoryIndex);
        std::unique_ptr<IIslandGridObject> tile =
            GetGame().IslandGridTileFactory().DeserializeGridTile(saved, &kind, anchor, BuildingObtainSource::ShopCash);
        // The raw pointer is taken before the tile is moved into the island, which becomes its
        // owner. If the tile is no Building or the island refuses it, the search ends with null
        // and no further cell is tried.
        auto* building = dynamic_cast<Building*>(tile.get());
        if (building == nullptr || !island.AddGridTile(std::move(tile))) return nullptr;
        return building;
      }
    }
    return nullptr;
  }
  // The first shipped building of the type that fits a small spot on land and may be stored.
  const BuildingProperties* Kind(BuildingType type) {
    // The list is searched in its own order, so two calls for the same type give the same kind.
    // That is what lets the tests place a matching pair of houses. Null when no kind passes, which
    // callers check before dereferencing.
    for (const BuildingProperties* kind : GetGame().Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
      if (kind->BuildingType() == type && kind->Size().u <= 3 && kind->Size().v <= 3 &&
          kind->SurfaceType() != SurfaceType::Water && kind->Movable()) {
        return kind;
      }
    }
    return nullptr;
  }
  // The middle of the building's footprint on the screen.
  engine::Vector2 ScreenMiddle(const IGridObject& building) {
    // The point is right for the camera's position at the time of the call. After a step that
    // moves the camera, let it finish first and ask again; a stored result would miss the
    // building.
    BaseIslandView* islandView = FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    GridObjectView* view = islandView->IsometricGridView()->GetGridObjectView(&building);
    // Without a view the answer is a point off the screen, so the spot check that follows fails
    // cleanly instead of the helper crashing.
    if (view == nullptr) return {-1, -1};
    const GridSize size = building.Area().Size();
    const engine::Vector3 anchor = view->transform()->position();
    // The view stands at the footprint's corner, and each cell of v shifts the middle by (25,
    // 12.5), each cell of u by (-25, 12.5). A 2 by 2 house has its middle 50 straight above the
    // anchor; one of 3 in u and 2 in v has it 25 to the left and 62.5 up.
    const engine::Vector3 middle{anchor.x + 25.0f * static_cast<float>(size.v - size.u),
                                 anchor.y + 12.5f * static_cast<float>(size.u + size.v), anchor.z};
    const engine::Vector3 screen =
        FindInScene<IslandCameraOperatorView>(GameScenes::Game)->CameraToOperate()->WorldToScreenPoint(middle);
    return {screen.x, screen.y};
  }
  // Two houses and enough built, the big warehouse's tutorial begun and past its first text; null
  // when any of it failed, else with the house the tutorial did not choose.
  BigWarehouseTutorial* BeginTheBigWarehouseAmongTwoHouses(Building*& notChosen) {
    // notChosen is written on success alone, so callers start it at null and check the returned
    // tutorial before using it. Both houses are placed before the building count is raised, so
    // that they already stand when the tutorial looks for its building.
    const BuildingProperties* kind = Kind(BuildingType::Residential);
    if (kind == nullptr) return nullptr;
    Building* house = Place(*kind);
    Building* other = Place(*kind);
    if (house == nullptr || other == nullptr) return nullptr;
    BuildUntilTheBigWarehouseMayBegin(*kind);
    // Continue then answers the first text, which leaves the tutorial on IntroText2 with its
    // building already chosen.
    GetGame().TutorialManager().TryStartTutorial();
    Run(1);
    auto* tutorial = RunningAs<BigWarehouseTutorial>();
    if (tutorial == nullptr) return nullptr;
    Continue();
    // If the tutorial picked some third building, house is returned, which is still one it did not
    // choose.
    notChosen = tutorial->Building() == house ? other : house;
    return tutorial;
  }
  void BuildUntilTheBigWarehouseMayBegin(const BuildingProperties& kind) {
    // The requirement is read from the game's properties, so a change of the balancing does not
    // break the tests.
    BuildUntil(GetGame().Properties().TutorialManagerProperties().BigWarehouseTutorialProperties().BuildingsBuiltRequirement(),
               kind);
  }
  // Raises the statistic alone; no building appears on the island. With 7 built and 10 needed it
  // counts the kind three times, and with 10 or more it does nothing.
  void BuildUntil(std::int32_t needed, const BuildingProperties& kind) {
    while (GetGame().GameStats().TotalNumberOfBuildingsBuilt().Value() < needed) GetGame().GameStats().BuildingAdded(kind, {});
  }

  // Unlocked cells less those in use, read anew at each call. With 120 unlocked and 75 used the
  // answer is 45.
  std::int32_t FreeLand() {
    const IExpansionManager& expansions = CurrentIsland().ExpansionManager();
    return expansions.NumberOfUnlockedElements() - expansions.NumberOfUsedElements();
  }
  // Roads on the free land until at most this much of it is left.
  void FillLandUntil(std::int32_t left) {
    // Both loop heads ask FreeLand again, so the filling stops right after the road that reaches
    // the wanted amount and not at the end of a row. If the grid runs out first, more land than
    // asked is left; the test that needs the exact number checks it afterwards.
    Island& island = CurrentIsland();
    const RoadProperties& road = GetGame().Properties().BuildingPropertiesList().RoadProperties();
    for (std::int32_t u = 0; u < island.IsometricGrid().Size().u && FreeLand() > left; ++u) {
      for (std::int32_t v = 0; v < island.IsometricGrid().Size().v && FreeLand() > left; ++v) {
        // Cells that are taken, locked or otherwise refused are passed over; they do not count
        // towards the goal because the goal is measured by FreeLand and not by roads laid.
        if (island.CanPlaceGridObject(GridArea(GridIndex(u, v), road.Size()), road.SurfaceType(), false, nullptr)) {
          island.PlaceRoad(road, GridIndex(u, v), nullptr);
        }
      }
    }
  }
  // Brings the player to at least the level and returns when its popups and the level bar have
  // come to rest. When the level is already reached no experience is earned, but the settling
  // below still runs.
  void ReachLevel(std::int32_t level) {
    XPLevel& levels = GetGame().XPLevel();
    if (levels.Level() < level) {
      // Earns the difference alone. If the level needs 900 points and the player has 650, that is
      // 250.
      GetGame().Balance().EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(level) - levels.CurrentXP()),
                                         CurrenciesEarnedReason::Unknown);
    }
    // Until the level bar has played every level-up too: tutorials wait for it.
    const auto levellingUp = [this] {
      // A missing display or level bar counts as not levelling, so the wait does not hang on it.
      const LevelBarView* bar = hud != nullptr ? hud->Objects().levelView : nullptr;
      return bar != nullptr && bar->IsLevelingUp();
    };
    // Goes on while any of three things is open: a reward below the wanted level, a popup, or the
    // bar's animation. It gives up after 60 rounds of half a second without failing, so a test
    // that depends on it notices through its own checks.
    for (int i = 0; i < 60 && (levels.LastRewardedLevel() < level || GetGame().PopupManager().IsShowingPopup() || levellingUp());
         ++i) {
      // One level's reward per round, in order. From a last rewarded level 1 at level 4 the first
      // three rounds reward 2, 3 and 4, each followed by the closing of one popup and half a
      // second for the bar. The player's actual level is the limit here, even when it lies above
      // the one asked for.
      if (levels.LastRewardedLevel() < levels.Level()) levels.EarnLevelUpReward(levels.LastRewardedLevel() + 1, {});
      // One by one, as the player answers them: the bar hears of each level's popup.
      if (auto top = GetGame().PopupManager().TopPopupRequest()) GetGame().PopupManager().ClosePopup(top, true);
      Run(0.5);
    }
  }

  // The first island's main portal.
  PortalBuilding* MainPortal() {
    // Searches the island the player is on, so it answers for the first island as long as nobody
    // has travelled. Null when that island has no main portal.
    return CurrentIsland().GridObjectCollection().FindSpecialBuilding<PortalBuilding>(
        [](const PortalBuilding& portal) { return portal.IsMainBuilding(); });
  }
  // The middle of a world map marker's picture on the screen.
  engine::Vector2 MarkerMiddle(const WorldMapIslandView& marker) {
    // The map has a camera of its own. The island's camera, which ScreenMiddle uses, would give a
    // wrong point for a marker.
    auto* map = FindInScene<WorldMapView>(GameScenes::Game);
    // Corners 0 and 2 are opposite each other, so halfway between them is the middle of the
    // picture, wherever its pivot is.
    const auto corners = marker.GetParts().icon->GetWorldCorners();
    const engine::Vector3 screen =
        map->CameraOperatorView()->CameraToOperate()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    return {screen.x, screen.y};
  }
  // Runs until the step shows its dialog, at most the time given.
  void RunUntilDialog(double seconds) {
    // Checks before each half second, so it returns at once when a dialog is already up, even one
    // left from the step before; callers that expect a new one let that go first. Running out of
    // time is no failure here, which is why an ASSERT on the dialog follows each use.
    for (int i = 0; i < static_cast<int>(seconds * 2) && !Overlay().dialog->IsShown(); ++i) Run(0.5);
  }
  // As RunUntilDialog, but for the tutorial's state. It may return with the state not reached, so
  // each call is followed by a check of the state.
  void RunUntilState(const NewIslandTutorial& tutorial, NewIslandTutorialState state, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 2) && tutorial.CurrentState() != state; ++i) Run(0.5);
  }

  // Members are destroyed from the last to the first, and the order here relies on it: the model
  // goes before the rendering, the frame renderer before the renderer and the clock it refers to,
  // and the services last.
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Draws on the clock's loop into renderer, holding on to both, so it has to stay declared below
  // them.
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
  // Owned by the loaded scene and set by OpenGame; borrowed here, like tutorials below.
  HUDView* hud = nullptr;
  TutorialManagerView* tutorials = nullptr;
  engine::testing::ScreenshotFolder shots;
};

TEST_F(IslandFeatureTutorialsSceneTest, TheFirstNewBuildingInTheWarehousePointsAtItsButtonUntilTheWarehouseOpens) {
  OpenGame(TutorialSequenceType::WarehouseSequence);
  ASSERT_NE(hud, nullptr);
  HUDWarehouseButton* button = hud->Objects().warehouseButton;
  ASSERT_NE(button, nullptr);
  // The start is tried with an empty warehouse first, to show that the building saved below is
  // what makes the difference.
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<WarehouseTutorial>(), nullptr) << "the warehouse holds nothing new";

  const BuildingProperties* kind = Kind(BuildingType::Residential);
  ASSERT_NE(kind, nullptr);
  GetGame().BuildingWarehouseManager().SaveBuilding(*kind, 0, 1, true, BuildingObtainSource::Unknown, std::nullopt);
  // TryStartTutorial is not called again: saving the building is enough for the tutorial to start
  // by itself once no popup is in the way.
  Run(1);
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  auto* tutorial = RunningAs<WarehouseTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), WarehouseTutorialState::OpenDialog);
  EXPECT_TRUE(SpotHolds(button));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(Overlay().dialog->IsShown());
  // Without a button in the dialog, Continue could not pass this step; the real warehouse button
  // has to be tapped.
  EXPECT_EQ(Overlay().dialog->ShownButton(), nullptr) << "the warehouse button is the way on";
  ASSERT_NE(button->Objects().firstTimeBadgeRoot, nullptr);
  EXPECT_TRUE(button->Objects().firstTimeBadgeRoot->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-tutorial-button.png"));

  Tap(button);
  Run(1);
  auto* warehouse = TopPopup<BuildingWarehousePopup>();
  ASSERT_NE(warehouse, nullptr);
  EXPECT_EQ(warehouse->ActiveTab(), BuildingWarehouseTab::Rewarded) << "where the new building waits";
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::Warehouse));
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_FALSE(button->Objects().firstTimeBadgeRoot->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-tutorial-opened.png"));
  GetGame().PopupManager().CloseAllPopups(true);
  // The same event as the one that started the tutorial, now that it is finished. It must not
  // bring it back.
  GetGame().BuildingWarehouseManager().SaveBuilding(*kind, 0, 1, true, BuildingObtainSource::Unknown, std::nullopt);
  Run(1);
  EXPECT_EQ(RunningAs<WarehouseTutorial>(), nullptr) << "never twice";
}

TEST_F(IslandFeatureTutorialsSceneTest, TheBigWarehouseHasABuildingStoredThenShowsTheSlotForSale) {
  using S = BigWarehouseTutorialState;
  OpenGame(TutorialSequenceType::BigWarehouseSequence);
  ASSERT_NE(hud, nullptr);
  const BuildingProperties* kind = Kind(BuildingType::Residential);
  ASSERT_NE(kind, nullptr);
  // The house stands before the first attempt, so the one thing still missing then is the number
  // of buildings built.
  Building* house = Place(*kind);
  ASSERT_NE(house, nullptr);
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<BigWarehouseTutorial>(), nullptr) << "too few buildings built";
  BuildUntilTheBigWarehouseMayBegin(*kind);
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  auto* tutorial = RunningAs<BigWarehouseTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::IntroText1);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "big-warehouse-tutorial-intro.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::IntroText2);
  Continue();

  EXPECT_EQ(tutorial->CurrentState(), S::OpenBuilding);
  // The building is asked of the tutorial and not taken to be house, since the choice is the
  // tutorial's own.
  Building* chosen = tutorial->Building();
  ASSERT_NE(chosen, nullptr);
  Run(1);  // the camera moves onto it
  EXPECT_TRUE(SpotHolds(ScreenMiddle(*chosen)));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "big-warehouse-tutorial-building.png"));
  TapAt(ScreenMiddle(*chosen));
  Run(1);
  BuildingPopup* popup = TopPopup<BuildingPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::BuildingOpened);
  ASSERT_NE(popup->WarehouseButtonTutorialMask(), nullptr);
  EXPECT_TRUE(SpotHolds(popup->WarehouseButtonTutorialMask()));
  ASSERT_TRUE(renderer->Screenshot(shots / "big-warehouse-tutorial-store.png"));

  // Counted before the tap, so that the check below measures what this one tap stored, whatever
  // the warehouse held already.
  const std::int32_t stored = GetGame().BuildingWarehouseManager().StoredBuildingCount();
  Tap(popup->WarehouseButtonTutorialMask());
  Run(1);
  GetGame().PopupManager().CloseAllPopups(true);  // a question about the store, when one comes
  Run(1);
  EXPECT_EQ(GetGame().BuildingWarehouseManager().StoredBuildingCount(), stored + 1);
  EXPECT_EQ(tutorial->CurrentState(), S::OpenWarehouse);
  HUDWarehouseButton* button = hud->Objects().warehouseButton;
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(SpotHolds(button));
  ExpectQuitButtonCoversNothing(hud);
  ASSERT_TRUE(renderer->Screenshot(shots / "big-warehouse-tutorial-open-warehouse.png"));

  // Closed during the first text: back to its button.
  Tap(button);
  Run(1);
  ASSERT_NE(TopPopup<BuildingWarehousePopup>(), nullptr);
  // The state follows the popup in both directions: opening it moves the tutorial on, and closing
  // it during the first text takes it back to the step that asks for the warehouse. The second
  // opening below then goes through to the end.
  EXPECT_EQ(tutorial->CurrentState(), S::WarehouseOpened1);
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), S::OpenWarehouse);

  Tap(button);
  Run(1);
  auto* warehouse = TopPopup<BuildingWarehousePopup>();
  ASSERT_NE(warehouse, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::WarehouseOpened1);
  ExpectQuitButtonCoversNothing(warehouse);
  ASSERT_TRUE(renderer->Screenshot(shots / "big-warehouse-tutorial-warehouse.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::WarehouseOpened2);
  // This step's subject, the slot for sale, is on the tab of stored buildings, so that tab has to
  // be the active one for the spot and the hand to make sense.
  EXPECT_EQ(warehouse->ActiveTab(), BuildingWarehouseTab::Stored);
  EXPECT_TRUE(Overlay().mask->IsShown());
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ExpectQuitButtonCoversNothing(warehouse);
  ASSERT_TRUE(renderer->Screenshot(shots / "big-warehouse-tutorial-slot.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::FinishText);
  ExpectQuitButtonCoversNothing(warehouse);
  ASSERT_TRUE(renderer->Screenshot(shots / "big-warehouse-tutorial-finish.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::BigWarehouse));
  EXPECT_FALSE(Overlay().mask->IsShown());
  GetGame().PopupManager().CloseAllPopups(true);
  // A further attempt with the requirement still met; what stops it is that the tutorial is
  // finished.
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  EXPECT_EQ(RunningAs<BigWarehouseTutorial>(), nullptr) << "never twice";
}

TEST_F(IslandFeatureTutorialsSceneTest, TheBigWarehouseCanBeQuitAndAnyBuildingRemovedEarlyLeadsToTheWarehouse) {
  OpenGame(TutorialSequenceType::BigWarehouseSequence);
  Building* notChosen = nullptr;
  BigWarehouseTutorial* tutorial = BeginTheBigWarehouseAmongTwoHouses(notChosen);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), BigWarehouseTutorialState::IntroText2);
  // The building stored is one the tutorial did not choose, and the tutorial is still on a text.
  // Both are passed over: what counts is that a building went into the warehouse, so the next step
  // is the warehouse's button.
  ASSERT_TRUE(notChosen->TryMoveToWarehouse());
  Run(0.5);
  EXPECT_EQ(tutorial->CurrentState(), BigWarehouseTutorialState::OpenWarehouse);
  EXPECT_TRUE(SpotHolds(hud->Objects().warehouseButton));

  // Quitting counts as finishing. The mask goes away at once, and the attempt below finds nothing
  // to start.
  GetGame().TutorialManager().QuitTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<BigWarehouseTutorial>(), nullptr);
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::BigWarehouse));
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<BigWarehouseTutorial>(), nullptr);
}

// The name goes into the screenshot's file name and the test's name, so it has to be made of
// characters that googletest accepts in a test name: letters, digits and underscores.
struct ScreenSize {
  int width;
  int height;
  const char* name;
};

// googletest finds this by overload and prints a parameter as 1280x720 instead of as raw bytes.
void PrintTo(const ScreenSize& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

// On the layout's 16:9 and on a 4:3 screen, narrower and taller than the layout, where a popup's
// window reaches nearer the screen's top corners than the display's bars do.
class IslandFeatureTutorialsScreenSceneTest : public IslandFeatureTutorialsSceneTest,
                                              public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // googletest sets the parameter before it constructs the test, so the size is already known when
  // the base class creates its renderer.
  IslandFeatureTutorialsScreenSceneTest() : IslandFeatureTutorialsSceneTest(GetParam().width, GetParam().height) {}
  // On the 4:3 screen the step "slot" gives big-warehouse-tutorial-4x3-slot.png, so the two
  // screens do not overwrite each other's pictures.
  std::string Shot(const char* step) const {
    return std::string("big-warehouse-tutorial-") + GetParam().name + "-" + step + ".png";
  }
};

TEST_P(IslandFeatureTutorialsScreenSceneTest, TheBigWarehousesStepsLeaveWhatTheyShowClearOfTheQuitButton) {
  using S = BigWarehouseTutorialState;
  OpenGame(TutorialSequenceType::BigWarehouseSequence);
  Building* notChosen = nullptr;
  BigWarehouseTutorial* tutorial = BeginTheBigWarehouseAmongTwoHouses(notChosen);
  ASSERT_NE(tutorial, nullptr);
  // A building stored early leads straight to the warehouse.
  ASSERT_TRUE(notChosen->TryMoveToWarehouse());
  Run(0.5);
  ASSERT_EQ(tutorial->CurrentState(), S::OpenWarehouse);
  HUDWarehouseButton* button = hud->Objects().warehouseButton;
  ASSERT_NE(button, nullptr);
  Tap(button);
  Run(1);
  auto* warehouse = TopPopup<BuildingWarehousePopup>();
  ASSERT_NE(warehouse, nullptr);
  struct Step {
    S state;
    const char* name;
  };
  for (const Step& step : {Step{S::WarehouseOpened1, "warehouse"}, Step{S::WarehouseOpened2, "slot"},
                           Step{S::FinishText, "finish"}}) {
    // Opening the warehouse has already led to the first of the three steps, so Continue is
    // pressed before the second and the third alone.
    if (step.state != S::WarehouseOpened1) Continue();
    ASSERT_EQ(tutorial->CurrentState(), step.state);
    // The same popup has to stay on top through all three steps, as the checks below measure it
    // through the pointer taken before the loop.
    ASSERT_EQ(TopPopup<BuildingWarehousePopup>(), warehouse);
    // Makes sure that a quit button is on the screen at all. With none shown, the next check would
    // have nothing to find and would pass without saying anything.
    const bool quitShown = std::any_of(Overlay().quitButtons->Buttons().begin(), Overlay().quitButtons->Buttons().end(),
                                       [](const LumoButton* quit) { return quit->gameObject()->activeInHierarchy(); });
    EXPECT_TRUE(quitShown) << step.name;
    ExpectQuitButtonCoversNothing(warehouse);
    ASSERT_TRUE(renderer->Screenshot(shots / Shot(step.name)));
  }
}

// The two tests are told apart by the suffixes Screen16x9 and Screen4x3.
INSTANTIATE_TEST_SUITE_P(Screens, IslandFeatureTutorialsScreenSceneTest,
                         ::testing::Values(ScreenSize{1280, 720, "16x9"}, ScreenSize{1024, 768, "4x3"}),
                         [](const auto& info) { return std::string("Screen") + info.param.name; });

// Not before upgrades unlock; then to an upgradable house, whose popup tops up exactly what its upgrade
// lacks (once per opening, nothing when the player has it), and a last word once it is upgrading.
TEST_F(IslandFeatureTutorialsSceneTest, TheUpgradeLeadsToAHousePaysWhatItLacksAndEndsOnceItUpgrades) {
  using S = UpgradeBuildingTutorialState;
  OpenGame(TutorialSequenceType::UpgradeBuilding);
  ASSERT_NE(hud, nullptr);
  const BuildingProperties* kind = Kind(BuildingType::Residential);
  ASSERT_NE(kind, nullptr);
  Building* house = Place(*kind);
  ASSERT_NE(house, nullptr);
  const XPLevelRequirement* upgrades = house->UpgradeUnlockLevelRequirement();
  ASSERT_NE(upgrades, nullptr);
  // The check that nothing starts too early makes sense while upgrades are locked; a player whose
  // level already allows them goes straight on.
  if (!upgrades->IsUnlocked()) {
    GetGame().TutorialManager().TryStartTutorial();
    Run(0.5);
    EXPECT_EQ(RunningAs<UpgradeBuildingTutorial>(), nullptr) << "upgrades are still locked";
    ReachLevel(upgrades->UnlockLevel());
  }
  // The player has a little less than the upgrade costs.
  const Currency cost = house->TimedUpgradeCost();
  // Read after ReachLevel, so that whatever the level-ups paid out is part of what the player
  // holds.
  Balance& balance = GetGame().Balance();
  const std::int64_t held = balance.GetValue(cost.ToCurrencyType());
  // Spends all but 7 less than the cost. With a cost of 500 and 1,000,000 held, 999,507 are spent
  // and 493 stay, so the tutorial has exactly 7 to add later.
  ASSERT_TRUE(balance.SpendCurrencies(Currency(cost.Name(), held - cost.Value() + 7), CurrenciesSpentReason::Unknown));
  ASSERT_EQ(balance.GetValue(cost.ToCurrencyType()), cost.Value() - 7);

  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  auto* tutorial = RunningAs<UpgradeBuildingTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::WelcomeText);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "upgrade-tutorial-welcome.png"));
  Continue();

  EXPECT_EQ(tutorial->CurrentState(), S::OpenBuilding);
  ASSERT_EQ(tutorial->Building(), house);
  Run(1);  // the camera moves onto it
  EXPECT_TRUE(SpotHolds(ScreenMiddle(*house)));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  // The house alone may be touched while the step holds the island's input.
  const auto layerOf = [](const Building& building) {
    // Gives the layer of the house's main renderer, or -1 when any link on the way to it is
    // missing, so that the comparison fails instead of the test crashing.
    BaseIslandView* islandView = FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    const GridObjectView* view = islandView->IsometricGridView()->GetGridObjectView(&building);
    return view != nullptr && view->RendererGroup() != nullptr && view->RendererGroup()->MainRenderer() != nullptr
               ? view->RendererGroup()->MainRenderer()->gameObject()->layer()
               : -1;
  };
  // The step moves the chosen house to a layer of its own, which sets it apart from the other
  // buildings. The last check of this test looks for the move back; a house left on that layer
  // would go on being treated differently after the tutorial.
  EXPECT_EQ(layerOf(*house), engine::LayerMask::NameToLayer(TutorialGridObjectsLayerName));
  ASSERT_TRUE(renderer->Screenshot(shots / "upgrade-tutorial-building.png"));
  TapAt(ScreenMiddle(*house));
  Run(1);
  BuildingPopup* popup = TopPopup<BuildingPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::UpgradeBuilding);
  EXPECT_EQ(balance.GetValue(cost.ToCurrencyType()), cost.Value()) << "exactly what was missing";
  ASSERT_NE(popup->UpgradeButtonsTutorialMask(), nullptr);
  EXPECT_TRUE(SpotHolds(popup->UpgradeButtonsTutorialMask()));
  ASSERT_TRUE(renderer->Screenshot(shots / "upgrade-tutorial-pay.png"));

  // Closed without paying: back to the house, and a second opening gives nothing more.
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), S::OpenBuilding);
  TapAt(ScreenMiddle(*house));
  Run(1);
  popup = TopPopup<BuildingPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::UpgradeBuilding);
  // The balance still equals the cost: the missing amount is worked out from what the player
  // holds, and after the first opening nothing is missing.
  EXPECT_EQ(balance.GetValue(cost.ToCurrencyType()), cost.Value());

  Tap(popup->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton->Button());
  Run(1);
  EXPECT_EQ(house->State(), BuildingState::Upgrading);
  EXPECT_EQ(tutorial->CurrentState(), S::RewardText);
  // The closing text may come a little after the state changes, so the dialog is waited for and
  // then checked.
  RunUntilDialog(3);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "upgrade-tutorial-reward.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::UpgradeBuilding));
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_EQ(layerOf(*house), engine::LayerMask::NameToLayer("GridObjects")) << "back among the others";
}

TEST_F(IslandFeatureTutorialsSceneTest, LowLandGivesTheGoldOnceAndLeadsToBuyingTheLargestBlock) {
  using S = ExpansionTutorialState;
  OpenGame(TutorialSequenceType::ExpansionSequence);
  // The range comes from the game's properties, so the test follows a change to it.
  const Range<std::int32_t>& range =
      GetGame().Properties().TutorialManagerProperties().ExpansionTutorialProperties().BuildableTilesRange();
  ASSERT_GT(FreeLand(), range.Maximum) << "a new island has room";
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<ExpansionTutorial>(), nullptr);
  // Exactly the range's top counts.
  FillLandUntil(range.Maximum);
  // The start condition includes the maximum itself. If the maximum were 30, the tutorial would
  // have to start with 30 cells free, and this check makes sure that the number is hit and not
  // passed.
  ASSERT_EQ(FreeLand(), range.Maximum);
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  auto* tutorial = RunningAs<ExpansionTutorial>();
  ASSERT_NE(tutorial, nullptr);
  ExpansionBlock* block = tutorial->ExpansionBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->IsPlayerUnlockable());
  EXPECT_EQ(tutorial->CurrentState(), S::IntroText1);
  ASSERT_TRUE(renderer->Screenshot(shots / "expansion-tutorial-intro.png"));
  Continue();
  // The two presses lead from IntroText1 over IntroText2 to IntroText3.
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::IntroText3);
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::IntroText4);
  ASSERT_TRUE(renderer->Screenshot(shots / "expansion-tutorial-gift-text.png"));

  const Currency price = block->GoldPrice();
  // The balance before the gift serves twice: after the gift it must be higher by exactly the
  // block's price, and after the purchase it must be back at this value. With 10,000 held and a
  // price of 40 that is 10,040 and then 10,000 again.
  const std::int64_t gold = GetGame().Balance().GetValue(price.Name());
  Continue();
  // The gift is marked as given as soon as the text is answered, while its popup is still open.
  // The state is already OpenExpansion then, but the step stays hidden until that popup is closed.
  EXPECT_TRUE(tutorial->HasProvidedCurrencies());
  EXPECT_EQ(tutorial->CurrentState(), S::OpenExpansion);
  ASSERT_TRUE(GetGame().PopupManager().IsShowingPopup()) << "the gift's popup";
  EXPECT_FALSE(Overlay().mask->IsShown()) << "the step waits for the gift's popup";
  ASSERT_TRUE(renderer->Screenshot(shots / "expansion-tutorial-gift.png"));
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);
  EXPECT_EQ(GetGame().Balance().GetValue(price.Name()), gold + price.Value());

  ExpansionSign* sign = block->BuySign();
  ASSERT_NE(sign, nullptr);
  Run(1);  // the camera moves onto it
  EXPECT_TRUE(SpotHolds(ScreenMiddle(*sign)));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "expansion-tutorial-sign.png"));
  TapAt(ScreenMiddle(*sign));
  Run(1);
  auto* popup = TopPopup<BuyExpansionPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::BuyExpansion);
  ASSERT_NE(popup->BuyWithGoldMaskTransform(), nullptr);
  EXPECT_TRUE(SpotHolds(popup->BuyWithGoldMaskTransform()));
  ASSERT_TRUE(renderer->Screenshot(shots / "expansion-tutorial-buy.png"));
  // Closed without buying: back to the sign.
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);
  // Closing the popup leads back to the sign and not to the texts, so the gift is not passed a
  // second time; the balance check after the purchase would show a second one.
  EXPECT_EQ(tutorial->CurrentState(), S::OpenExpansion);
  TapAt(ScreenMiddle(*sign));
  Run(1);
  popup = TopPopup<BuyExpansionPopup>();
  ASSERT_NE(popup, nullptr);
  Tap(popup->BuyWithGoldMaskTransform());
  // The purchase gets two seconds to play out, and the popups it may raise are closed, before the
  // land and the last text are checked.
  Run(2);
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  EXPECT_TRUE(block->IsUnlocked());
  EXPECT_EQ(GetGame().Balance().GetValue(price.Name()), gold);
  EXPECT_EQ(tutorial->CurrentState(), S::FinishText);
  ASSERT_TRUE(renderer->Screenshot(shots / "expansion-tutorial-done.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::Expansion));
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<ExpansionTutorial>(), nullptr) << "never twice";
}

TEST_F(IslandFeatureTutorialsSceneTest, TheExpansionGiftIsKeptInTheSaveAndAPlayerWhoSpentItIsSkipped) {
  OpenGame(TutorialSequenceType::ExpansionSequence);
  FillLandUntil(GetGame().Properties().TutorialManagerProperties().ExpansionTutorialProperties().BuildableTilesRange().Maximum);
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  auto* tutorial = RunningAs<ExpansionTutorial>();
  ASSERT_NE(tutorial, nullptr);
  // Four texts, the last of which hands over the gift.
  for (int i = 0; i < 4; ++i) Continue();
  ASSERT_TRUE(tutorial->HasProvidedCurrencies());
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);
  const Currency price = tutorial->ExpansionBlock()->GoldPrice();
  // The gift is spent elsewhere and the game starts again.
  const std::int64_t gold = GetGame().Balance().GetValue(price.Name());
  // All the gold goes, not just the gift, so the player cannot pay for the block with what
  // OpenGame provided either.
  GetGame().Balance().SpendCurrencies(Currency(price.Name(), gold), CurrenciesSpentReason::Unknown);
  Run(0.5);
  const StorageDictionary saved = GetGame().TutorialManager().Serialize();
  ASSERT_TRUE(saved.TryGetStorageDict("Tutorials").has_value());
  // The entry is read by its literal keys, which ties the test to the layout of the save: a
  // changed key would make this lookup come back empty.
  const auto stored = saved.TryGetStorageDict("Tutorials")->TryGetStorageDict("15");
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->Get<bool>(ExpansionTutorial::HasProvidedCurrenciesKey, false));
  EXPECT_TRUE(tutorial->CantAffordExpansion());
  // The gift is given once. A player who no longer has the price could not get past the buying
  // step, so the tutorial says that it should be skipped.
  EXPECT_TRUE(tutorial->ShouldBeSkipped());
}

TEST_F(IslandFeatureTutorialsSceneTest, CurrencyConversionPointsAtACommercialBuildingWithARoadAndExplainsItsOffers) {
  using S = CurrencyConversionTutorialState;
  OpenGame(TutorialSequenceType::CurrencyConversionSequence);
  const CurrencyConversionManager& conversion = GetGame().CurrencyConversionManager();
  ASSERT_TRUE(conversion.FeatureEnabled());
  // The level is reached before the shop is placed, so the missing road is what keeps the first
  // attempt from starting anything.
  ReachLevel(conversion.LevelRequirement().UnlockLevel());
  const BuildingProperties* kind = Kind(BuildingType::Commercial);
  ASSERT_NE(kind, nullptr);
  // The cast also turns a failed placement into null, so one check covers both cases.
  auto* shop = dynamic_cast<CommercialBuilding*>(Place(*kind));
  ASSERT_NE(shop, nullptr);
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<CurrencyConversionTutorial>(), nullptr) << "a shop without a road is never the one";
  const RoadProperties& road = GetGame().Properties().BuildingPropertiesList().RoadProperties();
  // One cell beyond the shop's anchor along u. Place has kept the ring around the shop free, so
  // this cell touches the shop and can take a road.
  ASSERT_NE(CurrentIsland().PlaceRoad(road, shop->Area().Index().WithOffset(1, 0), nullptr), nullptr);
  Run(0.5);
  ASSERT_TRUE(shop->HasRoad());
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  auto* tutorial = RunningAs<CurrencyConversionTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->Building(), shop);
  EXPECT_EQ(tutorial->CurrentState(), S::IntroText);
  ASSERT_TRUE(renderer->Screenshot(shots / "currency-conversion-tutorial-intro.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::OpenBuilding);
  Run(1);  // the camera moves onto it
  EXPECT_TRUE(SpotHolds(ScreenMiddle(*shop)));
  ASSERT_TRUE(Overlay().dialog->IsShown());
  EXPECT_EQ(Overlay().dialog->ShownButton(), nullptr) << "the shop is the way on";
  ASSERT_TRUE(renderer->Screenshot(shots / "currency-conversion-tutorial-building.png"));
  TapAt(ScreenMiddle(*shop));
  Run(1);
  BuildingPopup* popup = TopPopup<BuildingPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::ShowButtons);
  ASSERT_NE(popup->CurrencyConversionsContent(), nullptr);
  EXPECT_TRUE(SpotHolds(popup->CurrencyConversionsContent()->CurrencyConversionsTutorialMask()));
  ASSERT_TRUE(renderer->Screenshot(shots / "currency-conversion-tutorial-offers.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::CurrencyConversion));
  // The tutorial's end leaves the building's popup open with its offers, and no text or mask on
  // top of it.
  EXPECT_EQ(TopPopup<BuildingPopup>(), popup) << "the popup stays for the player";
}

TEST_F(IslandFeatureTutorialsSceneTest, VariationsShowTwoLooksOfOneHouseSkippingASecondOfTheSameLook) {
  using S = BuildingVariationsTutorialState;
  OpenGame(TutorialSequenceType::BuildingVariations);
  const BuildingProperties* kind = Kind(BuildingType::Residential);
  ASSERT_NE(kind, nullptr);
  // Each placed building may start the search: the looks are theirs from the start.
  Building* first = Place(*kind, 0);
  // Placed between the first house and the one of another look, so that a search which took the
  // next house of the same kind would wrongly pair the two equal ones.
  Building* sameLook = Place(*kind, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(sameLook, nullptr);
  ASSERT_EQ(sameLook->AccessoryIndex(), 0);
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  auto* tutorial = RunningAs<BuildingVariationsTutorial>();
  // Two houses of one look are not a pair. If a tutorial runs at this point all the same, its two
  // houses must at least differ in look.
  if (tutorial != nullptr) {
    // The town came with a pair of its own.
    EXPECT_NE(tutorial->BuildingA()->AccessoryIndex(), tutorial->BuildingB()->AccessoryIndex());
  }
  Building* otherLook = Place(*kind, 1);
  ASSERT_NE(otherLook, nullptr);
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  // Asked for again, because the pointer from before may be null: with no pair in town, the third
  // house is what allows the start.
  tutorial = RunningAs<BuildingVariationsTutorial>();
  ASSERT_NE(tutorial, nullptr);
  ResidentialBuilding* a = tutorial->BuildingA();
  ResidentialBuilding* b = tutorial->BuildingB();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Same house, different look: the base key has to match and the accessory index has to differ.
  EXPECT_EQ(a->BuildingProperties().BaseKey(), b->BuildingProperties().BaseKey());
  EXPECT_NE(a->AccessoryIndex(), b->AccessoryIndex());
  // When the pair was found among the town's own houses, a is not first and there is nothing to
  // say about otherLook.
  if (a == first) {
    EXPECT_EQ(b, otherLook) << "the second of the same look is passed over";
  }
  EXPECT_EQ(tutorial->CurrentState(), S::FoundNewFeature);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "variations-tutorial-found.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::LooksIdentical);
  Run(1);  // the camera moves onto it
  // The second house of the pair is shown first, and the first one follows at NowCompare.
  EXPECT_TRUE(SpotHolds(ScreenMiddle(*b)));
  EXPECT_FALSE(Overlay().pointer->IsShown()) << "a look, not a tap";
  ASSERT_TRUE(renderer->Screenshot(shots / "variations-tutorial-b.png"));
  // Three texts are read over this house; the third press moves the camera to the other one.
  Continue();
  Continue();
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::NowCompare);
  Run(1);
  EXPECT_TRUE(SpotHolds(ScreenMiddle(*a)));
  ASSERT_TRUE(renderer->Screenshot(shots / "variations-tutorial-a.png"));
  for (int i = 0; i < 3; ++i) Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::DiscoverThemAll);
  ASSERT_TRUE(renderer->Screenshot(shots / "variations-tutorial-end.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::BuildingVariations));
  EXPECT_FALSE(Overlay().mask->IsShown());
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<BuildingVariationsTutorial>(), nullptr) << "never twice";
}

TEST_F(IslandFeatureTutorialsSceneTest, DecorationsLeadToTheShopsDecorationsTabAndExplainItThere) {
  using S = DecorationsTutorialState;
  OpenGame(TutorialSequenceType::Decorations);
  ASSERT_NE(hud, nullptr);
  const BuildingProperties* house = Kind(BuildingType::Residential);
  ASSERT_NE(house, nullptr);
  // The requirement is met with houses alone, so the statistics hold no decoration from this test.
  BuildUntil(GetGame().Properties().TutorialManagerProperties().DecorationsTutorialProperties().BuildingsBuiltRequirement(),
             *house);
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  auto* tutorial = RunningAs<DecorationsTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::IntroText);
  ASSERT_TRUE(renderer->Screenshot(shots / "decorations-tutorial-intro.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::OpenShop);
  HUDButton* shopButton = hud->Objects().shopButton;
  ASSERT_NE(shopButton, nullptr);
  EXPECT_TRUE(SpotHolds(shopButton));
  ASSERT_TRUE(Overlay().dialog->Shown().has_value());
  EXPECT_EQ(Overlay().dialog->Shown()->AdvisorPosition(), AdvisorPositionType::Right);
  ExpectQuitButtonCoversNothing(hud);
  ASSERT_TRUE(renderer->Screenshot(shots / "decorations-tutorial-shop-button.png"));
  Tap(shopButton);
  Run(1);
  auto* shop = TopPopup<ShopPopup>();
  ASSERT_NE(shop, nullptr);
  // A shop that opens on the decorations at once makes SelectTab unnecessary, and the tutorial
  // passes over it. The tab's spot is checked when that step really shows; the checks after this
  // block hold either way.
  if (shop->LastOpenedTab() != ShopMenuTabs::Decorations) {
    EXPECT_EQ(tutorial->CurrentState(), S::SelectTab);
    engine::RectTransform* tab = shop->GetTutorialTabTarget(ShopMenuTabs::Decorations);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(SpotHolds(tab));
    ExpectQuitButtonCoversNothing(shop);
  ASSERT_TRUE(renderer->Screenshot(shots / "decorations-tutorial-tab.png"));
    Tap(tab);
    Run(1);
  }
  EXPECT_EQ(shop->LastOpenedTab(), ShopMenuTabs::Decorations);
  EXPECT_EQ(tutorial->CurrentState(), S::YouCanBuildThemText);
  EXPECT_TRUE(Overlay().mask->IsShown());
  ExpectQuitButtonCoversNothing(shop);
  ASSERT_TRUE(renderer->Screenshot(shots / "decorations-tutorial-build.png"));
  // Closed before the end: back to the shop button.
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  // Whichever text was showing, closing the shop leads back to the button that opens it, and the
  // texts begin again from the first.
  EXPECT_EQ(tutorial->CurrentState(), S::OpenShop);
  Tap(shopButton);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), S::YouCanBuildThemText) << "the shop opens where it was left";
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::TheyAreCheapText);
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::OutroText);
  ExpectQuitButtonCoversNothing(shop);
  ASSERT_TRUE(renderer->Screenshot(shots / "decorations-tutorial-outro.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::Decorations));
}

TEST_F(IslandFeatureTutorialsSceneTest, APlayerWhoHasBuiltADecorationNeverGetsTheDecorationsTutorial) {
  OpenGame(TutorialSequenceType::Decorations);
  const BuildingProperties* house = Kind(BuildingType::Residential);
  const BuildingProperties* decoration = Kind(BuildingType::Decoration);
  ASSERT_NE(house, nullptr);
  ASSERT_NE(decoration, nullptr);
  // The decoration is counted first and the houses fill up to the requirement afterwards, so the
  // total never reaches it without a decoration among the buildings. The previous test starts with
  // the same total made of houses, so the decoration alone explains why nothing starts here.
  GetGame().GameStats().BuildingAdded(*decoration, {});
  BuildUntil(GetGame().Properties().TutorialManagerProperties().DecorationsTutorialProperties().BuildingsBuiltRequirement(),
             *house);
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  EXPECT_EQ(RunningAs<DecorationsTutorial>(), nullptr);
}

TEST_F(IslandFeatureTutorialsSceneTest, ThePortalOnOpenLandLeadsIntoItsIslandDialogAndExplainsItsParts) {
  using S = PortalBuildingTutorialState;
  OpenGame(TutorialSequenceType::PortalBuilding);
  PortalBuilding* portal = MainPortal();
  ASSERT_NE(portal, nullptr);
  // If the portal stood on unlocked land from the start, the attempt below would prove nothing.
  ASSERT_FALSE(portal->IsOnUnlockedExpansion()) << "a new town's portal stands on land for sale";
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<PortalBuildingTutorial>(), nullptr);
  // The last block bought starts it.
  testing::BuyLandToward(CurrentIsland().ExpansionManager(), portal->Area());
  ASSERT_TRUE(portal->IsOnUnlockedExpansion());
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  // Started by the purchase itself; TryStartTutorial has not been called since. The popups were
  // closed first because the step shows the portal on the island, which a popup would cover.
  auto* tutorial = RunningAs<PortalBuildingTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->PortalBuilding(), portal);
  EXPECT_EQ(tutorial->CurrentState(), S::OpenPopup);
  Run(1);  // the camera moves onto it
  EXPECT_TRUE(SpotHolds(ScreenMiddle(*portal)));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  EXPECT_EQ(Overlay().dialog->ShownButton(), nullptr) << "the portal is the way on";
  ASSERT_TRUE(renderer->Screenshot(shots / "portal-tutorial-portal.png"));

  TapAt(ScreenMiddle(*portal));
  Run(1);
  auto* popup = TopPopup<IslandPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::UnlocksAnotherIsland);
  EXPECT_TRUE(SpotHolds(popup->IslandIconMask()));
  EXPECT_FALSE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "portal-tutorial-island.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::DifferentSurfacesText);
  EXPECT_TRUE(SpotHolds(popup->SurfaceTypesTutorialMask()));
  ASSERT_TRUE(renderer->Screenshot(shots / "portal-tutorial-surfaces.png"));
  // Closed before the end: back to the portal.
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), S::OpenPopup);
  TapAt(ScreenMiddle(*portal));
  Run(1);
  // The dialog comes back as the same object after being closed, so the pointer from the first
  // opening still serves for the masks checked below.
  ASSERT_EQ(TopPopup<IslandPopup>(), popup);
  EXPECT_EQ(tutorial->CurrentState(), S::UnlocksAnotherIsland);
  // The texts begin again at the first one after the dialog was closed, so two presses are needed
  // to reach the requirements.
  Continue();
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::RequirementsText);
  ASSERT_NE(popup->RequirementsTutorialMask(), nullptr);
  EXPECT_TRUE(SpotHolds(popup->RequirementsTutorialMask()));
  ASSERT_TRUE(renderer->Screenshot(shots / "portal-tutorial-requirements.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::ShowYouLaterText);
  ASSERT_TRUE(renderer->Screenshot(shots / "portal-tutorial-later.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::PortalBuilding));
  EXPECT_FALSE(Overlay().mask->IsShown());
  GetGame().PopupManager().CloseAllPopups(true);
  Run(0.5);
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<PortalBuildingTutorial>(), nullptr) << "never twice";
}

TEST_F(IslandFeatureTutorialsSceneTest, AnIslandDialogAskedForOnLockedLandStartsThePortalTutorialThereAndItCanBeQuit) {
  OpenGame(TutorialSequenceType::PortalBuilding);
  PortalBuilding* portal = MainPortal();
  ASSERT_NE(portal, nullptr);
  ASSERT_FALSE(portal->IsOnUnlockedExpansion());
  // Asks for the dialog directly, since the portal on locked land is not what a tutorial would
  // point at. The tutorial then begins over the open dialog with a text of its own,
  // PopupAlreadyOpen, in place of the step that leads to the portal, and joins the usual course
  // after it.
  GetGame().PopupManager().RequestSinglePopup(std::make_shared<IslandPopupRequest>(*portal));
  Run(1);
  auto* tutorial = RunningAs<PortalBuildingTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), PortalBuildingTutorialState::PopupAlreadyOpen);
  ASSERT_NE(TopPopup<IslandPopup>(), nullptr);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), PortalBuildingTutorialState::UnlocksAnotherIsland);

  GetGame().TutorialManager().QuitTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<PortalBuildingTutorial>(), nullptr);
  // Quitting has to clear the mask and the dialog even though the island's own dialog was open
  // when the tutorial began.
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_FALSE(Overlay().dialog->IsShown());
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::PortalBuilding));
}

TEST_F(IslandFeatureTutorialsSceneTest, TheSecondIslandOpenLeadsThroughTheWorldMapOntoIt) {
  using S = NewIslandTutorialState;
  OpenGame(TutorialSequenceType::NewIsland);
  ASSERT_NE(hud, nullptr);
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<NewIslandTutorial>(), nullptr) << "the second island is still locked";
  // Unlocks the island directly, without the portal or its requirements. The tutorial starts from
  // the unlocking; no further attempt is made by hand.
  GetGame().IslandsManager().Islands().GetIsland(IslandId::IslandB)->InstantUnlock();
  Run(1);
  auto* tutorial = RunningAs<NewIslandTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::UnlockedIslandText);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "new-island-tutorial-unlocked.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::ShowYouText);
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::OpenWorldMap);
  HUDWorldMapButton* mapButton = hud->Objects().worldMapButton;
  ASSERT_NE(mapButton, nullptr);
  EXPECT_TRUE(SpotHolds(mapButton));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "new-island-tutorial-map-button.png"));

  Tap(mapButton);
  // The state moves on when the map is open, which takes a while; the step's dialog follows later
  // still, so the two are waited for one after the other.
  RunUntilState(*tutorial, S::OpenIsland, 5);
  EXPECT_EQ(tutorial->CurrentState(), S::OpenIsland);
  // The map first reveals the new island, then the step shows.
  RunUntilDialog(15);
  auto* map = FindInScene<WorldMapView>(GameScenes::Game);
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->IsVisible());
  WorldMapIslandView* marker = map->TryGetWorldMapIslandView(IslandId::IslandB);
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  Run(1);  // the map's camera moves onto it
  EXPECT_TRUE(SpotHolds(MarkerMiddle(*marker)));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "new-island-tutorial-marker.png"));

  // The tap travels to the island. The tutorial survives the change of island and goes on with its
  // text there.
  TapAt(MarkerMiddle(*marker));
  RunUntilState(*tutorial, S::BeatifulText, 10);
  EXPECT_EQ(tutorial->CurrentState(), S::BeatifulText);
  // Its first visit's introduction plays first.
  Run(2);
  // The two seconds before let the marker's dialog go, as this wait would otherwise be satisfied
  // by it at once.
  RunUntilDialog(30);
  ASSERT_NE(GetGame().IslandsManager().CurrentIsland(), nullptr);
  ASSERT_EQ(GetGame().IslandsManager().CurrentIsland()->IslandId(), IslandId::IslandB);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "new-island-tutorial-beautiful.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), S::RememberWorldMapText);
  EXPECT_TRUE(Overlay().pointer->IsShown());
  // The hand points to the world map button without a mask, so the step is passed by the dialog's
  // button and no tap on the map is asked for.
  EXPECT_FALSE(Overlay().mask->IsShown()) << "a reminder, not a tap";
  ASSERT_TRUE(renderer->Screenshot(shots / "new-island-tutorial-remember.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::NewIsland));
  EXPECT_FALSE(Overlay().pointer->IsShown());
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<NewIslandTutorial>(), nullptr) << "never twice";
}

TEST_F(IslandFeatureTutorialsSceneTest, AnOpenableKeysChestLeadsThroughTheShopsChestsTabToItsCardAndWaitsItsPause) {
  using S = TreasureChestTutorialState;
  OpenGame(TutorialSequenceType::SilverTreasureChestSequence);
  ASSERT_NE(hud, nullptr);
  auto* chest = dynamic_cast<KeysTreasureChest*>(GetGame().TreasureChestManager().GetTreasureChest(TreasureChestType::Silver));
  ASSERT_NE(chest, nullptr);
  // The level comes first and the keys second, so the first check shows that the level alone is
  // not enough.
  ReachLevel(chest->LevelRequirement().UnlockLevel());
  Run(0.5);
  EXPECT_EQ(RunningAs<SilverTreasureChestTutorial>(), nullptr) << "too few keys";
  // The keys that make it openable start it.
  GetGame().Balance().EarnCurrencies(chest->KeysProperties().Cost(), CurrenciesEarnedReason::Unknown);
  Run(1);
  auto* tutorial = RunningAs<SilverTreasureChestTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), S::Intro);
  HUDButton* shopButton = hud->Objects().shopButton;
  ASSERT_NE(shopButton, nullptr);
  EXPECT_TRUE(SpotHolds(shopButton));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-tutorial-shop-button.png"));

  // What the shop button asks for: right after the level-ups the display's buttons do not take taps yet.
  RequestShopPopup(GetGame().PopupManager());
  Run(1);
  auto* shop = TopPopup<ShopPopup>();
  ASSERT_NE(shop, nullptr);
  // Needed for the next step: if the shop opened on the chests, there would be no tab to point at
  // and OpenChestTab would be skipped, as it is at the second opening below.
  ASSERT_NE(shop->LastOpenedTab(), ShopMenuTabs::Chests) << "a new shop opens on its first tab";
  EXPECT_EQ(tutorial->CurrentState(), S::OpenChestTab);
  engine::RectTransform* tab = shop->GetTutorialTabTarget(ShopMenuTabs::Chests);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(SpotHolds(tab));
  ExpectQuitButtonCoversNothing(shop);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-tutorial-tab.png"));
  Tap(tab);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), S::OpenChest);
  auto* content = shop->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests);
  ASSERT_NE(content, nullptr);
  TreasureChestBaseShopItemView* card = content->GetChestItem(TreasureChestType::Silver);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(SpotHolds(card));
  ExpectQuitButtonCoversNothing(shop);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-tutorial-chest.png"));

  // Closed: back to the shop button; the shop opens again on the chests.
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), S::Intro);
  RequestShopPopup(GetGame().PopupManager());
  Run(1);
  // The shop reopens on the tab where it was left, so the tutorial goes from Intro straight to the
  // chest's card.
  EXPECT_EQ(tutorial->CurrentState(), S::OpenChest);
  Continue();
  EXPECT_EQ(RunningAs<SilverTreasureChestTutorial>(), nullptr);
  ASSERT_TRUE(tutorial->LastShown().has_value());
  // A keys chest's tutorial is not marked as completed at its end; it notes the time it was shown,
  // and the pause counts from there. The object stays with the tutorial manager after it stops, so
  // it can still be asked.
  EXPECT_FALSE(tutorial->IsCompleted()) << "it comes back after its pause";
  EXPECT_FALSE(tutorial->HasRepeatCooldownExpired());
  GetGame().PopupManager().CloseAllPopups(true);
  Run(0.5);
  // The player still has the keys and the level, so the pause is what keeps the tutorial away.
  GetGame().TutorialManager().TryStartTutorial();
  Run(0.5);
  EXPECT_EQ(RunningAs<SilverTreasureChestTutorial>(), nullptr) << "not again within its pause";
  const StorageDictionary saved = GetGame().TutorialManager().Serialize();
  const auto stored = saved.TryGetStorageDict("Tutorials")->TryGetStorageDict("14");
  ASSERT_TRUE(stored.has_value());
  // The time read back from the saved data has to equal the live one, or the pause would be lost
  // or shifted when the game is loaded again.
  EXPECT_EQ(stored->GetDateTime(TreasureChestTutorial::LastShownKey, std::optional<engine::DateTime>()), tutorial->LastShown());
}

TEST_F(IslandFeatureTutorialsSceneTest, AChestThatStopsBeingOpenableStopsItsTutorialWithoutAPause) {
  OpenGame(TutorialSequenceType::SilverTreasureChestSequence);
  auto* chest = dynamic_cast<KeysTreasureChest*>(GetGame().TreasureChestManager().GetTreasureChest(TreasureChestType::Silver));
  ASSERT_NE(chest, nullptr);
  ReachLevel(chest->LevelRequirement().UnlockLevel());
  GetGame().Balance().EarnCurrencies(chest->KeysProperties().Cost(), CurrenciesEarnedReason::Unknown);
  Run(1);
  auto* tutorial = RunningAs<SilverTreasureChestTutorial>();
  ASSERT_NE(tutorial, nullptr);
  // Takes back exactly the keys that were earned, which puts the player below the cost again while
  // the tutorial is on its first step.
  GetGame().Balance().SpendCurrencies(chest->KeysProperties().Cost(), CurrenciesSpentReason::Unknown);
  Run(0.5);
  EXPECT_EQ(RunningAs<SilverTreasureChestTutorial>(), nullptr);
  EXPECT_FALSE(Overlay().mask->IsShown());
  // A tutorial stopped by the game leaves no time behind; the time is noted when the player has
  // seen it through. That is what allows the immediate restart below.
  EXPECT_FALSE(tutorial->LastShown().has_value());
  // Openable again: at once, no pause.
  GetGame().Balance().EarnCurrencies(chest->KeysProperties().Cost(), CurrenciesEarnedReason::Unknown);
  Run(1);
  // The same object runs again, started by the keys alone, so a tutorial has to be able to begin
  // anew after having been stopped midway.
  EXPECT_EQ(RunningAs<SilverTreasureChestTutorial>(), tutorial);
}

}  // namespace
}  // namespace isle
