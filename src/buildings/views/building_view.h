// The view of a placed building: it follows the building's states, putting up the construction
// yard while the building is built, upgraded or locked, greying a locked building, and showing the
// sidewalk and its decorations only when they may show.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/render/color.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/buildings/building/building_state.h"

namespace engine {
class SpriteRenderer;
}

namespace isle {

class Building;
class BuildingParticles;
class BuildingPulseAnimation;
class BuildingSprite;
class BuildingScaleAnimation;
class Balance;
class BuildingViewComponent;
class IBuildingViewOverlays;
class ConstructionYardAnimationView;
class SpawnedParticlesTemplate;
class IGridTileProperties;
class RoutineRunner;
class StoepDecorationsGridView;
class StoepsGridView;
class Timing;
class UpgradeSign;
class XPLevel;

struct BuildingViewExtensions {
  // Buildings with a sidewalk stand on it: their sprite is lifted by its height.
  static engine::Vector3 GetPositionOffset(const IGridTileProperties& gridTileProperties);
};

class BuildingView : public GridTileView {
 public:
  // The players' switches for all buildings: level balloons on, upgrade signs off. Setting the value
  // a switch has raises nothing.
  static bool LevelIconsActive();
  static void ToggleLevelIcons(bool active);
  static engine::Event<bool>& ToggleLevelIconEvent();
  static bool UpgradeSignsHidden();
  static void ToggleUpgradeSigns(bool hidden);
  static engine::Event<>& ToggleUpgradeSignEvent();
  // The last rewarded level from which buildings that can be upgraded show their sign (none reaches it).
  static constexpr std::int32_t MinUpgradeSignLevel = 2147483647;
  // Whether a building shows its upgrade sign.
  static bool ShouldShowUpgradeSign(std::int32_t currentLevel, std::int32_t maximumLevel, bool canStartUpgrade,
                                    std::int32_t lastRewardedLevel, bool signsHidden);

  // Scene data, set by the template's builder: the display's icons and plings (may be null), and the
  // components that attach to what the building offers.
  void SetOverlays(IBuildingViewOverlays* overlays) { _overlays = overlays; }
  void AddBuildingViewComponent(BuildingViewComponent* component);
  // The sparkles of a building at its highest level and of a landmark's boost (may be null).
  void SetParticlesTemplate(std::shared_ptr<const SpawnedParticlesTemplate> sparkles) { _sparkles = std::move(sparkles); }

  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

  engine::Color UnderlayColor() const override { return {1, 1, 1, 0.35f}; }
  IBuildingViewOverlays* Overlays() const { return _overlays; }
  // The level plate over a building at its highest level; null before Initialize.
  isle::UpgradeSign* UpgradeSign() const { return _upgradeSign; }
  // Made when the building first stands at its highest level.
  BuildingParticles* MaxLevelParticles() const { return _maxLevelParticles.get(); }
  static constexpr float ParticleMinWaitTime = 8;
  static constexpr float ParticleMaxWaitTime = 16;
  bool IsPulsing() const;

  isle::Building* Building() const { return _building; }
  ConstructionYardAnimationView* ConstructionYard() const { return _constructionYardAnimationView; }
  // The glow of a landmark's boost; the bump of collected profit.
  void PulseColor(engine::Color color, float duration);
  void PlayScaleAnimation();

 protected:
  virtual void OnStateChanged(BuildingState state);
  // The building's model is about to go, or the view is: kind views drop their subscriptions.
  virtual void Release() {}
  // Sparkles over the building's footprint, played on request; none when the effect cannot be read.
  BuildingParticles* CreateBuildingParticles(const char* name);
  void OnDestroy() override;
  void OnHiddenChanged(bool hidden) override;
  void OnSortingOrderChanged(std::int32_t sortingOrder) override;
  void OnGridObjectViewRemoved() override;

 private:
  void ToggleLockedState();
  void ToggleConstructionYard();
  void ToggleStoeps();
  void UpdateUpgradeSign();
  void CreateConstructionYard();
  void DestroyConstructionYard();
  void Unsubscribe();
  // While grid tiles are hidden, buildings that may hide do.
  bool IsHiddenNow() const;

  isle::Building* _building = nullptr;
  const Timing* _timing = nullptr;
  RoutineRunner* _routineRunner = nullptr;
  // Either may go first while the island view is torn down.
  engine::ObjectRef<StoepsGridView> _stoepsGridView;
  engine::ObjectRef<StoepDecorationsGridView> _stoepDecorationsGridView;
  ConstructionYardAnimationView* _constructionYardAnimationView = nullptr;
  BuildingSprite* _yardBuildingSprite = nullptr;
  IBuildingViewOverlays* _overlays = nullptr;
  isle::UpgradeSign* _upgradeSign = nullptr;
  engine::ObjectRef<BuildingParticles> _maxLevelParticles;
  std::shared_ptr<const SpawnedParticlesTemplate> _sparkles;
  std::int32_t _sortingOrder = 0;
  // Components on the same object may go before the view does.
  std::vector<engine::ObjectRef<BuildingViewComponent>> _buildingViewComponents;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _rewardHandle = 0;
  engine::EventHandle _upgradeFinishedHandle = 0;
  engine::EventHandle _upgradeSignsHandle = 0;
  bool _subscribedToUpgradeSigns = false;
  // Either may be null; both outlive the views of the game scene.
  isle::Balance* _balance = nullptr;
  isle::XPLevel* _xpLevel = nullptr;
  engine::EventHandle _balanceHandle = 0;
  engine::EventHandle _levelUpHandle = 0;
  BuildingPulseAnimation* _pulseAnimation = nullptr;
  BuildingScaleAnimation* _scaleAnimation = nullptr;
};

}  // namespace isle
