/*
 * Plays balloons and walker views in a small simulated town whose clock the tests move forward by
 * hand. The base fixture lays a straight row of paths, puts walkers on it and offers helpers that
 * build a spawner from chosen balance data; the second fixture adds the views on top. Tests reach
 * the spawner through time, taps and saved state, then check the wallet, the group counts and the
 * walkers. The level has to be set before a spawner is made, because SetLevel replaces the object
 * that the spawner's dependencies point to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/testing/log_capture.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/citylife/walker_balloons/walker_balloon_view.h"
#include "src/citylife/walker_balloons/walker_balloons_spawner.h"
#include "src/citylife/walkers/walker_image.h"
#include "src/citylife/walkers/walker_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/foundations/testing/scripted_random_provider.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {
namespace {

class Tutorials final : public ITutorialIntermediary {
 public:
  bool InitialTutorialFinished() const override { return finished; }
  // Changing this raises no event, so a test that flips it has to call UpdateSpawnRoutine itself.
  bool finished = true;
};

// Gives every tile the same path, so that neighbouring tiles join into one straight road.
class OnePathProvider final : public IPathProvider {
 public:
  std::vector<RoadAgentPathPtr> GeneratePaths(const GridIndex& index) const override {
    return {std::make_shared<const RoadAgentPath>(index, WalkerType::Pedestrian, _asset)};
  }

 private:
  // Runs from u 0 to u 1 at half the tile's depth. On tile 2 that ends at u 3, exactly where the
  // path of tile 3 begins.
  RoadAgentPathAsset _asset{Direction::NW, Direction::SE, {{0, 0.5f}, {1, 0.5f}}};
};

// Builds an enabled kind. The defaults show it for 30 seconds with no cooldowns, so a test names a
// value only where it matters.
std::shared_ptr<const WalkerBalloonProperties> Balloon(WalkerBalloonType type, WalkerBalloonType group,
                                                       double showDuration = 30, std::int32_t afterClick = 0,
                                                       std::int32_t afterShow = 0) {
  return std::make_shared<const WalkerBalloonProperties>(true, type, group, showDuration, afterClick, afterShow);
}

// Saved state with a given playing time, which lets a test stand at minute 129 without playing up
// to it.
StorageDictionary Minutes(std::int64_t minutes) {
  StorageDictionary storage;
  storage.Set("TotalMinutesPlayed", minutes);
  return storage;
}

class WalkerBalloonsTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  WalkerBalloonsTest() {
    // Tiles 0 to 5, so the road ends at u = 6.
    for (std::int32_t u = 0; u < 6; ++u) {
      paths.RegisterPathProvider({u, 0}, provider);
      paths.UpdatePathsAtIndex({u, 0});
    }
    // After the paths, since the walkers are placed on them.
    walkers.SpawnRoadAgents(false);
  }

  // Replaces the level object, so dependencies and spawners made earlier would point to a
  // destroyed one.
  void SetLevel(std::int32_t level) {
    StorageDictionary storage;
    storage.Set(XPLevel::LevelKey, level);
    // Recorded as the same level, so that the new object starts with no level reward outstanding.
    storage.Set(XPLevel::LastRewardedLevelStorageKey, level);
    xpLevel = std::make_unique<XPLevel>(storage, levels, balance, gameState, stats);
  }
  // Built afresh on each call to pick up the current level object. Random is not set, so the
  // spawner falls back to its default provider and the tests check ranges rather than exact draws.
  WalkerBalloonDependencies Dependencies() {
    WalkerBalloonDependencies dependencies;
    dependencies.Balance = &balance;
    dependencies.XPLevel = xpLevel.get();
    dependencies.GameState = &gameState;
    dependencies.GameStats = &stats;
    dependencies.PopupManager = &popups;
    dependencies.RoutineRunner = &balloonRunner;
    dependencies.Timing = timing.get();
    return dependencies;
  }
  // Passes no tutorial event, so spawning begins at construction, at the unlock or through an
  // explicit update.
  std::unique_ptr<WalkerBalloonsSpawner> MakeSpawner(const WalkerBalloonSpawnerProperties& properties) {
    return std::make_unique<WalkerBalloonsSpawner>(StorageDictionary(), properties, walkers, tutorials, nullptr,
                                                   Dependencies());
  }
  Walker* Carrier() { return walkers.FindWalker([](const Walker& walker) { return walker.WalkerBalloon() != nullptr; }); }

  RoutineRunner balloonRunner{"BalloonRunner"};
  Balance balance{StorageDictionary(), 1000000000, popups, stats};
  XPLevelsProperties levels{*loaded.root, multipliers};
  // Declared after the levels and the balance because it is built from them; members are
  // initialized in the order of declaration.
  std::unique_ptr<XPLevel> xpLevel = std::make_unique<XPLevel>(StorageDictionary(), levels, balance, gameState, stats);
  Tutorials tutorials;
  OnePathProvider provider;
  WalkerPropertiesList kinds{std::vector<WalkerProperties>{
      WalkerProperties("citizen", WalkerType::Pedestrian, WalkerAvailability::Island, SurfaceType::Grass)}};
  IsometricGrid grid{testing::UniformSetup(8, 8)};
  engine::Event<> roadsChanged;
  // Walkers start on the same tiles in every run, whatever other tests drew from the shared generator.
  SystemRandomProvider walkerRandom{38};
  // Declared last because it takes the grid, the road event, the kinds and the random source
  // above. It is also destroyed first, while they still exist.
  WalkerSpawnerManager walkers{grid, roadsChanged, *timing, paths, agents, kinds, &walkerRandom};
};

TEST_F(WalkerBalloonsTest, TenSecondsAfterTheStartABalloonRidesAWalkerAndATapPaysCash) {
  SetLevel(15);
  // Unlocks at level 1, allows 3 balloons, waits 40 seconds after a success and sets no limit on
  // the group.
  const WalkerBalloonSpawnerProperties properties(1, 3, 40, 40, {Balloon(WalkerBalloonType::Cash, WalkerBalloonType::Cash)},
                                                  {WalkerBalloonGroupProperties(WalkerBalloonType::Cash, 0)});
  std::unique_ptr<WalkerBalloonsSpawner> spawner = MakeSpawner(properties);
  ASSERT_EQ(walkers.FindWalkers([](const Walker&) { return true; }).size(), 2u);
  // 9.9 and then 0.2 seconds step across the first wait of 10 seconds, showing that the balloon
  // comes neither early nor late.
  clock.Play(9.9);
  EXPECT_EQ(Carrier(), nullptr);
  clock.Play(0.2);
  Walker* carrier = Carrier();
  ASSERT_NE(carrier, nullptr);
  EXPECT_TRUE(carrier->IsClickable());
  EXPECT_EQ(spawner->ActiveBalloonCount(), 1u);

  const std::int64_t before = balance.GetCurrency(CurrencyType::Cash).Value();
  carrier->OnClicked();
  const std::int64_t paid = balance.GetCurrency(CurrencyType::Cash).Value() - before;
  // Level 15 draws from 20 up to but not including 50, hence 49 as the highest payment.
  EXPECT_GE(paid, 20);
  EXPECT_LE(paid, 49);
  EXPECT_EQ(carrier->WalkerBalloon(), nullptr);
  EXPECT_EQ(spawner->ActiveBalloonCount(), 0u);
  // The walker has let go of its balloon, so another tap must not pay again.
  carrier->OnClicked();
  EXPECT_EQ(balance.GetCurrency(CurrencyType::Cash).Value() - before, paid);
}

TEST_F(WalkerBalloonsTest, CashGrowsWithTheLevelsTens) {
  struct Case {
    std::int32_t level;
    std::int32_t low, high;
  };
  // The bounds are 20 and 50 times the tens of the level, counted as at least one: level 1 and
  // level 15 give 20 to 50, level 25 doubles that to 40 to 100, and level 39 triples it to 60 to
  // 150.
  for (const Case& c : {Case{1, 20, 50}, Case{15, 20, 50}, Case{25, 40, 100}, Case{39, 60, 150}}) {
    testing::ScriptedRandomProvider random;
    // The scripted draw lies outside all the ranges on purpose: it shows that the drawn value is
    // returned unchanged, while the requested bounds are checked on their own.
    random.ints = {7};
    EXPECT_EQ(CashWalkerBalloon::RandomCash(c.level, random), 7);
    EXPECT_EQ(random.intDraws.front(), std::make_pair(c.low, c.high));
  }
}

TEST_F(WalkerBalloonsTest, AKindShownAtMinuteHundredReturnsThirtyMinutesLater) {
  WalkerBalloonGroupData group(WalkerBalloonGroupProperties(WalkerBalloonType::Cash, 0));
  const auto kind = Balloon(WalkerBalloonType::Cash, WalkerBalloonType::Cash, 30, 0, 30);
  StorageDictionary saved;
  {
    // Lives only in this block. What reaches the later checks is the saved dictionary, so the
    // cooldown is proved to survive a save and a load.
    GameState atHundred(Minutes(100), popups, runner, stats, TestIslandServices::clock.Source());
    WalkerBalloonData data(StorageDictionary(), group, atHundred, kind);
    EXPECT_TRUE(data.IsAvailable());
    data.Shown();
    saved = data.Serialize();
  }
  EXPECT_EQ(saved.Get<std::int64_t>(WalkerBalloonData::MinutesPlayedAtLastShownKey, 0), 100);
  // The last minute of the cooldown and the first one after it: 100 + 30 = 130.
  for (const auto& [minutes, available] : {std::pair{129, false}, std::pair{130, true}}) {
    SCOPED_TRACE(minutes);
    GameState later(Minutes(minutes), popups, runner, stats, TestIslandServices::clock.Source());
    WalkerBalloonData data(saved, group, later, kind);
    EXPECT_EQ(data.IsAvailable(), available);
  }
}

TEST_F(WalkerBalloonsTest, ABalloonCountsAgainstItsGroupOnceAndOnlyWhileShown) {
  // A show time of -1 and a group limit of 1, so time frees no place and a single shown balloon
  // fills the group.
  const WalkerBalloonSpawnerProperties properties(
      1, 5, 40, 40, {Balloon(WalkerBalloonType::Cash, WalkerBalloonType::Cash, -1)},
      {WalkerBalloonGroupProperties(WalkerBalloonType::Cash, 1)});
  WalkerBalloonDependencies dependencies = Dependencies();
  WalkerBalloonFactory factory(StorageDictionary(), dependencies, properties.AllWalkerBalloonGroupProperties(),
                               properties.AllWalkerBalloonProperties());
  const auto& kind = properties.AllWalkerBalloonProperties().front();
  std::unique_ptr<WalkerBalloon> first = factory.TryCreateBalloon(kind, WalkerType::Pedestrian);
  // Succeeds although the limit is 1, because the group counts balloons that are shown, not those
  // that merely exist.
  std::unique_ptr<WalkerBalloon> unshown = factory.TryCreateBalloon(kind, WalkerType::Pedestrian);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(unshown, nullptr);
  first->Shown();
  // The second call must leave the count at 1; counted twice, the group would still look occupied
  // after the collect.
  first->Shown();
  EXPECT_EQ(factory.GetGroupData(WalkerBalloonType::Cash)->ShownCount(), 1);
  // The group is full now, so the kind is unavailable and the factory returns null.
  EXPECT_EQ(factory.TryCreateBalloon(kind, WalkerType::Pedestrian), nullptr);
  // Never shown: its end frees nobody's place.
  unshown->Expire();
  EXPECT_EQ(factory.GetGroupData(WalkerBalloonType::Cash)->ShownCount(), 1);
  // A negative show time keeps it until tapped.
  clock.Play(3600);
  EXPECT_FALSE(first->IsExpired());
  first->Collect();
  EXPECT_EQ(factory.GetGroupData(WalkerBalloonType::Cash)->ShownCount(), 0);
  // Collecting gave the place back, and with zero cooldowns the kind is available at once.
  EXPECT_NE(factory.TryCreateBalloon(kind, WalkerType::Pedestrian), nullptr);
}

TEST_F(WalkerBalloonsTest, AShownBalloonExpiresAfterItsShowTimeAndItsWalkerIsFree) {
  const WalkerBalloonSpawnerProperties properties(1, 3, 40, 40, {Balloon(WalkerBalloonType::Cash, WalkerBalloonType::Cash, 5)},
                                                  {WalkerBalloonGroupProperties(WalkerBalloonType::Cash, 0)});
  std::unique_ptr<WalkerBalloonsSpawner> spawner = MakeSpawner(properties);
  clock.Play(10.1);
  Walker* carrier = Carrier();
  ASSERT_NE(carrier, nullptr);
  // There are no views in this fixture, so the test itself reports the balloon as shown; the show
  // time of 5 seconds runs from here.
  carrier->WalkerBalloon()->Shown();
  // 4 seconds are inside the show time, and a further 1.1 make 5.1, just past it.
  clock.Play(4.0);
  EXPECT_NE(carrier->WalkerBalloon(), nullptr);
  clock.Play(1.1);
  EXPECT_EQ(carrier->WalkerBalloon(), nullptr);
  EXPECT_EQ(spawner->ActiveBalloonCount(), 0u);
}

TEST_F(WalkerBalloonsTest, NoBalloonsBeforeTheUnlockLevelOrTheFirstTutorial) {
  const WalkerBalloonSpawnerProperties properties(5, 3, 40, 40, {Balloon(WalkerBalloonType::Cash, WalkerBalloonType::Cash)},
                                                  {WalkerBalloonGroupProperties(WalkerBalloonType::Cash, 0)});
  // The fixture's level starts from empty storage and lies below the unlock level of 5.
  std::unique_ptr<WalkerBalloonsSpawner> spawner = MakeSpawner(properties);
  EXPECT_FALSE(spawner->IsSpawning());
  // Destroyed before SetLevel, since its requirement is tied to the level object that is about to
  // be replaced.
  spawner.reset();
  SetLevel(5);
  tutorials.finished = false;
  spawner = MakeSpawner(properties);
  EXPECT_FALSE(spawner->IsSpawning());
  tutorials.finished = true;
  // Stands in for the tutorial's event, which MakeSpawner leaves out.
  spawner->UpdateSpawnRoutine();
  EXPECT_TRUE(spawner->IsSpawning());
}

TEST_F(WalkerBalloonsTest, AKindWithoutItsGroupIsReportedAndNeverSpawns) {
  // Set up before the spawner, because the error is logged while the factory is being constructed.
  engine::testing::LogCapture log;
  // The XP kind names the Advisor group, but the only group listed is Cash.
  const WalkerBalloonSpawnerProperties properties(1, 3, 40, 40, {Balloon(WalkerBalloonType::XP, WalkerBalloonType::Advisor)},
                                                  {WalkerBalloonGroupProperties(WalkerBalloonType::Cash, 0)});
  std::unique_ptr<WalkerBalloonsSpawner> spawner = MakeSpawner(properties);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find walker balloon group type `Advisor` for balloon `XP`"));
  clock.Play(10.1);
  EXPECT_EQ(Carrier(), nullptr);
  const StorageDictionary saved = spawner->Serialize();
  // Saving still writes the factory's section when no kind has any data.
  EXPECT_TRUE(saved.TryGetStorageDict(WalkerBalloonsSpawner::WalkerBalloonFactoryKey).has_value());
}

TEST_F(WalkerBalloonsTest, TheShippedBalanceDataReadsItsBalloons) {
  const WalkerBalloonSpawnerProperties properties(*loaded.root, &multipliers);
  // Loose bounds, so that ordinary changes to the balance data do not fail the test.
  EXPECT_GT(properties.AllWalkerBalloonProperties().size(), 3u);
  EXPECT_FALSE(properties.AllWalkerBalloonGroupProperties().empty());
  bool xp = false;
  for (const auto& kind : properties.AllWalkerBalloonProperties()) {
    // Checks that the loader builds the subclass for XP and not just the base, without which the
    // amounts and the multipliers would be missing.
    xp |= dynamic_cast<const XPWalkerBalloonProperties*>(kind.get()) != nullptr;
  }
  EXPECT_TRUE(xp);
  const WalkerPropertiesList shipped(*loaded.root, list);
  EXPECT_NE(shipped.GetWalkerProperties([](const WalkerProperties& kind) { return kind.WalkerType() == WalkerType::Boat; }),
            nullptr);
}


// The views: each walker's view moves it at its kind's pace and draws it where it is and facing
// where it goes; the balloon above it pays once when tapped and then goes.
class WalkerViewsTest : public WalkerBalloonsTest {
 protected:
  // The base constructor has already spawned the walkers, so the manager view has to create views
  // for agents that were there before it.
  WalkerViewsTest() {
    looks = std::make_shared<RoadAgentAssetSettingsList>();
    looks->Set("citizen", {0.5f, "walkers/walkerCitizenBlue_se", "walkers/walkerCitizenBlue_ne", ""});
    root = engine::GameObject::Create("Road Agents");
    view = root->AddComponent<RoadAgentManagerView>();
    view->Initialize(agents, *timing, looks);
  }
  ~WalkerViewsTest() override {
    // The object goes with the next frame, so the clock is moved on here, while the agents and the
    // timing that the views use still exist.
    engine::Destroy(root);
    clock.Play(0.01);
  }

  std::shared_ptr<RoadAgentAssetSettingsList> looks;
  engine::GameObject* root = nullptr;
  RoadAgentManagerView* view = nullptr;
};

TEST_F(WalkerViewsTest, EachViewMovesItsWalkerAndFollowsItsPositionAndHeading) {
  ASSERT_EQ(view->RoadAgentViews().size(), 2u);
  for (RoadAgentView* agentView : view->RoadAgentViews()) {
    EXPECT_EQ(agentView->gameObject()->name(), "RoadAgent_citizen");
  }
  // A tile's middle is half a tile above the bottom corner its index is drawn at.
  const engine::Vector3 corner = IsometricGridView::GridIndexToLocalPosition({2, 1});
  const engine::Vector3 middle = RoadAgentView::LocalPosition({2.5f, 1.5f});
  EXPECT_FLOAT_EQ(middle.x, corner.x);
  EXPECT_FLOAT_EQ(middle.y, corner.y + IsometricGridView::ElementSize.y / 2);
  // The row ends at u = 6: a walker that starts on the last tiles walks out of town (and is freed)
  // within the three seconds, so the one followed starts far enough back to stay.
  RoadAgent* agent = nullptr;
  // Takes the walker with the smallest u, the one farthest from the end of the road.
  for (RoadAgentView* agentView : view->RoadAgentViews()) {
    RoadAgent* shown = agentView->Agent();
    ASSERT_NE(shown, nullptr);
    if (agent == nullptr || shown->Position().U < agent->Position().U) agent = shown;
  }
  const GridPoint start = agent->Position();
  // From 3.0 at the most, a walk of up to 1.6 ends at 4.6, well short of the end at 6.
  ASSERT_LE(start.U, 3.0f);
  // 90 frames of a thirtieth of a second make the three seconds.
  for (int frame = 0; frame < 90; ++frame) {
    clock.Play(1.0 / 30);
    // Views of walkers that left are off the list; a replacement's view is on it from its first frame.
    for (RoadAgentView* agentView : view->RoadAgentViews()) {
      RoadAgent* shown = agentView->Agent();
      ASSERT_NE(shown, nullptr);
      const engine::Vector3 at = agentView->transform()->localPosition();
      const engine::Vector3 expected = RoadAgentView::LocalPosition(shown->Position());
      EXPECT_FLOAT_EQ(at.x, expected.x);
      EXPECT_FLOAT_EQ(at.y, expected.y);
      ASSERT_NE(agentView->MainSpriteRenderer(), nullptr);
      // The paths run along u, to the lower right on screen: drawn as they are, not mirrored.
      EXPECT_FALSE(agentView->MainSpriteRenderer()->flipX());
    }
  }
  // Three seconds at half a tile per second, with the start smoothed.
  const float moved = agent->Position().U - start.U;
  // Full pace would give 0.5 * 3 = 1.5 tiles. The lower bound leaves room for the slow start, the
  // upper one for rounding.
  EXPECT_GT(moved, 1.0f);
  EXPECT_LT(moved, 1.6f);
  EXPECT_NE(view->FindRoadAgentView(*agent), nullptr);
}

TEST_F(WalkerViewsTest, HeadingsPickTheirPictureAndMirrorTheLeftHandOnes) {
  const RoadAgentAssetSettings looks{1, "se", "ne", ""};
  struct Case {
    float gridHeading;  // degrees on the grid: 0 is +u
    const char* key;
    bool flipped;
  };
  // The first two cases share a picture unmirrored, 90 mirrors it, and 180 and 270 use the other
  // picture with and without mirroring. The last one checks a negative heading.
  for (const Case& c : {Case{0, "se", false}, Case{40, "se", false}, Case{90, "se", true}, Case{180, "ne", true},
                        Case{270, "ne", false}, Case{-10, "se", false}}) {
    SCOPED_TRACE(c.gridHeading);
    // Turns a grid heading into a screen angle from 0 up to 360. The added 720 keeps the value
    // positive, as fmod keeps the sign of its input: 0 becomes 665 and then 305, and -10 becomes
    // 655 and then 295.
    float angle = std::fmod(c.gridHeading - 55.0f + 720.0f, 360.0f);
    const DirectionalSprite sprite = GetDirectionalSprite(looks, angle);
    EXPECT_EQ(*sprite.Key, c.key);
    EXPECT_EQ(sprite.Flipped, c.flipped);
  }
}

TEST_F(WalkerViewsTest, ATappedBalloonPaysOnceAndGoesAway) {
  SetLevel(15);
  const WalkerBalloonSpawnerProperties properties(1, 3, 40, 40, {Balloon(WalkerBalloonType::Cash, WalkerBalloonType::Cash)},
                                                  {WalkerBalloonGroupProperties(WalkerBalloonType::Cash, 0)});
  std::unique_ptr<WalkerBalloonsSpawner> spawner = MakeSpawner(properties);
  clock.Play(10.1);
  Walker* carrier = Carrier();
  ASSERT_NE(carrier, nullptr);
  RoadAgentView* agentView = view->FindRoadAgentView(*carrier);
  ASSERT_NE(agentView, nullptr);
  auto* walkerView = agentView->gameObject()->GetComponent<WalkerView>();
  ASSERT_NE(walkerView, nullptr);
  WalkerBalloonView* balloonView = walkerView->BalloonView();
  ASSERT_NE(balloonView, nullptr);
  // Nobody called Shown in this test: the balloon's view did so when it was initialized.
  EXPECT_TRUE(carrier->WalkerBalloon()->IsShown());
  EXPECT_EQ(WalkerBalloonView::PictureKey(*carrier->WalkerBalloon()), "currencies/Cash_default");

  const std::int64_t before = balance.GetCurrency(CurrencyType::Cash).Value();
  balloonView->OnIconClicked();
  // The first tap has already expired the balloon and cleared the view's pointer, so this one has
  // nothing to collect.
  balloonView->OnIconClicked();
  const std::int64_t paid = balance.GetCurrency(CurrencyType::Cash).Value() - before;
  EXPECT_GE(paid, 20);
  EXPECT_LE(paid, 49);
  EXPECT_FALSE(balloonView->IsInteractable());
  // The walker's view lets go of the balloon's view at once, but the scene object stays until the
  // frame ends, hence the step of the clock before the last check.
  EXPECT_EQ(walkerView->BalloonView(), nullptr);
  clock.Play(1.0 / 30);
  EXPECT_EQ(balance.GetCurrency(CurrencyType::Cash).Value() - before, paid);
  EXPECT_EQ(root->transform()->Find("RoadAgent_citizen/WalkerBalloon"), nullptr);
}

TEST_F(WalkerViewsTest, AWalkerLeavingTownFadesOutOverTwoSecondsAndTheViewGoes) {
  RoadAgentView* agentView = view->RoadAgentViews().front();
  RoadAgent* agent = agentView->Agent();
  ASSERT_NE(agent, nullptr);
  // The agent goes immediately while its view stays behind to fade, so the view must drop its
  // pointer and leave the manager's list.
  agent->Remove();
  EXPECT_EQ(agentView->Agent(), nullptr);
  EXPECT_TRUE(agentView->IsRemoving());
  EXPECT_EQ(std::count(view->RoadAgentViews().begin(), view->RoadAgentViews().end(), agentView), 0);
  // Its replacement, not yet moved, already faces down its path.
  ASSERT_EQ(view->RoadAgentViews().size(), 2u);
  RoadAgentView* replacement = view->RoadAgentViews().back();
  ASSERT_NE(replacement->Agent(), nullptr);
  // Heading 0 along +u, turned by -55 degrees and brought into one turn: 360 - 55 = 305.
  EXPECT_FLOAT_EQ(replacement->Agent()->Angle(), 305.0f);
  EXPECT_FALSE(replacement->MainSpriteRenderer()->flipX());
  // Kept for comparing addresses only; it is not dereferenced once the object may be gone.
  const engine::GameObject* object = agentView->gameObject();
  clock.Play(1.0);
  // One of the two seconds has passed, so half the opacity remains.
  EXPECT_NEAR(agentView->MainSpriteRenderer()->color().a, 0.5f, 0.02f);
  clock.Play(1.05);
  // The fade ends at 2 seconds and 2.05 have been played; this extra frame lets the destruction
  // take effect.
  clock.Play(0.01);
  bool stillThere = false;
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    stillThere |= root->transform()->GetChild(i)->gameObject() == object;
  }
  EXPECT_FALSE(stillThere);
}

TEST_F(WalkerViewsTest, AWalkerPictureTurnsEitherWayWithinOneTurn) {
  const WalkerProperties& citizen = kinds.All().front();
  // Both signs are tried because the angle wraps at a different end for each.
  for (const float speed : {90.0f, -90.0f}) {
    SCOPED_TRACE(speed);
    auto* image = engine::GameObject::Create("Walker Picture", root->transform())->AddComponent<WalkerImage>();
    image->Setup(nullptr, 10, speed);
    ASSERT_TRUE(image->Initialize(citizen, looks));
    EXPECT_FLOAT_EQ(image->Rotation(), 10);
    // 150 frames at 30 per second are five seconds, more than one full turn at 90 degrees per
    // second, so the wrap is reached.
    for (int frame = 0; frame < 150; ++frame) {
      clock.Play(1.0 / 30);
      EXPECT_GT(image->Rotation(), -360.0f);
      EXPECT_LT(image->Rotation(), 360.0f);
      if (speed > 0) {
        // Turning forwards, the angle wraps from 360 to 0 and does not become negative.
        EXPECT_GE(image->Rotation(), 0.0f);
      } else {
        // Turning backwards, it falls from 10 through 0 into negative angles, and the wrap must
        // not lift it above its start.
        EXPECT_LE(image->Rotation(), 10.0f);
      }
    }
    // Five seconds: 10 + 450 is 100 degrees on; 10 - 450 is 80 degrees back.
    EXPECT_NEAR(image->Rotation(), speed > 0 ? 100.0f : -80.0f, 0.5f);
    image->Deinitialize();
  }
  // The looks hold an entry for "citizen" alone, so this kind has no picture: Initialize returns
  // false and names the missing key in the log.
  const WalkerProperties unknown("stranger", WalkerType::Pedestrian, WalkerAvailability::Island, SurfaceType::Grass);
  auto* image = engine::GameObject::Create("Walker Picture", root->transform())->AddComponent<WalkerImage>();
  engine::testing::LogCapture log;
  EXPECT_FALSE(image->Initialize(unknown, looks));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing RoadAgentAnimationDefinition for key 'stranger'"));
}

}  // namespace
}  // namespace isle
