// The template of the expansion chest preview: a title, a line on what buying the land brings, and
// a row of reward cards.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct LandPopupsStyle;
struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate ExpansionChestPreviewPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                                   std::shared_ptr<const LandPopupsStyle> layout);

}  // namespace popup_builders
}  // namespace isle
