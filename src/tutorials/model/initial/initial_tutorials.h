// The first session's tutorials, one after the other: a welcome, the first house, its construction,
// a road to it, a shop, a community building, the crane limit, the crane gift and the city bars.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/lifetime.h"
#include "src/buildings/building/building.h"
#include "src/tutorials/model/kinds/build_tutorial.h"
#include "src/tutorials/model/kinds/building_tutorial.h"
#include "src/tutorials/model/kinds/road_tutorial.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

// A tutorial of texts only, which its view's continue button moves on.
template <class TState>
class TextTutorial : public Tutorial<TutorialProperties, TState, Island> {
  using Base = Tutorial<TutorialProperties, TState, Island>;

 public:
  void Begin() override {
    Base::Begin();
    if (this->IsRunning()) this->SetCurrentState(FirstState());
  }
  // The player tapped the dialog's button.
  virtual void TextDismissed() = 0;

 protected:
  using Base::Base;
  virtual TState FirstState() const = 0;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
};

enum class StartTutorialState : std::int32_t { None = 0, WelcomeText = 1, IntroductionText = 2, BuildCityText = 3 };

class StartTutorial final : public TextTutorial<StartTutorialState> {
 public:
  using TutorialState = StartTutorialState;
  StartTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                const TutorialDependencies& dependencies);
  void TextDismissed() override;

 protected:
  TutorialState FirstState() const override { return TutorialState::WelcomeText; }
};

class BuildResidentialTutorial final : public BuildTutorial {
 public:
  BuildResidentialTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                           const TutorialDependencies& dependencies);
  bool IsCorrectBuildingType(const IBuilding& building) const override;
};

class BuildCommercialTutorial final : public BuildTutorial {
 public:
  BuildCommercialTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                          const TutorialDependencies& dependencies);
  bool IsCorrectBuildingType(const IBuilding& building) const override;
};

class BuildCommunityTutorial final : public BuildTutorial {
 public:
  BuildCommunityTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                         const TutorialDependencies& dependencies);
  bool IsCorrectBuildingType(const IBuilding& building) const override;
};

enum class FinishConstructionTutorialState : std::int32_t { None = 0, WaitForConstruction = 1, TapBuilding = 2 };

class FinishConstructionTutorial final
    : public BuildingTutorial<TutorialProperties, FinishConstructionTutorialState, Building> {
 public:
  using TutorialState = FinishConstructionTutorialState;
  FinishConstructionTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                             const TutorialDependencies& dependencies);
  void Begin() override;

 protected:
  bool BuildingPredicate(const isle::Building& building) const override;
  bool CanInteractWithBuildings() const override;
  void SubscribeBuilding(isle::Building& building) override;
  void UnsubscribeBuilding(isle::Building& building) override;

 private:
  TutorialState DetermineState() const;
  void OnBuildingStateChanged(BuildingState state);

  engine::EventHandle _stateHandle = 0;
};

// The building to connect and the strip of tiles beside it to cover, in order.
class BuildRoadTutorialData final : public IRoadTutorialData {
 public:
  BuildRoadTutorialData(isle::Building& building, isle::RoadType roadType, std::vector<BuildRoadIndex> indices);

  // Null once the building is gone.
  isle::Building* Building() const { return _guard ? _building : nullptr; }
  isle::RoadType RoadType() const { return _roadType; }
  const std::vector<BuildRoadIndex>& BuildRoadIndices() const { return _indices; }

  void SetRoadPreview(const GridIndex& gridIndex, RoadPreview* roadPreview) override;
  void SetHasRotated(const GridIndex& gridIndex) override;
  void ClearRoadPreviews() override;

  // Keeps the current data while its building stands on the island; else the first free strip beside
  // a building that needs a road, every building's high-u side tried before any other side.
  static bool TryFindArea(Island* island, std::optional<BuildRoadTutorialData>& data, isle::RoadType roadType);
  static bool IsValidArea(const Island* island, const GridArea& area);

 private:
  isle::Building* _building;
  engine::LifeGuard _guard;
  isle::RoadType _roadType;
  std::vector<BuildRoadIndex> _indices;
};

enum class BuildRoadTutorialState : std::int32_t { None = 0, OpenRoadsPopup = 1, BuildRoad = 2, ApplyRoads = 3 };

class BuildRoadTutorial final
    : public RoadTutorial<BuildRoadTutorialProperties, BuildRoadTutorialState, BuildRoadTutorialData> {
 public:
  using TutorialState = BuildRoadTutorialState;
  BuildRoadTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                    const TutorialDependencies& dependencies);

  void Begin() override;
  bool ShouldBeSkipped() const override { return HasRoad() || IsMissingRoadType(); }
  // The first target tile without a preview; null without data or when every tile has one.
  const BuildRoadIndex* NextRoadIndex() const;
  bool HasRoad() const;
  bool IsMissingRoadType() const;

  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) override;
  bool CanApplyChanges() override;

 protected:
  bool TryGetTutorialData(std::optional<BuildRoadTutorialData>& data) const override;
  void UpdateState() override;

 private:
  isle::RoadType DetermineRoadType() const;
  TutorialState DetermineState() const;
};

enum class CranesTutorialState : std::int32_t { None = 0, LimitText = 1, HireText = 2 };

class CranesTutorial final : public TextTutorial<CranesTutorialState> {
 public:
  using TutorialState = CranesTutorialState;
  CranesTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                 const TutorialDependencies& dependencies);
  void TextDismissed() override;
  std::int64_t CraneCount() const;
  CurrencyType CraneCurrencyType() const;

 protected:
  TutorialState FirstState() const override { return TutorialState::LimitText; }
};

enum class CraneGiftTutorialState : std::int32_t { None = 0, GiftText = 1 };

// Hands over the temporary cranes a new player was promised; it cannot be quit.
class CraneGiftTutorial final : public TextTutorial<CraneGiftTutorialState> {
 public:
  using TutorialState = CraneGiftTutorialState;
  CraneGiftTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                    const TutorialDependencies& dependencies);
  bool ShouldBeSkipped() const override;
  bool CanQuit() const override { return false; }
  void TextDismissed() override;

 protected:
  TutorialState FirstState() const override { return TutorialState::GiftText; }
};

enum class CityStatsBarsTutorialState : std::int32_t { None = 0, BarsText = 1, GoodLuckText = 2 };

class CityStatsBarsTutorial final : public TextTutorial<CityStatsBarsTutorialState> {
 public:
  using TutorialState = CityStatsBarsTutorialState;
  CityStatsBarsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                        const TutorialDependencies& dependencies);
  void TextDismissed() override;

 protected:
  TutorialState FirstState() const override { return TutorialState::BarsText; }
};

}  // namespace isle
