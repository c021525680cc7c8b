// The input-disable requests held now, and the handlers they freeze. Requests are kept in a set by
// value, without counting: one withdrawal lifts a request however often it was made, so features that
// need the same freeze at once use different sources. A handler is frozen when every area it serves is
// named by some held request.
#pragma once

#include <unordered_set>
#include <vector>

#include "src/gui/input/input_disable_request.h"

namespace isle {

class IInputHandler;

class InputDisableRequestHandler {
 public:
  // Disabled at once when its areas are frozen; otherwise not called. A handler must unregister
  // before it goes away.
  void RegisterInputHandler(IInputHandler& inputHandler);
  // Always re-enables the handler.
  void UnregisterInputHandler(IInputHandler& inputHandler);

  // A request already held (or an equal one) changes nothing and calls no handler.
  void RequestDisableInput(const InputDisableRequest& request);
  // A request not held changes nothing and calls no handler.
  void RequestEnableInput(const InputDisableRequest& request);
  void ToggleInput(const InputDisableRequest& request, bool requestDisableInput);

  // The union of the held requests' areas.
  InputHandlerFlags CurrentFlags() const { return _currentFlags; }
  // Whether a handler serving these areas is frozen now.
  bool IsInputDisabled(InputHandlerFlags handlerFlags) const;

 private:
  void UpdateCurrentFlags(InputHandlerFlags flags);

  std::vector<IInputHandler*> _inputHandlers;
  std::unordered_set<InputDisableRequest> _requests;
  InputHandlerFlags _currentFlags = InputHandlerFlags::None;
};

}  // namespace isle
