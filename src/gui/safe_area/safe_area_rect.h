// A rectangle kept inside the screen's safe area: each edge moves inward by the part of its inset
// that exceeds the margin the layout already leaves there. What other views read of it: how far
// each edge was moved (canvas units, 0 where it does not adjust or the difference is not positive),
// as of the last time it applied the safe area.
#pragma once

#include "src/gui/safe_area/safe_area_listener.h"

namespace isle {

struct SafeAreaMargins {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class SafeAreaRect : public SafeAreaListener {
 public:
  void Configure(engine::RectTransform* rect, bool horizontal, int leftMargin, int rightMargin, bool vertical,
                 int bottomMargin, int topMargin) {
    _rect = rect;
    _horizontal = horizontal;
    _leftMargin = leftMargin;
    _rightMargin = rightMargin;
    _vertical = vertical;
    _bottomMargin = bottomMargin;
    _topMargin = topMargin;
  }

  SafeAreaMargins AdjustedSafeAreaMargins() const { return _adjustedMargins; }
  // Recorded by the rectangle each time it applies the safe area.
  void SetAdjustedSafeAreaMargins(SafeAreaMargins margins) { _adjustedMargins = margins; }

 protected:
  void ApplySafeArea(const engine::RectOffset& insets) override;

  engine::RectTransform* _rect = nullptr;

 private:
  bool _horizontal = true;
  int _leftMargin = 0;
  int _rightMargin = 0;
  bool _vertical = true;
  int _bottomMargin = 0;
  int _topMargin = 0;
  SafeAreaMargins _adjustedMargins;
};

}  // namespace isle
