// Balance lines and a content package of a leaderboard event island ranked by its cash, with three
// leagues: first place, second place, and everyone after. The main catalogue they name holds
// "mainHouse".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/liveops/testing/fake_content_assets.h"

namespace isle::testing {

// The argument fills the leaderboardScoreType line and nothing else. The default is spelled
// differently from the currency keys used in the other lines (LeaderboardEventIsland_Cash), so
// passing another score type leaves the start currencies, expansion costs and conversion as they
// are.
inline std::vector<std::string> LeaderboardEventIslandLines(const std::string& scoreType = "Currency_LEI_Cash") {
  // League ranges count places from zero and include both ends: 0~0 is the first place, 1~1 the
  // second, and 2~-1 runs from the third with no upper end. Together they cover every place once,
  // so a new league has to take its places from one of these. The start currencies hold cranes but
  // no LeaderboardEventIsland_Cash, although expansionCost charges in it and the conversion takes
  // 100 of it for 10 LeaderboardEventIsland_Points over 600 seconds.
  return {
      "leaderboardEventIslandEvent.eventIslandId = LEI_EventIsland01",
      "leaderboardEventIslandEvent.unlockLevel = 1",
      "leaderboardEventIslandEvent.baseHappiness = 20",
      "leaderboardEventIslandEvent.startCurrencies = LeaderboardEventIsland_Crane,2",
      "leaderboardEventIslandEvent.startBuildings = hut,1",
      "leaderboardEventIslandEvent.helpPanelRewardBuilding = mainHouse",
      "leaderboardEventIslandEvent.allowedExpansionSaleDiscountType = Cash",
      "leaderboardEventIslandEvent.notificationHoursBeforeEvent = 12",
      "leaderboardEventIslandEvent.notification1HoursBeforeEventEnd = 24",
      "leaderboardEventIslandEvent.notification2HoursBeforeEventEnd = 2",
      "leaderboardEventIslandEvent.leaderboardScoreType = " + scoreType,
      // Listed out of order: the list is sorted by the ranges.
      "leaderboardEventIslandEvent.rest.type = leaderboardEventIslandEventLeague",
      "leaderboardEventIslandEvent.rest.leagueType = Silver",
      "leaderboardEventIslandEvent.rest.range = 2~-1",
      "leaderboardEventIslandEvent.rest.currencyRewards = Gold,5",
      "leaderboardEventIslandEvent.first.type = leaderboardEventIslandEventLeague",
      "leaderboardEventIslandEvent.first.leagueType = Diamond",
      "leaderboardEventIslandEvent.first.range = 0~0",
      "leaderboardEventIslandEvent.first.currencyRewards = Gold,50",
      "leaderboardEventIslandEvent.first.buildingRewards = mainHouse,1",
      "leaderboardEventIslandEvent.second.type = leaderboardEventIslandEventLeague",
      "leaderboardEventIslandEvent.second.leagueType = Gold",
      "leaderboardEventIslandEvent.second.range = 1~1",
      "leaderboardEventIslandEvent.second.currencyRewards = Gold,20,Cash,300",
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
      "expansionCost.costsCurrencyType = LeaderboardEventIsland_Cash",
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
      "currencyConversions.enabled = true",
      "currencyConversions.unlockLevel = 1",
      "currencyConversions.goldSpeedUp = Addition",
      "currencyConversions.maximumAmountOfVideosPerDay = 3",
      "currencyConversions.cashToPoints.type = currencyConversion",
      "currencyConversions.cashToPoints.fromCurrency = LeaderboardEventIsland_Cash,100",
      "currencyConversions.cashToPoints.toCurrency = LeaderboardEventIsland_Points,10",
      "currencyConversions.cashToPoints.timeInSeconds = 600",
      "currencyConversions.cashToPoints.buildingTypes = Commercial",
      "currencyConversions.cashToPoints.buttonStyle = RectangleLarge_Blue",
      "eventIslandVideoAds.unlockSeconds = 0",
      "eventIslandVideoAds.timeoutSeconds = 30",
      "eventIslandVideoAds.timespanDurationHours = 24",
      "eventIslandVideoAds.maxVideosPerTimespan = 3",
  };
}

// Every entry the package needs, the optional notifications left out.
inline std::shared_ptr<FakeContentAsset> LeaderboardEventIslandPackage() {
  // Panel01, Panel03 and Panel04 get filler text here and Panel02 is the one with a placeholder,
  // unlike the package of the plain event island, where Panel01 and Panel03 carry one.
  std::vector<std::string> texts = {"Title",         "Panel01",     "Panel03",       "Panel04",
                                    "CraneSingular", "CranePlural", "CashSingular",  "CashPlural",
                                    "PointsSingular", "PointsPlural"};
  // Not const, because the loop below adds the currency pictures to these five keys.
  std::vector<std::string> images = {"TutorialCharacter", "HUD", "Panel01", "Panel02", "Panel03"};
  // Three currencies times three kinds give nine keys, from "Crane_Default" to
  // "Points_SpriteSheet", fourteen with the five above. A currency added here also needs its
  // Singular and Plural texts.
  for (const char* currency : {"Crane", "Cash", "Points"}) {
    // The std::string around the currency is needed, as two C strings cannot be joined with +.
    for (const char* kind : {"_Default", "_Special", "_SpriteSheet"}) images.push_back(std::string(currency) + kind);
  }
  // The asset keeps its own copy of the keys, so both lists must be complete by now; a key pushed
  // into images later would not reach the package.
  auto asset = std::make_shared<FakeContentAsset>(texts, images);
  // Panel02 is missing from the text list, so without this line its lookup would return an error.
  asset->SetText("Panel02", Localization::Literal("Earn {0}"));
  asset->SetText("StartingNotification", Localization::Literal("{0} starts in {1}"));
  asset->SetText("StartedNotification", Localization::Literal("{0} has begun"));
  asset->SetText("EndingNotification1", Localization::Literal("{0} ends soon"));
  asset->SetText("EndingNotification2", Localization::Literal("{0} ends in {1}"));
  // The asset is returned as non-const, so a test can still call SetText to add an optional
  // notification or reword an entry.
  return asset;
}

}  // namespace isle::testing
