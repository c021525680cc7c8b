// The warehouse road to the island: a building that stood before is placed free and at once, a new
// one opens its dialog first, identical decorations chain from the same list, and a placed building
// leaves the warehouse at the level it had.
#include "src/builder/warehouse_builder/island_building_warehouse_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/building_warehouse/building_warehouse_properties.h"
#include "src/buildings/testing/building_world.h"

namespace isle {
namespace {

using Request = WarehouseBuildingBuilderRequest<BuildingWarehouseManager>;

// Takes the place of the building that OnBuildingBuilt brings back. That method is a template
// which needs only BuildFromWarehouse(isNew, level), so recording the two arguments is enough;
// isNew stays empty until the call comes.
struct PlacedBuilding {
  std::optional<bool> isNew;
  std::int32_t level = 0;
  void BuildFromWarehouse(bool isNewBuilding, std::int32_t buildingLevel) {
    isNew = isNewBuilding;
    level = buildingLevel;
  }
};

// The base class is constructed before the members, so the balance, catalogue, popups and
// accessories it provides are ready when the warehouse takes them. Requests end up in placed
// instead of reaching a building builder.
class BuildingWarehouseBuilderTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  BuildingWarehouseBuilderTest()
      : warehouse(StorageDictionary(), balance, catalogue.list, prices, popups, accessories),
        builder(warehouse, [this](const Request& request) { placed.push_back(request); }, popups) {}

  const BuildingProperties& Kind(BuildingType type) const {
    for (const BuildingProperties* kind : catalogue.list.GetAllBuildingProperties()) {
      if (kind->BuildingType() == type) return *kind;
    }
    // Throwing ends the test with a clear message when the catalogue lacks the type; there is no
    // building a reference could name.
    throw std::logic_error("The catalogue has no such building.");
  }
  // isNew decides the list: true puts the building among NewBuildings, false among
  // StoredBuildings.
  void Store(const BuildingProperties& kind, std::int32_t level, bool isNew) {
    warehouse.SaveBuilding(kind, -1, level, isNew, BuildingObtainSource::ShopCash, std::nullopt);
  }

  // prices has to stay declared before warehouse, and warehouse before builder, since each is used
  // to construct the next.
  BuildingWarehouseProperties prices{{100, 250, 500}};
  BuildingWarehouseManager warehouse;
  IslandBuildingWarehouseBuilder builder;
  std::vector<Request> placed;
};

TEST_F(BuildingWarehouseBuilderTest, AStoredBuildingIsPlacedFreeAndAtOnceAndANewOneOpensItsDialogFirst) {
  const BuildingProperties& house = Kind(BuildingType::Residential);
  Store(house, 4, false);
  Store(house, 1, true);
  // With isNew false the builder skips the dialog and sends the request at once, with price and
  // duration both 0.
  builder.BuildFromWarehouse(warehouse.StoredBuildings().front(), false);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].Price(), Currency::CashCurrency(0));
  EXPECT_EQ(placed[0].DurationSeconds(), 0);
  EXPECT_FALSE(placed[0].IsNewBuilding());
  EXPECT_EQ(placed[0].BuildingSource(), BuildingSource::Warehouse);
  EXPECT_EQ(placed[0].AmountRemaining(), std::nullopt) << "only decorations count down";

  builder.BuildFromWarehouse(warehouse.NewBuildings().front(), true);
  // Still one request: the new building has only queued a dialog, and nothing is placed until a
  // button calls back.
  EXPECT_EQ(placed.size(), 1u);
  ASSERT_FALSE(popups.QueuedSequences().empty());
  // The dialog is the last request of the last queued sequence.
  auto dialog = std::dynamic_pointer_cast<WarehouseBuildingPopupRequest<BuildingWarehouseManager>>(
      popups.QueuedSequences().back().back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->NewBuilding());
  EXPECT_EQ(dialog->StoredBuilding(), warehouse.NewBuildings().front());

  // From the dialog: timed for the construction time, or instant at the speed-up price.
  builder.BuildNewTimed(dialog->StoredBuilding(), Currency::CashCurrency(0), 90);
  // These calls do what the dialog's buttons lead to, so two more requests arrive: 1 + 2 = 3.
  builder.BuildNewInstant(dialog->StoredBuilding(), Currency::GoldCurrency(12));
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_TRUE(placed[1].IsNewBuilding());
  EXPECT_EQ(placed[1].DurationSeconds(), 90);
  EXPECT_EQ(placed[2].Price(), Currency::GoldCurrency(12));
  EXPECT_EQ(placed[2].DurationSeconds(), 0);
}

TEST_F(BuildingWarehouseBuilderTest, APlacedBuildingLeavesTheWarehouseAtItsLevelAndDecorationsChainInTheirList) {
  const BuildingProperties& decoration = Kind(BuildingType::Decoration);
  Store(decoration, 2, false);
  Store(decoration, 1, false);
  Store(decoration, 1, true);
  builder.BuildFromWarehouse(warehouse.StoredBuildings().front(), false);
  ASSERT_EQ(placed.size(), 1u);
  const Request first = placed[0];
  // Counts both stored decorations, including the one being placed, because an entry leaves the
  // warehouse only in OnBuildingBuilt. The new one is in the other list and is not counted.
  EXPECT_EQ(first.AmountRemaining(), 2);

  PlacedBuilding building;
  // Read from the entry itself, since the test does not rely on which of the levels 2 and 1 comes
  // first in the list.
  const std::int32_t level = first.StoredBuilding()->Level();
  first.OnBuildingBuilt(building);
  EXPECT_EQ(building.isNew, false);
  EXPECT_EQ(building.level, level);
  EXPECT_EQ(warehouse.StoredBuildingCount(), 1);
  EXPECT_EQ(warehouse.NewBuildingCount(), 1) << "the new list is not touched";

  // The next of its kind comes from the same list, and then there is none.
  std::optional<Request> next = first.TryCreateNextRequest();
  ASSERT_TRUE(next.has_value());
  // The follow-up request carries the first one's isNew, which keeps the chain in the stored list.
  EXPECT_FALSE(next->IsNewBuilding());
  EXPECT_EQ(next->AmountRemaining(), 1);
  next->OnBuildingBuilt(building);
  // A new decoration of the same kind still exists, but the chain does not cross over to it.
  EXPECT_FALSE(next->TryCreateNextRequest().has_value());
  EXPECT_EQ(warehouse.NewBuildingCount(), 1);
}

TEST_F(BuildingWarehouseBuilderTest, WithoutABuildingBuilderNothingIsPlacedAndTheDropIsLogged) {
  // A null processor becomes an empty std::function, which Process checks before calling.
  IslandBuildingWarehouseBuilder unwired(warehouse, nullptr, popups);
  Store(Kind(BuildingType::Residential), 1, false);
  // The capture has to exist before the call whose message it should catch.
  engine::testing::LogCapture log;
  unwired.BuildFromWarehouse(warehouse.StoredBuildings().front(), false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No building builder can place"));
  // The dropped request costs the player nothing: the entry is removed only once a building has
  // been built.
  EXPECT_EQ(warehouse.StoredBuildingCount(), 1);
}

}  // namespace
}  // namespace isle
