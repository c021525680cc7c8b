/*
 * Decides where a rewarded building goes and tells the caller whether it is finished with it. The
 * concrete type of the properties is tested first, then their game context, and then the state of
 * the matching event. True means the reward can be dropped from the caller's list, even after a
 * logged error; false asks the caller to keep it and try again.
 */
#include "src/economy/currencies/reward/building_distributor.h"

#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/eventislands/i_event_island_event_manager.h"
#include "src/foundations/utilities/extensions.h"

namespace isle {

namespace {

// Serves the log messages only. The switch has no default, so a compiler can warn about a new
// context that lacks a name; a value outside the enum gives "Unknown".
std::string_view ContextName(GameContext context) {
  switch (context) {
    case GameContext::Default:
      return "Default";
    case GameContext::Visiting:
      return "Visiting";
    case GameContext::ChallengesEvent:
      return "ChallengesEvent";
    case GameContext::AdventCalendarEvent:
      return "AdventCalendarEvent";
    case GameContext::EventIslandEvent:
      return "EventIslandEvent";
    case GameContext::LeaderboardEventIslandEvent:
      return "LeaderboardEventIslandEvent";
  }
  return "Unknown";
}

bool IsEventIslandContext(GameContext context) {
  return context == GameContext::EventIslandEvent || context == GameContext::LeaderboardEventIslandEvent;
}

}  // namespace

BuildingDistributor::BuildingDistributor(IBuildingWarehouseManager<BuildingProperties>& buildingWarehouseManager,
                                         std::vector<IEventIslandEventManager*> eventIslandEventManagers)
    : _buildingWarehouseManager(buildingWarehouseManager), _eventIslandEventManagers(std::move(eventIslandEventManagers)) {}

bool BuildingDistributor::DistributeBuildingReward(const BuildingReward& buildingReward, BuildingObtainSource source,
                                                   const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  const IBuildingProperties& properties = buildingReward.BuildingProperties();
  // The type alone sends a building to the warehouse; its context is not looked at on this path.
  if (const auto* building = dynamic_cast<const BuildingProperties*>(&properties)) {
    _buildingWarehouseManager.SaveBuilding(*building, buildingReward.BuildingImageData().AccessoryIndex(), 0, true,
                                           source, flyingCurrenciesData);
    return true;
  }
  if (!IsEventIslandContext(properties.Context())) {
    engine::Log::Error("Unknown IBuildingProperties type: " + Extensions::FriendlyName(typeid(properties)));
    // Returning true here stops the caller from retrying a reward whose type and context will not
    // change.
    return true;
  }
  // The first manager with the building's context settles the matter: every path below the check
  // returns, so a second manager of the same context is not asked.
  for (IEventIslandEventManager* manager : _eventIslandEventManagers) {
    if (manager == nullptr || manager->Context() != properties.Context()) continue;
    IEventIslandEvent* event = manager->CurrentEvent();
    // A missing event reads as None, so the event pointer is used below only when it is not null.
    // An event still loading its assets already accepts buildings.
    const GameplayEventState state = event == nullptr ? GameplayEventState::None : event->CurrentState();
    if (state == GameplayEventState::Enabled || state == GameplayEventState::LoadingAssets) {
      event->EarnBuilding(properties, source, buildingReward.BuildingImageData(), flyingCurrenciesData);
      return true;
    }
    // The building belongs to an island that comes back with its next event; dropping it would lose it.
    engine::Log::WarningFormat("Kept {0} reward for {1} {2} until its event runs: {3}", "EventIslandBuildingProperties",
                               "GameContext", ContextName(properties.Context()), properties.BaseKey());
    return false;
  }
  // Reached only when no manager has this context. The list is fixed at construction, so waiting
  // would not help and the reward counts as done.
  engine::Log::ErrorFormat("Failed to distribute {0} reward for {1} {2}: {3}", "EventIslandBuildingProperties",
                           "GameContext", ContextName(properties.Context()), properties.BaseKey());
  return true;
}

}  // namespace isle
