/*
 * Keeps a list of distinct requesters and calls the native side only when the list stops being
 * empty or becomes empty.
 */
#include "src/core/managers/spinner_manager.h"

#include <algorithm>

#include "src/services/native_bindings/native_bindings.h"

namespace isle {

void SpinnerManager::PushSpinnerRequest(const void* requester) {
  // Tested before the insertion, after which the list is never empty and the first requester could
  // not be recognized.
  if (_spinRequesters.empty()) NativeBindings::ShowSpinner();
  if (std::find(_spinRequesters.begin(), _spinRequesters.end(), requester) == _spinRequesters.end()) {
    _spinRequesters.push_back(requester);
  }
}

void SpinnerManager::PopSpinnerRequest(const void* requester) {
  auto found = std::find(_spinRequesters.begin(), _spinRequesters.end(), requester);
  if (found == _spinRequesters.end()) return;
  _spinRequesters.erase(found);
  if (_spinRequesters.empty()) NativeBindings::HideSpinner();
}

}  // namespace isle
