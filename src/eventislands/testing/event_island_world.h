// An event island's services wired as an event wires them, over the building world's clock, wallet,
// popups and cranes: a small event catalogue (a shop, a house, a park, a landmark and an upgradable
// house), the event's own switches, speed-up prices, warehouse and feature manager, the building
// record, the tile factory and the island's dependencies. Load() builds the island from a branch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/buildings/testing/building_world.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/wallet/i_event_currencies_source.h"
#include "src/eventislands/buildings/event_island_building_feature_manager.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/buildings/event_island_building_dependencies.h"
#include "src/eventislands/island/event_island_grid_tile_factory.h"
#include "src/eventislands/properties/event_island_building_properties_list.h"
#include "src/eventislands/properties/event_island_settings_properties.h"
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"
#include "src/grid/testing/setup_builder.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle::testing {

// The event's currencies, registered with the wallet while the event runs.
class RunningEventCurrencies final : public IEventCurrenciesSource {
 public:
  // Reads the field directly. Setting available raises nothing, so a test that flips it must also
  // raise event if listeners are to hear of the change.
  bool IsAvailable() const override { return available; }
  const std::vector<CurrencyType>& CurrencyTypes() const override { return types; }
  engine::Event<IEventCurrenciesSource&>& CurrencyAvailabilityEvent() override { return event; }

  // The same two currencies that EventIslandTestProps() names; keep both lists in step.
  std::vector<CurrencyType> types{CurrencyType::EventIsland_Crane, CurrencyType::EventIsland_Currency1};
  bool available = true;
  engine::Event<IEventCurrenciesSource&> event;
};

inline const EventIslandEventProps& EventIslandTestProps() {
  // An inline function's static is shared by the whole program, so every test file gets the same
  // object, and it outlives the worlds built from it.
  static const EventIslandEventProps props{{CurrencyType::EventIsland_Crane, CurrencyType::EventIsland_Currency1},
                                           CurrencyType::EventIsland_Crane,
                                           CurrencyType::EventIsland_Currency1,
                                           BuildingObtainSource::EventIslandEvent,
                                           GameContext::EventIslandEvent};
  return props;
}

// An event building with every required key of its kind; a line "key = value" replaces the key's
// line and "key = -" leaves the key out.
inline std::string EventBuildingLines(const std::string& name, const std::string& type,
                                      const std::vector<std::string>& lines = {}) {
  // The lines common to all building types. The type then adds its own required keys below, and an
  // unlisted type gets just these.
  std::vector<std::string> all = {"type = " + type,          "blocksX = 2",
                                  "blocksY = 2",             "surface = Grass",
                                  "rarity = Common",         "constructionDurationSeconds = 60",
                                  "demolishDurationSeconds = 30", "stringReference = event_" + name,
                                  "hasStoep = false",        "checkForRoad = false"};
  if (type == "eventCommercial") {
    all.insert(all.end(), {"profitCurrencyType = EventIsland_Currency1", "profitPerLevel = [10]",
                           "profitDurationSeconds = 60", "jobs = [4]"});
  } else if (type == "eventCommunity") {
    all.emplace_back("happiness = [5]");
  } else if (type == "eventResidential") {
    all.emplace_back("people = [4]");
  } else if (type == "eventLandmark") {
    all.insert(all.end(), {"boostPercentage = [50]", "boostTiles = [2]"});
  }
  // The caller's lines are applied in order, so the later of two lines with the same key wins.
  // "happiness = [6,8,10]" removes the default "happiness = [5]" and is added at the end, while
  // "rarity = -" removes the default and adds nothing.
  for (const std::string& line : lines) {
    // The key is the text before " = ", spaces included, and a line must contain exactly that
    // separator to be matched with a default.
    const std::string key = line.substr(0, line.find(" = "));
    // Compares whole keys and not beginnings, so replacing "blocksX" leaves "blocksY" alone. A key
    // without a default erases nothing and is simply added.
    std::erase_if(all, [&key](const std::string& existing) { return existing.substr(0, existing.find(" = ")) == key; });
    if (line.substr(line.find(" = ") + 3) != "-") all.push_back(line);
  }
  std::string text;
  // The building's name becomes the prefix, as in "stall.blocksX = 2". The closing line break lets
  // the texts of several buildings be joined directly.
  for (const std::string& line : all) text += name + "." + line + "\n";
  return text;
}

// Upgradable buildings list one value more than they have upgrades: the well has three happiness
// values for two upgrade costs, and the manor four people values for three. Keep the cost, gold
// and duration lists equally long when adding an upgrade. The text ends with a line break, so a
// world's extra lines start on a line of their own.
inline std::string EventIslandTestCatalogue() {
  return EventBuildingLines("stall", "eventCommercial", {"constructionReward = XP,10"}) +
         EventBuildingLines("hut", "eventResidential", {"constructionReward = EventIsland_Currency1,10"}) +
         EventBuildingLines("well", "eventCommunity", {"happiness = [6,8,10]", "upgradeCosts = [10,20]",
                                                       "upgradeInstantGold = [1,2]", "upgradeDurationSeconds = [5,6]"}) +
         EventBuildingLines("tower", "eventLandmark", {"checkForRoad = true"}) +
         EventBuildingLines("manor", "eventResidential",
                            {"upgradeCosts = [10,20,30]", "upgradeInstantGold = [1,2,3]",
                             "upgradeDurationSeconds = [100,200,300]", "people = [1,2,3,4]", "constructionCranes = 0",
                             "demolishCranes = 2"}) +
         "cutTimeInHalf.constructingEnabled = true\ncutTimeInHalf.constructingPopupEnabled = false\n"
         "cutTimeInHalf.upgradingEnabled = true\ncutTimeInHalf.upgradingPopupEnabled = false\n"
         "featureFlags.buildingDemolishEnabled = true\n"
         "speedupGoldCost.buildingConstruction = [1,1|5,2]\nspeedupGoldCost.buildingDemolish = [1,1]\n"
         "speedupGoldCost.buildingUpgrade = [5,2]\nspeedupGoldCost.buildingCurrencyConversion = [5,1]\n";
}

// Extends the building world, whose clock, wallet, popups and cranes are therefore built before
// the members below and destroyed after them. The event's objects refer to one another and to
// those services, so a test keeps one world in place for as long as it uses anything made from it.
struct EventIslandWorld : BuildingWorld {
  // Parses the catalogue together with the test's extra lines, then builds each settings object
  // from that one root. The casts select the constructor that takes the root, since these classes
  // can also be built from a section. Members left out of this list use the initializers at their
  // declarations, still in declaration order.
  explicit EventIslandWorld(const std::string& extraLines = {})
      : eventRoot(PropertiesFileParser::ParsePropertyFileFormat(EventIslandTestCatalogue() + extraLines, nullptr)),
        eventList(*eventRoot, catalogue.list, EventIslandTestProps()),
        cutTimeInHalf(static_cast<const IPropertyDictionaryRoot&>(*eventRoot)),
        eventFlags(static_cast<const IPropertyDictionaryRoot&>(*eventRoot)),
        buckets(static_cast<const IPropertyDictionaryRoot&>(*eventRoot), multipliers),
        eventWarehouse(StorageDictionary(), eventList, eventAccessories, GameContext::EventIslandEvent) {
    // Done in the body, when the source and the other members are complete, so the wallet knows
    // the event's currencies before a test receives the world.
    balance.RegisterEventCurrenciesSource(eventCurrencies);
  }

  // Collects addresses of members of this world and its base. It runs from the initializer of
  // eventDependencies, while the world is still being built, so the event's services named here
  // are declared above that member.
  EventIslandBuildingDependencies::Services EventServices() {
    return {.RoutineRunner = &runner,
            .Timing = &clock.timing(),
            .Balance = &balance,
            .PopupManager = &popups,
            .AccessoryIndexRegistrar = &eventAccessories,
            .CraneManager = &cranes,
            .EventIslandVideoAdsManager = &ads,
            .GoldCostBucketsProperties = &buckets,
            .CutTimeInHalfProperties = &cutTimeInHalf,
            .BuildingPropertiesList = &eventList,
            .BuildingWarehouseManager = &eventWarehouse,
            .BuildingFeatureManager = &eventFeatures,
            .XPLevel = &xpLevel,
            .LiveOpsEventQueryManager = &liveOps};
  }

  // The default setup is a uniform 20 by 20 grid, which leaves room for a 2 by 2 building at the
  // default index (4, 4). The island works on this world's dependencies, so let it go before the
  // world.
  std::unique_ptr<EventIsland> Load(StorageDictionary storage, IslandSetup setup = UniformSetup(20, 20, 'G', IslandId::EventIsland01)) {
    return std::make_unique<EventIsland>(std::move(storage), std::move(setup), eventIslandDependencies,
                                         GameContext::EventIslandEvent);
  }
  // The name must be in the catalogue or the extra lines, because the lookup's result is
  // dereferenced straight away.
  const EventIslandBuildingProperties& Event(const std::string& name) const {
    return *eventList.GetBuildingProperties(name);
  }
  // A building read from a branch, not yet on any island.
  std::unique_ptr<EventIslandBuilding> Make(const std::string& name, StorageDictionary storage = {},
                                            GridIndex index = {4, 4},
                                            BuildingObtainSource source = BuildingObtainSource::ShopCash) {
    return eventFactory.DeserializeBuilding(std::move(storage), &Event(name), index, source);
  }
  // A building placed from a branch; null when the grid refused it.
  template <class T = EventIslandBuilding>
  T* Place(EventIsland& island, const std::string& name, StorageDictionary storage = {}, GridIndex index = {4, 4}) {
    std::unique_ptr<EventIslandBuilding> building = Make(name, std::move(storage), index);
    // Taken before the move below, which leaves building empty. The island owns the building
    // afterwards, so the returned pointer must not be deleted. The result is also null when the
    // building is not a T, even though it was placed.
    T* placed = dynamic_cast<T*>(building.get());
    return island.AddGridTile(std::move(building)) ? placed : nullptr;
  }
  // A saved branch for a building in the Normal state, to pass as the storage of Make() or
  // Place(). Built(2) stores level 2; without an argument the level is 0.
  static StorageDictionary Built(std::int32_t level = 0) {
    StorageDictionary tile;
    tile.Set("State", static_cast<std::int32_t>(BuildingState::Normal));
    tile.Set("level", level);
    return tile;
  }
  // Reads the wallet afresh, so the difference between two calls shows what an action in between
  // cost or earned.
  std::int64_t EventCash() const { return balance.GetValue(CurrencyType::EventIsland_Currency1); }

  // Declaration order is construction order from here down, whatever the constructor's list says.
  // The root comes before the list and settings read from it, the multipliers before the buckets,
  // and the accessories before the warehouse.
  RunningEventCurrencies eventCurrencies;
  std::unique_ptr<PropertyDictionary> eventRoot;
  MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  EventIslandBuildingPropertiesList eventList;
  EventIslandCutTimeInHalfProperties cutTimeInHalf;
  EventIslandFeatureFlagsProperties eventFlags;
  EventIslandGoldCostBucketsProperties buckets;
  AccessoryIndexRegistrar eventAccessories{"EventIsland"};
  EventIslandBuildingWarehouseManager eventWarehouse;
  // Needs the flags and the halving settings above to exist already, so it cannot move above them.
  EventIslandBuildingFeatureManager eventFeatures{xpLevel, eventFlags, cutTimeInHalf};
  // The last three members form a chain: the dependencies gather the services, the factory builds
  // tiles with them, and the island's dependencies refer to the factory. Add a new service above
  // this line.
  EventIslandBuildingDependencies eventDependencies{EventServices()};
  EventIslandGridTileFactory eventFactory{eventDependencies, GameContext::EventIslandEvent};
  EventIslandDependencies eventIslandDependencies{.GridTileFactory = eventFactory, .BuildingPropertiesList = eventList};
};

}  // namespace isle::testing
