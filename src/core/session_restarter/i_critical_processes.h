// What the session restarter and the splash trigger need of the game's critical processes.
#pragma once

#include "engine/base/event.h"

namespace isle {

class ICriticalProcesses {
 public:
  virtual ~ICriticalProcesses() = default;
  virtual bool HasCriticalProcess() const = 0;
  // Raised when HasCriticalProcess changes.
  virtual engine::Event<>& HasProcessChangedEvent() = 0;
};

}  // namespace isle
