// The template of the island dialog: the island's picture with its kinds of ground on the left, and
// on the right the body of each lock state (the unlock offer with its two price buttons or the
// explore button, the unlock timer, the open-island button).
#pragma once

#include <memory>
#include <vector>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct LandPopupsStyle;
struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate IslandPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                    std::shared_ptr<const LandPopupsStyle> layout);
// The island dialog and the character's message.
std::vector<PopupManagerView::PopupTemplate> IslandPopupTemplates(const std::shared_ptr<const PopupStyle>& style,
                                                            const std::shared_ptr<const LandPopupsStyle>& layout);

}  // namespace popup_builders
}  // namespace isle
