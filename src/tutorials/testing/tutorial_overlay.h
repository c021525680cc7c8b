// What a tutorial shows the player, as scene tests read it from the tutorials' overlay.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_generator.h"
#include "engine/ui/testing/taps.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle::testing {

// The mask's spot is shown and holds the middle of the component.
inline bool SpotHolds(const TutorialManagerView::SceneObjects& overlay, const engine::Component* component) {
  if (component == nullptr || !overlay.mask->IsShown() || !overlay.mask->Spot().has_value()) return false;
  const engine::Vector2 centre = engine::testing::Centre(component);
  const auto& spot = *overlay.mask->Spot();
  return spot.min.x <= centre.x && centre.x <= spot.max.x && spot.min.y <= centre.y && centre.y <= spot.max.y;
}

// Steps until the dialog's button stands to be tapped, as the balloon comes in first; null when
// none came within twenty steps.
template <class Step>
LumoButton* DialogButtonWhenReady(const TutorialManagerView::SceneObjects& overlay, Step step) {
  for (int i = 0; i < 20 && !overlay.dialog->IsButtonReady(); ++i) step();
  return overlay.dialog->IsButtonReady() ? overlay.dialog->ShownButton() : nullptr;
}

// The text of the dialog shown, or empty.
inline std::string DialogText(const TutorialManagerView::SceneObjects& overlay) {
  return overlay.dialog->Shown().has_value() ? Localization::Translate(overlay.dialog->Shown()->BodyText()) : "";
}

// What the shown quit button stands over among the parts under root a player taps or reads: the
// buttons and toggles that take a tap, the currency bars and the texts with something to say, by
// their objects' names.
inline std::vector<std::string> CoveredByQuitButton(const TutorialManagerView::SceneObjects& overlay,
                                                    const engine::Component& root) {
  const auto box = [](const engine::Component* part) {
    const auto corners = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return std::array<float, 4>{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  };
  const auto meet = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  };
  std::vector<std::string> covered;
  for (const LumoButton* quit : overlay.quitButtons->Buttons()) {
    if (quit == nullptr || !quit->gameObject()->activeInHierarchy()) continue;
    const std::array<float, 4> q = box(quit);
    for (const engine::Selectable* part : root.gameObject()->GetComponentsInChildren<engine::Selectable>(false)) {
      if (part->IsInteractable() && meet(q, box(part))) covered.push_back(part->gameObject()->name());
    }
    for (const CurrencyBarView* bar : root.gameObject()->GetComponentsInChildren<CurrencyBarView>(false)) {
      if (meet(q, box(bar))) covered.push_back(bar->gameObject()->name());
    }
    for (const LumoText* text : root.gameObject()->GetComponentsInChildren<LumoText>(false)) {
      if (text->text().empty() || text->color().a < 0.05f) continue;
      // Where the letters stand, which a wide label's box may not show.
      const std::array<float, 4> frame = box(text);
      const engine::Rect r = text->GetComponent<engine::RectTransform>()->rect();
      if (r.width <= 0 || r.height <= 0) continue;
      const float sx = (frame[2] - frame[0]) / r.width, sy = (frame[3] - frame[1]) / r.height;
      bool overlaps = false;
      for (const engine::TextPiece& piece : text->cachedTextGenerator().pieces()) {
        const std::array<float, 4> letters{frame[0] + piece.rect.x * sx, frame[3] - (piece.rect.y + piece.rect.height) * sy,
                                           frame[0] + (piece.rect.x + piece.rect.width) * sx, frame[3] - piece.rect.y * sy};
        overlaps = overlaps || meet(q, letters);
      }
      if (overlaps) {
        covered.push_back(text->gameObject()->name() + " \"" + text->text() + "\"");
      }
    }
  }
  return covered;
}

}  // namespace isle::testing
