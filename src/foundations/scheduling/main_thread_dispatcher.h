// Runs an action on the main thread, from whichever thread asks, never inside the call: it runs
// after a wait of zero scaled seconds, in the next frame when asked from another thread.
#pragma once

#include <functional>

namespace isle {

class MainThreadDispatcher {
 public:
  // Builds the dispatcher's runner on the calling thread, which it takes as the main thread; the
  // first scene calls it. Actions asked for earlier wait for it. A runner left without a host (its
  // loop ended) is built anew.
  static void Initialize();
  static void InvokeOnMainThread(std::function<void()> action);
};

}  // namespace isle
