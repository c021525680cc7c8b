// A new game's scene in a test, as the start scene and the model-loading request would leave it: the
// model started on the trusted clock and the game scene stepped through until its island shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/core/testing/scene_queries.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/tutorials/model/features/treasure_chest_tutorials.h"
#include "src/tutorials/model/tutorial_manager.h"

namespace isle::testing {

// Every level reached counts as collected, so no level-up popup waits for the town.
inline void CollectReachedLevels(Game& game) {
  for (std::int32_t level = game.XPLevel().LastRewardedLevel() + 1; level <= game.XPLevel().Level(); ++level) {
    game.XPLevel().EarnLevelUpReward(level, {});
  }
}

// Frames of 1/30 s until no scene change is under way and the current island's view stands, at most
// 400; with the overworld, also until the opening transition has lifted its cover.
inline void StepUntilIslandShows(FakeTrustedClock& clock, bool andTheOverworld = false) {
  for (int i = 0; i < 400; ++i) {
    clock.Play(1.0 / 30);
    auto* islands = FindInScene<IslandsManagerView>(GameScenes::Game);
    auto* overworld = FindInScene<OverworldManagerView>(GameScenes::Game);
    if (i > 2 && !Loader::IsLoading() && islands != nullptr && islands->CurrentIslandView() != nullptr &&
        !islands->IsLoading() && (!andTheOverworld || (overworld != nullptr && !overworld->IsLoading()))) {
      return;
    }
  }
}

// The save of a town whose first session's guidance is over, so that its advisor does not hold the
// display and the input of a test about something else. The cached answer is left as a new town's,
// so the managers built before the tutorials behave as on a first start.
inline void MarkFirstSessionGuided(StorageDictionary gameRoot) {
  TutorialManager::RecordSequenceCompleted(gameRoot.GetStorageDict(Game::TutorialManagerKey),
                                           TutorialSequenceType::InitialSequence);
}

// The chests paid with keys bring their tutorial back after a pause; shown last far ahead, it stays away.
inline void MarkChestTutorialShown(StorageDictionary gameRoot, TutorialType type) {
  gameRoot.GetStorageDict(Game::TutorialManagerKey)
      .GetStorageDict(TutorialManager::TutorialsKey)
      .GetStorageDict(std::to_string(static_cast<std::int32_t>(type)))
      .SetDateTime(TreasureChestTutorial::LastShownKey, engine::DateTime(9000, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
}

inline void MarkKeysChestTutorialsShown(StorageDictionary gameRoot) {
  for (TutorialType type : {TutorialType::SilverTreasureChest, TutorialType::GoldTreasureChest,
                            TutorialType::DiamondTreasureChest}) {
    MarkChestTutorialShown(gameRoot, type);
  }
}

// The feature tutorials as seen too, for a test about something else in a town of a level at which
// one would start and hold the display (the daily quests' from level 4, say).
inline void MarkFeatureTutorialsGuided(StorageDictionary gameRoot) {
  for (TutorialSequenceType sequence : {TutorialSequenceType::WheelOfFortuneSequence, TutorialSequenceType::DailyQuests,
                                        TutorialSequenceType::KeyDeals, TutorialSequenceType::AchievementsSequence,
                                        TutorialSequenceType::WarehouseSequence,
                                        TutorialSequenceType::BigWarehouseSequence, TutorialSequenceType::ExpansionSequence,
                                        TutorialSequenceType::CurrencyConversionSequence,
                                        TutorialSequenceType::BuildingVariations, TutorialSequenceType::Decorations,
                                        TutorialSequenceType::PortalBuilding, TutorialSequenceType::NewIsland,
                                        TutorialSequenceType::WoodenTreasureChestSequence, TutorialSequenceType::UpgradeBuilding,
                                        TutorialSequenceType::OneWayRoads, TutorialSequenceType::DragRoads}) {
    TutorialManager::RecordSequenceCompleted(gameRoot.GetStorageDict(Game::TutorialManagerKey), sequence);
  }
  MarkKeysChestTutorialsShown(gameRoot);
}

// A new game on the clock whose scene has loaded until its island shows; prepare sees the game before
// the scene loads (currencies, collected levels). The first visit's introduction is still to play; the
// first session's and the features' tutorials are over (tests of their own play them).
inline std::shared_ptr<Model> LoadNewGameScene(FakeTrustedClock& clock, const std::function<void(Game&)>& prepare = {},
                                               bool andTheOverworld = false) {
  clock.Start();
  auto model = std::make_shared<Model>(clock.clock());
  MarkFirstSessionGuided(model->GetStorageController().GameRoot());
  MarkFeatureTutorialsGuided(model->GetStorageController().GameRoot());
  Game& game = model->StartGame();
  if (prepare) prepare(game);
  Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
  StepUntilIslandShows(clock, andTheOverworld);
  return model;
}

}  // namespace isle::testing
