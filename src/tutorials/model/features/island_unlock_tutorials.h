// The second island's introductions. The portal's: on the first island, the hand on its main portal,
// then the island dialog the portal opens explained in four texts; closing the dialog starts again from
// the portal. The new island's, once the second island is open too: two texts, the way out to the
// world map and onto the second island there, and two texts on it.
#pragma once

#include <cstdint>

#include "src/core/input_filters/i_building_input_filter.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_id.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

class PortalBuilding;

enum class PortalBuildingTutorialState : std::int32_t {
  None = 0,
  OpenPopup = 1,
  PopupAlreadyOpen = 2,
  UnlocksAnotherIsland = 3,
  DifferentSurfacesText = 4,
  RequirementsText = 5,
  ShowYouLaterText = 6,
};

enum class NewIslandTutorialState : std::int32_t {
  None = 0,
  UnlockedIslandText = 1,
  ShowYouText = 2,
  OpenWorldMap = 3,
  OpenIsland = 4,
  BeatifulText = 5,
  RememberWorldMapText = 6,
};

class PortalBuildingTutorial final : public Tutorial<TutorialProperties, PortalBuildingTutorialState, Island>,
                                     public IBuildingInputFilter {
  using Base = Tutorial<TutorialProperties, PortalBuildingTutorialState, Island>;

 public:
  using TutorialState = PortalBuildingTutorialState;
  static constexpr IslandId RequiredIslandId = IslandId::IslandA;

  PortalBuildingTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                         const TutorialDependencies& dependencies);

  // Null while none is found.
  isle::PortalBuilding* PortalBuilding() const { return _portalBuilding; }
  // The first island's main portal; forgotten anywhere else.
  bool FindPortalBuilding() const;

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

  bool CanInteractWithGrid() override { return true; }
  bool CanInteractWithBuilding(IGridObject& gridObject) override;

 protected:
  bool HasMetHardStartRequirements() const override;
  bool HasMetSoftStartRequirements() const override;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;

 private:
  bool IsIslandPopupRequested() const;

  mutable isle::PortalBuilding* _portalBuilding = nullptr;
};

class NewIslandTutorial final : public Tutorial<TutorialProperties, NewIslandTutorialState, Island> {
  using Base = Tutorial<TutorialProperties, NewIslandTutorialState, Island>;

 public:
  using TutorialState = NewIslandTutorialState;
  static constexpr IslandId OldIslandId = IslandId::IslandA;
  static constexpr IslandId NewIslandId = IslandId::IslandB;

  NewIslandTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                    const TutorialDependencies& dependencies);

  bool IsOldIslandUnlocked() const;
  bool IsNewIslandUnlocked() const;
  bool IsPortalBuildingTutorialFinished() const;
  // A player who has been on the second island already knows the way.
  bool ShouldBeSkipped() const override;

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

 protected:
  bool HasMetHardStartRequirements() const override;
  bool HasMetSoftStartRequirements() const override;
  // The world map counts; an island other than the two stops the tutorial.
  bool CanBeActiveOnIsland(Island* island) const override;
  void OnIslandOpened(Island& island) override;
  void OnIslandClosed(Island& island) override;
};

}  // namespace isle
