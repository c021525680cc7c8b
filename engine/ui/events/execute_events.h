// Sends an event to the handlers on an object, or to the first object up its parent chain that has
// one. Only components enabled on active objects receive events. A handler that throws is logged
// and the others still run.
#pragma once

#include <exception>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {

// One handler operation, with the event data it takes.
template <class Handler, class Data>
struct EventFunction {
  void (Handler::*method)(Data&);
};

namespace detail {
// The live components of the object, so a template only casts.
void LiveComponents(const GameObject* object, std::vector<Component*>& out);
void ReportHandlerFailure(const GameObject* object, const std::exception& error);
}  // namespace detail

class ExecuteEvents {
 public:
  static constexpr EventFunction<IPointerEnterHandler, PointerEventData> pointerEnterHandler{
      &IPointerEnterHandler::OnPointerEnter};
  static constexpr EventFunction<IPointerExitHandler, PointerEventData> pointerExitHandler{
      &IPointerExitHandler::OnPointerExit};
  static constexpr EventFunction<IPointerDownHandler, PointerEventData> pointerDownHandler{
      &IPointerDownHandler::OnPointerDown};
  static constexpr EventFunction<IPointerUpHandler, PointerEventData> pointerUpHandler{
      &IPointerUpHandler::OnPointerUp};
  static constexpr EventFunction<IPointerClickHandler, PointerEventData> pointerClickHandler{
      &IPointerClickHandler::OnPointerClick};
  static constexpr EventFunction<IInitializePotentialDragHandler, PointerEventData> initializePotentialDrag{
      &IInitializePotentialDragHandler::OnInitializePotentialDrag};
  static constexpr EventFunction<IBeginDragHandler, PointerEventData> beginDragHandler{
      &IBeginDragHandler::OnBeginDrag};
  static constexpr EventFunction<IDragHandler, PointerEventData> dragHandler{&IDragHandler::OnDrag};
  static constexpr EventFunction<IEndDragHandler, PointerEventData> endDragHandler{&IEndDragHandler::OnEndDrag};
  static constexpr EventFunction<IScrollHandler, PointerEventData> scrollHandler{&IScrollHandler::OnScroll};
  static constexpr EventFunction<ISelectHandler, BaseEventData> selectHandler{&ISelectHandler::OnSelect};
  static constexpr EventFunction<IDeselectHandler, BaseEventData> deselectHandler{&IDeselectHandler::OnDeselect};
  static constexpr EventFunction<IUpdateSelectedHandler, BaseEventData> updateSelectedHandler{
      &IUpdateSelectedHandler::OnUpdateSelected};
  static constexpr EventFunction<ISubmitHandler, BaseEventData> submitHandler{&ISubmitHandler::OnSubmit};

  // Calls the operation on every handler on target; true when there was one.
  template <class Handler, class Data, class Arg>
  static bool Execute(GameObject* target, Arg& data, EventFunction<Handler, Data> function) {
    static_assert(std::is_base_of_v<Data, Arg>, "the event data must be of the kind the handler takes");
    if (target == nullptr) return false;
    std::vector<Handler*> handlers = Handlers<Handler>(target);
    for (Handler* handler : handlers) {
      try {
        (handler->*function.method)(data);
      } catch (const std::exception& error) {
        detail::ReportHandlerFailure(target, error);
      }
    }
    return !handlers.empty();
  }

  // Executes on root, or else on the nearest ancestor that has a handler; that object, or null.
  template <class Handler, class Data, class Arg>
  static GameObject* ExecuteHierarchy(GameObject* root, Arg& data, EventFunction<Handler, Data> function) {
    for (Transform* t = root != nullptr ? root->transform() : nullptr; t != nullptr; t = t->parent()) {
      if (Execute(t->gameObject(), data, function)) return t->gameObject();
    }
    return nullptr;
  }

  template <class Handler>
  static bool CanHandleEvent(const GameObject* object) {
    if (object == nullptr) return false;
    std::vector<Component*> components;
    detail::LiveComponents(object, components);
    for (Component* component : components) {
      if (dynamic_cast<Handler*>(component) != nullptr) return true;
    }
    return false;
  }

  // root, or the nearest ancestor, that can handle the event; null when none can.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root != nullptr ? root->transform() : nullptr; t != nullptr; t = t->parent()) {
      if (CanHandleEvent<Handler>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
  }

 private:
  template <class Handler>
  static std::vector<Handler*> Handlers(const GameObject* object) {
    std::vector<Component*> components;
    detail::LiveComponents(object, components);
    std::vector<Handler*> handlers;
    for (Component* component : components) {
      if (auto* handler = dynamic_cast<Handler*>(component)) handlers.push_back(handler);
    }
    return handlers;
  }
};

}  // namespace engine
