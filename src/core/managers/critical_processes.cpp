/*
 * Keeps a list of tokens, duplicates included, and fires the event only when the list becomes
 * non-empty or empty again.
 */
#include "src/core/managers/critical_processes.h"

#include <algorithm>

namespace isle {

void CriticalProcesses::RegisterCriticalProcess(const void* process) {
  const bool hadProcess = HasCriticalProcess();
  _criticalProcesses.push_back(process);
  if (!hadProcess) HasProcessChangedEvent.Fire();
}

void CriticalProcesses::UnregisterCriticalProcess(const void* process) {
  const auto found = std::find(_criticalProcesses.begin(), _criticalProcesses.end(), process);
  if (found == _criticalProcesses.end()) return;
  // Erases one entry only, so a token registered twice remains once.
  _criticalProcesses.erase(found);
  if (!HasCriticalProcess()) HasProcessChangedEvent.Fire();
}

}  // namespace isle
