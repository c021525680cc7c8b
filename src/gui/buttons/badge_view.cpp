#include "src/gui/buttons/badge_view.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void BadgeView::SetAmount(bool active, int amount) {
  gameObject()->SetActive(active);
  LumoText* text = _text.get();
  if (text == nullptr) return;
  // Digits only, no group separators; the culture's own digits come from the translation.
  text->SetLocalizedString(Localization::Literal(std::to_string(amount)));
  text->ApplyFontSize(amount < 100 ? FontSize::Size24 : FontSize::Size20);
}

}  // namespace isle
