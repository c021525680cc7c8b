// Stacks the shown buttons of a screen edge one after another in their designed order, so a hidden
// button leaves no gap, and starts a new line beside the first when the screen runs out of room.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/base/vector.h"
#include "engine/ui/rect_transform.h"

namespace isle {

class HUDRegion;

class HUDButtonColumn : public engine::Component {
 public:
  // Down from the top left corner, right from the bottom left one, or right from the top left one.
  enum class Direction { Down, Right, RightUnderTop };
  struct Entry {
    engine::RectTransform* rect = nullptr;
    HUDRegion* region = nullptr;
    // A label beside the button (a timer) keeps the next line from starting next to it.
    bool keepsNextLineClear = false;
  };
  struct Settings {
    Direction direction = Direction::Down;
    // The first button's corner, from the parent's matching corner, inwards.
    engine::Vector2 start{0, 0};
    float spacing = 14;
    // Between lines; room for the labels under a row's buttons.
    float lineSpacing = 14;
    // Room kept free at the far end of a line, for what else sits on that edge.
    float endMargin = 0;
    // Going down, what hangs over a button's top or bottom edge (its time left, its stars) gets room
    // of its own, so the next button never covers it.
    bool clearOverhangs = false;
  };
  // How far a button's parts reach past its top and its bottom edge, hidden parts too, so the layout
  // does not jump when a timer comes and goes.
  struct Overhang {
    float above = 0;
    float below = 0;
  };
  static Overhang VerticalOverhang(const engine::RectTransform& button);

  // Scene data, set by the builder; each entry's anchors and pivot are set to the line's corner.
  void Configure(const Settings& settings, const std::vector<Entry>& entries);
  void Arrange();
  engine::Vector2 FirstCorner() const { return _settings.start; }
  // The top bar grows a row on a narrow screen and pushes the column down.
  void SetFirstCorner(engine::Vector2 start);

 protected:
  void LateUpdate() override;

 private:
  struct Slot {
    engine::ObjectRef<engine::RectTransform> rect;
    engine::ObjectRef<HUDRegion> region;
    bool keepsNextLineClear = false;
  };

  Settings _settings;
  std::vector<Slot> _slots;
  std::vector<bool> _lastShown;
  engine::Vector2 _lastSize{-1, -1};
};

}  // namespace isle
