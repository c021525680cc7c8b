// The input filters a tutorial registers while it runs: they narrow grid, building and road input to
// what the running tutorial allows. A tutorial that answers neither question itself allows no grid,
// building or road-index input, but lets pending road changes be applied. The two kinds are separate
// objects, each registered on its own.
#pragma once

#include "src/core/input_filters/i_building_input_filter.h"
#include "src/core/input_filters/i_road_builder_input_filter.h"

namespace isle {

class ITutorial;

class TutorialInputFilter final {
 public:
  explicit TutorialInputFilter(ITutorial& tutorial);

  IRoadBuilderInputFilter& RoadFilter() { return _road; }
  IBuildingInputFilter& BuildingFilter() { return _building; }

  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) {
    return _road.CanInteractWithIndex(gridIndex, roadType);
  }
  bool CanApplyChanges() { return _road.CanApplyChanges(); }
  bool CanInteractWithGrid() { return _building.CanInteractWithGrid(); }
  bool CanInteractWithBuilding(IGridObject& gridObject) { return _building.CanInteractWithBuilding(gridObject); }

 private:
  class Road final : public IRoadBuilderInputFilter {
   public:
    explicit Road(IRoadBuilderInputFilter* tutorial) : _tutorial(tutorial) {}
    bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) override;
    bool CanApplyChanges() override;

   private:
    IRoadBuilderInputFilter* _tutorial;
  };
  class Building final : public IBuildingInputFilter {
   public:
    explicit Building(IBuildingInputFilter* tutorial) : _tutorial(tutorial) {}
    bool CanInteractWithGrid() override;
    bool CanInteractWithBuilding(IGridObject& gridObject) override;

   private:
    IBuildingInputFilter* _tutorial;
  };

  Road _road;
  Building _building;
};

}  // namespace isle
