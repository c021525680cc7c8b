#include "src/adsanalytics/analytics/screen_view.h"

#include <algorithm>

namespace isle {

void ScreenView::UpdateScreenView(std::string_view oldScreenName, std::string_view newScreenName) {
  if (!oldScreenName.empty()) {
    auto old = std::find(_screens.begin(), _screens.end(), oldScreenName);
    if (old != _screens.end()) _screens.erase(old);
  }
  _screens.emplace_back(newScreenName);
}

void ScreenView::PopScreenView(std::string_view screenName) {
  auto found = std::find(_screens.rbegin(), _screens.rend(), screenName);
  if (found != _screens.rend()) _screens.erase(std::next(found).base());
}

}  // namespace isle
