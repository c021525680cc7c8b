// The building variations' introduction: two residential buildings of one kind that differ only in
// their look, shown one after the other while the advisor talks.
#pragma once

#include <cstdint>

#include "engine/base/lifetime.h"
#include "src/grid/island/island.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

class ResidentialBuilding;

enum class BuildingVariationsTutorialState : std::int32_t {
  None = 0,
  FoundNewFeature = 1,
  LooksIdentical = 2,
  ButItsNot = 3,
  TakeACloserLook = 4,
  NowCompare = 5,
  SpotTheDifferences = 6,
  MultipleVariations = 7,
  DiscoverThemAll = 8,
};

class BuildingVariationsTutorial final : public Tutorial<TutorialProperties, BuildingVariationsTutorialState, Island> {
  using Base = Tutorial<TutorialProperties, BuildingVariationsTutorialState, Island>;

 public:
  using TutorialState = BuildingVariationsTutorialState;

  BuildingVariationsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                             const TutorialDependencies& dependencies);

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

  // Null while no pair is found.
  ResidentialBuilding* BuildingA() const { return _guardA ? _buildingA : nullptr; }
  ResidentialBuilding* BuildingB() const { return _guardB ? _buildingB : nullptr; }
  // Keeps the pair while both stand on the current island; else the first kind, in the island's
  // order, with two standing buildings of different looks gives its first two such.
  bool FindBuildings() const;

 protected:
  bool HasMetHardStartRequirements() const override;
  void Deinitialize() override;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}

 private:
  bool IsBuildingOnCurrentIsland(const ResidentialBuilding* building) const;

  // The pair may be gone by the next ask, while the tutorial waits to begin.
  mutable ResidentialBuilding* _buildingA = nullptr;
  mutable ResidentialBuilding* _buildingB = nullptr;
  mutable engine::LifeGuard _guardA;
  mutable engine::LifeGuard _guardB;
};

}  // namespace isle
