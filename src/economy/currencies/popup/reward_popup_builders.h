// The templates of the receive-reward popup, and the pieces the reward popups share: a styled
// window with a ribbon title and an optional close button, a horizontal recycling row of reward
// cards, and a wide kit button.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/popup_views/popup_window_style_type.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class RectTransform;
}

namespace isle {

class BasePopup;
class LumoButton;
class LumoText;
class PopupWindow;
class RecyclerScrollRectBase;
struct PopupStyle;
struct RewardPopupsStyle;

namespace reward_popup_builders {

struct Window {
  engine::RectTransform* root = nullptr;    // fills the screen; holds the popup
  engine::RectTransform* window = nullptr;  // the framed window
  PopupWindow* popupWindow = nullptr;
  engine::RectTransform* closeButton = nullptr;  // null without one
  LumoText* subtitle = nullptr;                  // null without one
};

// The popup's root with its canvas group, the window of the size and style with a ribbon title,
// (withCloseButton) a close button at its corner that presses the popup's close, and (withSubtitle)
// a subtitle under the ribbon, hidden until the popup gives it a text. The popup gets the opening
// animation.
Window BuildWindow(const char* name, engine::RectTransform& parent, const PopupStyle& style,
                   const std::shared_ptr<const PopupStyle>& shared, engine::Vector2 size,
                   PopupWindowStyleType windowStyle, const std::function<BasePopup*(engine::RectTransform&)>& addPopup,
                   bool withCloseButton, bool withSubtitle = false);

// A horizontal row of cards of the given height, as wide as the window allows, centred on the
// vertical offset from the window's top.
template <class TList>
TList* BuildCardRow(engine::RectTransform& window, float top, float height, float spacing);

LumoButton* BuildWideButton(engine::RectTransform& parent, engine::Vector2 size, float bottom, ButtonStyleType style,
                            const std::optional<LocalizedString>& label, std::function<void()> onClick);

// Sets up a horizontal list on a viewport rectangle; the caller adds the component first.
void ConfigureCardRow(RecyclerScrollRectBase& list, engine::RectTransform& viewport, float spacing);
engine::RectTransform* CardRowViewport(engine::RectTransform& window, float top, float height);

}  // namespace reward_popup_builders

namespace popup_builders {

PopupManagerView::PopupTemplate ReceiveRewardPopupTemplate(std::shared_ptr<const PopupStyle> style,
                                                           std::shared_ptr<const RewardPopupsStyle> layout);
// The receive-reward, level-up, video-multiplied reward and not-enough-currency popups, laid out from
// ui/reward_popups.json.
std::vector<PopupManagerView::PopupTemplate> RewardPopupTemplates(const std::shared_ptr<const PopupStyle>& style);

}  // namespace popup_builders

namespace reward_popup_builders {

template <class TList>
TList* BuildCardRow(engine::RectTransform& window, float top, float height, float spacing) {
  engine::RectTransform* viewport = CardRowViewport(window, top, height);
  auto* list = viewport->gameObject()->template AddComponent<TList>();
  ConfigureCardRow(*list, *viewport, spacing);
  viewport->gameObject()->SetActive(true);
  return list;
}

}  // namespace reward_popup_builders
}  // namespace isle
