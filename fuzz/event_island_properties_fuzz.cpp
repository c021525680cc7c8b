// An event island's balance lines come from the live-operations server: the whole event reads them
// into its catalogue and settings, and either refuses them with an exception or gives values every
// reader can use (levels within the tables, start reward and lookups).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/eventislands/properties/event_island_event_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace {

// Parses a small fixed town once, then parses each input as balance lines and builds an event on
// top of that town's building list. The town is shared by all runs and read through a const
// pointer, while the input's property tree and the event live for one run only. Adjacent literals
// here join into one text, so each line needs its own \n; without it two properties would run
// together into one.
constexpr std::string_view kMainTown =
    "buildingXpSources.CheatMenu = false\n"
    "currenciesTraderBuilding.blocksX = 2\ncurrenciesTraderBuilding.blocksY = 2\n"
    "currenciesTraderBuilding.surface = Grass\n"
    "buySign.blocksX = 1\nbuySign.blocksY = 1\nbuySign.surface = All\n"
    "road.blocksX = 1\nroad.blocksY = 1\nroad.surface = AnyTypeOfLand\n"
    "expansionChest.blocksX = 1\nexpansionChest.blocksY = 1\nexpansionChest.surface = Grass\n"
    "expansionChest.currencyRewards = [Cash,10~10]\nexpansionChest.buildingRewards = empty\n"
    "mainHouse.type = residential\nmainHouse.blocksX = 2\nmainHouse.blocksY = 2\nmainHouse.surface = Grass\n"
    "mainHouse.rarity = Common\nmainHouse.constructionDurationSeconds = 60\nmainHouse.constructionCranes = 1\n"
    "mainHouse.demolishDurationSeconds = 30\nmainHouse.demolishCranes = 0\nmainHouse.stringReference = house\n"
    "mainHouse.upgradeCranes = 1\nmainHouse.tags = [test]\nmainHouse.hasStoep = true\nmainHouse.people = [4]\n";

// Keeps the parsed town together with the objects built from it, so that the list and what it was
// built from share one lifetime.
struct MainTown {
  MainTown()
      : root(isle::PropertiesFileParser::ParsePropertyFileFormat(kMainTown, nullptr)),
        multipliers(isle::MultiplierProperties::CreateEmpty()),
        xpSources(*root),
        list(*root, xpSources, multipliers) {}
  // Members are initialised in declaration order, whatever the initialiser list says: xpSources
  // reads *root, and list takes root, xpSources and multipliers, so root must stay first and list
  // last.
  std::unique_ptr<isle::PropertyDictionary> root;
  isle::MultiplierProperties multipliers;
  isle::BuildingXpSourcesProperties xpSources;
  isle::BuildingPropertiesList list;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first call and never deleted, so later inputs skip the parsing. It stands outside
  // the try, so an exception from the fixed text is not taken for a refused input.
  static const MainTown* const main = new MainTown();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    // No override providers are passed, so values come from the input alone. Declared before
    // properties, the tree is destroyed after it.
    const std::unique_ptr<isle::PropertyDictionary> root = isle::PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
    const isle::EventIslandEventProperties properties(*root, main->list,
                                                      isle::EventIslandEventProperties::EventProps());
    (void)properties.StartReward();
    for (const isle::EventIslandBuildingProperties* building : properties.BuildingPropertiesList().GetAllBuildingProperties()) {
      // Every level a building can reach has its entries.
      if (const auto* homes = dynamic_cast<const isle::IResidentialBuildingProperties*>(building)) {
        (void)homes->PeoplePerLevel().at(static_cast<std::size_t>(building->MaximumLevel()));
      }
      // A second test rather than an else, so a building that implements both interfaces has both
      // kinds of table read.
      if (const auto* shop = dynamic_cast<const isle::ICommercialBuildingProperties*>(building)) {
        (void)shop->ProfitPerLevel().at(static_cast<std::size_t>(building->MaximumLevel()));
        (void)shop->EmployeesPerLevel().at(static_cast<std::size_t>(building->MaximumLevel()));
      }
    }
  } catch (const std::exception&) {
    // Refused lines: the event never becomes valid.
  }
  // Refused and accepted inputs both return 0, which lets libFuzzer keep either in its corpus.
  return 0;
}
