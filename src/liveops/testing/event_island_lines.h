// Balance lines and a content package of a whole, playable event island, for the tests of its live
// event and its gameplay event. The main catalogue they name holds "mainHouse".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/liveops/testing/fake_content_assets.h"

namespace isle::testing {

// Each line has the form "entry.property = value", and the part before the first dot ties the
// lines of one entry together. Entries also refer to each other by name: startBuildings and
// lockedHut.building both say hut, so renaming hut means changing those values along with its own
// lines. The vector is built anew on each call, so a test may add or change lines without touching
// another test's.
inline std::vector<std::string> EventIslandLines() {
  // The island starts with 500 of the same currency that expansionCost names, more than its two
  // listed costs together (100 + 200 = 300). Keep the currency name identical in both places.
  return {
      "eventIslandEvent.unlockLevel = 4",
      "eventIslandEvent.baseHappiness = 20",
      "eventIslandEvent.startCurrencies = EventIsland_Crane,2,EventIsland_Currency1,500",
      "eventIslandEvent.startBuildings = hut,2",
      "eventIslandEvent.helpPanelRewardBuilding = mainHouse",
      "eventIslandEvent.allowedExpansionSaleDiscountType = Cash",
      "eventIslandEvent.notificationHoursBeforeEvent = 12",
      "eventIslandEvent.notification1HoursBeforeEventEnd = 24",
      "eventIslandEvent.notification2HoursBeforeEventEnd = 2",
      "hut.type = eventResidential",
      "hut.blocksX = 2",
      "hut.blocksY = 2",
      "hut.surface = Grass",
      "hut.rarity = Common",
      "hut.constructionDurationSeconds = 30",
      "hut.demolishDurationSeconds = 10",
      "hut.stringReference = event_hut",
      "hut.hasStoep = true",
      "hut.people = [3]",
      "lockedHut.type = preBuiltBuilding",
      "lockedHut.building = hut",
      "lockedHut.anchor = StartBlock",
      "endChest.type = expansionChest",
      "endChest.blocksX = 1",
      "endChest.blocksY = 1",
      "endChest.surface = Grass",
      "endChest.expansionChestType = EndReward",
      "endChest.currencyRewards = [Gold,5~5]",
      "endChest.buildingRewards = mainHouse,1",
      "expansionCost.costsCurrencyType = EventIsland_Currency1",
      "expansionCost.costs = [100,200]",
      "expansionCost.minimumPrice = 10",
      "expansionCost.applyPriceRounding = false",
      "cutTimeInHalf.constructingEnabled = true",
      "cutTimeInHalf.constructingPopupEnabled = true",
      "cutTimeInHalf.upgradingEnabled = true",
      "cutTimeInHalf.upgradingPopupEnabled = false",
      "craneManager.extraCraneCost = Gold,20",
      "featureFlags.buildingDemolishEnabled = false",
      "speedupGoldCost.buildingConstruction = [1,1|5,2]",
      "speedupGoldCost.buildingDemolish = [1,1]",
      "speedupGoldCost.buildingUpgrade = [5,2]",
      "speedupGoldCost.buildingCurrencyConversion = [5,1]",
      "eventIslandVideoAds.unlockSeconds = 0",
      "eventIslandVideoAds.timeoutSeconds = 30",
      "eventIslandVideoAds.timespanDurationHours = 24",
      "eventIslandVideoAds.maxVideosPerTimespan = 3",
  };
}

// Every entry the package needs; with optionals, the two optional notifications too.
inline std::shared_ptr<FakeContentAsset> EventIslandPackage(bool optionals = true) {
  // These keys get filler wording from the constructor, the key followed by " text", so "Title"
  // reads "Title text". Texts with placeholders are set further down.
  std::vector<std::string> texts = {"Title", "Panel02", "CraneSingular", "CranePlural", "Currency1Singular",
                                    "Currency1Plural"};
  // Only the keys count: a listed key is found, any other yields a missing-image error, and no
  // picture is loaded. Panel01 and Panel02 are text keys as well, which is no clash because texts
  // and images are kept apart.
  const std::vector<std::string> images = {"Panel01",           "Panel02",          "TutorialCharacter",
                                           "HUD",               "Crane_Default",    "Crane_Special",
                                           "Crane_SpriteSheet", "Currency1_Default", "Currency1_Special",
                                           "Currency1_SpriteSheet"};
  auto asset = std::make_shared<FakeContentAsset>(texts, images);
  // Panel01 and Panel03 are not in the list above, so SetText adds them here; on a key that exists
  // it would replace the text.
  asset->SetText("Panel01", Localization::Literal("Earn {0}"));
  asset->SetText("Panel03", Localization::Literal("Win a {0} building"));
  asset->SetText("StartingNotification", Localization::Literal("{0} starts in {1}"));
  asset->SetText("StartedNotification", Localization::Literal("{0} has begun"));
  asset->SetText("EndingNotification1", Localization::Literal("{0} ends soon"));
  asset->SetText("EndingNotification2", Localization::Literal("{0} ends in {1}"));
  // Without the optionals, looking up either key returns an empty text with a missing-text error,
  // which lets a test run against a package that lacks them.
  if (optionals) {
    asset->SetText("OptionalProfitReadyNotification", Localization::Literal("{0} profit is ready"));
    asset->SetText("OptionalCranesReadyNotification", Localization::Literal("{0} cranes are free"));
  }
  return asset;
}

}  // namespace isle::testing
