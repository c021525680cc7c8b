// Balance text for tests that need a catalogue: a building section with every required key of its
// kind, and the fixed sections every catalogue reads.
#pragma once

#include <string>
#include <vector>

namespace isle::testing {

// lines are "key = value" of the section; one with a required key replaces it.
inline std::string BuildingSection(const std::string& name, const std::string& type,
                                   const std::vector<std::string>& lines = {}) {
  // The keys stay without the section name until the end, so that they can be compared with those
  // in lines. The per-level lists added below have one entry each, enough for level 0 alone; a
  // test with upgrades passes longer ones.
  std::vector<std::string> all = {"type = " + type,
                                  "blocksX = 2",
                                  "blocksY = 2",
                                  "surface = Grass",
                                  "rarity = Common",
                                  "constructionDurationSeconds = 60",
                                  "constructionCranes = 1",
                                  "demolishDurationSeconds = 30",
                                  "demolishCranes = 0",
                                  "stringReference = building_" + name,
                                  "upgradeCranes = 1",
                                  "tags = [test]",
                                  "hasStoep = true"};
  // A type not named here gets the common keys only.
  if (type == "commercial") {
    all.insert(all.end(), {"conversionMultiplier = 1", "profitXP = 2", "profitCurrencyType = Cash",
                           "profitPerLevel = [10]", "profitDurationSeconds = 60", "jobs = [4]"});
  } else if (type == "community" || type == "decoration") {
    all.emplace_back("happiness = [5]");
  } else if (type == "landmark") {
    all.insert(all.end(), {"boostPercentage = [10]", "boostTiles = [3]"});
  } else if (type == "residential") {
    all.emplace_back("people = [4]");
  }
  for (const std::string& line : lines) {
    // The key is the text before the first " = ", spaces included. "rarity = Rare" gives "rarity"
    // and replaces the default, while "rarity=Rare" counts as a key of its own and is appended
    // beside it.
    const std::string key = line.substr(0, line.find(" = "));
    bool replaced = false;
    for (std::string& existing : all) {
      if (existing.substr(0, existing.find(" = ")) == key) {
        // Replaced in place, so the key is still written once and keeps its position. When lines
        // repeats a key, the last one wins.
        existing = line;
        replaced = true;
      }
    }
    if (!replaced) all.push_back(line);
  }
  std::string text;
  // Each line gets the section name in front: for the name "hut", "blocksX = 2" becomes
  // "hut.blocksX = 2".
  for (const std::string& line : all) text += name + "." + line + "\n";
  return text;
}

// Ends with a line break, as BuildingSection does, so the texts can be joined in either order. The
// chest's buildingRewards are empty, so it names no building that a test would have to supply.
inline std::string FixedTileSections() {
  return "buildingXpSources.CheatMenu = false\n"
         "currenciesTraderBuilding.blocksX = 2\ncurrenciesTraderBuilding.blocksY = 2\n"
         "currenciesTraderBuilding.surface = Grass\n"
         "buySign.blocksX = 1\nbuySign.blocksY = 1\nbuySign.surface = All\n"
         "road.blocksX = 1\nroad.blocksY = 1\nroad.surface = AnyTypeOfLand\n"
         "expansionChest.blocksX = 1\nexpansionChest.blocksY = 1\nexpansionChest.surface = Grass\n"
         "expansionChest.currencyRewards = [Cash,10~10]\nexpansionChest.buildingRewards = empty\n";
}

}  // namespace isle::testing
