// Builds the popups' layer of a scene: an overlay canvas above the heads-up display with the popup
// manager view, the shared shade, and the templates of the popups this game shows.
#pragma once

#include <memory>
#include <vector>

#include "src/popups/popup_views/popup_manager_view.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace isle {

class BasePopup;
struct PopupStyle;

namespace popup_builders {

// Above every other interface canvas of the game scene.
constexpr int kPopupCanvasSortingOrder = 500;

// The templates of every popup class that has a view.
std::vector<PopupManagerView::PopupTemplate> PopupTemplates(const std::shared_ptr<const PopupStyle>& style);

// The canvas with the view, ready for Initialize, as a root of the scene (of the active scene
// without one).
PopupManagerView* BuildPopupManagerView(const std::shared_ptr<const PopupStyle>& style,
                                        std::vector<PopupManagerView::PopupTemplate> templates,
                                        engine::Scene* scene = nullptr);

// A popup whose window is wider than the screen is shrunk, whole, until the window stands on it.
void FitWindowToScreen(engine::RectTransform& popupRoot, engine::RectTransform& window, const PopupStyle& style);

// The opening of a popup: its group fades in while the window grows to its size. The close plays
// it backwards.
void AddOpenAnimation(BasePopup& popup, engine::CanvasGroup& group, engine::Transform& window, const PopupStyle& style);

}  // namespace popup_builders
}  // namespace isle
