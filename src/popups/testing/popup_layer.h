// The popups' layer over an empty town for offscreen tests: a camera that clears to the sea, an
// event system, and the popup manager view built from the popup style with the templates given.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_modal_background.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/services/localization/localization.h"

namespace isle::testing {

inline std::shared_ptr<const PopupStyle> LoadedPopupStyle() { return std::make_shared<const PopupStyle>(PopupStyle::Load()); }

inline PopupManagerView* BuildPopupLayer(const std::shared_ptr<const PopupStyle>& style,
                                         std::vector<PopupManagerView::PopupTemplate> templates, PopupManager& manager,
                                         Model* model, PopupViewModel viewModel) {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->transform()->SetPosition({0, 0, -10});
  camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.16f, 0.38f, 0.56f, 1});
  engine::GameObject* events = engine::GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::PointerInputModule>();
  PopupManagerView* view = popup_builders::BuildPopupManagerView(style, std::move(templates));
  view->Initialize(manager, model, std::move(viewModel));
  return view;
}

// The shown button of the popup whose label reads the key's text.
inline LumoButton* ButtonLabelled(const engine::Component& popup, const std::string& key) {
  const std::string label = Localization::Translate(Localization::Key(key));
  for (LumoButton* button : popup.gameObject()->GetComponentsInChildren<LumoButton>(false)) {
    if (button->mainText() != nullptr && button->mainText()->text() == label) return button;
  }
  return nullptr;
}

inline bool ShadeShown(const PopupManagerView& view) {
  auto* shade = view.gameObject()->GetComponentInChildren<PopupModalBackground>(true);
  return shade != nullptr && shade->gameObject()->activeInHierarchy();
}

}  // namespace isle::testing
