// Builds a chest's ways of paying on a rectangle, for every screen that sells or opens a chest:
// the keys button above the store price for a keys chest, the "free" label or the cool-down timer
// above the watch-video button for a video chest. The groups start hidden.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/vector.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace isle {

class KeysTreasureChestButtons;
class TreasureChestButtons;
class VideoTreasureChestButtons;

struct TreasureChestButtonsLook {
  engine::Vector2 buttonSize{270, 78};
  float buttonSpacing = 14;
  // The store price's look; the shared purchase-button look when empty.
  std::optional<PurchaseButtonLook> storeLook;
};

// Where the keys group's taps go. Empty: the buttons' own (keys spent at once, the store product
// bought); a screen that asks first or reports its own purchase source binds its own.
struct KeysTreasureChestButtonsTaps {
  std::function<void()> keys;
  std::function<void()> store;
};

KeysTreasureChestButtons* BuildKeysTreasureChestButtons(engine::RectTransform& rect, const TreasureChestButtonsLook& look,
                                                        const KeysTreasureChestButtonsTaps& taps = {});
VideoTreasureChestButtons* BuildVideoTreasureChestButtons(engine::RectTransform& rect,
                                                          const TreasureChestButtonsLook& look);
TreasureChestButtons* BuildTreasureChestButtons(engine::RectTransform& rect, const TreasureChestButtonsLook& look);

}  // namespace isle
