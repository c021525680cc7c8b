// The tutorials that introduce a feature as it unlocks, in the game scene as a player meets them.
// The wheel of fortune's: the hand and the spot on the display's wheel button, the explanation in the
// popup with the price of one spin given once, the spot on the spin buttons, and the end once the popup
// closes after a spin. The daily quests' and key deals': the hand on their button, then two texts over
// their popup. The achievements': the first achievement to collect opens their popup with the player,
// held still, and the hand on its collect button. Screenshots go to the screenshot folder
// (wheel-tutorial-*.png, daily-quests-tutorial-*.png, key-deals-tutorial-*.png,
// achievements-tutorial-*.png).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/testing/taps.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/core/wallet/balance.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/properties_root/properties.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/views/quest_item_view.h"
#include "src/quests/model/quests_manager.h"
#include "src/quests/views/quest_popups.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/key_deals/views/key_deals_popup.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/tutorials/model/features/feature_introduction_tutorials.h"
#include "src/tutorials/model/features/wheel_of_fortune_tutorial.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/testing/tutorial_overlay.h"
#include "src/tutorials/view/feature_tutorial_views.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_popup_request.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"

namespace isle {
namespace {

using testing::FindInScene;
using State = WheelofFortuneTutorial::TutorialState;

class FeatureTutorialsSceneTest : public ::testing::Test {
 protected:
  // The wheel's tests pass the daily quests' and key deals' levels, whose introductions they have seen.
  explicit FeatureTutorialsSceneTest(std::vector<TutorialSequenceType> seen = {TutorialSequenceType::DailyQuests,
                                                                               TutorialSequenceType::KeyDeals}) {
    engine::Random::InitState(11);
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    GameScenes::Register();
    currencyViews->Initialize();
    // As the run's first scene registers them: the wheel's colours come from here.
    currencySprites->Initialize();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    // The island's feature introductions have tests of their own.
    for (TutorialSequenceType sequence : {TutorialSequenceType::WarehouseSequence, TutorialSequenceType::BigWarehouseSequence,
                                          TutorialSequenceType::ExpansionSequence,
                                          TutorialSequenceType::CurrencyConversionSequence,
                                          TutorialSequenceType::BuildingVariations, TutorialSequenceType::Decorations,
                                          TutorialSequenceType::PortalBuilding, TutorialSequenceType::NewIsland,
                                          TutorialSequenceType::WoodenTreasureChestSequence,
                                          TutorialSequenceType::UpgradeBuilding, TutorialSequenceType::OneWayRoads,
                                          TutorialSequenceType::DragRoads}) {
      seen.push_back(sequence);
    }
    for (TutorialSequenceType sequence : seen) {
      TutorialManager::RecordSequenceCompleted(
          model->GetStorageController().GameRoot().GetStorageDict(Game::TutorialManagerKey), sequence);
    }
    testing::MarkKeysChestTutorialsShown(model->GetStorageController().GameRoot());
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIdle(clock);
    Run(4);
    hud = FindInScene<HUDView>(GameScenes::Game);
    tutorials = FindInScene<TutorialManagerView>(GameScenes::Game);
  }
  ~FeatureTutorialsSceneTest() override {
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  Game& GetGame() { return *model->GetGame(); }
  WheelOfFortune& Wheel() { return GetGame().WheelOfFortune(); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) clock.Play(1.0 / 30);
  }
  // The wheel's level is reached and collected; the level-up popups are closed as they come.
  void ReachWheelLevel() { ReachLevel(Wheel().UnlockableFeatureLevelRequirement().UnlockLevel()); }
  void ReachLevel(std::int32_t level) {
    XPLevel& levels = GetGame().XPLevel();
    GetGame().Balance().EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(level) - levels.CurrentXP()),
                                       CurrenciesEarnedReason::Unknown);
    for (int i = 0; i < 60 && (levels.LastRewardedLevel() < level || GetGame().PopupManager().IsShowingPopup()); ++i) {
      if (levels.LastRewardedLevel() < levels.Level()) levels.EarnLevelUpReward(levels.LastRewardedLevel() + 1, {});
      if (auto top = GetGame().PopupManager().TopPopupRequest()) GetGame().PopupManager().ClosePopup(top, true);
      Run(0.5);
    }
  }
  WheelofFortuneTutorial* Running() {
    return dynamic_cast<WheelofFortuneTutorial*>(GetGame().TutorialManager().ActiveTutorial());
  }
  const TutorialManagerView::SceneObjects& Overlay() const { return tutorials->Objects(); }
  void Tap(const engine::Component* component) {
    engine::testing::ScriptTap(script, engine::testing::Centre(component));
    Run(0.5);
  }
  WheelOfFortunePopup* WheelPopup() {
    auto* popups = FindInScene<PopupManagerView>(GameScenes::Game);
    return popups != nullptr ? dynamic_cast<WheelOfFortunePopup*>(popups->TopPopup()) : nullptr;
  }
  // Collects a pending prize through the doubling offer's plain collect.
  void AnswerDoublingOffer() {
    auto request = std::dynamic_pointer_cast<CollectVideoMultipliedRewardPopupRequest>(GetGame().PopupManager().TopPopupRequest());
    if (request == nullptr) return;
    request->OnCollect()();
    GetGame().PopupManager().ClosePopup(request, true);
    Run(0.2);
  }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  std::unique_ptr<CurrencySpriteAssetCollection> currencySprites = CurrencySpriteAssetCollection::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
  HUDView* hud = nullptr;
  TutorialManagerView* tutorials = nullptr;
  engine::testing::ScreenshotFolder shots;
};

TEST_F(FeatureTutorialsSceneTest, StartsAtTheWheelsLevelGivesOneSpinAndEndsWhenThePopupClosesAfterASpin) {
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(tutorials, nullptr);
  EXPECT_EQ(Running(), nullptr);  // locked: not yet
  ReachWheelLevel();
  WheelofFortuneTutorial* tutorial = Running();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), State::OpenPopup);
  Run(1);
  HUDWheelOfFortuneButton* button = hud->Objects().wheelOfFortuneButton;
  ASSERT_NE(button, nullptr);
  // Open, and its badge tells whether a spin can be played.
  EXPECT_FALSE(button->GetLockParts().lockRoot->activeSelf());
  EXPECT_EQ(button->GetLockParts().attentionBadge->activeSelf(), Wheel().CanPlay());
  EXPECT_TRUE(Overlay().mask->IsShown());
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(Overlay().mask->Spot().has_value());
  const engine::Vector2 centre = engine::testing::Centre(button);
  EXPECT_LE(Overlay().mask->Spot()->min.x, centre.x);
  EXPECT_GE(Overlay().mask->Spot()->max.x, centre.x);
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-tutorial-button.png"));

  // The spot lets the tap through to the button.
  Tap(button);
  Run(1);
  ASSERT_NE(WheelPopup(), nullptr);
  EXPECT_EQ(tutorial->CurrentState(), State::Explanation);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_NE(Overlay().dialog->ShownButton(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-tutorial-explanation.png"));

  const std::int64_t tokens = GetGame().Balance().GetValue(Wheel().NormalCost().Name());
  Tap(Overlay().dialog->ShownButton());
  EXPECT_EQ(GetGame().Balance().GetValue(Wheel().NormalCost().Name()), tokens + Wheel().NormalCost().Value());
  EXPECT_EQ(tutorial->CurrentState(), State::TimeToSpin);
  Run(1);
  EXPECT_TRUE(Overlay().mask->IsShown());
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-tutorial-spin.png"));

  // The spot holds every other tap: the close button is out of reach.
  WheelOfFortunePopup* popup = WheelPopup();
  ASSERT_NE(popup, nullptr);
  Tap(popup->GetParts().closeButton->GetComponent<engine::RectTransform>());
  EXPECT_EQ(WheelPopup(), popup);
  // Closed before spinning (the back key): the tutorial points at the button again, and the gift is not
  // given twice.
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), State::OpenPopup);
  Tap(button);
  Run(1);
  ASSERT_NE(WheelPopup(), nullptr);
  Tap(Overlay().dialog->ShownButton());
  EXPECT_EQ(GetGame().Balance().GetValue(Wheel().NormalCost().Name()), tokens + Wheel().NormalCost().Value());
  EXPECT_TRUE(tutorial->HasProvidedCurrencies());

  Tap(WheelPopup()->GetParts().normalSpinButton);
  EXPECT_EQ(tutorial->CurrentState(), State::ClosePopup);
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_EQ(GetGame().Balance().GetValue(Wheel().NormalCost().Name()), tokens);
  Run(9);
  ASSERT_EQ(WheelPopup()->CurrentState(), WheelOfFortunePopup::State::CollectReward);
  // The prize hides the close button; the back key collects it and closes.
  WheelPopup()->OnBackButtonPressed();
  AnswerDoublingOffer();
  Run(1);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::WheelOfFortune));
  EXPECT_EQ(Wheel().PendingReward(), nullptr);
  const StorageDictionary saved = GetGame().TutorialManager().Serialize();
  EXPECT_TRUE(tutorial->IsCompleted());
}

TEST_F(FeatureTutorialsSceneTest, QuittingEndsItForGoodWithoutAGift) {
  ReachWheelLevel();
  ASSERT_NE(Running(), nullptr);
  Run(1);
  GetGame().TutorialManager().QuitTutorial();
  Run(0.5);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::WheelOfFortune));
  const std::int64_t tokens = GetGame().Balance().GetValue(Wheel().NormalCost().Name());
  GetGame().TutorialManager().TryStartTutorial();
  Wheel().ShowWheelOfFortune();
  Run(1);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(GetGame().Balance().GetValue(Wheel().NormalCost().Name()), tokens);
}

class FeatureIntroductionsSceneTest : public FeatureTutorialsSceneTest {
 protected:
  explicit FeatureIntroductionsSceneTest(std::vector<TutorialSequenceType> seen = {})
      : FeatureTutorialsSceneTest(std::move(seen)) {}

  template <class TTutorial>
  TTutorial* RunningAs() {
    return dynamic_cast<TTutorial*>(GetGame().TutorialManager().ActiveTutorial());
  }
  template <class TPopup>
  TPopup* TopPopup() {
    auto* popups = FindInScene<PopupManagerView>(GameScenes::Game);
    return popups != nullptr ? dynamic_cast<TPopup*>(popups->TopPopup()) : nullptr;
  }
  // The mask's spot holds the component's centre.
  bool SpotHolds(const engine::Component* component) const {
    if (!Overlay().mask->IsShown() || !Overlay().mask->Spot().has_value()) return false;
    const engine::Vector2 centre = engine::testing::Centre(component);
    const auto& spot = *Overlay().mask->Spot();
    return spot.min.x <= centre.x && centre.x <= spot.max.x && spot.min.y <= centre.y && centre.y <= spot.max.y;
  }
  // The daily quests' introduction, its first step on screen.
  DailyQuestsTutorial* ShowTheDailyQuestsIntroduction() {
    ReachLevel(GetGame().QuestsManager().DailyQuestsManager().UnlockableFeatureLevelRequirement().UnlockLevel());
    auto* daily = RunningAs<DailyQuestsTutorial>();
    if (daily != nullptr) Run(1);
    return daily;
  }
};

TEST_F(FeatureIntroductionsSceneTest, DailyQuestsPointAtTheirButtonThenExplainTheirPopup) {
  ASSERT_NE(hud, nullptr);
  ReachLevel(GetGame().QuestsManager().DailyQuestsManager().UnlockableFeatureLevelRequirement().UnlockLevel());
  auto* daily = RunningAs<DailyQuestsTutorial>();
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->CurrentState(), DailyQuestsTutorialState::IntroText);
  Run(1);
  HUDDailyQuestsButton* dailyButton = hud->Objects().dailyQuestsButton;
  ASSERT_NE(dailyButton, nullptr);
  EXPECT_TRUE(SpotHolds(dailyButton));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(Overlay().dialog->IsShown());
  EXPECT_EQ(Overlay().dialog->ShownButton(), nullptr) << "the button is the way on";
  ASSERT_TRUE(renderer->Screenshot(shots / "daily-quests-tutorial-button.png"));

  // Closing the popup before the end points at the button again.
  Tap(dailyButton);
  Run(1);
  ASSERT_NE(TopPopup<DailyQuestsPopup>(), nullptr);
  EXPECT_EQ(daily->CurrentState(), DailyQuestsTutorialState::ChallengesText);
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);
  EXPECT_EQ(daily->CurrentState(), DailyQuestsTutorialState::IntroText);

  Tap(dailyButton);
  Run(1);
  DailyQuestsPopup* dailyPopup = TopPopup<DailyQuestsPopup>();
  ASSERT_NE(dailyPopup, nullptr);
  ASSERT_NE(Overlay().dialog->ShownButton(), nullptr);
  ASSERT_NE(dailyPopup->TutorialMask(), nullptr);
  EXPECT_TRUE(SpotHolds(dailyPopup->TutorialMask())) << "the day's rows are lit";
  ASSERT_TRUE(renderer->Screenshot(shots / "daily-quests-tutorial-challenges.png"));
  Tap(Overlay().dialog->ShownButton());
  Run(0.5);
  EXPECT_EQ(daily->CurrentState(), DailyQuestsTutorialState::RewardsText);
  ASSERT_NE(Overlay().dialog->ShownButton(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "daily-quests-tutorial-rewards.png"));
  Tap(Overlay().dialog->ShownButton());
  Run(0.5);
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::DailyQuests));
  EXPECT_EQ(TopPopup<DailyQuestsPopup>(), dailyPopup) << "the popup stays for the player to close";
  EXPECT_FALSE(Overlay().mask->IsShown());
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);

}

TEST_F(FeatureIntroductionsSceneTest, AStepWaitsForTheLevelUpAndShowsTheIslandsTilesAgain) {
  ASSERT_NE(hud, nullptr);
  auto* daily = ShowTheDailyQuestsIntroduction();
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(Overlay().mask->IsShown());

  // The player's magnifying glass hid the tiles; the step shows them again when it shows.
  IsometricGridView::SetTilesHidden(true);
  DailyQuestsTutorialView* view = nullptr;
  for (BaseTutorialView* each : Overlay().views) {
    if (view == nullptr) view = dynamic_cast<DailyQuestsTutorialView*>(each);
  }
  ASSERT_NE(view, nullptr);
  view->UpdateTutorialVisibility();
  Run(0.5);
  EXPECT_FALSE(IsometricGridView::TilesHidden());

  // While the level bar plays its level-up the step steps aside, and comes back after it.
  LevelBarView* levelBar = hud->Objects().levelView;
  ASSERT_NE(levelBar, nullptr);
  XPLevel& levels = GetGame().XPLevel();
  GetGame().Balance().EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(levels.Level() + 1) - levels.CurrentXP()),
                                     CurrenciesEarnedReason::Unknown);
  bool sawLevelUp = false;
  for (int i = 0; i < 150 && !sawLevelUp; ++i) {
    Run(1.0 / 30);
    if (levelBar->IsLevelingUp() && !GetGame().PopupManager().IsShowingPopup()) {
      sawLevelUp = true;
      EXPECT_FALSE(Overlay().mask->IsShown());
      EXPECT_FALSE(Overlay().dialog->IsShown());
    }
  }
  ASSERT_TRUE(sawLevelUp) << "the bar levels up";
  // The level's popups answered as they come, until the bar has done.
  for (int i = 0; i < 40 && (levelBar->IsLevelingUp() || GetGame().PopupManager().IsShowingPopup()); ++i) {
    ReachLevel(levels.Level());
    Run(0.5);
  }
  Run(1);
  ASSERT_FALSE(levelBar->IsLevelingUp());
  EXPECT_EQ(RunningAs<DailyQuestsTutorial>(), daily);
  EXPECT_TRUE(Overlay().mask->IsShown()) << "back once the level-up is over";
  EXPECT_TRUE(Overlay().dialog->IsShown());
}

TEST_F(FeatureIntroductionsSceneTest, AStepStepsAsideWhileTheCinematicCoverShowsAndComesBackAfter) {
  ASSERT_NE(hud, nullptr);
  auto* daily = ShowTheDailyQuestsIntroduction();
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(Overlay().mask->IsShown());
  ASSERT_TRUE(Overlay().dialog->IsShown());
  CinematicEffect* cover = CinematicEffect::Instance();
  ASSERT_NE(cover, nullptr);

  cover->StartCoroutine(cover->FadeInEffectsRoutine(FadeEffect::Instant, TransitionEffect::None, PlaneType::None, std::nullopt));
  Run(0.5);
  ASSERT_TRUE(cover->IsShowing());
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_FALSE(Overlay().dialog->IsShown());
  EXPECT_EQ(RunningAs<DailyQuestsTutorial>(), daily) << "the tutorial itself goes on";

  cover->StartCoroutine(cover->FadeOutEffectsRoutine(FadeEffect::Instant));
  Run(1);
  ASSERT_FALSE(cover->IsShowing());
  EXPECT_TRUE(Overlay().mask->IsShown()) << "back once the cover is gone";
  EXPECT_TRUE(Overlay().dialog->IsShown());
}

class KeyDealsIntroductionSceneTest : public FeatureIntroductionsSceneTest {
 protected:
  KeyDealsIntroductionSceneTest() : FeatureIntroductionsSceneTest({TutorialSequenceType::DailyQuests}) {}
};

TEST_F(KeyDealsIntroductionSceneTest, PointsAtTheButtonThenExplainsTheDeals) {
  ASSERT_NE(hud, nullptr);
  ReachLevel(GetGame().KeyDealsManager().UnlockableFeatureLevelRequirement().UnlockLevel());
  auto* deals = RunningAs<KeyDealsTutorial>();
  ASSERT_NE(deals, nullptr);
  EXPECT_EQ(deals->CurrentState(), KeyDealsTutorialState::IntroText);
  Run(1);
  HUDKeyDealsButton* dealsButton = hud->Objects().keyDealsButton;
  ASSERT_NE(dealsButton, nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "key-deals-tutorial-button.png"));
  EXPECT_TRUE(SpotHolds(dealsButton));
  Tap(dealsButton);
  Run(1);
  ASSERT_NE(TopPopup<KeyDealsPopup>(), nullptr);
  EXPECT_EQ(deals->CurrentState(), KeyDealsTutorialState::DealsText);
  ASSERT_NE(Overlay().dialog->ShownButton(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "key-deals-tutorial-deals.png"));
  Tap(Overlay().dialog->ShownButton());
  Run(0.5);
  EXPECT_EQ(deals->CurrentState(), KeyDealsTutorialState::ReturnRegurlarlyText);
  ASSERT_NE(Overlay().dialog->ShownButton(), nullptr);
  Tap(Overlay().dialog->ShownButton());
  Run(0.5);
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::KeyDeals));
}

class AchievementsIntroductionSceneTest : public FeatureIntroductionsSceneTest {
 protected:
  AchievementsIntroductionSceneTest()
      : FeatureIntroductionsSceneTest({TutorialSequenceType::DailyQuests, TutorialSequenceType::KeyDeals,
                                       TutorialSequenceType::WheelOfFortuneSequence}) {}

  // Roads wherever they fit, for the roads achievement.
  void PlaceRoads(int count) {
    Island& island = *GetGame().IslandsManager().Islands().GetIsland(IslandId::IslandA);
    const RoadProperties& road = GetGame().Properties().BuildingPropertiesList().RoadProperties();
    int placed = 0;
    for (std::int32_t u = 0; u < island.IsometricGrid().Size().u && placed < count; ++u) {
      for (std::int32_t v = 0; v < island.IsometricGrid().Size().v && placed < count; ++v) {
        if (!island.CanPlaceGridObject(GridArea(GridIndex(u, v), road.Size()), road.SurfaceType(), false, nullptr)) {
          continue;
        }
        if (island.PlaceRoad(road, GridIndex(u, v), nullptr) != nullptr) ++placed;
      }
    }
  }
  void Continue() {
    LumoButton* button = testing::DialogButtonWhenReady(Overlay(), [this] { Run(0.1); });
    ASSERT_NE(button, nullptr);
    Tap(button);
    Run(0.5);
  }
};

TEST_F(AchievementsIntroductionSceneTest, TheFirstAchievementOpensItsPopupWithThePlayerWhoCollectsIt) {
  ASSERT_NE(hud, nullptr);
  using AState = AchievementsTutorialState;
  OngoingQuestsManager& ongoing = GetGame().QuestsManager().OngoingQuestsManager();
  ReachLevel(ongoing.UnlockableFeatureLevelRequirement().UnlockLevel());
  EXPECT_EQ(RunningAs<AchievementsTutorial>(), nullptr) << "nothing to collect yet";
  PlaceRoads(12);
  Run(1);
  ASSERT_TRUE(ongoing.HasUncollectedQuest());
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  auto* tutorial = RunningAs<AchievementsTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), AState::IntroText);
  ASSERT_TRUE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "achievements-tutorial-intro.png"));
  Continue();

  EXPECT_EQ(tutorial->CurrentState(), AState::OpenPopup);
  HUDOngoingQuestsButton* button = hud->Objects().ongoingQuestsButton;
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(SpotHolds(button));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  Tap(button);
  Run(1);
  OngoingQuestsPopup* popup = TopPopup<OngoingQuestsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), AState::OverviewText);
  auto* scroll = popup->gameObject()->GetComponentInChildren<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->vertical()) << "the list holds still while it is explained";
  ASSERT_NE(popup->TutorialMask(), nullptr);
  EXPECT_TRUE(SpotHolds(popup->TutorialMask()));
  ASSERT_TRUE(renderer->Screenshot(shots / "achievements-tutorial-overview.png"));
  Continue();

  EXPECT_EQ(tutorial->CurrentState(), AState::CollectReward);
  QuestItemView* item = popup->FirstCollectableQuestItem();
  ASSERT_NE(item, nullptr);
  // The reward and the button that collects it are lit together.
  EXPECT_TRUE(SpotHolds(item->TutorialMask()));
  EXPECT_TRUE(SpotHolds(item->CollectButton()));
  EXPECT_TRUE(SpotHolds(item->GetParts().rewardIcon));
  ASSERT_TRUE(renderer->Screenshot(shots / "achievements-tutorial-collect.png"));
  const std::int32_t claimed = GetGame().GameStats().QuestRewardsClaimed();
  Tap(item->CollectButton());
  Run(1);
  EXPECT_EQ(GetGame().GameStats().QuestRewardsClaimed(), claimed + 1);
  EXPECT_EQ(tutorial->CurrentState(), AState::PlayMoreText);
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), AState::HaveFunText);
  ASSERT_NE(Overlay().dialog->ShownButton(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "achievements-tutorial-bye.png"));
  Continue();
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::Achievements));
  EXPECT_TRUE(scroll->vertical()) << "the list scrolls again";
}

TEST_F(AchievementsIntroductionSceneTest, APlayerWhoHasCollectedAQuestRewardNeverSeesIt) {
  OngoingQuestsManager& ongoing = GetGame().QuestsManager().OngoingQuestsManager();
  ReachLevel(ongoing.UnlockableFeatureLevelRequirement().UnlockLevel());
  GetGame().GameStats().QuestRewardClaimed("buildRoads");
  PlaceRoads(12);
  Run(1);
  GetGame().TutorialManager().TryStartTutorial();
  Run(1);
  EXPECT_EQ(RunningAs<AchievementsTutorial>(), nullptr);
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::Achievements));
}

}  // namespace
}  // namespace isle
