// The price buttons of the dialogs that sell land: a kit button showing a price with its currency
// icon, the full price crossed out above it while a sale lowers it, a sale badge at its corner and
// an optional line of text over it.
#pragma once

#include <functional>

#include "engine/base/vector.h"
#include "src/gui/buttons/button_style_type.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class CurrencySaleButton;
class LumoButton;
class LumoText;
class TextBadge;

namespace price_button_builders {

struct PriceButton {
  engine::GameObject* root = nullptr;
  LumoButton* button = nullptr;
  CurrencySaleButton* currencySaleButton = nullptr;
  TextBadge* salePercentageBadge = nullptr;
  LumoText* upperText = nullptr;
};

// Centred at the offset from the parent's middle; the root's size is the button's.
PriceButton BuildPriceButton(engine::RectTransform& parent, const char* name, engine::Vector2 size,
                             engine::Vector2 offset, ButtonStyleType style, std::function<void()> onClick);

}  // namespace price_button_builders
}  // namespace isle
