// Every service a regular island uses, wired as the game wires them, on a game clock the test steps.
#pragma once

#include "src/buildings/testing/building_world.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/grid/island/island.h"
#include "src/services/testing/notification_device.h"

namespace isle::testing {

// Extends the building world with experience levels, feature flags, gold costs and notifications,
// then gathers these and inherited services into one record that an island can be built from. The
// base is constructed first and the members follow in the order they are declared, so each
// initializer may use the catalogue and whatever stands above it. Moving xpLevel above xpLevels,
// for example, would hand it a reference to an object not yet constructed.
struct IslandWorld : BuildingWorld {
  XPLevelsProperties xpLevels{*catalogue.loaded.root, catalogue.multipliers};
  XPLevel xpLevel{StorageDictionary(), xpLevels, balance, gameState, stats};
  FeatureFlagProperties featureFlags{*catalogue.loaded.root};
  GoldCostBucketsProperties goldCosts{*catalogue.loaded.root, catalogue.multipliers};
  NotificationDevice notificationDevice;
  TestNotificationsManager notifications;
  // Filled with pointers to the members above and to those of the base, so the world has to stay
  // in place and outlive the islands that use it.
  IslandDependencies services{factory, catalogue.list, gameState,
                              IslandServices{.RoutineRunner = &runner,
                                             .Timing = &clock.timing(),
                                             .Balance = &balance,
                                             .XPLevel = &xpLevel,
                                             .GameStats = &stats,
                                             .PopupManager = &popups,
                                             .LocalNotificationManager = &notifications,
                                             .FeatureFlagProperties = &featureFlags,
                                             .GoldCostBucketsProperties = &goldCosts,
                                             .VideoAds2Manager = &ads}};
};

}  // namespace isle::testing
