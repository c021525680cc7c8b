/*
 * Routes pointer events to registered handlers in falling order of priority and keeps the
 * raycaster's event mask equal to the shared layer mask. Disabling input works on both: it sets a
 * flag that Dispatch checks for each handler, and it takes the grid objects' layer out of the
 * shared mask, whose changed event then leads to CopyMaskToRaycaster. SetSceneObjects belongs
 * before Initialize, because the first copy of the mask does nothing without a raycaster and the
 * next one waits for a change of the mask.
 */
#include "src/grid/island/view/island_input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/physics2d_raycaster.h"
#include "src/gui/input/input_disable_request_handler.h"

namespace isle {

void IslandInputLayerMask::EnableLayer(int layer) {
  _layerMask.Add(layer);
  LayerMaskChangedEvent.Fire();
}

void IslandInputLayerMask::DisableLayer(int layer) {
  _layerMask.Remove(layer);
  LayerMaskChangedEvent.Fire();
}

void IslandInput::SetSceneObjects(engine::Physics2DRaycaster* islandRaycaster, engine::EventSystem* eventSystem) {
  _islandRaycaster = islandRaycaster;
  _eventSystem = eventSystem;
}

void IslandInput::Initialize(InputDisableRequestHandler& inputDisableRequestHandler,
                             IslandInputLayerMask& islandInputLayerMask) {
  _inputDisableRequestHandler = &inputDisableRequestHandler;
  _islandInputLayerMask = &islandInputLayerMask;
  _gridObjectsLayerID = engine::LayerMask::NameToLayer(GridObjectsLayerName);
  // Mask and layer id are set before this, so DisableInput and EnableInput work in full from the
  // moment the request handler knows this input.
  _inputDisableRequestHandler->RegisterInputHandler(*this);
  _maskChangedHandle = _islandInputLayerMask->LayerMaskChangedEvent.Add([this] { CopyMaskToRaycaster(); });
  // The event reports only later changes, so the mask as it stands now is copied by hand.
  CopyMaskToRaycaster();
}

void IslandInput::RegisterPointerHandler(IIslandPointerHandler& pointerHandler) {
  if (std::find(_pointerHandlers.begin(), _pointerHandlers.end(), &pointerHandler) != _pointerHandlers.end()) {
    engine::Log::Error("[IslandInput] IIslandPointerHandler is already registered");
    return;
  }
  _pointerHandlers.push_back(&pointerHandler);
  // Stable, so handlers of equal priority keep the order in which they registered.
  std::stable_sort(_pointerHandlers.begin(), _pointerHandlers.end(),
                   [](const IIslandPointerHandler* a, const IIslandPointerHandler* b) {
                     return static_cast<std::int32_t>(a->Priority()) > static_cast<std::int32_t>(b->Priority());
                   });
}

void IslandInput::UnregisterPointerHandler(IIslandPointerHandler& pointerHandler) {
  std::erase(_pointerHandlers, &pointerHandler);
}

void IslandInput::DisableInput() {
  _blockPointerHandlers = true;
  // The mask is shared, so this also reaches the raycaster of any other input initialized with it.
  // A negative id leaves the mask alone.
  if (_islandInputLayerMask != nullptr && _gridObjectsLayerID >= 0) _islandInputLayerMask->DisableLayer(_gridObjectsLayerID);
}

void IslandInput::EnableInput() {
  _blockPointerHandlers = false;
  if (_islandInputLayerMask != nullptr && _gridObjectsLayerID >= 0) _islandInputLayerMask->EnableLayer(_gridObjectsLayerID);
}

void IslandInput::OnPointerClick(engine::PointerEventData& eventData) {
  Dispatch(eventData, &IIslandPointerHandler::HandlePointerClick);
}

void IslandInput::OnPointerDown(engine::PointerEventData& eventData) {
  Dispatch(eventData, &IIslandPointerHandler::HandlePointerDown);
  // Fires after the handlers have run, whatever they answered and even while they are blocked.
  PointerDownEvent.Fire(eventData);
}

void IslandInput::OnPointerUp(engine::PointerEventData& eventData) {
  Dispatch(eventData, &IIslandPointerHandler::HandlePointerUp);
}

void IslandInput::OnDrag(engine::PointerEventData& eventData) { Dispatch(eventData, &IIslandPointerHandler::HandleDrag); }

void IslandInput::Dispatch(engine::PointerEventData& eventData, Handle handle) {
  // A handler may unregister itself (or another) while it handles the event.
  const std::vector<IIslandPointerHandler*> handlers = _pointerHandlers;
  for (IIslandPointerHandler* handler : handlers) {
    // Compares addresses without touching the handler, so one that was unregistered and destroyed
    // earlier in this walk is skipped. One registered during the walk waits for the next event.
    if (std::find(_pointerHandlers.begin(), _pointerHandlers.end(), handler) == _pointerHandlers.end()) continue;
    // Read anew for each handler: if one disables input and returns false, the rest of this same
    // walk is already blocked.
    if (_blockPointerHandlers && !handler->AllowWhileBlocked()) continue;
    if ((handler->*handle)(eventData)) return;
  }
}

void IslandInput::CopyMaskToRaycaster() {
  if (_islandRaycaster.get() != nullptr && _islandInputLayerMask != nullptr) {
    _islandRaycaster->SetEventMask(_islandInputLayerMask->LayerMask());
  }
}

void IslandInput::OnDestroy() {
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->UnregisterInputHandler(*this);
  // The subscribed lambda holds this, so it must not outlive the component.
  if (_islandInputLayerMask != nullptr) _islandInputLayerMask->LayerMaskChangedEvent.Remove(_maskChangedHandle);
  _inputDisableRequestHandler = nullptr;
  _islandInputLayerMask = nullptr;
}

}  // namespace isle
