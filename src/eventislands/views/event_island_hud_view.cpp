/*
 * Ties the widgets of one event island's display to the live event, the wallet, the popups and the
 * islands manager, and unties them again. Initialize keeps the event with a lifetime guard, hands
 * the widgets their services, subscribes to the warehouse and the buttons, and joins the display
 * controller; Deinitialize undoes this while a null event marks that nothing is bound. Warehouse
 * changes move a target count, a tween carries the shown count towards it, and each step repaints
 * the badge. Widgets may be missing from the scene, so they are tested for null before use.
 */
#include "src/eventislands/views/event_island_hud_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "src/builder/road_builder/i_road_builder_island.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"
#include "src/core/feature_flags/game_feature_flags.h"
#include "src/core/wallet/balance.h"
#include "src/eventislands/event_island_event_base.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/properties/event_island_event_properties.h"
#include "src/eventislands/properties/event_island_settings_properties.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_photo_mode_button.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

void EventIslandHUDView::Initialize(EventIslandEventBase& event, Balance& balance, PopupManager& popupManager,
                                    IslandsManager& islandsManager, HUDController& hudController,
                                    const FeatureFlagProperties* featureFlags, const SharedServices& services) {
  // Drops an earlier binding before its handles are overwritten; otherwise the old warehouse and
  // buttons would keep callbacks into this display that could no longer be removed. On a first
  // call there is no event yet and it returns at once.
  Deinitialize();
  _event = &event;
  // The raw pointer cannot tell when the event is destroyed, so the guard taken here has to be
  // tested before the pointer is followed in code that may run later.
  _eventGuard = event.Guard();
  _islandsManager = &islandsManager;
  _hudController = &hudController;
  _inputDisableRequestHandler = services.inputDisableRequestHandler;
  // The shared pointer is kept as a member so that Deinitialize can unregister from the same
  // handler it registered with.
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->RegisterInputHandler(*this);
  if (_objects.titleLabel != nullptr) {
    // An event without a title blanks the label instead of leaving the text the scene or an
    // earlier event put there.
    _objects.titleLabel->SetLocalizedString(event.LocalizedTitle().value_or(Localization::LiteralEmpty()));
  }
  // The live event's timer wins when the scene has both. The plain timer is started here just as a
  // fallback, with the end time as it stands at this moment.
  if (_objects.liveOpsTimer != nullptr) {
    _objects.liveOpsTimer->Initialize(event.SharedBaseLiveOpsEvent());
  } else if (_objects.timer != nullptr) {
    _objects.timer->StartTimer(event.EndTime(), Localization::Key("event_island_ends_in"), true);
  }
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Initialize();
  for (HUDCurrencyBar* bar : {_objects.goldBar, _objects.cashBar, _objects.craneBar}) {
    if (bar != nullptr) bar->Initialize(balance, popupManager);
  }
  if (_objects.settingsButton != nullptr) _objects.settingsButton->Initialize(popupManager);
  InitializeTownButtons(event, islandsManager, services);
  // The event may have no island to give; the statistics then stay unbound while the rest of the
  // display still works.
  if (EventIsland* island = EventIslandOpener::IslandOf(event); island != nullptr && _objects.cityStatsBars != nullptr) {
    _objects.cityStatsBars->Initialize(event, island->IslandState(), popupManager, featureFlags);
  }
  EventIslandBuildingWarehouseManager& warehouse = event.BuildingWarehouseManager();
  // Both counts start equal, so opening the display shows the stock at once instead of counting up
  // from zero.
  _warehouseCurrentValue = _warehouseEndValue = engine::Decimal(warehouse.AllBuildingsCount());
  // The target is read afresh from the warehouse rather than raised by one, so it stays right
  // however many buildings one notice stands for.
  _addedHandle = warehouse.WarehouseBuildingAddedEvent.Add(
      [this](const EventIslandBuildingProperties&, const IBuildingImageData&, const FlyingCurrenciesData&) {
        if (_event != nullptr && _eventGuard) {
          _warehouseEndValue = engine::Decimal(_event->BuildingWarehouseManager().AllBuildingsCount());
        }
        TweenWarehouseCount();
      });
  // Here the target moves by the reported difference: an old count of 3 and a new one of 2 turn a
  // target of 5 into 4.
  _removedHandle = warehouse.WarehouseBuildingRemovedEvent.Add(
      [this](const EventIslandBuildingProperties&, std::int32_t oldCount, std::int32_t newCount) {
        _warehouseEndValue += engine::Decimal(newCount - oldCount);
        TweenWarehouseCount();
      });
  if (_objects.bannerButton != nullptr) {
    // The button can outlive the event, so the tap tests the guard before asking the event for its
    // help.
    _bannerClickHandle = _objects.bannerButton->ClickedEvent.Add([this] {
      if (_event != nullptr && _eventGuard) _event->TryShowInfoPopup(true);
    });
  }
  if (_objects.warehouseButton != nullptr) {
    // The popup manager is captured by reference and must live until Deinitialize removes this
    // callback.
    _warehouseClickHandle = _objects.warehouseButton->ClickedEvent.Add([this, &popupManager] {
      if (_event != nullptr) {
        popupManager.RequestInActiveSequence(std::make_shared<EventIslandBuildingWarehousePopupRequest>(*_event));
      }
    });
  }
  if (_objects.worldMapButton != nullptr) {
    // The tap does not hide the display itself; UpdateVisibility does that once another island is
    // in view.
    _worldMapClickHandle = _objects.worldMapButton->ClickedEvent.Add([this] {
      if (_islandsManager != nullptr) _islandsManager->CloseEventIsland();
    });
  }
  // The count was set without a tween, so the badge has to be painted by hand once, or it would
  // show the scene's own state until the warehouse first changes.
  UpdateWarehouseBadge();
  // Joining comes last, when the event and its guard are set, so that any UpdateVisibility from
  // here on judges a complete binding.
  hudController.RegisterHUD(*this);
}

void EventCityStatsBars::Initialize(EventIslandEventBase& event, IslandState& islandState, PopupManager& popupManager,
                                    const FeatureFlagProperties* featureFlagProperties) {
  Deinitialize();
  CityStatsBarsGroup::Initialize(islandState);
  // The bars themselves are already running at this point; lacking the tooltip group or the flags
  // costs the warnings and nothing else.
  if (_tooltipHandlerGroup == nullptr || featureFlagProperties == nullptr) return;
  // The callback carries its own copy of the guard, so a tap after the event is gone does nothing.
  // The building type is ignored: whichever kind is asked for, the same warehouse opens.
  _tooltipHandlerGroup->Initialize(islandState, *featureFlagProperties,
                                   [event = &event, guard = event.Guard(), popups = &popupManager](BuildingType) {
                                     if (!guard) return;
                                     popups->RequestInActiveSequence(
                                         std::make_shared<EventIslandBuildingWarehousePopupRequest>(*event));
                                   });
}

// Undoes Initialize in reverse, tooltips before bars. It also runs at the start of Initialize and
// on destruction, so it may meet bars that were never bound.
void EventCityStatsBars::Deinitialize() {
  if (_tooltipHandlerGroup != nullptr) _tooltipHandlerGroup->Deinitialize();
  CityStatsBarsGroup::Deinitialize();
}

// A button is bound when both its scene object and the service behind it exist, and is otherwise
// left as the scene made it. Where a feature switch applies, it is set after the button's own
// Initialize.
void EventIslandHUDView::InitializeTownButtons(EventIslandEventBase& event, IslandsManager& islandsManager,
                                               const SharedServices& services) {
  // Read once per binding: the magnifier, upgrade and photo buttons keep this answer until the
  // next Initialize.
  const GameFeatureFlags flags = GameFeatureFlags::Built();
  if (_objects.videoButton != nullptr && services.videoButtonManager != nullptr) {
    _objects.videoButton->Initialize(*services.videoButtonManager);
  }
  if (_objects.magnifyingGlassToggle != nullptr) {
    _objects.magnifyingGlassToggle->Initialize();
    _objects.magnifyingGlassToggle->SetFeatureEnabled(flags.IsEnabled(GameFeature::MagnifyingGlass));
  }
  if (_objects.upgradesToggle != nullptr && event.BuildingFeatureManager() != nullptr) {
    // The feature manager goes away with the event, so the toggle gets the event's guard beside
    // it.
    _objects.upgradesToggle->Initialize(*event.BuildingFeatureManager(), event.Guard());
    _objects.upgradesToggle->SetFeatureEnabled(flags.IsEnabled(GameFeature::Upgrades));
  }
  if (_objects.photoModeButton != nullptr && services.photoModeView != nullptr) {
    _objects.photoModeButton->Initialize(*services.photoModeView);
    _objects.photoModeButton->SetFeatureEnabled(flags.IsEnabled(GameFeature::PhotoMode));
  }
  // Unlike its neighbours, this button follows a switch in the event's own properties, not the
  // game's built-in flags, so each event decides for itself.
  if (_objects.cranesOverviewButton != nullptr && event.CraneManager() != nullptr) {
    _objects.cranesOverviewButton->Initialize(*event.CraneManager(),
                                              event.EventProperties().FeatureFlagsProperties().CranesOverviewEnabled());
  }
  if (_objects.roadsButton != nullptr && services.roadsManager != nullptr) {
    _objects.roadsButton->Initialize(islandsManager, *services.roadsManager);
    // The guard is tested before the event is followed. A dead event, an island that cannot carry
    // roads and an island without a road builder all end in a tap that does nothing.
    _roadsClickHandle = _objects.roadsButton->ClickedEvent.Add([this] {
      auto* island = _eventGuard ? dynamic_cast<IRoadBuilderIsland*>(EventIslandOpener::IslandOf(*_event)) : nullptr;
      if (island != nullptr && island->RoadBuilder() != nullptr) island->RoadBuilder()->StartProcess();
    });
  }
}

void EventIslandHUDView::Deinitialize() {
  // A null event means never bound or already unbound, so an explicit call followed by OnDestroy
  // undoes things once.
  if (_event == nullptr) return;
  // The event may have gone first (the game let go of it before the scene): then its warehouse and
  // managers went with it and there is nothing left to unsubscribe from.
  if (_eventGuard) {
    EventIslandBuildingWarehouseManager& warehouse = _event->BuildingWarehouseManager();
    warehouse.WarehouseBuildingAddedEvent.Remove(_addedHandle);
    warehouse.WarehouseBuildingRemovedEvent.Remove(_removedHandle);
  }
  if (_objects.roadsButton != nullptr) {
    _objects.roadsButton->ClickedEvent.Remove(_roadsClickHandle);
    _objects.roadsButton->Deinitialize();
  }
  if (_objects.videoButton != nullptr) _objects.videoButton->Deinitialize();
  if (_objects.magnifyingGlassToggle != nullptr) _objects.magnifyingGlassToggle->Deinitialize();
  if (_objects.upgradesToggle != nullptr) _objects.upgradesToggle->Deinitialize();
  if (_objects.photoModeButton != nullptr) _objects.photoModeButton->Deinitialize();
  if (_objects.cranesOverviewButton != nullptr) _objects.cranesOverviewButton->Deinitialize();
  if (_objects.worldMapButton != nullptr) _objects.worldMapButton->ClickedEvent.Remove(_worldMapClickHandle);
  if (_objects.warehouseButton != nullptr) _objects.warehouseButton->ClickedEvent.Remove(_warehouseClickHandle);
  if (_objects.bannerButton != nullptr) _objects.bannerButton->ClickedEvent.Remove(_bannerClickHandle);
  _bannerClickHandle = 0;
  // The tween's callback writes to this display, so it has to stop before the display lets go of
  // the event or is destroyed.
  if (_objects.warehouseCountTweener != nullptr) _objects.warehouseCountTweener->StopTweening();
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->UnregisterInputHandler(*this);
  _inputDisableRequestHandler = nullptr;
  for (HUDCurrencyBar* bar : {_objects.goldBar, _objects.cashBar, _objects.craneBar}) {
    if (bar != nullptr) bar->Deinitialize();
  }
  if (_objects.cityStatsBars != nullptr) _objects.cityStatsBars->Deinitialize();
  if (_objects.settingsButton != nullptr) _objects.settingsButton->Deinitialize();
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Deinitialize();
  if (_objects.liveOpsTimer != nullptr) _objects.liveOpsTimer->Deinitialize();
  if (_objects.timer != nullptr) _objects.timer->StopTimer();
  // The reference yields null if the controller was destroyed first; there is then nothing to
  // leave.
  if (HUDController* controller = _hudController.get()) controller->RemoveHUD(*this);
  _hudController = nullptr;
  // Cleared after the warehouse was unsubscribed through it. From here on UpdateVisibility hides
  // the display and a second Deinitialize returns early.
  _event = nullptr;
  _eventGuard = {};
  _islandsManager = nullptr;
}

// Walks from the controller to the island view on screen and compares its island with the event's;
// any missing link hides the display. The view's island is tested for null because the event may
// have no island either, and two nulls would otherwise count as a match.
void EventIslandHUDView::UpdateVisibility() {
  HUDController* controller = _hudController.get();
  IslandsManagerView* islands = controller != nullptr ? controller->GetIslandsManagerView() : nullptr;
  const auto* view = islands != nullptr ? dynamic_cast<EventIslandView*>(islands->CurrentIslandView()) : nullptr;
  const bool shown = _event != nullptr && _eventGuard && view != nullptr && view->EventIsland() != nullptr &&
                     view->EventIsland() == EventIslandOpener::IslandOf(*_event);
  gameObject()->SetActive(shown);
}

// Input and visibility are separate: a frozen display stays on screen and just stops answering,
// and thawing it does not show a hidden one.
void EventIslandHUDView::EnableInput() {
  if (_objects.canvasGroup != nullptr) _objects.canvasGroup->SetInteractable(true);
}

void EventIslandHUDView::DisableInput() {
  if (_objects.canvasGroup != nullptr) _objects.canvasGroup->SetInteractable(false);
}

// Starts from the count shown now, not from the previous target, so changes in quick succession
// run on without a jump: at 1.4 on the way to 2, another building makes it run from 1.4 to 3.
void EventIslandHUDView::TweenWarehouseCount() {
  if (_objects.warehouseCountTweener == nullptr) {
    _warehouseCurrentValue = _warehouseEndValue;
    UpdateWarehouseBadge();
    return;
  }
  _objects.warehouseCountTweener->StartTweening(_warehouseCurrentValue, _warehouseEndValue,
                                                [this](const engine::Decimal& value) {
                                                  // Each step is stored, which is what lets the next
                                                  // tween begin where this one was interrupted.
                                                  _warehouseCurrentValue = value;
                                                  UpdateWarehouseBadge();
                                                });
}

// The shown count is a tween's value: the badge goes below half a building, the fraction is dropped.
void EventIslandHUDView::UpdateWarehouseBadge() {
  // The upper bound is the largest 32-bit integer: casting a larger double to one is undefined in
  // C++. The cast below cuts the fraction, so 1.9 reads as 1.
  const double shown = std::clamp(_warehouseCurrentValue.ToDouble(), 0.0, 2147483647.0);
  // Counting from 1 to 0 the badge goes at 0.5, and counting up it appears just past that. With
  // the event gone it is hidden whatever the count.
  const bool any = _event != nullptr && _eventGuard && _warehouseCurrentValue > engine::Decimal::FromDouble(0.5);
  if (_objects.warehouseBadge != nullptr) _objects.warehouseBadge->SetActive(any);
  if (_objects.warehouseCount != nullptr) {
    _objects.warehouseCount->SetLocalizedString(Localization::Integer(static_cast<std::int32_t>(shown)));
  }
}

}  // namespace isle
