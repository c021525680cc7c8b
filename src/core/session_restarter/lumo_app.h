// The two ways the application leaves the foreground: the normal quit keeps the game running with
// its window minimised, as a phone keeps an app in the background; the forced quit ends the loop.
#pragma once

namespace isle {

class LumoApp {
 public:
  static void Quit();
  static void ForceQuit();
};

}  // namespace isle
