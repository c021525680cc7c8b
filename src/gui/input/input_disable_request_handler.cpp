#include "src/gui/input/input_disable_request_handler.h"

#include <algorithm>

namespace isle {

void InputDisableRequestHandler::RequestDisableInput(const InputDisableRequest& request) {
  if (std::find(_requests.begin(), _requests.end(), &request) == _requests.end()) _requests.push_back(&request);
}

void InputDisableRequestHandler::RequestEnableInput(const InputDisableRequest& request) {
  std::erase(_requests, &request);
}

bool InputDisableRequestHandler::IsInputDisabled(InputHandlerFlags handler) const {
  return std::any_of(_requests.begin(), _requests.end(),
                     [handler](const InputDisableRequest* request) { return HasAnyFlag(request->Flags(), handler); });
}

}  // namespace isle
