// The generic popup's template: a styled window with a header ribbon for the title, a subtitle,
// an icon beside two body texts, two buttons in a row at the bottom and a close button.
#pragma once

#include <memory>

#include "src/popups/popup_views/popup_manager_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class GenericPopupWelcome;
struct PopupStyle;

namespace popup_builders {

PopupManagerView::PopupTemplate GenericPopupTemplate(std::shared_ptr<const PopupStyle> style);
// The same popup for the welcome scene, opened outside the queue; left for its Initialize.
GenericPopupWelcome* BuildGenericPopupWelcome(engine::RectTransform& parent, const std::shared_ptr<const PopupStyle>& style);

}  // namespace popup_builders
}  // namespace isle
