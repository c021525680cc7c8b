// Regular islands with expansion blocks in a game whose wallet, popups and cost manager a test
// inspects. The catalogue's chest is 2 × 2 and pays cash only unless a test brings other text.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/buildings/testing/building_sections.h"
#include "src/buildings/testing/building_world.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/grid/expansions/expansion_cost_properties.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/testing/setup_builder.h"

namespace isle::testing {

// Turns a settings text into a working island with expansion blocks, on top of the building
// world's wallet, popups and game state. ExpansionCatalogueText writes the settings,
// ExpansionCatalogue parses them, and ExpansionWorldOf takes the catalogue type as a parameter so
// that a test can swap the rewards. A test builds a setup from block entries, passes it to
// MakeIsland and reaches the blocks through Blocks. The islands work with the addresses of the
// world's own members, so keep the world alive as long as they are.
inline std::string ExpansionCatalogueText(const std::string& chestRewards = "[Cash,10~10]",
                                          const std::string& buildingRewards = "empty") {
  // Neighbouring literals join before any + runs, so the + operators only splice in the two
  // arguments and the building section. Each setting needs its own \n, or the next key would run
  // on into the previous value.
  return "buildingXpSources.CheatMenu = false\n"
         "currenciesTraderBuilding.blocksX = 2\ncurrenciesTraderBuilding.blocksY = 2\n"
         "currenciesTraderBuilding.surface = Grass\n"
         "buySign.blocksX = 1\nbuySign.blocksY = 1\nbuySign.surface = All\n"
         "road.blocksX = 1\nroad.blocksY = 1\nroad.surface = AnyTypeOfLand\n"
         "expansionChest.blocksX = 2\nexpansionChest.blocksY = 2\nexpansionChest.surface = Grass\n"
         "expansionChest.canPreviewContent = false\n"
         "expansionChest.currencyRewards = " + chestRewards + "\n"
         "expansionChest.buildingRewards = " + buildingRewards + "\n"
         "expansionCost.costs = [1000,2500,6000]\nexpansionCost.minimumPrice = 500\n"
         "expansionCost.applyPriceRounding = true\n" +
         BuildingSection("flowers", "decoration", {"happiness = [3]", "blocksX = 1", "blocksY = 1", "checkForRoad = false"});
}

struct ExpansionCatalogue {
  explicit ExpansionCatalogue(const std::string& text = ExpansionCatalogueText())
      : root(PropertiesFileParser::ParsePropertyFileFormat(text, nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        xpSources(*root),
        list(*root, xpSources, multipliers) {}

  // Members are initialised in the order declared here, so root stays first and list last:
  // xpSources and list read *root, and list also takes xpSources and multipliers.
  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
};

// One block entry of a setup.
inline IslandSetupExpansion Block(std::int32_t u, std::int32_t v, bool initiallyUnlocked = false) {
  IslandSetupExpansion expansion;
  expansion.Index = {u, v};
  expansion.InitiallyUnlocked = initiallyUnlocked;
  return expansion;
}

// A chest that also gives a building, which reaches the player through the receive-reward dialog.
struct BuildingRewardCatalogue : ExpansionCatalogue {
  // The rewarded flowers building is the one that the text defines in its last section.
  BuildingRewardCatalogue() : ExpansionCatalogue(ExpansionCatalogueText("[Cash,10~10]", "flowers,1")) {}
};

// The base depends on TCatalogue, so its members are not found by plain name in here; the using
// declarations make them visible.
template <class TCatalogue>
struct ExpansionWorldOf : BuildingWorldOf<TCatalogue> {
  using Base = BuildingWorldOf<TCatalogue>;
  using Base::balance;
  using Base::catalogue;
  using Base::factory;
  using Base::gameState;
  using Base::popups;

  ExpansionCostProperties costProperties{static_cast<const IPropertyDictionaryRoot&>(*catalogue.root),
                                         catalogue.multipliers};
  PersistentProperty<bool> cacheCostWhenViewed{true};
  StorageDictionary costStorage;
  // Built from the three members above, so it has to stay below them. expansionDependencies copies
  // its raw pointer once, so replacing costs later would leave that pointer dangling.
  std::unique_ptr<ExpansionCostManager> costs =
      std::make_unique<ExpansionCostManager>(costStorage, costProperties, cacheCostWhenViewed);
  IslandDependencies expansionDependencies{
      factory, catalogue.list, gameState,
      IslandServices{.Balance = &balance, .PopupManager = &popups, .ExpansionCostManager = costs.get()}};

  std::unique_ptr<Island> MakeIsland(IslandSetup setup, StorageDictionary storage = StorageDictionary()) {
    IslandProperties properties;
    // Read before the next statement moves setup away.
    properties.IslandId = setup.IslandId;
    return std::make_unique<Island>(std::move(storage), std::move(setup), properties, expansionDependencies);
  }

  // A grass island of width × height tiles with the given blocks.
  static IslandSetup Setup(std::int32_t width, std::int32_t height, std::vector<IslandSetupExpansion> blocks) {
    IslandSetup setup = UniformSetup(width, height, 'G', IslandId::IslandA);
    setup.Expansions = std::move(blocks);
    return setup;
  }

  static ExpansionManagerBase& Blocks(Island& island) {
    // The cast is to a reference, so a manager of another type throws std::bad_cast here instead
    // of giving the test a null to check.
    return dynamic_cast<ExpansionManagerBase&>(island.ExpansionManager());
  }
};

using ExpansionWorld = ExpansionWorldOf<ExpansionCatalogue>;

}  // namespace isle::testing
