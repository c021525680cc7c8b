// Tells everyone who lays out against the screen's safe area when it has changed.
#pragma once

#include "engine/base/event.h"

namespace isle {

class SafeAreaManager {
 public:
  // Raised when the screen's safe-area rectangle differs from the one seen last.
  static engine::Event<>& SafeAreaChangedEvent() { return s_safeAreaChanged; }
  static void FireSafeAreaChanged() { s_safeAreaChanged.Fire(); }

 private:
  static inline engine::Event<> s_safeAreaChanged;
};

}  // namespace isle
