// Which grid objects an event island's factory makes: each tile kind an event island holds, from a
// new or a saved branch, and nothing for a main-town definition.
#include "src/eventislands/island/event_island_grid_tile_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/buildings/tiles/scenery.h"
#include "src/citylife/roads/road.h"
#include "src/eventislands/island/event_island_commercial_building.h"
#include "src/eventislands/island/event_island_community_building.h"
#include "src/eventislands/island/event_island_landmark_building.h"
#include "src/eventislands/island/event_island_residential_building.h"
#include "src/eventislands/testing/event_island_world.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// The chest case looks this definition up by its key, so "endChest" must stay the same here and
// there.
const std::string kChest =
    "endChest.type = expansionChest\nendChest.blocksX = 1\nendChest.blocksY = 1\nendChest.surface = Grass\n"
    "endChest.expansionChestType = EndReward\nendChest.currencyRewards = [EventIsland_Currency1,5~10]\n"
    "endChest.buildingRewards = empty\n";

// The world base supplies the event list, the catalogue and the factory under test. GoogleTest
// builds a new fixture for each TEST_F, so one test leaves no state in it for the next.
class EventIslandGridTileFactoryTest : public ::testing::Test, protected testing::EventIslandWorld {
 protected:
  EventIslandGridTileFactoryTest() : EventIslandWorld(kChest) {}
  // Returns the first scenery in the list's order. Which one it is does not matter, because the
  // test checks only the kind and the placement of the tile made from it.
  const SceneryProperties& AnyScenery() const {
    for (const GridTileProperties* tile : eventList.AllGridTileProperties()) {
      if (const auto* scenery = dynamic_cast<const SceneryProperties*>(tile)) return *scenery;
    }
    // A reference cannot stand for "none found", so an event list without scenery ends the test
    // with an exception.
    throw std::logic_error("the shipped catalogue has scenery");
  }
};

// Each kind goes through the same call with an empty branch, the same cell and the same source, so
// a failure points at the kind named in the trace.
TEST_F(EventIslandGridTileFactoryTest, MakesEachKindAnEventIslandHoldsAndGivesTheSourceToBuildingsOnly) {
  struct Case {
    std::string name;
    const IGridTileProperties* properties;
    std::function<bool(const IIslandGridObject&)> isKind;
  };
  // The factory returns only the common interface, so each case brings a cast that succeeds for
  // its own class. A new kind needs a row here with both a definition and such a cast.
  const std::vector<Case> cases = {
      {"scenery", &AnyScenery(), [](const auto& o) { return dynamic_cast<const Scenery*>(&o) != nullptr; }},
      {"road", &eventList.RoadProperties(), [](const auto& o) { return dynamic_cast<const Road*>(&o) != nullptr; }},
      {"chest", eventList.GetGridTileProperties("endChest"),
       [](const auto& o) { return dynamic_cast<const ExpansionChest*>(&o) != nullptr; }},
      {"sign", &eventList.ExpansionSignProperties(),
       [](const auto& o) { return dynamic_cast<const ExpansionSign*>(&o) != nullptr; }},
      {"stall", &Event("stall"),
       [](const auto& o) { return dynamic_cast<const EventIslandCommercialBuilding*>(&o) != nullptr; }},
      {"well", &Event("well"),
       [](const auto& o) { return dynamic_cast<const EventIslandCommunityBuilding*>(&o) != nullptr; }},
      {"hut", &Event("hut"),
       [](const auto& o) { return dynamic_cast<const EventIslandResidentialBuilding*>(&o) != nullptr; }},
      {"tower", &Event("tower"),
       [](const auto& o) { return dynamic_cast<const EventIslandLandmarkBuilding*>(&o) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tells a missing definition from a refused one, since the factory answers null for both.
    // ASSERT returns from the test, so the cases after a failing one do not run.
    ASSERT_NE(c.properties, nullptr);
    std::unique_ptr<IIslandGridObject> tile =
        eventFactory.TryDeserializeGridTile(StorageDictionary(), c.properties, {3, 5}, BuildingObtainSource::PreBuilt);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(c.isKind(*tile));
    // The cell has two different coordinates, so swapping them on the way through the factory
    // would give (5, 3) and fail here.
    EXPECT_EQ(tile->Area().Index(), GridIndex(3, 5));
    EXPECT_EQ(tile->GameContext(), GameContext::EventIslandEvent);
    // Only event buildings carry an obtain source and a state. For scenery, road, chest and sign
    // this cast gives null and the block is skipped.
    if (const auto* building = dynamic_cast<const EventIslandBuilding*>(tile.get())) {
      EXPECT_EQ(building->BuildingObtainSource(), BuildingObtainSource::PreBuilt);
      EXPECT_EQ(building->State(), BuildingState::Preview);
    }
  }
}

// Covers the refusals of both logging entry points: a definition of the wrong kind, then no
// definition at all.
TEST_F(EventIslandGridTileFactoryTest, MainTownDefinitionsAndNoDefinitionMakeNothing) {
  const IGridTileProperties* mainHouse = nullptr;
  // The first building of the default context will do. It is cast across to the tile interface
  // because that is what the factory takes.
  for (const IBuildingProperties* building : catalogue.list.GetAllIBuildingProperties()) {
    if (building->Context() == GameContext::Default) {
      mainHouse = dynamic_cast<const IGridTileProperties*>(building);
      break;
    }
  }
  // Without this check a failed search would pass null on, and the first call would test the null
  // path instead of the main-town one.
  ASSERT_NE(mainHouse, nullptr);
  LogCapture log;
  EXPECT_EQ(eventFactory.DeserializeGridTile(StorageDictionary(), mainHouse, {3, 3}, BuildingObtainSource::ShopCash),
            nullptr);
  // Checked before the null call below, whose message starts with the same words and would satisfy
  // this check by itself.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown GridTileProperties: "));
  EXPECT_EQ(eventFactory.DeserializeGridTile(StorageDictionary(), nullptr, {3, 3}, BuildingObtainSource::ShopCash),
            nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown GridTileProperties: null"));
  EXPECT_EQ(eventFactory.DeserializeBuilding(StorageDictionary(), nullptr, {3, 3}, BuildingObtainSource::ShopCash),
            nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown EventIslandBuildingProperties: null"));
}

// Reads a branch, compares the building with it, then serializes and reads again, so a key that is
// read but not written back shows up as a difference.
TEST_F(EventIslandGridTileFactoryTest, SavedBuildingsReadBackTheirStateAndAMalformedBranchIsRefused) {
  struct Case {
    std::string name;
    std::function<void(StorageDictionary&)> fill;
    BuildingState state;
    std::int32_t level;
    BuildingObtainSource source;
  };
  const std::vector<Case> cases = {
      {"new", [](StorageDictionary&) {}, BuildingState::Preview, 0, BuildingObtainSource::Unknown},
      {"built at level two",
       [](StorageDictionary& s) {
         // States are saved as plain integers. The cases pin 1 to Constructing, 3 to Normal and 6
         // to Locked, so renumbering the enum would misread existing saves and fail here.
         s.Set("State", 3);
         s.Set("level", 2);
         // The call below passes Unknown, so PreBuilt can only have come from the branch: a saved
         // source wins over the argument.
         s.Set("BuildingObtainSource", static_cast<std::int32_t>(BuildingObtainSource::PreBuilt));
       },
       BuildingState::Normal, 2, BuildingObtainSource::PreBuilt},
      {"locked", [](StorageDictionary& s) { s.Set("State", 6); }, BuildingState::Locked, 0,
       BuildingObtainSource::Unknown},
      {"constructing without its process",
       [](StorageDictionary& s) { s.Set("State", 1); }, BuildingState::Constructing, 0, BuildingObtainSource::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StorageDictionary saved;
    c.fill(saved);
    std::unique_ptr<EventIslandBuilding> building =
        eventFactory.DeserializeBuilding(saved, &Event("manor"), {6, 6}, BuildingObtainSource::Unknown);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->State(), c.state);
    EXPECT_EQ(building->CurrentLevel(), c.level);
    EXPECT_EQ(building->BuildingObtainSource(), c.source);
    // What was read is written back the same way.
    std::unique_ptr<EventIslandBuilding> again =
        eventFactory.DeserializeBuilding(building->Serialize(), &Event("manor"), {6, 6}, BuildingObtainSource::Unknown);
    EXPECT_EQ(again->State(), c.state);
    EXPECT_EQ(again->CurrentLevel(), c.level);
    // The branches above hold no identifier, so the first building has to write its own into the
    // save for the second to come back with the same one.
    EXPECT_EQ(again->UniqueIdentifier(), building->UniqueIdentifier());
  }
  // A value of the wrong type is refused loudly; the island drops that entry (see its tests).
  StorageDictionary broken;
  // The text is the name of a state, but it is not translated into the number 3: reading it as an
  // integer throws.
  broken.Set("State", std::string("Normal"));
  EXPECT_ANY_THROW(eventFactory.DeserializeBuilding(broken, &Event("manor"), {6, 6}, BuildingObtainSource::Unknown));
}

}  // namespace
}  // namespace isle
