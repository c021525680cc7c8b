/*
 * Tracks which screen the player is on and records each change in a bounded trail. Pushes, pops
 * and replacements alter the stack, then UpdateCurrentScreen picks the current name and publishes
 * the trail if that name changed. The state is static and has no lock.
 */
#include "src/adsanalytics/analytics/screen_view.h"

#include <algorithm>

namespace isle {

void ScreenView::PushScreenView(std::string_view screenName) {
  _screens.emplace_back(screenName);
  UpdateCurrentScreen();
}

void ScreenView::PopScreenView(std::string_view screenName) {
  // Searches from the bottom: with A, B, A open, popping A leaves B, A, so the current screen
  // stays the same and the trail gets no entry.
  auto found = std::find(_screens.begin(), _screens.end(), screenName);
  if (found == _screens.end()) return;
  _screens.erase(found);
  UpdateCurrentScreen();
}

void ScreenView::UpdateScreenView(std::string_view oldScreenName, std::string_view newScreenName) {
  auto old = std::find(_screens.begin(), _screens.end(), oldScreenName);
  // Erased without an update, so the screen beneath does not enter the trail: replacing B by C
  // over A records C, not A.
  if (old != _screens.end()) _screens.erase(old);
  PushScreenView(newScreenName);
}

void ScreenView::SetBottomScreenView(std::string_view screenName) {
  _bottomScreenView = std::string(screenName);
  UpdateCurrentScreen();
}

void ScreenView::RemoveBottomScreenView(std::string_view screenName) {
  if (_bottomScreenView == screenName) _bottomScreenView.reset();
}

void ScreenView::UpdateCurrentScreen() {
  std::string candidate;
  if (!_screens.empty()) {
    candidate = _screens.back();
  } else {
    // An empty bottom name counts as none set.
    candidate = _bottomScreenView && !_bottomScreenView->empty() ? *_bottomScreenView : "none";
  }
  if (_currentScreenView == candidate) return;
  _currentScreenView = candidate;
  _screenBreadcrumbTrail.push_back(std::move(candidate));
  if (_screenBreadcrumbTrail.size() > MaxBreadcrumbTrail) _screenBreadcrumbTrail.pop_front();
  if (_trailPublisher) _trailPublisher(ScreenBreadcrumbTrail());
}

std::vector<std::string> ScreenView::ScreenBreadcrumbTrail() {
  return {_screenBreadcrumbTrail.begin(), _screenBreadcrumbTrail.end()};
}

// The trail A, B, C with the separator ", " gives "1. C, 2. B, 3. A".
std::string ScreenView::GetScreenBreadcrumbTrailText(std::string_view separator) {
  std::string text;
  std::size_t number = 1;
  for (auto screen = _screenBreadcrumbTrail.rbegin(); screen != _screenBreadcrumbTrail.rend(); ++screen, ++number) {
    if (number > 1) text += separator;
    text += std::to_string(number) + ". " + *screen;
  }
  return text;
}

void ScreenView::SetTrailPublisher(TrailPublisher publisher) { _trailPublisher = std::move(publisher); }

void ScreenView::ResetForTests() {
  _screens.clear();
  _bottomScreenView.reset();
  _currentScreenView.reset();
  _screenBreadcrumbTrail.clear();
}

}  // namespace isle
