// The player's pointer and pinch input over an island. Taps, presses, releases and drags walk a
// short chain of handlers, greatest priority first (road builder, expansions, grid), and the first
// that takes an event ends its journey. While island input is disabled the grid objects are taken
// out of the ray casts and only handlers allowed while blocked see events.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object_ref.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/pinch_event_data.h"
#include "src/citylife/camera_operator/island_camera_input.h"
#include "src/gui/input/i_input_handler.h"

namespace engine {
class EventSystem;
class Physics2DRaycaster;
}  // namespace engine

namespace isle {

class InputDisableRequestHandler;

enum class IslandPointerHandlerPriority : std::int32_t {
  IslandIsometricGrid = 0,
  ExpansionManager = 1,
  RoadBuilder = 2,
};

class IIslandPointerHandler {
 public:
  virtual ~IIslandPointerHandler() = default;
  virtual IslandPointerHandlerPriority Priority() const = 0;
  virtual bool AllowWhileBlocked() const = 0;
  // True: handled, and no later handler sees the event.
  virtual bool HandlePointerClick(engine::PointerEventData& eventData) = 0;
  virtual bool HandlePointerDown(engine::PointerEventData& eventData) = 0;
  virtual bool HandlePointerUp(engine::PointerEventData& eventData) = 0;
  virtual bool HandleDrag(engine::PointerEventData& eventData) = 0;
};

// The scene layers the island's ray casts may hit, shared by every island view of the game scene.
class IslandInputLayerMask {
 public:
  engine::LayerMask LayerMask() const { return _layerMask; }
  // Each raises the changed event, also when the bit stays as it was.
  void EnableLayer(int layer);
  void DisableLayer(int layer);

  engine::Event<> LayerMaskChangedEvent;

 private:
  engine::LayerMask _layerMask = engine::LayerMask::Everything();
};

class IslandInput : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler,
                    public engine::IBeginPinchHandler,
                    public engine::IPinchHandler,
                    public engine::IEndPinchHandler,
                    public IInputHandler,
                    public IslandInputEvents {
 public:
  static constexpr const char* GridObjectsLayerName = "GridObjects";

  // Scene data.
  void SetSceneObjects(engine::Physics2DRaycaster* islandRaycaster, engine::EventSystem* eventSystem);
  engine::EventSystem* EventSystem() const { return _eventSystem.get(); }

  // Both must outlive the input (the scene's handler and the game scene's mask do).
  void Initialize(InputDisableRequestHandler& inputDisableRequestHandler, IslandInputLayerMask& islandInputLayerMask);

  // A handler must unregister before it goes.
  void RegisterPointerHandler(IIslandPointerHandler& pointerHandler);
  void UnregisterPointerHandler(IIslandPointerHandler& pointerHandler);
  bool PointerHandlersBlocked() const { return _blockPointerHandlers; }

  InputHandlerFlags Flags() const override { return InputHandlerFlags::IslandInput; }
  void DisableInput() override;
  void EnableInput() override;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnBeginPinch(engine::PinchEventData& eventData) override { BeginPinchEvent.Fire(eventData); }
  void OnPinch(engine::PinchEventData& eventData) override { PinchEvent.Fire(eventData); }
  void OnEndPinch(engine::PinchEventData& eventData) override { EndPinchEvent.Fire(eventData); }

  // PointerDownEvent: every press, taken by a handler or not.

 protected:
  void OnDestroy() override;

 private:
  using Handle = bool (IIslandPointerHandler::*)(engine::PointerEventData&);
  void Dispatch(engine::PointerEventData& eventData, Handle handle);
  void CopyMaskToRaycaster();

  engine::ObjectRef<engine::Physics2DRaycaster> _islandRaycaster;
  engine::ObjectRef<engine::EventSystem> _eventSystem;
  InputDisableRequestHandler* _inputDisableRequestHandler = nullptr;
  IslandInputLayerMask* _islandInputLayerMask = nullptr;
  engine::EventHandle _maskChangedHandle = 0;
  int _gridObjectsLayerID = -1;
  std::vector<IIslandPointerHandler*> _pointerHandlers;
  bool _blockPointerHandlers = false;
};

}  // namespace isle
