// Builds a chest's ways of paying on a rectangle, for every screen that sells or opens a chest:
// the keys button above the store price for a keys chest, the "free" label or the cool-down timer
// above the watch-video button for a video chest. Both groups start hidden.
#pragma once

#include "engine/base/vector.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace isle {

class TreasureChestButtons;

struct TreasureChestButtonsLook {
  engine::Vector2 buttonSize{270, 78};
  float buttonSpacing = 14;
};

TreasureChestButtons* BuildTreasureChestButtons(engine::RectTransform& rect, const TreasureChestButtonsLook& look);

}  // namespace isle
