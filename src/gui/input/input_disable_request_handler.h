// The input-disable requests held now. A handler named by a held request's flags takes no input.
#pragma once

#include <vector>

#include "src/gui/input/input_disable_request.h"

namespace isle {

class InputDisableRequestHandler {
 public:
  // A request is held once, however often it is asked for.
  void RequestDisableInput(const InputDisableRequest& request);
  void RequestEnableInput(const InputDisableRequest& request);

  bool IsInputDisabled(InputHandlerFlags handler) const;

 private:
  std::vector<const InputDisableRequest*> _requests;
};

}  // namespace isle
