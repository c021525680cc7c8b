#include "src/popups/popup_views/popup_window_fit.h"

#include <algorithm>

#include "engine/base/vector.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace isle {

namespace {

// For a window of the width on a screen of the width, in canvas units; 0 is a screen not measured yet.
float ScaleOnScreen(float windowWidth, float screenMargin, float screenWidth) {
  if (screenWidth <= 0 || windowWidth <= 0) return 1;
  return std::clamp((screenWidth - 2 * screenMargin) / windowWidth, 0.0f, 1.0f);
}

}  // namespace

void PopupWindowFit::Configure(engine::RectTransform* window, float screenMargin) {
  _window = window;
  _screenMargin = screenMargin;
  Apply();
}

void PopupWindowFit::OnEnabled() { Apply(); }

void PopupWindowFit::LateUpdate() { Apply(); }

void PopupWindowFit::Apply() {
  engine::RectTransform* window = _window.get();
  const RootCanvas* canvas = rootCanvas();
  if (window == nullptr || canvas == nullptr) return;
  const float scale =
      ScaleOnScreen(window->rect().width, _screenMargin, static_cast<float>(canvas->canvasSize().width));
  engine::Transform* transform = gameObject()->transform();
  if (transform->localScale().x != scale) transform->SetLocalScale({scale, scale, 1});
}

}  // namespace isle
