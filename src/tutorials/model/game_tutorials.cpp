/*
 * Builds the lists of tutorial objects, one for the first session alone and one for the whole
 * game. Both factories hand the same storage accessor, manager and dependencies to every
 * constructor and pass ownership of the new objects to the caller. They start nothing themselves:
 * whether a tutorial may run is decided later by its own start requirements. The full list opens
 * with the same nine tutorials as the short one, so a change to the first session has to be made
 * in both.
 */
#include "src/tutorials/model/game_tutorials.h"

#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/features/building_variations_tutorial.h"
#include "src/tutorials/model/features/currency_conversion_tutorial.h"
#include "src/tutorials/model/features/decorations_tutorial.h"
#include "src/tutorials/model/features/event_island_classic_profit_tutorial.h"
#include "src/tutorials/model/features/expansion_tutorial.h"
#include "src/tutorials/model/features/feature_introduction_tutorials.h"
#include "src/tutorials/model/features/island_unlock_tutorials.h"
#include "src/tutorials/model/features/lei_tutorials.h"
#include "src/tutorials/model/features/treasure_chest_tutorials.h"
#include "src/tutorials/model/features/upgrade_building_tutorial.h"
#include "src/tutorials/model/features/warehouse_tutorials.h"
#include "src/tutorials/model/features/weekly_challenges_event_popup_tutorial.h"
#include "src/tutorials/model/features/wheel_of_fortune_tutorial.h"
#include "src/tutorials/model/initial/initial_tutorials.h"
#include "src/tutorials/model/roads/drag_roads_tutorial.h"
#include "src/tutorials/model/roads/one_way_roads_tutorial.h"

namespace isle {

// Each call creates new objects, so using this list beside that of MakeGameTutorials would give
// two separate instances of each first session tutorial, each with its own state.
std::vector<std::unique_ptr<ITutorial>> MakeFirstSessionTutorials(TutorialManager& manager,
                                                                  const TutorialManager::GetTutorialStorage& storage,
                                                                  const TutorialDependencies& dependencies) {
  std::vector<std::unique_ptr<ITutorial>> tutorials;
  // Each pointer converts to a unique_ptr of ITutorial, through which the object is later
  // destroyed, so the interface needs a virtual destructor.
  tutorials.push_back(std::make_unique<StartTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildResidentialTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<FinishConstructionTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildRoadTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildCommercialTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildCommunityTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<CranesTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<CraneGiftTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<CityStatsBarsTutorial>(storage, manager, dependencies));
  return tutorials;
}

// The dependencies must be filled in before this call, as constructors use them at once.
// TutorialManagerProperties is dereferenced without a test, and its ForTutorial result as well for
// UpgradeBuilding, Warehouse, WeeklyChallengesPopup and WheelOfFortune, so each of these needs an
// entry. Managers such as the wheel or the warehouse may be null: their tutorials then fail their
// start requirements.
std::vector<std::unique_ptr<ITutorial>> MakeGameTutorials(TutorialManager& manager,
                                                          const TutorialManager::GetTutorialStorage& storage,
                                                          const TutorialDependencies& dependencies) {
  // The tutorials whose views guide the player; the rest of the first session's join as their views do.
  std::vector<std::unique_ptr<ITutorial>> tutorials;
  // These nine fill places 0 to 8 in the order of MakeFirstSessionTutorials, so the features that
  // follow begin at place 9.
  tutorials.push_back(std::make_unique<StartTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildResidentialTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<FinishConstructionTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildRoadTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildCommercialTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildCommunityTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<CranesTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<CraneGiftTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<CityStatsBarsTutorial>(storage, manager, dependencies));
  // Features introduced as they unlock, in the order of their priority.
  tutorials.push_back(std::make_unique<PortalBuildingTutorial>(storage, manager, dependencies));
  // A new feature tutorial takes its priority from where it is inserted here, so adding one at the
  // end ranks it below all the others.
  tutorials.push_back(std::make_unique<NewIslandTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<OneWayRoadsTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<DragRoadsTutorial>(storage, manager, dependencies));
  // Each chest kind needs its own object, because a chest tutorial holds a single chest type and
  // its own last shown time. The three that follow may come back after their pause, while the
  // wooden one is recorded as done.
  tutorials.push_back(std::make_unique<WoodenTreasureChestTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<SilverTreasureChestTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<GoldTreasureChestTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<DiamondTreasureChestTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<DailyQuestsTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<AchievementsTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<UpgradeBuildingTutorial>(storage, manager, dependencies));
  // Placed before BigWarehouseTutorial, so pointing at the warehouse button ranks above the longer
  // explanation when both could start.
  tutorials.push_back(std::make_unique<WarehouseTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<CurrencyConversionTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<ExpansionTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BigWarehouseTutorial>(storage, manager, dependencies));
  // The constructor already reads the saved gift flag, so the storage accessor must work at this
  // point and not only once the tutorial begins.
  tutorials.push_back(std::make_unique<WheelofFortuneTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<BuildingVariationsTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<KeyDealsTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<DecorationsTutorial>(storage, manager, dependencies));
  // Takes its event manager from the dependencies when it is built, so setting that field
  // afterwards does not reach this object.
  tutorials.push_back(std::make_unique<WeeklyChallengesEventPopupTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<EventIslandEventClassicProfitTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<LEIIntroTutorial>(storage, manager, dependencies));
  tutorials.push_back(std::make_unique<LEICurrencyConversionTutorial>(storage, manager, dependencies));
  // The vector holds unique_ptr elements and cannot be copied, so the caller receives the only
  // owner of these tutorials.
  return tutorials;
}

}  // namespace isle
