// The analytics screen names: the stack of open screens (the top is where the player is; popups push
// their name while open), a bottom screen that counts while nothing is open, and the trail of the
// last 10 current screens, which crash reports carry. Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

class ScreenView {
 public:
  static constexpr std::size_t MaxBreadcrumbTrail = 10;
  using TrailPublisher = std::function<void(const std::vector<std::string>&)>;

  static void PushScreenView(std::string_view screenName);
  // Takes the first occurrence out; only when there was one, the current screen is updated.
  static void PopScreenView(std::string_view screenName);
  // Takes the old name out (when present) and pushes the new one.
  static void UpdateScreenView(std::string_view oldScreenName, std::string_view newScreenName);
  static void SetBottomScreenView(std::string_view screenName);
  // Clears the bottom screen when it is this one; the current screen stays until the next update.
  static void RemoveBottomScreenView(std::string_view screenName);

  // Oldest first.
  static std::vector<std::string> ScreenBreadcrumbTrail();
  // "1. newest", "2. ...", joined by the separator.
  static std::string GetScreenBreadcrumbTrailText(std::string_view separator);
  // Where every change of the trail goes (the crash reports' metadata); none by default.
  static void SetTrailPublisher(TrailPublisher publisher);

  // The top of the open screens; empty when none is open.
  static std::string CurrentScreen() { return _screens.empty() ? std::string() : _screens.back(); }
  // The last screen put on the trail, bottom screens and "none" included.
  static const std::optional<std::string>& CurrentScreenView() { return _currentScreenView; }
  static const std::vector<std::string>& Screens() { return _screens; }
  static void ResetForTests();

 private:
  static void UpdateCurrentScreen();

  static inline std::vector<std::string> _screens;
  static inline std::optional<std::string> _bottomScreenView;
  static inline std::optional<std::string> _currentScreenView;
  static inline std::deque<std::string> _screenBreadcrumbTrail;
  static inline TrailPublisher _trailPublisher;
};

}  // namespace isle
