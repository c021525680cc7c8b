// Teaches drawing a straight road of five tiles with one drag, once the player has reached the level
// its balance data names. It finds a free straight strip on the island, lets road input through only
// on the strip's next tile and lets the roads be applied only at its last text.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "src/tutorials/model/roads/taught_road_tutorial.h"

namespace isle {

// The strip to draw and its five tiles in drag order.
class DragRoadsTutorialData final : public IRoadTutorialData {
 public:
  static constexpr std::int32_t RoadCount = 5;

  DragRoadsTutorialData(const GridArea& tutorialArea, std::vector<BuildRoadIndex> buildRoadIndices);

  const GridArea& TutorialArea() const { return _tutorialArea; }
  const std::vector<BuildRoadIndex>& BuildRoadIndices() const { return _buildRoadIndices; }
  // The first tile without a preview; null when every tile has one.
  const BuildRoadIndex* Next() const;
  const BuildRoadIndex& First() const { return _buildRoadIndices.front(); }
  const BuildRoadIndex& Last() const { return _buildRoadIndices.back(); }
  bool HasBuiltAllRoads() const { return Next() == nullptr; }

  void SetRoadPreview(const GridIndex& gridIndex, RoadPreview* roadPreview) override;
  void SetHasRotated(const GridIndex& gridIndex) override;
  void ClearRoadPreviews() override;

  // Keeps the current data while its strip is still free; else the first free column of five, or
  // failing that the first free row of five.
  static bool TryFindArea(Island* island, std::optional<DragRoadsTutorialData>& data);
  // Unlocked land where a road-sized object could stand on every tile.
  static bool IsValidArea(const Island* island, const GridArea& area);
  // The first free area of the size, u before v, each from 0; empty when there is none.
  static std::optional<GridArea> FindArea(const Island& island, const GridSize& size);

 private:
  GridArea _tutorialArea;
  std::vector<BuildRoadIndex> _buildRoadIndices;
};

enum class DragRoadsTutorialState : std::int32_t {
  None = 0,
  WelcomeText = 1,
  OpenRoadsPopup = 2,
  SelectDragRoad = 3,
  PlaceDragRoad = 4,
  DrawFastAndEasyText = 5,
  WorksOnAllTypesOfPathsText = 6,
  EvenWorksForDemolishText = 7,
  IllLeaveYouToItText = 8,
  ByeText = 9,
};

class DragRoadsTutorial final
    : public TaughtRoadTutorial<LevelTutorialProperties, DragRoadsTutorialState, DragRoadsTutorialData> {
 public:
  using TutorialState = DragRoadsTutorialState;
  DragRoadsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                    const TutorialDependencies& dependencies);

  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) override;
  bool CanApplyChanges() override;
  // The player tapped the dialog's button.
  void TextDismissed();

 protected:
  bool HasMetSoftStartRequirements() const override;
  bool TryGetTutorialData(std::optional<DragRoadsTutorialData>& data) const override;
  void UpdateState() override;

 private:
  TutorialState DetermineState() const;

};

}  // namespace isle
