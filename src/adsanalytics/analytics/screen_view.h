// The stack of analytics screen names: the top is the screen the player is on. Popups push their
// name while open. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace isle {

class ScreenView {
 public:
  // Takes the old name out (when present) and pushes the new one, which becomes the current screen.
  static void UpdateScreenView(std::string_view oldScreenName, std::string_view newScreenName);
  // Takes the name out; when it was there, the new top is the current screen.
  static void PopScreenView(std::string_view screenName);

  // Empty when no screen is named.
  static std::string CurrentScreen() { return _screens.empty() ? std::string() : _screens.back(); }
  static const std::vector<std::string>& Screens() { return _screens; }
  static void ResetForTests() { _screens.clear(); }

 private:
  static inline std::vector<std::string> _screens;
};

}  // namespace isle
