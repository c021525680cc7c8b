// The icons above a placed building, following its states: the lock or expansion balloon, the
// progress of a running construction, upgrade or demolition, the opening banner of a finished one,
// the demolish sign, the upgrade arrow, the missing-road balloon and, while level icons are switched
// on, the level balloon. Tapping a balloon is the building's own press.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/progress_bars/progress_bar_type.h"

namespace isle {

class Building;
class GridObjectRenderer;
class GridTileIconManager;
class OverlayManager;
class PlingManager;
enum class BuildingProcessType : std::int32_t;
enum class BuildingState : std::int32_t;

class BuildingViewIcons : public engine::Component {
 public:
  // Whether level balloons are switched on for every building (the display's upgrade toggle).
  static bool LevelIconsActive();
  static void ToggleLevelIcons(bool active);
  static engine::Event<bool>& ToggleLevelIconEvent();
  static ProgressBarType ProgressBarTypeOf(BuildingProcessType processType);

  // The icons sit on the main renderer's bounds; onPressed runs when a balloon is tapped.
  void Initialize(Building& building, OverlayManager& overlayManager, GridObjectRenderer* mainRenderer,
                  std::function<void()> onPressed);
  // Lets go of the building, which may go first; the icons stay until the view goes.
  void Deinitialize();
  GridTileIconManager* IconManager() const { return _iconManager.get(); }
  // The plings over the building; the building's view decides what rises (its earnings among them).
  PlingManager* GetPlingManager() const { return _plingManager; }

 protected:
  void OnDestroy() override;

 private:
  void OnStateChanged();
  void ToggleLockedState();
  void ToggleProgressBar();
  void ToggleFinishConstructionIcon();
  void ToggleDemolishIcon();
  void ToggleUpgradeIcon();
  void ToggleHasRoadIcon();
  void UpdateLevelIcon();
  void ToggleButton(int type, bool show);

  Building* _building = nullptr;
  engine::ObjectRef<GridTileIconManager> _iconManager;
  std::function<void()> _onPressed;
  // The process the progress overlay shows.
  const void* _shownProcess = nullptr;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _roadHandle = 0;
  engine::EventHandle _levelIconHandle = 0;
  engine::EventHandle _upgradeHandle = 0;
  PlingManager* _plingManager = nullptr;
  bool _subscribedToLevelIcons = false;
};

}  // namespace isle
