// The heads-up display of an event's island, which stands in for the town's while that island is
// shown: the event's name and time left, gold, the event's cash and cranes, the island's happiness,
// people and jobs, the settings, the town's video offer, grid and upgrade toggles, photo and roads,
// the event's cranes overview, the event's warehouse with the count of its buildings, and the way
// back home.
#pragma once

#include <memory>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/object_ref.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/input/i_input_handler.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class Balance;
class CranesOverviewHudButton;
class CurrencyAnimatorTargetFinder;
class DateTimeFormatTimerView;
class LiveOpsEventTimerView;
class EventIslandEventBase;
class FeatureFlagProperties;
class HUDButton;
class InputDisableRequestHandler;
class NumberTweener;
class IslandState;
class HUDController;
class HUDCurrencyBar;
class HUDMagnifyingGlassToggle;
class HUDPhotoModeButton;
class HUDRoadsButton;
class HUDUpgradeToggle;
class HUDVideoButtonManager;
class HUDVideoButtonView;
class PhotoModeView;
class RoadsManager;
class IslandsManager;
class LumoText;
class PopupManager;

// The island's own statistics; a warning's call to action opens the event's warehouse, where the
// buildings that help wait.
class EventCityStatsBars final : public CityStatsBarsGroup {
 public:
  void SetTooltipHandlerGroup(CityStatsBarTooltipHandlerGroup* group) { _tooltipHandlerGroup = group; }
  CityStatsBarTooltipHandlerGroup* TooltipHandlerGroup() const { return _tooltipHandlerGroup; }
  // Everything outlives the bars, or Deinitialize runs first; without flags no tooltip pops up by itself.
  void Initialize(EventIslandEventBase& event, IslandState& islandState, PopupManager& popupManager,
                  const FeatureFlagProperties* featureFlagProperties);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  CityStatsBarTooltipHandlerGroup* _tooltipHandlerGroup = nullptr;
};

// The town's services that the display's buttons share; a button without its service stays hidden.
struct EventIslandHUDSharedServices {
  HUDVideoButtonManager* videoButtonManager = nullptr;
  RoadsManager* roadsManager = nullptr;
  PhotoModeView* photoModeView = nullptr;
  // Freezes the display with the rest of the town's input; none leaves it always live.
  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler;
};

class EventIslandHUDView final : public HUDBase, public IInputHandler {
 public:
  struct SceneObjects {
    engine::CanvasGroup* canvasGroup = nullptr;
    // Where the event's flying currencies land while the island shows.
    CurrencyAnimatorTargetFinder* currencyAnimatorTargetFinder = nullptr;
    // The event's name and time left, which tutorials point at.
    engine::RectTransform* banner = nullptr;
    // A tap on the banner tells how the event is played.
    HUDButton* bannerButton = nullptr;
    LumoText* titleLabel = nullptr;
    DateTimeFormatTimerView* timer = nullptr;
    // Counts the timer down to the live event's end, wherever a later pull moves it.
    LiveOpsEventTimerView* liveOpsTimer = nullptr;
    HUDCurrencyBar* goldBar = nullptr;
    HUDCurrencyBar* cashBar = nullptr;
    HUDCurrencyBar* craneBar = nullptr;
    HUDButton* warehouseButton = nullptr;
    // The button's face, which tutorials spot.
    engine::RectTransform* warehouseTutorialMask = nullptr;
    engine::GameObject* warehouseBadge = nullptr;
    LumoText* warehouseCount = nullptr;
    // Counts the badge up or down to the warehouse's count; none sets it at once.
    NumberTweener* warehouseCountTweener = nullptr;
    HUDButton* worldMapButton = nullptr;
    EventCityStatsBars* cityStatsBars = nullptr;
    HUDSettingsButton* settingsButton = nullptr;
    HUDVideoButtonView* videoButton = nullptr;
    HUDMagnifyingGlassToggle* magnifyingGlassToggle = nullptr;
    HUDUpgradeToggle* upgradesToggle = nullptr;
    HUDPhotoModeButton* photoModeButton = nullptr;
    CranesOverviewHudButton* cranesOverviewButton = nullptr;
    HUDRoadsButton* roadsButton = nullptr;
  };
  using SharedServices = EventIslandHUDSharedServices;
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  const SceneObjects& Objects() const { return _objects; }

  // Everything outlives the display, or the display is deinitialised first.
  // featureFlags may be null: the statistics' warnings then wait for a tap.
  void Initialize(EventIslandEventBase& event, Balance& balance, PopupManager& popupManager,
                  IslandsManager& islandsManager, HUDController& hudController,
                  const FeatureFlagProperties* featureFlags = nullptr, const SharedServices& services = {});
  void Deinitialize();
  EventIslandEventBase* Event() const { return _event; }

  // Shown exactly while the island in view is this event's.
  void UpdateVisibility() override;
  // The count the warehouse badge shows now, on its way to the warehouse's.
  const engine::Decimal& WarehouseCountShown() const { return _warehouseCurrentValue; }

  // IInputHandler
  InputHandlerFlags Flags() const override { return InputHandlerFlags::EventIslandHUD; }
  void EnableInput() override;
  void DisableInput() override;

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateWarehouseBadge();
  void TweenWarehouseCount();
  void InitializeTownButtons(EventIslandEventBase& event, IslandsManager& islandsManager,
                             const SharedServices& services);

  SceneObjects _objects;
  EventIslandEventBase* _event = nullptr;
  // False once the event is gone, with its island, warehouse and managers.
  engine::LifeGuard _eventGuard;
  IslandsManager* _islandsManager = nullptr;
  engine::ObjectRef<HUDController> _hudController;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _worldMapClickHandle = 0;
  engine::EventHandle _warehouseClickHandle = 0;
  engine::EventHandle _roadsClickHandle = 0;
  engine::EventHandle _bannerClickHandle = 0;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  engine::Decimal _warehouseCurrentValue;
  engine::Decimal _warehouseEndValue;
};

}  // namespace isle
