/*
 * Measures the frame rate and shows it on a canvas the component builds for itself. Awake claims
 * the static instance, Start creates the canvas and label, and Update counts frames and rewrites
 * the text after each interval. The two visibility switches are static, so they can be set before
 * an instance exists; they only toggle the canvas, and counting goes on while it is hidden.
 */
#include "src/foundations/geometry/fps_counter.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace isle {

void FPSCounter::SetIsEnabled(bool enabled) {
  s_isEnabled = enabled;
  UpdateVisibility();
}

void FPSCounter::SetIsVisible(bool visible) {
  s_isVisible = visible;
  UpdateVisibility();
}

void FPSCounter::Create() {
  // Only a scene that holds the component shows the overlay.
}

void FPSCounter::UpdateVisibility() {
  if (s_instance == nullptr) return;
  // The canvas is still null between Awake and Start; Start applies the switches itself.
  if (engine::Canvas* canvas = s_instance->_canvas) canvas->SetEnabled(s_isEnabled && s_isVisible);
}

engine::Color FPSCounter::ColorFor(int fps) {
  // The first match wins, so the limits must ascend: 15 is already orange, 25 yellow and 45 green.
  if (fps < 15) return {1, 0, 0, 1};
  if (fps < 25) return Orange;
  if (fps < 45) return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  return {0, 1, 0, 1};
}

void FPSCounter::Awake() {
  // The first instance to wake keeps the role; later ones do not replace it.
  if (s_instance == nullptr) s_instance = this;
}

void FPSCounter::Start() {
  auto* canvas = gameObject()->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(32767);
  auto* scaler = gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // A screen without a size would make a zero reference resolution, so the scaler's default stays
  // then.
  if (engine::Screen::width() > 0 && engine::Screen::height() > 0) {
    scaler->SetReferenceResolution(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  }
  scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  scaler->SetMatchWidthOrHeight(0.5f);
  _canvas = canvas;

  engine::RectTransform* rect = engine::RectTransform::Create("Label", canvas->rectTransform());
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({5, 5});
  auto* label = rect->gameObject()->AddComponent<engine::Text>();
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetFontSize(30);
  label->SetColor({0, 1, 0, 1});
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  label->SetRaycastTarget(false);
  auto* outline = rect->gameObject()->AddComponent<engine::Outline>();
  outline->SetEffectColor({0, 0, 0, 1});
  outline->SetEffectDistance({1, -1});
  _label = label;
  // Catches up on switches changed before the canvas existed.
  if (s_instance == this) UpdateVisibility();
}

void FPSCounter::Update() {
  // Unscaled time, so slowing or pausing the game does not distort the rate.
  const float delta = engine::Time::unscaledDeltaTime();
  _deltaTime += delta;
  _timer += delta;
  ++_frameCount;
  if (_timer <= UpdateFPSInterval) return;
  // Keeps the remainder so that intervals do not drift. With frames of 0.03 s the fourth reaches
  // 0.12: the timer restarts at 0.02 and the rate is 4 / 0.12, shown as 33. After a long stall
  // fmod drops the whole missed intervals at once.
  _timer = std::fmod(_timer, UpdateFPSInterval);
  if (_frameCount > 0 && _deltaTime != 0) {
    const float rate = static_cast<float>(_frameCount) / _deltaTime;
    // Converting a float beyond int's range is undefined, so an infinite or huge rate is replaced
    // by a fixed cap.
    _fps = std::isfinite(rate) && rate < 1e9f ? static_cast<int>(rate) : 1000000000;
    if (engine::Text* label = _label) {
      label->SetText(std::to_string(_fps));
      const engine::Color color = ColorFor(_fps);
      if (!(label->color() == color)) label->SetColor(color);
    }
  }
  // Unlike the timer these restart at zero, so each rate covers just the frames since the last
  // one.
  _deltaTime = 0;
  _frameCount = 0;
}

void FPSCounter::OnDestroy() {
  // Only the registered instance clears the pointer; destroying another leaves it in place.
  if (s_instance == this) s_instance = nullptr;
}

}  // namespace isle
