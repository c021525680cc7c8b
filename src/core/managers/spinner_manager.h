// Shows the platform's busy indicator while at least one requester waits. Any object serves as the
// requester; each is counted once however often it pushes.
#pragma once

#include <vector>

namespace isle {

class SpinnerManager {
 public:
  static void PushSpinnerRequest(const void* requester);
  // A requester that never pushed changes nothing.
  static void PopSpinnerRequest(const void* requester);

  static bool IsSpinning() { return !_spinRequesters.empty(); }
  static void ResetForTests() { _spinRequesters.clear(); }

 private:
  static inline std::vector<const void*> _spinRequesters;
};

}  // namespace isle
