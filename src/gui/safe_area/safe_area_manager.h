// Watches the screen's safe area (the part no notch, rounded corner or gesture bar covers) and tells
// everyone who lays out against it when it has changed; converts it into insets in canvas units.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"
#include "engine/ui/rect_offset.h"

namespace isle {

struct CanvasSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

class SafeAreaManager : public engine::Component {
 public:
  // Raised when the screen's safe-area rectangle differs from the one seen last.
  static engine::Event<>& SafeAreaChangedEvent() { return s_safeAreaChanged; }
  static void FireSafeAreaChanged() { s_safeAreaChanged.Fire(); }

  // In screen pixels, y upwards from the bottom edge.
  static engine::Rect GetSafeArea();
  // How far each edge of the safe area lies inside the screen's, in units of a canvas of this size
  // (left, right, top, bottom), rounded to whole units with halves to even.
  static engine::RectOffset GetAdjustedSafeAreaOffsets(CanvasSize canvasSize);
  static engine::RectOffset GetAdjustedSafeAreaOffsets(CanvasSize canvasSize, engine::Rect safeArea, int screenWidth,
                                                       int screenHeight);

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline engine::Event<> s_safeAreaChanged;
  engine::Rect _lastSafeArea;
};

// Rounds to the nearest whole number, halves to the even neighbour (2.5 to 2, 3.5 to 4).
int RoundToEven(float value);

}  // namespace isle
