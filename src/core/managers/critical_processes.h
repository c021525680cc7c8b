// A register of processes (a purchase, an advertisement on screen) during which the game must not
// restart its session, show a splash screen, offer an update or start another advertisement.
#pragma once

#include <vector>

#include "engine/base/event.h"

namespace isle {

class CriticalProcesses {
 public:
  // Any object serves as the token; the same token may be registered more than once and then
  // stays critical until it was unregistered as often.
  void RegisterCriticalProcess(const void* process);
  void UnregisterCriticalProcess(const void* process);

  bool HasCriticalProcess() const { return !_criticalProcesses.empty(); }

  // Raised when HasCriticalProcess changes.
  engine::Event<> HasProcessChangedEvent;

 private:
  std::vector<const void*> _criticalProcesses;
};

}  // namespace isle
