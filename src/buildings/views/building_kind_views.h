// The views of each kind of building and of scenery: what a kind adds to the building view, from the
// colour that marks its footprint while grid tiles are hidden to its own balloons and plings.
#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/buildings/views/building_view.h"
#include "src/grid/grid_area.h"
#include "src/services/particles/building_particles.h"

namespace engine {
class SpriteRenderer;
}

namespace isle {

class BuildingParticles;
class BuildingUnderlay;
class CommercialBuilding;
class CurrenciesTrader;
class CurrenciesTraderIconManager;
class IsometricGridView;
class LandmarkBuilding;
class ResidentialBuilding;
class Scenery;

// A house: the balloon of missing residents, and a pling when people move in or out.
class ResidentialBuildingView final : public BuildingView {
 public:
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;
  engine::Color UnderlayColor() const override { return {0.4f, 0.55f, 0, 0.7f}; }

 protected:
  void OnStateChanged(BuildingState state) override;
  void Release() override;

 private:
  void UpdateMissingResidents();

  ResidentialBuilding* _residentialBuilding = nullptr;
  engine::EventHandle _statsHandle = 0;
  engine::EventHandle _countHandle = 0;
};

// A workplace: the balloon of missing employees, and a pling when they come or go.
class CommercialBuildingView final : public BuildingView {
 public:
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;
  engine::Color UnderlayColor() const override { return {0.2f, 0.6f, 1, 0.7f}; }

 protected:
  void OnStateChanged(BuildingState state) override;
  void Release() override;

 private:
  void UpdateMissingEmployees();

  CommercialBuilding* _commercialBuilding = nullptr;
  engine::EventHandle _statsHandle = 0;
  engine::EventHandle _countHandle = 0;
};

class CommunityBuildingView final : public BuildingView {
 public:
  engine::Color UnderlayColor() const override { return {0.94f, 0.77f, 0, 0.7f}; }
};

class DecorationBuildingView final : public BuildingView {
 public:
  engine::Color UnderlayColor() const override { return {0.6f, 0.3f, 0.2f, 0.7f}; }
};

// A landmark glows with its boost and makes the buildings it boosts glow after it.
class LandmarkBuildingView final : public BuildingView {
 public:
  static constexpr float BuildingParticlesDelay = 0.5f;
  static constexpr float PulseDuration = 2.0f;
  static constexpr engine::Color ToColor{0.306f, 0.024f, 0.451f, 0};
  static constexpr engine::Color BoostUnderlayColor{0.6f, 0.16f, 0.78f, 0.7f};
  static constexpr engine::Vector3 BoostUnderlayScaleOffset{0, 0, 0};

  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;
  engine::Color UnderlayColor() const override { return BoostUnderlayColor; }

  static constexpr float ParticleMinWaitTime = 20;
  static constexpr float ParticleMaxWaitTime = 30;

  // Pulses the landmark, then, a moment later, every building it boosts; each burst of its
  // particles does this.
  void PulseWithBoostedBuildings();
  BuildingParticles* LandmarkParticles() const { return _landmarkParticles.get(); }
  // The area it boosts, shown while grid tiles are hidden.
  BuildingUnderlay* BoostUnderlay() const { return _boostUnderlay; }
  // Every tile view standing in the area pulses with the landmark's colour.
  static void PulseBoostedBuildingsInArea(const IsometricGridView& isometricGridView, const GridArea& area,
                                          float pulseDuration);

 protected:
  void Release() override;
  void OnStateChanged(BuildingState state) override;
  void OnHiddenChanged(bool hidden) override;

 private:
  engine::Routine PulseBoostedBuildingsAfterDelay();
  // Bursts while the landmark boosts: in use and on a road.
  void UpdateParticles();
  void SizeBoostUnderlay();

  LandmarkBuilding* _landmarkBuilding = nullptr;
  // A child of the view, which may go first while the view is torn down.
  engine::ObjectRef<BuildingParticles> _landmarkParticles;
  BuildingUnderlay* _boostUnderlay = nullptr;
  engine::EventHandle _playedHandle = 0;
  engine::EventHandle _roadHandle = 0;
  std::optional<engine::Routine> _pulseRoutine;
};

// Trees, rocks and reeds: each stands a little off its tile's middle, and goes with a puff when it
// is cleared (one after another when an expansion clears many).
class SceneryView final : public GridTileView {
 public:
  static constexpr float MaxOffset = 0.2f;
  static constexpr float MaxRemoveDelaySeconds = 1.0f;

  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;
  bool IsRemoving() const { return _removing; }

 protected:
  void OnGridObjectViewRemoved() override;

 private:
  engine::Routine RemoveAfter(float seconds);
  void DestroyScenery();

  Scenery* _scenery = nullptr;
  bool _removing = false;
  engine::Vector3 _removeAt{0, 0, 0};
  std::optional<engine::Routine> _removeRoutine;
};

// The trader's stall: grey until the trader is open, its boat moored while an offer stands, and
// the trader's balloons above it. With the trader switched off the stall is not shown at all.
class CurrenciesTraderBuildingView final : public GridTileView {
 public:
  // Scene data: the boat beside the stall (may be null); it is drawn just behind the stall.
  void SetBoat(engine::GameObject* boat, engine::SpriteRenderer* boatRenderer) {
    _boat = boat;
    _boatRenderer = boatRenderer;
  }
  engine::GameObject* Boat() const { return _boat; }
  CurrenciesTraderIconManager* IconManager() const { return _currenciesTraderIconManager; }

  engine::Color UnderlayColor() const override { return {1, 1, 1, 0.35f}; }
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

 protected:
  void OnDestroy() override;
  void OnSortingOrderChanged(std::int32_t sortingOrder) override;

 private:
  void Unsubscribe();
  void UpdateBoat();
  void UpdateMaterial();

  engine::GameObject* _boat = nullptr;
  engine::SpriteRenderer* _boatRenderer = nullptr;
  CurrenciesTraderIconManager* _currenciesTraderIconManager = nullptr;
  CurrenciesTrader* _currenciesTrader = nullptr;
  engine::EventHandle _offerHandle = 0;
  engine::EventHandle _unlockStateHandle = 0;
};

}  // namespace isle
