// What a tutorial shows the player, as scene tests read it from the tutorials' overlay.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/testing/taps.h"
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

}  // namespace isle::testing
