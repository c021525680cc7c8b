/*
 * Keeps the union of the held requests' areas up to date and tells the handlers about it. A
 * request or withdrawal that really changes the set ends in UpdateCurrentFlags, which stores the
 * new union first and then calls the handlers, so one that asks for the state during its call sees
 * the new one.
 */
#include "src/gui/input/input_disable_request_handler.h"

#include <algorithm>

#include "src/foundations/utilities/enum_extensions.h"
#include "src/gui/input/i_input_handler.h"

namespace isle {

void InputDisableRequestHandler::RegisterInputHandler(IInputHandler& inputHandler) {
  _inputHandlers.push_back(&inputHandler);
  if (IsInputDisabled(inputHandler.Flags())) inputHandler.DisableInput();
}

void InputDisableRequestHandler::UnregisterInputHandler(IInputHandler& inputHandler) {
  auto found = std::find(_inputHandlers.begin(), _inputHandlers.end(), &inputHandler);
  if (found != _inputHandlers.end()) _inputHandlers.erase(found);
  inputHandler.EnableInput();
}

void InputDisableRequestHandler::RequestDisableInput(const InputDisableRequest& request) {
  if (!_requests.insert(request).second) return;
  UpdateCurrentFlags(_currentFlags | request.Flags());
}

void InputDisableRequestHandler::RequestEnableInput(const InputDisableRequest& request) {
  if (_requests.erase(request) == 0) return;
  // Rebuilt from the remaining requests rather than subtracted, because another request may still
  // name the same area.
  InputHandlerFlags flags = InputHandlerFlags::None;
  for (const InputDisableRequest& held : _requests) flags = flags | held.Flags();
  UpdateCurrentFlags(flags);
}

void InputDisableRequestHandler::ToggleInput(const InputDisableRequest& request, bool requestDisableInput) {
  if (requestDisableInput) {
    RequestDisableInput(request);
  } else {
    RequestEnableInput(request);
  }
}

bool InputDisableRequestHandler::IsInputDisabled(InputHandlerFlags handlerFlags) const {
  // True when the held areas cover all of the handler's; a partial overlap leaves it enabled.
  return EnumExtensions::Contains(_currentFlags, handlerFlags);
}

void InputDisableRequestHandler::UpdateCurrentFlags(InputHandlerFlags flags) {
  _currentFlags = flags;
  // A handler may register or unregister handlers from its call: one that left is not called again,
  // one that came was told its state when it registered.
  const std::vector<IInputHandler*> handlers = _inputHandlers;
  for (IInputHandler* handler : handlers) {
    // Looked up in the live list by address, so a handler that has gone is not dereferenced.
    if (std::find(_inputHandlers.begin(), _inputHandlers.end(), handler) == _inputHandlers.end()) continue;
    if (IsInputDisabled(handler->Flags())) {
      handler->DisableInput();
    } else {
      handler->EnableInput();
    }
  }
}

}  // namespace isle
