// Anything that takes the player's input in some areas and can be frozen there.
#pragma once

#include "src/gui/input/input_handler_flags.h"

namespace isle {

class IInputHandler {
 public:
  virtual ~IInputHandler() = default;
  // The areas served; the handler is frozen only when every one of them is.
  virtual InputHandlerFlags Flags() const = 0;
  // Both are called on every change of the requests, also when the state stays: make them repeatable.
  virtual void EnableInput() = 0;
  virtual void DisableInput() = 0;
};

}  // namespace isle
