// A frame-rate overlay for development: a canvas over everything with the frames per second in
// the top-left corner, coloured from red (below 15) to green (45 and above). It exists only where a
// scene holds the component; Create never makes one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/color.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace isle {

class FPSCounter : public engine::Component {
 public:
  static constexpr engine::Color Orange{1, 165.0f / 255.0f, 0, 1};
  static constexpr float UpdateFPSInterval = 0.1f;

  static bool IsEnabled() { return s_isEnabled; }
  static void SetIsEnabled(bool enabled);
  static bool IsVisible() { return s_isVisible; }
  static void SetIsVisible(bool visible);
  static bool CanCreateInstance() { return false; }
  // Makes nothing while CanCreateInstance is false, which it always is.
  static void Create();
  // Shows the overlay only when it is both enabled and visible.
  static void UpdateVisibility();
  static FPSCounter* Instance() { return s_instance; }

  int fps() const { return _fps; }
  engine::Text* label() const { return _label; }
  // The colour for a frame rate.
  static engine::Color ColorFor(int fps);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline bool s_isEnabled = true;
  static inline bool s_isVisible = true;
  static inline FPSCounter* s_instance = nullptr;

  float _timer = 0;
  float _deltaTime = 0;
  int _frameCount = 0;
  int _fps = 0;
  engine::ObjectRef<engine::Text> _label;
  engine::ObjectRef<engine::Canvas> _canvas;
};

}  // namespace isle
