// Builds the speed-up panel on a row: on the left the video button or, in its place, the owner's
// cancel button (each with its line above), on the right the gold price button. The owner puts its
// cancel button into the slot it is handed.
#pragma once

#include "engine/base/vector.h"

namespace engine {
class RectTransform;
}

namespace isle {

class CurrencyUpspeedableProcessView;
class CurrencyView;
class LumoText;

struct CurrencyUpspeedableProcessPanel {
  CurrencyUpspeedableProcessView* view = nullptr;
  // The button's rectangle inside the cancel root; empty until the owner builds its button there.
  engine::RectTransform* cancelSlot = nullptr;
};

CurrencyUpspeedableProcessPanel BuildCurrencyUpspeedableProcessView(engine::RectTransform& row,
                                                                    engine::Vector2 buttonSize);

// A line above a button, in the popups' caption look.
LumoText* BuildUpperText(engine::RectTransform& button, float width);
// A gold button's price: the currency's icon beside its amount ("free" at zero).
CurrencyView* BuildPriceContent(engine::RectTransform& button, float iconSize);

}  // namespace isle
