// Teaches one-way roads once they are unlocked: three one-way tiles in a column, the last one turned,
// a regular road beside them, then applying. Road input goes through only on the tile and with the
// road type due next, and the roads may be applied only at its last text.
#pragma once

#include <cstdint>
#include <optional>

#include "src/tutorials/model/roads/taught_road_tutorial.h"

namespace isle {

// A free 3 x 3 area: the one-way column along its middle, the regular tile beside the second one.
class OneWayRoadsTutorialData final : public IRoadTutorialData {
 public:
  explicit OneWayRoadsTutorialData(const GridArea& tutorialArea);

  const GridArea& TutorialArea() const { return _tutorialArea; }
  const BuildRoadIndex& OneWayRoad1Index() const { return _oneWayRoad1Index; }
  const BuildRoadIndex& OneWayRoad2Index() const { return _oneWayRoad2Index; }
  const BuildRoadIndex& OneWayRoad3Index() const { return _oneWayRoad3Index; }
  const BuildRoadIndex& RegularRoadIndex() const { return _regularRoadIndex; }

  // Counted in order: a later tile does not count while an earlier one is missing, except the third.
  std::int32_t GetOneWayRoadsBuiltCount() const;
  bool HasBuiltOneWayRoads() const { return GetOneWayRoadsBuiltCount() > 2; }
  bool HasRotatedOneWayRoad() const { return _oneWayRoad3Index.HasRotatedPreview(); }
  bool HasBuiltRegularRoad() const { return _regularRoadIndex.HasBuiltRoadPreview(); }

  void SetRoadPreview(const GridIndex& gridIndex, RoadPreview* roadPreview) override;
  void SetHasRotated(const GridIndex& gridIndex) override;
  void ClearRoadPreviews() override;

  // Keeps the current data while its area is still free; else the first free 3 x 3 area.
  static bool TryFindArea(Island* island, std::optional<OneWayRoadsTutorialData>& data);

 private:
  BuildRoadIndex* Find(const GridIndex& gridIndex);

  GridArea _tutorialArea;
  BuildRoadIndex _oneWayRoad1Index;
  BuildRoadIndex _oneWayRoad2Index;
  BuildRoadIndex _oneWayRoad3Index;
  BuildRoadIndex _regularRoadIndex;
};

enum class OneWayRoadsTutorialState : std::int32_t {
  None = 0,
  WelcomeText = 1,
  UnlockedNewFeatureText = 2,
  OpenRoadsPopup = 3,
  SelectOneWayRoad = 4,
  PlaceOneWayRoad1 = 5,
  PlaceOneWayRoad2 = 6,
  PlaceOneWayRoad3 = 7,
  NoticeDirectionArrowText = 8,
  TapRoadText = 9,
  RotateText = 10,
  SelectRegularRoad = 11,
  PlaceRegularRoad = 12,
  ConnectRegularRoadsText = 13,
  NiftyRoadNetworksText = 14,
  DeadEndText = 15,
  ApplyChangesText = 16,
};

class OneWayRoadsTutorial final
    : public TaughtRoadTutorial<TutorialProperties, OneWayRoadsTutorialState, OneWayRoadsTutorialData> {
 public:
  using TutorialState = OneWayRoadsTutorialState;
  OneWayRoadsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                      const TutorialDependencies& dependencies);

  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) override;
  bool CanApplyChanges() override;
  // The player tapped the dialog's button.
  void TextDismissed();

 protected:
  bool HasMetHardStartRequirements() const override;
  bool TryGetTutorialData(std::optional<OneWayRoadsTutorialData>& data) const override;
  void UpdateState() override;

 private:
  TutorialState DetermineState() const;

};

}  // namespace isle
