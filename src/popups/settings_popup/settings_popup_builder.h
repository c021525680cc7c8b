// The templates of the options dialog and of the in-game language list, and the window they share.
#pragma once

#include <memory>

#include "engine/base/vector.h"

#include "src/popups/popup_views/popup_manager_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class BasePopup;
class LumoText;
struct PopupStyle;

namespace popup_builders {

// A white window of the given size with the header ribbon and its title, and a close button that
// closes the popup; its open animation is added to the popup.
engine::RectTransform* BuildTitledWindow(engine::RectTransform& root, BasePopup& popup, const std::shared_ptr<const PopupStyle>& style,
                                         engine::Vector2 size, LumoText** titleOut);

PopupManagerView::PopupTemplate SettingsPopupTemplate(std::shared_ptr<const PopupStyle> style);
PopupManagerView::PopupTemplate LanguageSelectPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
