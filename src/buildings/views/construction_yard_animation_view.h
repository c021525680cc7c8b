// The construction yard over a building that is being built, upgraded or is locked: a floor of
// ground tiles, rings of scaffolding in one to three layers that go up during the first part of the
// building's process, stand, and come down at its end. Timed against the process, so a yard made
// late (after loading) jumps to the step the process has reached.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/base/vector.h"
#include "engine/render/sprite.h"
#include "src/grid/grid_size.h"
#include "src/grid/surface_type.h"

namespace engine {
class SpriteRenderer;
}

namespace isle {

class ITimingProcess;
class RoutineRunner;
class Timing;

// One piece of a yard: a floor tile or a scaffolding piece.
class BaseConstructionTile : public engine::Component {
 public:
  void Initialize(std::int32_t sortingOrder);
  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }

 protected:
  void Awake() override;
  engine::SpriteRenderer* _spriteRenderer = nullptr;
};

class ConstructionFloorTile final : public BaseConstructionTile {
 public:
  void Initialize(const engine::Sprite& sprite, std::int32_t sortingOrder);
};

class ConstructionScaffolding final : public BaseConstructionTile {
 public:
  // Starts at stage 0.
  void Initialize(std::vector<engine::Sprite> sprites, std::int32_t sortingOrder);
  // Clamped to the stages there are.
  void SetStage(std::int32_t stage);
  void SetLastStage();
  std::int32_t Stage() const { return _stage; }

 private:
  std::vector<engine::Sprite> _sprites;
  std::int32_t _stage = 0;
};

class ConstructionYardAnimationView final : public engine::Component {
 public:
  static constexpr std::int32_t MaxScaffoldingLayers = 3;
  static constexpr float ScaffoldingHeight = 100.0f;
  static constexpr double MaxBuildDurationSeconds = 60.0;
  static constexpr std::int32_t ScaffoldingFrameCount = 3;
  static constexpr double ShakeDuration = 0.5;
  static constexpr std::int32_t NorthEastScaffoldingSortingOffset = 1;
  static constexpr std::int32_t NorthWestScaffoldingSortingOffset = 2;
  static constexpr std::int32_t BuildingSortingOffset = 3;
  static constexpr std::int32_t SouthEastScaffoldingSortingOffsetFromBuilding = 1;
  static constexpr std::int32_t SouthWestScaffoldingSortingOffsetFromBuilding = 2;

  enum class AnimationState { None = 0, BuildUpScaffolding = 1, Idle = 2, TakeDownScaffolding = 3 };

  // The pictures of one surface's yard: the floor's eight borders and centres, and per side of the
  // ring its stages, lowest first.
  struct FloorSprites {
    engine::Sprite _northSprite, _northEastSprite, _eastSprite, _southEastSprite, _southSprite, _southWestSprite,
        _westSprite, _northWestSprite;
    std::vector<engine::Sprite> _centerSprites;
  };
  struct ScaffoldingSprites {
    std::vector<engine::Sprite> _northEastSprites, _southEastSprites, _southWestSprites, _northWestSprites;
  };
  // The yard pictures of the surface kind ("Land" or "Water"), from the shipped pictures.
  static FloorSprites LoadFloorSprites(SurfaceType surfaceType);
  static ScaffoldingSprites LoadScaffoldingSprites(SurfaceType surfaceType);

  struct ScaffoldingAnimationStep {
    ConstructionScaffolding* Scaffolding = nullptr;
    bool Active = false;
    std::int32_t Stage = 0;
  };

  // What a yard shows of its building: its sprite copy is made by the caller.
  struct Settings {
    GridSize Size{1, 1};
    std::int32_t SortingOrder = 0;
    // The building picture's height in world units; sets the layer count.
    float SpriteHeight = 0;
    // The largest drawing-order offset among the building's parts.
    std::int32_t MaxChildSortingOrderOffset = 0;
    FloorSprites Floor;
    ScaffoldingSprites Scaffolding;
  };

  // The yard's building picture and its state, which the building view supplies.
  struct BuildingHooks {
    std::function<bool()> IsConstructing;
    // Shows or hides the yard's copy of the building, with its tap area.
    std::function<void(bool visible)> SetBuildingVisible;
    std::function<void(bool paused)> SetBuildingPaused;
  };

  static std::int32_t ScaffoldingLayerCount(float spriteHeight);
  // The local position of a yard element at grid offset (u, v) with depth z.
  static engine::Vector3 LocalPosition(float u, float v, float z);

  void Initialize(const Settings& settings, BuildingHooks hooks, const Timing& timing, RoutineRunner& routineRunner);
  // Runs the scaffolding for the process; nothing when one runs already.
  void StartAnimation(const ITimingProcess& process);
  void ShowFullScaffolding();
  void OnHiddenChanged(bool hidden);
  // False while a construction has not finished its scaffolding.
  bool CanShowStoep() const;

  AnimationState State() const { return _animationState; }
  std::int32_t ScaffoldingLayers() const { return _scaffoldingLayers; }
  const std::vector<ConstructionFloorTile*>& FloorTiles() const { return _floorTiles; }
  const std::vector<std::vector<ConstructionScaffolding*>>& ScaffoldingTiles() const { return _scaffoldingTiles; }
  bool HasBuiltScaffolding() const { return _hasBuiltScaffolding; }
  bool IsShaking() const { return _shakeTimeLeft > 0; }
  bool FloorShown() const;

  std::vector<ScaffoldingAnimationStep> BuildUpAnimationSteps();
  std::vector<ScaffoldingAnimationStep> BuildDownAnimationSteps();

  engine::Event<> ScaffoldingBuiltEvent;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void CreateFloorTiles(const Settings& settings);
  void AddFloorTile(const engine::Sprite& sprite, std::int32_t u, std::int32_t v);
  void CreateScaffolding(const Settings& settings);
  void SetFloorShown(bool shown);
  static void ApplyStep(const ScaffoldingAnimationStep& step);
  engine::Routine ScaffoldingAnimationRoutine(std::optional<std::vector<ScaffoldingAnimationStep>> steps,
                                              double timePassed, double duration);
  engine::Routine ScaffoldingRoutine(const ITimingProcess* process);
  void StopScaffoldingRoutine();

  engine::GameObject* _floorParent = nullptr;
  engine::GameObject* _scaffoldingParent = nullptr;
  BuildingHooks _hooks;
  const Timing* _timing = nullptr;
  RoutineRunner* _routineRunner = nullptr;
  AnimationState _animationState = AnimationState::None;
  std::int32_t _sortingOrder = 0;
  std::int32_t _scaffoldingLayers = 1;
  std::vector<ConstructionFloorTile*> _floorTiles;
  std::vector<std::vector<ConstructionScaffolding*>> _scaffoldingTiles;
  std::optional<engine::Routine> _scaffoldingRoutine;
  bool _hasBuiltScaffolding = false;
  double _shakeTimeLeft = 0;
  engine::Vector3 _shakeOrigin;
};

}  // namespace isle
